// The middle of the Sichuan table with the built pictures: the compass frame of each turn from checked views, its
// glow, the clock of each view counting down with the three-second warning only on my own turn clock, the room's name
// and stake, the wall count set and reduced with its clamp and its font change, the direction picture, and the dice
// (a value out of range throws nothing).
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/effects/XLCHDiceAnima.h"
#include "sichuan/view/info/XLCHDeskInfo.h"
#include "sichuan/view/info/XLCHGamePlayInfo.h"
#include "sichuan/view/info/XLCHGamePlayTip.h"

namespace hall::sichuan {
namespace {

using Tag = XLCHGamePlayInfo::Tag;

// Fixture for the middle of the table. Its helpers turn a node into a string, so a failed check
// prints what was on the table: a frame name, the clock's digits or the wall count, with "none" or
// "hidden" when there is nothing to see. Sounds add up in played_ over a whole test, so a test
// clears it before it counts afresh.
class SichuanInfo : public testing::SichuanViewTest {
protected:
    // Builds the view on first use and returns the same one afterwards, so the clock, the turn and
    // the wall count carry over from step to step. The banker is read from banker_ at each call,
    // which lets a test move the banker while the view stands.
    XLCHGamePlayInfo& info() {
        if (!info_) {
            info_ = &add(XLCHGamePlayInfo::create());
            info_->setBankerView([this] { return banker_; });
            info_->setRoomStake([] { return std::optional<int>(); });
        }
        return *info_;
    }
    // A null node, a node that is no sprite and a sprite without a frame all give "none":
    // dynamic_cast turns a null pointer into null.
    static std::string frameOf(const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "none";
    }
    // A missing label and an invisible one both read "hidden", so this does not tell whether the
    // view removed the label or only hid it.
    std::string digits() {
        auto* label = info().getChildByTag<eng::AtlasLabel>(Tag::ClockDigits);
        return label && label->isVisible() ? label->getText() : "hidden";
    }
    std::string wall() {
        auto* label = info().getChildByTag<eng::AtlasLabel>(Tag::WallCount);
        return label && label->isVisible() ? label->getText() : "hidden";
    }

    XLCHGamePlayInfo* info_ = nullptr;
    int banker_ = 0;
};

TEST_F(SichuanInfo, TheCompassShowsTheWindOfThePlayerAtTheTurnAndLightsHisSide) {
    struct Case {
        int view, banker;
        const char* frame;
    };
    // The first number in the name is the wind, (view - banker + 4) % 4, and the second is the
    // view. View 1 with banker 3 gives (1 - 3 + 4) % 4 = 2, hence direction_2_1.
    for (const Case& c : {Case{2, 2, "xlch_game_direction_0_2.png"}, Case{3, 2, "xlch_game_direction_1_3.png"},
                          Case{0, 2, "xlch_game_direction_2_0.png"}, Case{1, 2, "xlch_game_direction_3_1.png"},
                          Case{0, 0, "xlch_game_direction_0_0.png"}, Case{1, 3, "xlch_game_direction_2_1.png"}})
        EXPECT_EQ(XLCHGamePlayInfo::compassFrame(c.view, c.banker), c.frame) << c.view << " " << c.banker;
    // Both arguments must lie in 0 to 3. A bare modulo would let banker -3 pass as a seat, so a
    // result without a name is what is asked for here.
    for (auto [view, banker] : {std::pair{4, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{2, -3}})
        EXPECT_EQ(XLCHGamePlayInfo::compassFrame(view, banker), std::nullopt) << view << " " << banker;

    banker_ = 1;
    const eng::Size v = director().getVisibleSize();
    // The last round leaves view 3 at the turn with 15 on the clock, and the checks after the loop
    // start from that state.
    for (int view = 0; view < kSeats; ++view) {
        info().setPlayerTime(view, 15);
        eng::Node* compass = info().getChildByTag(Tag::Compass);
        ASSERT_NE(compass, nullptr);
        EXPECT_EQ(frameOf(compass), *XLCHGamePlayInfo::compassFrame(view, 1)) << view;
        EXPECT_EQ(compass->getPosition(), (eng::Vec2{v.width / 2, v.height / 2 + 65}));
        EXPECT_EQ(frameOf(info().getChildByTag(Tag::Glow)), "xlch_game_direction_zz_" + std::to_string(view) + ".png");
        EXPECT_EQ(info().getCurPlayer(), view);
        EXPECT_EQ(digits(), "15");
    }
    shoot();
    info().setPlayerTime(5, 9); // a view out of range changes nothing
    EXPECT_EQ(info().getCurPlayer(), 3);
    EXPECT_EQ(digits(), "15");
    // The frame that stays is the one of view 3 with banker 1: (3 - 1 + 4) % 4 = 2, hence
    // direction_2_3, although view 0 is now asked for.
    banker_ = 7; // a banker the model never holds: the compass keeps its frame
    info().setCurPlayer(0);
    EXPECT_EQ(frameOf(info().getChildByTag(Tag::Compass)), "xlch_game_direction_2_3.png");
}

TEST_F(SichuanInfo, EachClockCountsDownAndOnlyMyTurnClockWarnsAtThreeSeconds) {
    for (int view = 0; view < kSeats; ++view) {
        played_.clear();
        info().setPlayerTime(view, 5);
        EXPECT_EQ(digits(), "05");
        // The extra 0.02 puts each check just past a whole second: after 1.02, 2.02 and 6.02
        // seconds the clock of 5 shows 04, 03 and 00.
        step(1.02f);
        EXPECT_EQ(digits(), "04");
        EXPECT_EQ(info().getClockRemainTime(), 4);
        step(1.0f);
        EXPECT_EQ(digits(), "03");
        EXPECT_EQ(playedCount(XLCHGamePlayInfo::kWarnSound), view == 0 ? 1 : 0) << view;
        step(4.0f);
        EXPECT_EQ(digits(), "00");
        EXPECT_FALSE(info().isClockRunning());
        EXPECT_EQ(playedCount(XLCHGamePlayInfo::kWarnSound), view == 0 ? 1 : 0) << "once, two seconds before 01";
    }
    // The swap's and the missing suit's clocks clear the warning.
    played_.clear();
    info().setPlayerTime(0, 4);
    info().setCurTime(4);
    // Must come after setPlayerTime(0, ...), which arms the warning for my own view as the loop
    // above shows. The clock of 4 then passes 03 in silence.
    info().setisPlayAudio(0);
    step(4.1f);
    EXPECT_EQ(digits(), "00");
    EXPECT_EQ(playedCount(XLCHGamePlayInfo::kWarnSound), 0);

    info().setCurTime(0);
    EXPECT_EQ(digits(), "00");
    EXPECT_FALSE(info().isClockRunning()) << "a clock of 0 does not tick";
    info().setCurTime(-4);
    EXPECT_EQ(digits(), "00");
    info().clearPlayerTime();
    EXPECT_EQ(digits(), "hidden");
    EXPECT_FALSE(info().getChildByTag(Tag::Compass)->isVisible());
}

TEST_F(SichuanInfo, TheWallCountIsSetAndReducedNeverBelowZeroAndTurnsRedFromNine) {
    info().setRemainCardsNum(108);
    EXPECT_EQ(wall(), "108");
    info().reduceCardsNum(98);
    EXPECT_EQ(wall(), "10");
    auto* label = info().getChildByTag<eng::AtlasLabel>(Tag::WallCount);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    info().reduceCardsNum(1);
    EXPECT_EQ(wall(), "9");
    // Looked up again so that the check holds even if the change of font put another label under
    // the tag.
    label = info().getChildByTag<eng::AtlasLabel>(Tag::WallCount);
    EXPECT_FLOAT_EQ(label->getScale(), 1.4f) << "the low count pops";
    step(0.45f);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    info().reduceCardsNum(-20); // a negative count takes nothing and adds nothing
    EXPECT_EQ(wall(), "9");
    // 9 - 20 would be -11; the count stops at 0.
    info().reduceCardsNum(20);
    EXPECT_EQ(wall(), "0");
    EXPECT_EQ(info().getRemainCardsNum(), 0);
    info().setRemainCardsNum(-3);
    EXPECT_EQ(wall(), "0");
    info().clear();
    EXPECT_EQ(wall(), "hidden");
    EXPECT_EQ(info().getRemainCardsNum(), 0);
}

TEST_F(SichuanInfo, TheRoomNameAndStakeDimDuringAHand) {
    // The stake source set in info() returns an empty optional, so the label falls back to 500.
    info().setRoomInfo();
    auto* stake = info().getChildByTag<eng::AtlasLabel>(Tag::Stake);
    ASSERT_NE(stake, nullptr);
    EXPECT_EQ(stake->getText(), "500") << "without a room record";
    ASSERT_NE(info().getChildByTag(Tag::RoomName), nullptr);
    info().changeRoomInfoStatus(true);
    for (Tag tag : {Tag::RoomName, Tag::Stake, Tag::StakeCaption})
        EXPECT_EQ(info().getChildByTag(tag)->getOpacity(), 127);
    info().setRemainCardsNum(55);
    info().setPlayerTime(0, 12);
    shoot();
    // Besides emptying the wall count, clear() ends the dimming: the opacity goes from 127 back to
    // 255.
    info().clear();
    EXPECT_EQ(info().getChildByTag(Tag::RoomName)->getOpacity(), 255);
}

TEST_F(SichuanInfo, TheDirectionPictureTurnsOnlyForAViewOfTheTable) {
    XLCHDeskInfo& direction = add(XLCHDeskInfo::create());
    eng::Node* picture = direction.getChildByTag(XLCHDeskInfo::kDirectionTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(frameOf(picture), "xlch_game_direction_0.png");
    direction.updateDirectionInfo(2);
    EXPECT_EQ(frameOf(picture), "xlch_game_direction_2.png");
    // Tried from frame 2 and not from the starting frame 0, so that a fall back to the start would
    // show up as well.
    direction.updateDirectionInfo(4);
    direction.updateDirectionInfo(-1);
    EXPECT_EQ(frameOf(picture), "xlch_game_direction_2.png");
}

TEST_F(SichuanInfo, TheDiceComeToRestOnTheirValuesAndAValueOutOfRangeThrowsNothing) {
    XLCHDiceAnima& dice = add(XLCHDiceAnima::create());
    eng::Node* first = dice.getChildByTag(XLCHDiceAnima::kFirst);
    eng::Node* second = dice.getChildByTag(XLCHDiceAnima::kSecond);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each pair has one bad value, twice for the first die and twice for the second, below 1 and
    // above 6. One bad value is enough to stop both dice and the sound.
    for (auto [a, b] : {std::pair{0, 3}, std::pair{7, 1}, std::pair{2, -1}, std::pair{6, 9}}) {
        dice.throwDiceStart(a, b);
        EXPECT_EQ(first->getNumberOfRunningActions(), 0u) << a << " " << b;
    }
    EXPECT_EQ(playedCount(XLCHDiceAnima::kSound), 0);
    EXPECT_EQ(frameOf(first), "ThrowDiceResult_06.png");

    dice.throwDiceStart(3, 5);
    EXPECT_EQ(playedCount(XLCHDiceAnima::kSound), 1);
    step(0.5f);
    shoot();
    // By 2.5 seconds in all both dice must lie still on the values thrown.
    step(2.0f);
    EXPECT_EQ(frameOf(first), "ThrowDiceResult_03.png");
    EXPECT_EQ(frameOf(second), "ThrowDiceResult_05.png");
    EXPECT_EQ(first->getPosition(), dice.changePoint(413, 166.25f)) << "the first die's path ends here";
    EXPECT_EQ(second->getPosition(), dice.changePoint(391.125f, 154.5f));
}

TEST_F(SichuanInfo, TheHandOverWordsPopAndGo) {
    XLCHGamePlayTip& tip = add(XLCHGamePlayTip::create());
    tip.gameEndTip();
    EXPECT_EQ(playedCount(XLCHGamePlayTip::kEndSound), 1);
    ASSERT_NE(tip.getChildByTag(table::PlayTip::Tag::Words), nullptr);
    step(0.2f);
    shoot();
    // The words are removed and not just hidden, so the tip has no children left 1.2 seconds after
    // the call.
    step(1.0f);
    EXPECT_EQ(tip.getChildByTag(table::PlayTip::Tag::Words), nullptr);
    EXPECT_TRUE(tip.getChildren().empty());
}

} // namespace
} // namespace hall::sichuan
