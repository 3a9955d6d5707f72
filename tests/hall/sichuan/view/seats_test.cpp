// The four seats of the Sichuan table with the built pictures: where each view's panel and head stand, a player's
// entry (texts, head, VIP badge, frame by gold level or special tag), a player entering with status 0, the frame kept
// across a gold change within a level, the seats cleared by chair and view, the turn ring's fill and colour on my
// seat and another's, and the seat badges.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>

#include <cstdint>
#include <eng/text/Label.h>

#include "hall/sichuan/view/SichuanViewFixture.h"
#include "net/hub/Protocol.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"
#include "sichuan/view/seats/XLCHGameUserInfoMenu.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "sichuan/view/seats/XLCHGameUserStatus.h"

namespace hall::sichuan {
namespace {

// Seats players through a seat manager and reads the outcome back from the scene graph: child
// tags, label texts, frame names, positions and visibility. A player enters by view with
// playerEntry; later calls find the seat by user id (showGold, downUserHeadRsp), by chair
// (playerChangeStatus) or by view (startPlayerTime). The status badges, the gold total and the
// touch areas are nodes of their own, which their tests create beside or without the seats.
// Effects that run over time are moved on with step(), so the moment a check looks at is the sum
// of the steps before it.
class SichuanSeats : public testing::SichuanViewTest {
protected:
    // The first call creates the manager and adds it to the scene; later calls return the same
    // one. The head request is set again on each call, so it is in place before any playerEntry
    // made through this method.
    XLCHGameUserManage& seats() {
        if (!seats_) seats_ = &add(XLCHGameUserManage::create());
        seats_->setHeadRequest([this](int userId) { heads_.push_back(userId); });
        return *seats_;
    }
    // A null node, a node that is no sprite and a sprite without a frame all give "none", since
    // dynamic_cast of null is null. A missing badge can thus be compared like any other name.
    static std::string frameOf(const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "none";
    }
    static std::string textOf(const eng::Node& seat, int tag) {
        const auto* label = seat.getChildByTag<eng::Label>(tag);
        return label ? label->getText() : "none";
    }

    XLCHGameUserManage* seats_ = nullptr;
    // User ids in the order their pictures were asked for; a repeated request would show as a
    // repeated id.
    std::vector<int> heads_;
};

TEST_F(SichuanSeats, EachViewsPanelStandsInItsCornerWithItsHeadCentre) {
    const eng::Size v = director().getVisibleSize();
    const float w = v.width, h = v.height;
    struct Case {
        int view;
        eng::Vec2 anchor, seat, head;
    };
    // Views 0 and 3 are anchored at the left, 1 and 2 at the right. The head's x is 28, half the
    // 56-wide seat, inwards from the anchored edge: 10 + 28 = 38 for view 0, 235 - 28 = 207 for
    // view 2. Its y is 30 above the seat: 88 + 30 = 118.
    for (const Case& c :
         {Case{0, {0, 0}, {10, 88}, {38, 118}}, Case{1, {1, 0}, {w - 2, h / 2 + 50}, {w - 30, h / 2 + 80}},
          Case{2, {1, 0}, {235, h - 60}, {207, h - 30}}, Case{3, {0, 0}, {2, h / 2 + 50}, {30, h / 2 + 80}}}) {
        XLCHGameUser* seat = seats().getUserByViewID(c.view);
        ASSERT_NE(seat, nullptr) << c.view;
        EXPECT_EQ(seat->getAnchorPoint(), c.anchor) << c.view;
        EXPECT_EQ(seat->getPosition(), c.seat) << c.view;
        EXPECT_EQ(seat->getHeadMiddlePos(), c.head) << c.view;
        EXPECT_EQ(seat->getContentSize(), (eng::Size{56, 56}));
        EXPECT_FALSE(seat->isVisible()) << "a seat starts empty";
        // The point the effects aim at lies on the drawn head (its middle is two units lower).
        const eng::Vec2 onScreen = seat->convertToWorldSpace({28, 28});
        EXPECT_NEAR(onScreen.x, c.head.x, 0.01f) << c.view;
        // The seat's middle is 28 up while the head point is 30 up, so y may differ by 2, plus
        // 0.01 for rounding; x has no such gap.
        EXPECT_NEAR(onScreen.y, c.head.y, 2.01f) << c.view;
    }
    // Views run from 0 to 3. Anything outside gives null, so a caller with an unchecked view has
    // to test the result.
    EXPECT_EQ(seats().getUserByViewID(4), nullptr);
    EXPECT_EQ(seats().getUserByViewID(-1), nullptr);
}

TEST_F(SichuanSeats, APlayerSitsDownWithNameGoldHeadBadgeAndFrame) {
    for (int view = 0; view < kSeats; ++view) {
        // The chair is one ahead of the view, so view 3 holds chair 0. With chair and view equal,
        // a lookup that mixed them up would still pass the chair check below.
        MSG_GC_XLCHUserBaseInfo record = player(9000 + view, (view + 1) % 4, "牌友" + std::to_string(view), view % 2);
        // The badge number is one below the level and stops at 10: level 1 shows v0, level 11
        // shows v10 and level 20 still v10. Level 0 has no badge at all.
        record.vipLevel = std::array{0, 1, 11, 20}[static_cast<std::size_t>(view)];
        record.playerFlag = std::array<std::uint8_t, 4>{0, 2, 1, 3}[static_cast<std::size_t>(view)];
        record.frameTag = view == 3 ? 1 : 0; // the override byte wins over the tag
        seats().playerEntry(view, record);
        // The third argument is not the count of wins in a row: it is 7 here, yet getLianHuCount
        // stays 0 below. That count is the optional fourth argument.
        seats().showGold(record.userId, 12345 + view, 7);
    }
    struct Case {
        int view;
        const char* vip;
        const char* frame;
        bool light;
    };
    // Flags 2, 1 and 3 pick frames a, b and c, and each of these comes with a light. Flag 0 leaves
    // the plain numbered frame, which has none.
    for (const Case& c : {Case{0, "none", "game_user_head_box_1.png", false},
                          Case{1, "lob_vip_v0.png", "game_user_head_box_a.png", true},
                          Case{2, "lob_vip_v10.png", "game_user_head_box_b.png", true},
                          Case{3, "lob_vip_v10.png", "game_user_head_box_c.png", true}}) {
        XLCHGameUser* seat = seats().getUserByViewID(c.view);
        EXPECT_TRUE(seat->isVisible()) << c.view;
        EXPECT_EQ(textOf(*seat, XLCHGameUser::kName), "牌友" + std::to_string(c.view));
        EXPECT_EQ(textOf(*seat, XLCHGameUser::kGold), std::to_string(12345 + c.view));
        EXPECT_NE(seat->getChildByTag(XLCHGameUser::kHead), nullptr) << "the round head";
        EXPECT_EQ(frameOf(seat->getChildByTag(XLCHGameUser::kVip)), c.vip) << c.view;
        EXPECT_EQ(frameOf(seat->getChildByTag(XLCHGameUser::kFrame)), c.frame) << c.view;
        EXPECT_EQ(seat->getChildByTag(XLCHGameUser::kFrameLight) != nullptr, c.light) << c.view;
        EXPECT_EQ(seat->getLianHuCount(), 0);
    }
    EXPECT_EQ(seats().getUserByViewID(3)->getMWUserTag(), 5);
    // The gold updates ran between the entries, so a list of exactly four ids also shows that
    // showing gold asks for no picture.
    EXPECT_EQ(heads_, (std::vector<int>{9000, 9001, 9002, 9003})) << "each player's picture is asked for";
    EXPECT_EQ(seats().getUserByChairID(0), seats().getUserByViewID(3));
    EXPECT_EQ(seats().getUserByUserID(9002), seats().getUserByViewID(2));
    EXPECT_EQ(seats().getUserByUserID(4242), nullptr);
    shoot();
}

TEST_F(SichuanSeats, AGoldChangeWithinTheLevelKeepsTheFrameAndATaggedPlayerKeepsHisWhateverTheGold) {
    seats().playerEntry(0, player(kMe, 0, "我"));
    seats().playerEntry(1, [] {
        MSG_GC_XLCHUserBaseInfo tagged = player(9001, 1, "有卡");
        tagged.playerFlag = 2;
        return tagged;
    }());
    XLCHGameUser* mine = seats().getUserByViewID(0);
    XLCHGameUser* tagged = seats().getUserByViewID(1);
    // The node pointers are kept to compare identity: a frame rebuilt with the same picture would
    // pass a check by name but not this one.
    const eng::Node* myFrame = mine->getChildByTag(XLCHGameUser::kFrame);
    const eng::Node* taggedFrame = tagged->getChildByTag(XLCHGameUser::kFrame);
    seats().showGold(kMe, 10, 0);
    seats().showGold(9001, 900000000, 0, 3);
    EXPECT_EQ(tagged->getLianHuCount(), 3) << "the seat keeps the wins in a row";
    EXPECT_EQ(mine->getChildByTag(XLCHGameUser::kFrame), myFrame) << "no new frame within the level";
    EXPECT_EQ(tagged->getChildByTag(XLCHGameUser::kFrame), taggedFrame);
    EXPECT_EQ(frameOf(taggedFrame), "game_user_head_box_a.png");
    EXPECT_EQ(textOf(*tagged, XLCHGameUser::kGold), "900000000");
    seats().showGold(0, 5, 5); // nobody's gold
    EXPECT_EQ(textOf(*mine, XLCHGameUser::kGold), "10");
}

TEST_F(SichuanSeats, APlayerWhoEntersWithStatusZeroStaysHiddenAndSeatsClearByView) {
    MSG_GC_XLCHUserBaseInfo gone = player(9002, 2, "走了");
    gone.status = USER_STATUS::Left;
    seats().playerEntry(2, gone);
    EXPECT_FALSE(seats().getUserByViewID(2)->isVisible());
    for (int view : {0, 1, 3}) seats().playerEntry(view, player(9000 + view, view, "x"));
    // This call takes a chair, not a view. The players here sit with chair equal to view, so chair
    // 1 is the seat in view 1.
    seats().playerChangeStatus(1, USER_STATUS::Left);
    EXPECT_FALSE(seats().getUserByViewID(1)->isVisible()) << "status 0 by chair hides the seat";
    seats().playerChangeStatus(7, USER_STATUS::Left); // no such chair
    // View 0 is left alone here and needs clearMyPlayer; clearing the whole table takes both
    // calls.
    seats().clearOtherPlayer();
    EXPECT_TRUE(seats().getUserByViewID(0)->isVisible());
    EXPECT_FALSE(seats().getUserByViewID(3)->isVisible());
    seats().clearMyPlayer();
    EXPECT_FALSE(seats().getUserByViewID(0)->isVisible());
}

TEST_F(SichuanSeats, TheTurnRingFillsOverTheTurnTimeAndTurnsFromGreenToRed) {
    for (int view = 0; view < kSeats; ++view) seats().playerEntry(view, player(9000 + view, view, "x"));
    const auto tints = XLCHGameUser::tintSteps(15);
    // The four steps add up to the turn: 5 + 4 + 2 + 4 = 15. The ring is green until 5 s, yellow
    // at 9, orange at 11 and red at 15.
    EXPECT_EQ(tints, (std::array<float, 4>{5, 4, 2, 4})) << "wait a third, then yellow, orange and red";
    EXPECT_FLOAT_EQ(XLCHGameUser::ringSeconds(0, 15), 14) << "my own ring fills a second early";
    EXPECT_FLOAT_EQ(XLCHGameUser::ringSeconds(2, 15), 15);
    // In a turn too short to split, a third of 2 rounds down to 0 and the whole time goes to the
    // third step, so the sum is still 2.
    EXPECT_EQ(XLCHGameUser::tintSteps(2), (std::array<float, 4>{0, 0, 2, 0}));

    seats().startPlayerTime(2, 15);
    eng::ProgressTimer* ring = seats().getUserByViewID(2)->ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getPosition(), (eng::Vec2{28, 28}));
    // Stops just before the 5 s wait ends, so the colour is still the untouched green while the
    // ring stands near 32.7 percent.
    step(4.9f);
    EXPECT_EQ(ring->getColor(), (eng::Color3B{0, 250, 0})) << "green for the first five seconds";
    EXPECT_NEAR(ring->getPercentage(), 100.0f * 4.9f / 15, 1.5f);
    // Now 9.05 s in, just past full yellow. The turn to orange has already lowered green a little,
    // hence the tolerance of 8.
    step(4.15f);
    EXPECT_EQ(ring->getColor().r, 255) << "yellow at nine seconds, turning orange";
    EXPECT_NEAR(ring->getColor().g, 255, 8);
    EXPECT_EQ(ring->getColor().b, 0);
    shoot();
    // 15.15 s in all, past the end of both the fill and the last tint.
    step(6.1f);
    EXPECT_FLOAT_EQ(ring->getPercentage(), 100);
    EXPECT_EQ(ring->getColor(), (eng::Color3B{250, 0, 0}));
    // A ring is made for a seat when its turn first starts; until then ring() is null, and callers
    // must expect that.
    for (int view : {0, 1, 3}) EXPECT_EQ(seats().getUserByViewID(view)->ring(), nullptr) << view;

    seats().startPlayerTime(0, 15);
    EXPECT_FALSE(ring->isVisible()) << "another seat's turn stops this ring";
    eng::ProgressTimer* mine = seats().getUserByViewID(0)->ring();
    ASSERT_NE(mine, nullptr);
    // Enough for my ring's 14 s but not for 15, so this fails if my seat loses its early finish.
    step(14.05f);
    EXPECT_FLOAT_EQ(mine->getPercentage(), 100);
    // The view has to be turned down before the running ring is stopped; stopping first would
    // leave the table with no ring at all.
    seats().startPlayerTime(9, 15); // no such view: the running ring goes on
    EXPECT_TRUE(mine->isVisible());
    seats().clearGameStatus();
    EXPECT_FALSE(mine->isVisible());
}

TEST_F(SichuanSeats, AGiveUpIsFinalAndEachToppingUpNoticeAddsItsDots) {
    XLCHGameUserStatus& badges = add(XLCHGameUserStatus::create());
    const eng::Size v = director().getVisibleSize();
    badges.disPlayerStatus(1, Badge::kToppingUp);
    badges.disPlayerStatus(1, Badge::kToppingUp);
    // Topping-up badges are tagged kToppingUpTag plus the view and give-up badges with the bare
    // view, so one view can hold both at once.
    eng::Node* topping = badges.getChildByTag(XLCHGameUserStatus::kToppingUpTag + 1);
    ASSERT_NE(topping, nullptr);
    EXPECT_EQ(topping->getPosition(), (eng::Vec2{660, v.height / 2 + 68}));
    // Each notice adds three dots to the badge already there: 2 x 3 = 6 children, not a second
    // badge.
    EXPECT_EQ(topping->getChildren().size(), 6u) << "one badge, two sets of dots";
    badges.disPlayerStatus(1, Badge::kToppingUpEnds);
    EXPECT_EQ(badges.getChildByTag(XLCHGameUserStatus::kToppingUpTag + 1), nullptr);

    badges.disPlayerStatus(3, Badge::kGaveUp);
    badges.disPlayerStatus(3, Badge::kToppingUp);
    EXPECT_EQ(badges.getPlayerStatusByViewID(3), Badge::kGaveUp) << "a give-up stays";
    EXPECT_NE(badges.getChildByTag(3), nullptr);
    EXPECT_NE(badges.getChildByTag(XLCHGameUserStatus::kToppingUpTag + 3), nullptr) << "type 2 still adds its badge";
    // Ending the topping-up must not touch the give-up badge, which sits on the same view under
    // its own tag.
    badges.disPlayerStatus(3, Badge::kToppingUpEnds);
    EXPECT_NE(badges.getChildByTag(3), nullptr);
    EXPECT_EQ(badges.getChildByTag(3)->getPosition(), (eng::Vec2{133, v.height / 2 + 75}));
    badges.disPlayerStatus(2, Badge::kToppingUp);
    step(0.45f); // two of its dots are showing
    shoot();

    badges.disPlayerStatus(4, Badge::kGaveUp);
    badges.disPlayerStatus(-1, Badge::kGaveUp);
    // 0 stands for no status: a view out of range reads as 0, and so does a view after clear(),
    // which removes even a give-up.
    EXPECT_EQ(badges.getPlayerStatusByViewID(4), 0);
    badges.clear();
    EXPECT_EQ(badges.getPlayerStatusByViewID(3), 0);
    EXPECT_TRUE(badges.getChildren().empty());
}

TEST_F(SichuanSeats, ADownloadedPictureRedrawsOnlyItsPlayersHead) {
    seats().playerEntry(1, player(9001, 1, "甲"));
    seats().playerEntry(3, player(9003, 3, "乙"));
    eng::Node* first = seats().getUserByViewID(1)->getChildByTag(XLCHGameUser::kHead);
    eng::Node* other = seats().getUserByViewID(3)->getChildByTag(XLCHGameUser::kHead);
    ASSERT_NE(first, nullptr);
    // The name marks the old node, since a newly drawn head has an empty one. The old pointer is
    // not used after the redraw, which may have freed the node.
    first->setName("before");
    other->setName("before");
    auto notice = [](std::uint32_t userId) {
        return eng::RefPtr<CCProtocol>(new CCProtocol(kProtocolTyped, "httpImageDownRsp", userId), eng::adopt);
    };
    // The temporary notice lives until the end of this statement, so the raw pointer is valid for
    // the length of the call.
    seats().downUserHeadRsp(notice(9001).get());
    seats().downUserHeadRsp(notice(0).get()); // nobody's picture
    seats().downUserHeadRsp(nullptr);
    const eng::Node* redrawn = seats().getUserByViewID(1)->getChildByTag(XLCHGameUser::kHead);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(redrawn->getName(), "") << "a new head for the player whose picture came";
    EXPECT_EQ(redrawn->getPosition(), (eng::Vec2{28, 28}));
    EXPECT_EQ(seats().getUserByViewID(3)->getChildByTag(XLCHGameUser::kHead)->getName(), "before");
}

TEST_F(SichuanSeats, ALongNameIsCutToTheSeatsPlateAtAWholeCharacter) {
    const std::string name = "雀友八零零一二三四五";
    seats().playerEntry(0, player(kMe, 0, name));
    const auto* label = seats().getUserByViewID(0)->getChildByTag<eng::Label>(XLCHGameUser::kName);
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->getText().size(), name.size());
    // rfind with position 0 can match only at the very start, which makes it a prefix test. The
    // sizes compared above are bytes, three to each of these characters in UTF-8.
    EXPECT_EQ(name.rfind(label->getText(), 0), 0u) << "the start of the name, whole characters only";
    EXPECT_LE(label->getContentSize().width, 72) << "as wide as the plate at most";
    EXPECT_EQ(seats().getUserByViewID(0)->getNickname(), name) << "the seat keeps the whole name";
}

TEST_F(SichuanSeats, MyGoldTotalShowsWithItsSignPulsesAndGoesWithTheHand) {
    for (auto [amount, text] : {std::pair<std::int64_t, const char*>{1200, "+1200"},
                                {0, "0"},
                                {-350, "-350"},
                                {INT64_MIN, "-9223372036854775808"}})
        EXPECT_EQ(XLCHDeskMenuTis::signedGold(amount), text);
    XLCHDeskMenuTis& badge = add(XLCHDeskMenuTis::create());
    const auto badgePieces = [&badge] {
        int pieces = 0;
        for (int tag : {XLCHDeskMenuTis::kGoldPlate, XLCHDeskMenuTis::kGoldText, XLCHDeskMenuTis::kGoldPulse})
            pieces += badge.getChildByTag(tag) != nullptr;
        return pieces;
    };
    // The node has children of its own before any gold is shown. This count is the baseline
    // proving that hiding the gold removes its three pieces and nothing else.
    const std::size_t meterPieces = badge.getChildren().size();
    badge.changeGameFlowGold(500, false); // nothing to remove yet
    EXPECT_EQ(badgePieces(), 0);
    EXPECT_EQ(badge.getChildren().size(), meterPieces) << "the meter stays";
    badge.changeGameFlowGold(0, true);
    const auto* text = badge.getChildByTag<eng::Label>(XLCHDeskMenuTis::kGoldText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "0") << "a total of 0 has no sign and still pulses";
    eng::Node* pulse = badge.getChildByTag(XLCHDeskMenuTis::kGoldPulse);
    ASSERT_NE(pulse, nullptr);
    step(0.3f);
    EXPECT_TRUE(pulse->isVisible());
    // 1.1 s after the start the pulse has run out, and the text must be back at its normal scale.
    step(0.8f);
    EXPECT_FALSE(pulse->isVisible());
    EXPECT_FLOAT_EQ(text->getScale(), 1);
    badge.changeGameFlowGold(-2400, true);
    // Read through the pointer taken earlier: a new amount changes the existing label and restarts
    // the existing pulse, so the pieces stay three.
    EXPECT_EQ(text->getText(), "-2400");
    EXPECT_EQ(pulse->getPosition(), (eng::Vec2{20, 18})) << "the pulse starts again from the left";
    EXPECT_EQ(badgePieces(), 3);
    EXPECT_EQ(badge.getChildren().size(), meterPieces + 3);
    step(0.3f);
    shoot();
    badge.changeGameFlowGold(0, false);
    EXPECT_EQ(badgePieces(), 0);
    EXPECT_EQ(badge.getChildren().size(), meterPieces);
}

TEST_F(SichuanSeats, TouchingAHeadOpensItsPlayersProfileAndAnEmptySeatNothing) {
    XLCHGameUserInfoMenu& areas = add(XLCHGameUserInfoMenu::create());
    // The areas learn from the logic who sits where, so a touch finds its player at that moment
    // and not when the areas are made.
    areas.setGameLogic(logic_.get());
    std::vector<std::int32_t> opened;
    areas.setOpenProfile([&](std::int32_t userId) { opened.push_back(userId); });
    const eng::Size v = director().getVisibleSize();
    for (int view = 0; view < kSeats; ++view) {
        eng::MenuItem* area = areas.getArea(view);
        ASSERT_NE(area, nullptr) << view;
        EXPECT_EQ(area->getPosition(), XLCHGameUser::placeOf(view, v).head);
        EXPECT_EQ(area->getContentSize(), (eng::Size{60, 60}));
        tap(area->getPosition());
    }
    EXPECT_TRUE(opened.empty()) << "nobody sits yet";
    // The view counts chairs onward from mine: (3 - 1) mod 4 = 2, so touching view 2 opens player
    // 9003.
    seatAll(1); // I in chair 1: view 2 is chair 3
    tap(XLCHGameUser::placeOf(2, v).head);
    tap(XLCHGameUser::placeOf(0, v).head);
    EXPECT_EQ(opened, (std::vector<std::int32_t>{9003, kMe}));

    // The flag is set before create because it decides whether the touch areas are built. GameData
    // is a singleton, so the flag is put back for the tests that follow.
    GameData::getInstance()->setOffLine(true);
    eng::RefPtr<XLCHGameUserInfoMenu> offline = XLCHGameUserInfoMenu::create();
    EXPECT_EQ(offline->getArea(0), nullptr);
    GameData::getInstance()->setOffLine(false);
}

} // namespace
} // namespace hall::sichuan
