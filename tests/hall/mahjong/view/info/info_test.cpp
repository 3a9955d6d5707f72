// The middle of the two-player table on the offscreen surface with the built pictures: the turn pointer and the
// clock's count and warning, the wall count, the operation banners (every operation, both seats, and a code the
// table does not know), the double's line, the seat badges, the winning-tiles panel's size and place, and the
// drawn-hand tip.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/info/MJGamePlayInfo.h"
#include "mahjong/view/info/MJGamePlayOpTipManage.h"
#include "mahjong/view/info/MJGamePlayOutCardTip.h"
#include "mahjong/view/info/MJGamePlayStatus.h"
#include "mahjong/view/info/MJGamePlayTingCardInfo.h"
#include "mahjong/view/info/MJGamePlayTingStatus.h"
#include "mahjong/view/info/MJGamePlayTip.h"
#include "utils/audio/Audio.h"

namespace hall::mahjong {
namespace {

// Each test puts a real widget into the scene with add(), moves time on with step(), and judges
// the result by the widget's tagged children: frame name, text, position, opacity. Sounds are
// judged by name: the hook set in SetUp writes them to played_ and playedCount() counts them.
// Widgets that take their numbers from the game data get logic_ through setGameLogic, so a test
// fills the data before it calls the widget.
class InfoTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The skip and fatal-failure macros of gtest return only from the function they stand in,
        // so after a skip in the base SetUp control still comes back here. Without this check the
        // lines below would run on a fixture that is not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_info.plist");
        GameData::getInstance()->setOffLine(false);
        // The names arrive in the order played and repeat when a sound repeats, which is what lets
        // a test count warnings and stamps.
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, while Audio is shared and gtest makes a new
        // fixture for each test. Left in place, it would write into the played_ of a destroyed
        // one.
        Audio::getInstance()->setPlayHookForTests(nullptr);
        // The widgets leave the scene before the base class takes down its own part.
        for (eng::Node* node : added_) node->removeFromParent();
        TableFixture::TearDown();
    }
    // Puts the widget into the scene and hands back a reference. The parameter's own hold on it
    // ends with the call, so for a widget passed straight from create() it is the scene that keeps
    // the reference valid.
    template <class T>
    T& add(eng::RefPtr<T> node) {
        scene_->addChild(node);
        added_.push_back(node.get());
        return *node;
    }
    // Counts whole-name matches since played_ was last cleared, not since the last step.
    int playedCount(const std::string& name) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), name));
    }

    // Tests clear this between phases, so that a later count starts from zero.
    std::vector<std::string> played_;
    // Plain pointers that own nothing: a widget passed to add() has to stay in the scene until
    // TearDown.
    std::vector<eng::Node*> added_;
};

// --- the turn pointer and the clock ---

TEST_F(InfoTest, ThePointerAlwaysTurnsHalfATurnTheSameWay) {
    // The seat to point at, the pointer's angle now, and the angle it should turn to, in degrees.
    struct Case {
        int view, rotation, target;
    };
    // Seat 1 lies at 180. Seat 0 lies at both 0 and 360, and the present angle decides between
    // them: from 0 or 90 the target is 0, from 180 or 270 it is 360. So a pointer resting at 180
    // goes on to 360 instead of turning back.
    for (const Case& c : {Case{1, 0, 180}, Case{0, 180, 360}, Case{1, 0, 180}, Case{0, 0, 0}, Case{0, 90, 0},
                          Case{0, 270, 360}, Case{1, 180, 180}})
        EXPECT_EQ(MJGamePlayInfo::pointerTarget(c.view, c.rotation), c.target) << c.view << " from " << c.rotation;

    MJGamePlayInfo& info = add(MJGamePlayInfo::create());
    eng::Node* pointer = nullptr;
    // `restart` is the angle right after the call, before any time passes; `settled` is the angle
    // once the turn is over.
    struct Turn {
        int view;
        float settled, restart;
    };
    // The three turns run on one widget, each starting where the last one ended: 0 to 180, 180 to
    // 360, then 360 is first set back to 0 and turned to 180. Without that reset the third turn
    // would run backwards from 360 to 180.
    for (const Turn& turn : {Turn{1, 180, 0}, Turn{0, 360, 180}, Turn{1, 180, 0}}) {
        const auto [view, settled, restart] = turn;
        info.setCurPlayer(view);
        pointer = info.getChildByTag(MJGamePlayInfo::Tag::Pointer);
        ASSERT_NE(pointer, nullptr);
        EXPECT_FLOAT_EQ(pointer->getRotation(), restart) << "from 360 the pointer first becomes 0";
        step(0.3f);
        EXPECT_FLOAT_EQ(pointer->getRotation(), settled);
    }
    shoot();
}

// The steps add up on one clock of 15 seconds: 1.02 s gives one tick, 11.02 s gives eleven, and
// 17.02 s runs past the end.
TEST_F(InfoTest, MyClockWarnsOnEachOfItsLastFiveTicksAndTheOpponentsIsSilent) {
    MJGamePlayInfo& info = add(MJGamePlayInfo::create());
    info.setPlayerTime(0, 15);
    // Fetched once and read after each later setPlayerTime, so the clock has to go on using the
    // same label for both seats.
    const auto* digits = info.getChildByTag<eng::AtlasLabel>(MJGamePlayInfo::Tag::Digits);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getText(), "15");
    // A little over a second, so that the first tick surely falls inside the step.
    step(1.02f);
    EXPECT_EQ(digits->getText(), "14");
    EXPECT_EQ(playedCount(MJGamePlayInfo::kWarnSound), 0);
    step(10.f);
    // Eleven ticks from 15 leave 4, padded to two digits. This is the first value that warns: 05
    // was passed in the same step without a sound.
    EXPECT_EQ(digits->getText(), "04");
    EXPECT_EQ(playedCount(MJGamePlayInfo::kWarnSound), 1);
    step(6.f);
    EXPECT_EQ(digits->getText(), "00");
    // Two seconds are left over after the fifteenth tick; the clock stays at 0 and the warnings
    // stay at five.
    EXPECT_EQ(info.getClockRemainTime(), 0);
    EXPECT_EQ(playedCount(MJGamePlayInfo::kWarnSound), 5) << "04, 03, 02, 01 and 00";

    played_.clear();
    // Six ticks take the opponent's clock through the same last five values, so silence here comes
    // from the seat and not from the time.
    info.setPlayerTime(1, 6);
    step(8.f);
    EXPECT_EQ(digits->getText(), "00");
    EXPECT_EQ(playedCount(MJGamePlayInfo::kWarnSound), 0);

    // Nothing counts from 0 or below.
    for (auto [seconds, shown] : {std::pair<int, const char*>{0, "00"}, std::pair<int, const char*>{-3, "-3"}}) {
        info.setPlayerTime(0, seconds);
        step(2.f);
        // A negative time is kept and shown as given, not raised to 0, and two seconds later it is
        // still the same.
        EXPECT_EQ(digits->getText(), shown);
        EXPECT_EQ(info.getClockRemainTime(), seconds);
    }
    EXPECT_EQ(playedCount(MJGamePlayInfo::kWarnSound), 0);

    // Clearing stops a clock that is still running: it hides the digits and drops the remaining
    // time to 0 but keeps the current player. The step shows that no late tick brings the label
    // back.
    info.setPlayerTime(0, 9);
    info.clearPlayerTime();
    step(2.f);
    EXPECT_FALSE(digits->isVisible());
    EXPECT_EQ(info.getClockRemainTime(), 0);
    EXPECT_EQ(info.getCurPlayer(), 0);
}

TEST_F(InfoTest, TheWallCountNeverGoesBelowZeroAndThePanelsShowOnce) {
    MJGamePlayInfo& info = add(MJGamePlayInfo::create());
    info.setGameLogic(logic_.get());
    info.setRemainCardsNum(10);
    const auto* count = info.getChildByTag<eng::AtlasLabel>(MJGamePlayInfo::Tag::WallCount);
    ASSERT_NE(count, nullptr);
    // 10 less 2 less 1 leaves 7; taking 9 more would give -2, which is held at 0 both in the text
    // and in the stored number.
    info.reduceCardsNum(2);
    info.reduceCardsNum(1);
    EXPECT_EQ(count->getText(), "7");
    info.reduceCardsNum(9);
    EXPECT_EQ(count->getText(), "0");
    EXPECT_EQ(info.getRemainCardsNum(), 0);

    // The room panel and the gold per fan are made once; hidden, they wait for the next placing.
    info.setRoomInfo(2);
    info.setFanGold(50);
    info.setRoomInfo(3);
    info.setFanGold(80);
    auto* room = info.getChildByTag<eng::Sprite>(MJGamePlayInfo::Tag::Room);
    eng::Node* fan = info.getChildByTag(MJGamePlayInfo::Tag::FanGold);
    ASSERT_NE(room, nullptr);
    ASSERT_NE(fan, nullptr);
    // The first calls win: the room picture still belongs to 2 and the gold still reads 50,
    // although 3 and 80 came later.
    EXPECT_EQ(room->describe(), "game_desk_info_c2.png");
    EXPECT_EQ(fan->getChildren().front()->describe(), "50");
    EXPECT_FLOAT_EQ(room->getPositionX(), 400);
    info.clearRoomInfoFan();
    EXPECT_FALSE(room->isVisible());
    // The status is set before the call that places the panels. Before play the room panel stands
    // at the middle, x 400; in play it moves left by 38 and half its own width.
    logic_->setGameStatus(kPlaying);
    info.changePlayInfoPos();
    EXPECT_TRUE(room->isVisible() && fan->isVisible());
    EXPECT_FLOAT_EQ(room->getPositionX(), 400 - 38 - room->getContentSize().width / 2);
    info.setPlayerTime(0, 12);
    shoot();
    info.clear();
    // Clearing hides the wall and its count but leaves them as children, which is why `count` may
    // still be read here.
    EXPECT_FALSE(info.getChildByTag(MJGamePlayInfo::Tag::Wall)->isVisible());
    EXPECT_FALSE(count->isVisible());
}

// --- the banners ---

TEST_F(InfoTest, EveryOperationPlaysItsBannerForBothSeatsAndEndsByItself) {
    MJGamePlayOpTipManage& banners = add(MJGamePlayOpTipManage::create());
    // The banner's frame name for my seat and for the opponent's, and the shadow's, which is the
    // same for both.
    struct Case {
        int operation;
        const char* mine;
        const char* theirs;
        const char* shadow;
    };
    // The two seats share a picture for each code but 128, where mine shows the hu picture and the
    // opponent's the zimo one; the shadow is that of hu for both.
    for (const Case& c : {Case{1, "game_op_chi2.png", "game_op_chi2.png", "game_op_chi3.png"},
                          Case{8, "game_op_peng2.png", "game_op_peng2.png", "game_op_peng3.png"},
                          Case{16, "game_op_gang2.png", "game_op_gang2.png", "game_op_gang3.png"},
                          Case{32, "game_op_ting2.png", "game_op_ting2.png", "game_op_ting3.png"},
                          Case{64, "game_op_hu2.png", "game_op_hu2.png", "game_op_hu3.png"},
                          Case{128, "game_op_hu2.png", "game_op_zimo2.png", "game_op_hu3.png"}}) {
        for (int view : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.operation) + " view " + std::to_string(view));
            banners.startTip(view, c.operation, 0);
            auto* picture = banners.getChildByTag<eng::Sprite>(MJGamePlayOpTipManage::Tag::Banner);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->describe(), view == 0 ? c.mine : c.theirs);
            EXPECT_EQ(banners.getChildByTag<eng::Sprite>(MJGamePlayOpTipManage::Tag::Shadow)->describe(), c.shadow);
            EXPECT_FLOAT_EQ(banners.getEffectScale(), view == 0 ? 1.0f : 0.75f);
            step(0.3f);
            shoot();
            // With the 0.3 s above this makes 1.3 s, just past the banner's life, so the next case
            // starts on an empty layer.
            step(1.0f);
            EXPECT_TRUE(banners.getChildren().empty()) << "the banner lasts 1.18 s";
        }
    }
    // The opponent's banners stand higher, the ting banners at the ting badges.
    banners.startTip(1, 8, 0);
    EXPECT_EQ(banners.getEffectPoint(), eng::Vec2(400, 450 - 120));
    banners.startTip(1, 32, 0);
    EXPECT_EQ(banners.getEffectPoint(), eng::Vec2(400 + 176, 450 - 92));
    banners.startTip(0, 32, 0);
    EXPECT_EQ(banners.getEffectPoint(), eng::Vec2(400, 105));
    // Two ting banners came from the loop, one for each seat, and two from the calls just above.
    EXPECT_EQ(playedCount(MJGamePlayOpTipManage::kTingSound), 4);
}

TEST_F(InfoTest, AnUnknownCodeShowsNoBannerAndAPassOnlyClears) {
    MJGamePlayOpTipManage& banners = add(MJGamePlayOpTipManage::create());
    // For a code outside the table the lookups answer with an empty name and 0 instead of failing;
    // startTip must cope with that answer.
    EXPECT_EQ(MJGamePlayOpTipManage::getOpFile(3, 0), "");
    EXPECT_EQ(MJGamePlayOpTipManage::getLongAlpah(3), 0);
    // A known banner is left running on purpose, so that the first unknown code also has something
    // to clear away.
    banners.startTip(0, 8, 0);
    step(0.1f);
    ASSERT_FALSE(banners.getChildren().empty());
    played_.clear();
    for (int code : {3, 200, -1}) {
        banners.startTip(0, code, 0);
        EXPECT_TRUE(banners.getChildren().empty()) << code;
        // Longer than a banner lasts: nothing may turn up late either.
        step(1.5f);
        EXPECT_TRUE(banners.getChildren().empty()) << code;
    }
    EXPECT_TRUE(played_.empty());
    banners.startTip(1, 16, 0);
    banners.startTip(1, 0, 0);
    EXPECT_TRUE(banners.getChildren().empty());
    // The check on actions matters as much as the one on children: a step still queued from the
    // replaced banner could otherwise add a picture after the pass.
    EXPECT_EQ(banners.getNumberOfRunningActions(), 0u);
}

// The limits 9 to 10 and 99 to 100 are tested on both sides, since a digit more widens the line
// and has to move all of it to the left.
TEST_F(InfoTest, TheDoubleLineStaysCentredForEveryNumberOfDigits) {
    for (auto [multiplier, digits] : {std::pair{9, 1}, std::pair{10, 2}, std::pair{99, 2}, std::pair{100, 3}}) {
        EXPECT_EQ(MJGamePlayOpTipManage::digitsOf(multiplier), digits);
        for (float scale : {1.0f, 0.75f}) {
            // The four values are the x of the pieces' centres. Half the first piece is 57 wide
            // and each digit adds 37 to either side of the number's centre, all times the scale.
            // The line is centred when its left and right ends add up to the table width of 800.
            const std::array<float, 4> xs = MJGamePlayOpTipManage::doublePieceXs(800, scale, multiplier);
            const float left = xs[0] - 57 * scale, right = xs[3] + 37 * scale * digits;
            EXPECT_NEAR(left + right, 800, 1e-3) << multiplier;
            // At scale 1 the first gaps are 114 and 94; at 0.75 they are 85.5 and 70.5.
            EXPECT_NEAR(xs[1] - xs[0], 114 * scale, 1e-3);
            EXPECT_NEAR(xs[2] - xs[1], (57 + 37) * scale, 1e-3);
        }
    }
    // Mine stamps piece by piece over a strip; the opponent's shows all at once.
    MJGamePlayOpTipManage& banners = add(MJGamePlayOpTipManage::create());
    banners.startTip(0, MJGamePlayOpTipManage::kDouble, 12);
    // The pieces have the tags 20 to 23, the last being the number. After 0.05 s the first is
    // there and the number is not.
    step(0.05f);
    EXPECT_NE(banners.getChildByTag(20), nullptr);
    EXPECT_EQ(banners.getChildByTag(23), nullptr);
    step(0.7f);
    ASSERT_NE(banners.getChildByTag(23), nullptr);
    EXPECT_EQ(banners.getChildByTag(23)->describe(), "12");
    // One stamp sound for each piece of mine; the opponent's line below makes a single one, as its
    // pieces come together.
    EXPECT_EQ(playedCount(MJGamePlayOpTipManage::kStampSound), 4);
    shoot();
    step(0.5f);
    EXPECT_TRUE(banners.getChildren().empty());

    played_.clear();
    banners.startTip(1, MJGamePlayOpTipManage::kDouble, 4);
    step(0.05f);
    for (int piece = 20; piece < 24; ++piece) EXPECT_NE(banners.getChildByTag(piece), nullptr);
    step(0.2f);
    shoot();
    EXPECT_EQ(playedCount(MJGamePlayOpTipManage::kStampSound), 1);
    // 0.85 s in all: the opponent's line is gone sooner than mine, which is still there at 0.75 s
    // and checked as gone at 1.25 s.
    step(0.6f);
    EXPECT_TRUE(banners.getChildren().empty());
}

// --- the badges ---

TEST_F(InfoTest, BadgesAddOnlyWhatIsNewAndTheDoubleShowsLate) {
    MJGamePlayStatus& status = add(MJGamePlayStatus::create());
    status.setGameLogic(logic_.get());
    MJGameLogicData& data = logic_->getGameLogicData();

    // setBuHuaFlower takes only the seat and finds the number of flowers here, so the data must be
    // changed before the call.
    data.flowerCount = {2, 1};
    status.setBuHuaFlower(0);
    status.setBuHuaFlower(1);
    EXPECT_EQ(status.getMyNextFlowerPoint(), eng::Vec2(64 + 40, 96));
    // Lets the first badges finish fading in; otherwise the opacity of 255 tested below would say
    // nothing about a second animation.
    step(1.f);
    eng::Node* first = status.getChildByTag(MJGamePlayStatus::kMyFlower);
    ASSERT_NE(first, nullptr);
    // Going from 2 to 3 makes index 2 the only new badge. It starts at opacity 0 with a flash
    // beside it, while index 1 gets no flash.
    data.flowerCount[0] = 3;
    status.setBuHuaFlower(0);
    EXPECT_EQ(first->getOpacity(), 255) << "the old badge is not animated again";
    EXPECT_EQ(status.getChildByTag(MJGamePlayStatus::kMyFlower + 2)->getOpacity(), 0);
    EXPECT_NE(status.getChildByTag(MJGamePlayStatus::kMyFlowerFlash + 2), nullptr);
    EXPECT_EQ(status.getChildByTag(MJGamePlayStatus::kMyFlowerFlash + 1), nullptr);
    EXPECT_EQ(status.getChildByTag(MJGamePlayStatus::kOpponentFlower)->getPosition(), eng::Vec2(800 - 24, 450 - 108));

    // A multiplier of 1 is kept and shows nothing; 2 shows after half a second with a flash; 3 updates it.
    const int badgeTag = MJGamePlayStatus::kMyBase + MJGamePlayStatus::Double;
    status.setJiaBeiNum(0, 1);
    EXPECT_EQ(status.getChildByTag(badgeTag), nullptr);
    status.setJiaBeiNum(0, 2);
    eng::Node* badge = status.getChildByTag(badgeTag);
    // The badge exists at once and is merely invisible for the first half second, so finding it by
    // tag does not mean that it shows.
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    step(0.55f);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getChildByTag(MJGamePlayStatus::kDoubleLabel)->describe(), "2");
    EXPECT_NE(status.getChildByTag(badgeTag + 10), nullptr);
    status.setJiaBeiNum(0, 3);
    EXPECT_EQ(status.getChildByTag(badgeTag + 10), nullptr) << "the old flash goes at once";
    step(0.55f);
    EXPECT_EQ(badge->getChildByTag(MJGamePlayStatus::kDoubleLabel)->describe(), "3");
    EXPECT_NE(status.getChildByTag(badgeTag + 10), nullptr);

    // Consecutive wins: none below 1; a second count updates the label in place.
    status.displayLianHu({0, 2});
    EXPECT_EQ(status.getChildByTag(MJGamePlayStatus::kMyBase + MJGamePlayStatus::Streak), nullptr);
    const int countTag = MJGamePlayStatus::kOpponentBase + MJGamePlayStatus::StreakCount;
    eng::Node* count = status.getChildByTag(countTag);
    ASSERT_NE(count, nullptr);
    status.setLianHuFan(1, 5);
    // The same node must answer under the tag: only its text changes from 2 to 5.
    EXPECT_EQ(status.getChildByTag(countTag), count);
    EXPECT_EQ(count->describe(), "5");
    status.setLianHuFan(0, 1);
    step(0.3f);
    shoot();

    status.clear();
    EXPECT_TRUE(status.getChildren().empty());
    // The multiplier goes back to 1, the value that shows no badge, and not to 0.
    EXPECT_EQ(status.getJiaBeiNum(0), 1);
    EXPECT_EQ(status.getFlowerNum(0), 0);
}

TEST_F(InfoTest, TheTingBadgesFadeInAndMineHidesForTheClaimPanel) {
    MJGamePlayTingStatus& ting = add(MJGamePlayTingStatus::create());
    ting.setTingStatus(0);
    ting.setTingStatus(1);
    eng::Node* mine = ting.getChildByTag(MJGamePlayTingStatus::Tag::Mine);
    eng::Node* theirs = ting.getChildByTag(MJGamePlayTingStatus::Tag::Opponent);
    ASSERT_TRUE(mine && theirs);
    // At 0.95 s the opponent's badge is fully in while mine has not begun; 0.2 s later mine is
    // full too.
    step(0.95f);
    EXPECT_EQ(theirs->getOpacity(), 255);
    EXPECT_EQ(mine->getOpacity(), 0);
    step(0.2f);
    EXPECT_EQ(mine->getOpacity(), 255);
    shoot();
    // Hiding works through the opacity and leaves the badge in place, so the same pointer serves
    // for the way back.
    ting.hideMyTingStatus(true);
    step(0.2f);
    EXPECT_EQ(mine->getOpacity(), 0);
    ting.hideMyTingStatus(false);
    step(0.2f);
    EXPECT_EQ(mine->getOpacity(), 255);
}

TEST_F(InfoTest, TheDiscardTipShowsOnlyTheOpponentsRealTiles) {
    MJGamePlayOutCardTip& tip = add(MJGamePlayOutCardTip::create());
    tip.displayOutCard(0, 0x05, false);
    EXPECT_TRUE(tip.getChildren().empty());
    // Tile 0 stands for no tile and shows nothing, even for the opponent.
    tip.displayOutCard(1, 0, false);
    EXPECT_TRUE(tip.getChildren().empty());
    tip.displayOutCard(1, 0x05, false);
    ASSERT_NE(tip.getChildByTag(MJGamePlayOutCardTip::kFrameTag), nullptr);
    step(1.1f);
    EXPECT_TRUE(tip.getChildren().empty());
    // With the last argument true the tip does not end by itself: it is still there after 2 s,
    // where the one above was gone after 1.1 s.
    tip.displayOutCard(1, 0x05, true);
    tip.displayOutCard(1, 0x17, true);
    step(2.f);
    ASSERT_EQ(tip.getChildren().size(), 1u) << "the second replaces the first and waits for the claim";
    shoot();
}

// --- the winning-tiles panel ---

TEST_F(InfoTest, TheWinningTilesPanelKeepsInsideTheTableLeftFirst) {
    // The number of winning tiles and the x the panel points at, then the width and left edge
    // expected from them.
    struct Case {
        int count;
        float x, width, left;
    };
    // One tile takes 165 and each further one 112, so 9 give 165 + 8 * 112 = 1061; 0 counts as 1.
    // The panel is centred on x, then held to 6 on the left or, failing that, to 784 on the right.
    // With 9 tiles at 536 the left would be 5.5 and becomes 6, and the right side is not looked
    // at; at 537 it is 6.5, so the right rule applies and gives -277.
    for (const Case& c :
         {Case{1, 400, 165, 317.5f}, Case{0, 400, 165, 317.5f}, Case{1, 50, 165, 6}, Case{1, 780, 165, 619},
          Case{3, 400, 389, 205.5f}, Case{9, 536, 1061, 6}, Case{9, 537, 1061, 784 - 1061}}) {
        EXPECT_FLOAT_EQ(table::TingCardPanel::widthFor(c.count), c.width) << c.count;
        EXPECT_FLOAT_EQ(table::TingCardPanel::leftFor(c.x, c.width), c.left) << c.count << " at " << c.x;
    }

    tagTingHuCard record;
    // The three lists run side by side: the second tile, 0x06, is worth 12 fans and has none left.
    record.count = 3;
    record.tiles = {0x03, 0x06, 0x31};
    record.fans = {2, 12, 88};
    record.remaining = {3, 0, 1};
    eng::RefPtr<MJGamePlayTingCardInfo> panel = MJGamePlayTingCardInfo::create(nullptr, record, {300, 120}, true);
    ASSERT_NE(panel, nullptr);
    add(panel);
    eng::Node* frame = panel->frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), eng::Size(389, 64));
    // 300 less 194.5 is 105.5, and the right end at 494.5 is inside the table, so neither limit
    // applies.
    EXPECT_FLOAT_EQ(frame->getPositionX(), 300 - 389 / 2.f);
    EXPECT_EQ(panel->getChildByTag(table::TingCardPanel::Tag::Pointer)->getPosition(), eng::Vec2(300, 122));
    // The tile none of which is left is shaded and counted in grey.
    std::vector<std::string> fonts;
    int shaded = 0;
    // The labels are direct children of the frame, while the shade is a child of the tile it
    // covers, so the search goes one level deeper for it.
    for (eng::Node* child : frame->getChildren()) {
        if (auto* label = dynamic_cast<eng::AtlasLabel*>(child))
            fonts.push_back(label->getAtlasFile() + ":" + label->getText());
        for (const eng::RefPtr<eng::Node>& cover : child->getChildren())
            if (cover->describe() == "game_mjz_bg2.png") ++shaded;
    }
    EXPECT_EQ(shaded, 1);
    // The fans tell which tile a label belongs to: 12 is the tile with none left, in the grey
    // font, and 88 has one left and uses the other.
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "fonts/game_hp_txt_05.png:12"), fonts.end());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "fonts/game_hp_txt_06.png:88"), fonts.end());
    shoot();

    // The lists still hold three entries; the count alone decides how many are used. At 760 a
    // centred panel would end at 842.5, so it is pushed left to end at 784.
    record.count = 1;
    eng::RefPtr<MJGamePlayTingCardInfo> one = MJGamePlayTingCardInfo::create(nullptr, record, {760, 200}, false);
    ASSERT_NE(one, nullptr);
    add(one);
    EXPECT_FLOAT_EQ(one->frameLeft(), 784 - 165);
    shoot();
}

// --- the drawn-hand tip ---

TEST_F(InfoTest, TheDrawnHandTipSlidesThroughAndClearsItself) {
    MJGamePlayTip& tip = add(MJGamePlayTip::create());
    tip.gameEndLiuJuTip();
    eng::Node* words = tip.getChildByTag(table::PlayTip::Tag::Words);
    ASSERT_NE(words, nullptr);
    // The words start at the left edge, stand in the middle of the table at 0.6 s, are past it at
    // 1.9 s and gone by 2.5 s.
    EXPECT_FLOAT_EQ(words->getPositionX(), 0);
    step(0.6f);
    EXPECT_EQ(words->getPosition(), eng::Vec2(400, 225));
    shoot();
    step(1.3f);
    EXPECT_GT(words->getPositionX(), 400);
    step(0.6f);
    // `words` must not be read from here on, since its node has left the tree.
    EXPECT_TRUE(tip.getChildren().empty());
}

} // namespace
} // namespace hall::mahjong
