// The seats of the two-player table: where a seat stands for the table's state, its ready mark and frame, the bound
// nickname of the entering record, the touch areas that open a profile, and the partner search while I sit alone.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

#include "app/data/UserData.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/seats/MJGameUserInfoMenu.h"
#include "mahjong/view/seats/MJGameUserManage.h"

namespace hall::mahjong {
namespace {

// Plays the records of two players into the logic and the seat manager and checks how the seats,
// their touch areas and the partner search respond. enter() and status() pass each record to the
// logic first and to the seats second, since the seats look up the table's state in the logic.
// Seats are addressed by view, with 0 for me and 1 for the opponent, whichever chairs the records
// name. Entry, moves and searches run on stepped time, so the steps in a test choose the moment
// that it looks at.
constexpr std::int32_t kMe = 80001, kOther = 70002;

// Replaces the base fixture's logic with one that knows my user id, and keeps the ids of requested
// heads in heads_ instead of fetching pictures. The seats are created last, on the finished logic.
class SeatsTest : public testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_seats.plist");
        // The old logic goes before the new one is built on the same view, scheduler and list of
        // sent messages, so the two never work side by side.
        logic_.reset();
        MJGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<testing::FakeTransport>(sent_);
        // Each text is its own key, so the tests need no string table.
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        logic_ = std::make_unique<MJGameLogic>(std::move(setup));
        UserData::getInstance()->setId(kMe);
        // UserData is shared by all tests; levels or pictures left over from another test would
        // change the frames and the head requests.
        UserData::getInstance()->otherMessagePush.headConfigs.clear();
        UserData::getInstance()->otherMessagePush.headImageItems.clear();
        seats_ = MJGameUserManage::create();
        seats_->setGameLogic(logic_.get());
        seats_->setHeadRequest([this](int id) { heads_.push_back(id); });
        scene_->addChild(seats_);
    }
    void TearDown() override {
        // The seats hold a bare pointer to the logic and a callback into this fixture, so they are
        // removed while both still exist.
        if (seats_) seats_->removeFromParent();
        seats_ = nullptr;
        TableFixture::TearDown();
    }
    static MSG_GC_UserBaseInfo player(std::int32_t id, int chair, USER_STATUS status) {
        return {.userId = id, .nickname = "玩家", .faceId = 1, .chair = chair, .status = status};
    }
    // A player sits down, as the logic hands the record on.
    void enter(const MSG_GC_UserBaseInfo& record) {
        logic_->userEnterDesk(record);
        // The order matters: by now the logic knows the player, so the seats can ask it who sits
        // where.
        seats_->playerEntry(record);
    }
    void status(std::int32_t id, int chair, USER_STATUS status) {
        logic_->userStatusChange({.userId = id, .chair = chair, .status = status});
        seats_->playerChangeStatus(chair, status);
    }
    MJGameUser& seat(int view) { return *seats_->getUserByViewID(view); }

    eng::RefPtr<MJGameUserManage> seats_;
    std::vector<int> heads_;
};

TEST_F(SeatsTest, ASeatStandsInTheMiddleBetweenHandsAndInItsCornerDuringOne) {
    struct Case {
        int gameStatus;
        int view;
        bool middle;
    };
    const float w = director().getVisibleSize().width, h = director().getVisibleSize().height;
    for (const Case& c : {Case{kWaiting, 0, true}, Case{kPlaying, 0, false}, Case{kHandEnded, 0, false},
                          Case{kWaiting, 1, true}, Case{kPlaying, 1, false}}) {
        // Set before the entry, because a seat chooses its place from the game status when its
        // player comes in. The end of a hand still counts as the corner; only waiting means the
        // middle.
        logic_->setGameStatus(c.gameStatus);
        enter(player(c.view == 0 ? kMe : kOther, c.view, USER_STATUS::Seated));
        step(0.5f);
        MJGameUser& s = seat(c.view);
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(s.getPosMid(), c.middle) << c.gameStatus << " " << c.view;
        // On a view of 800 by 450 my seat stands at (312, 137) between hands and at (42, 122) in
        // play, the opponent's at (488, 281) and (790, 364).
        const eng::Vec2 expected = c.view == 0
                                       ? (c.middle ? eng::Vec2{w / 2 - 88, h / 2 - 88} : eng::Vec2{42, 122})
                                       : (c.middle ? eng::Vec2{w / 2 + 88, h / 2 + 56} : eng::Vec2{w - 10, h - 86});
        EXPECT_EQ(s.getPosition(), expected) << c.gameStatus << " " << c.view;
        // The two plates are mirrored, so the head lies 35 to the right of my seat's position and
        // 35 to the left of the opponent's.
        const eng::Vec2 head{c.view == 0 ? 35.0f : -35.0f, 39};
        EXPECT_EQ(s.getHeadMiddlePos(), expected + head);
    }
}

TEST_F(SeatsTest, ReadyOnEntryShowsItsMarkWhenTheEntryEndsAndOnlyTheHandTakesItOff) {
    enter(player(kOther, 1, USER_STATUS::Ready));
    // The entry is still unfolding at 0.2 s and over by 0.5 s; the ready mark waits for its end. A
    // player already seated gets the mark at once.
    step(0.2f);
    EXPECT_EQ(seat(1).getChildByTag(MJGameUser::kReady), nullptr);
    step(0.3f);
    ASSERT_NE(seat(1).getChildByTag(MJGameUser::kReady), nullptr);
    EXPECT_FLOAT_EQ(seat(1).getChildByTag(MJGameUser::kReady)->getPositionX(), seat(1).plateWidth() - 198);

    enter(player(kMe, 0, USER_STATUS::Seated));
    step(0.5f);
    EXPECT_EQ(seat(0).getChildByTag(MJGameUser::kReady), nullptr);
    status(kMe, 0, USER_STATUS::Ready);
    EXPECT_NE(seat(0).getChildByTag(MJGameUser::kReady), nullptr); // at once
    // The playing status alone leaves the mark on. gameStart() takes it off both seats and sends
    // them to their corners.
    status(kMe, 0, USER_STATUS::Playing);
    EXPECT_NE(seat(0).getChildByTag(MJGameUser::kReady), nullptr);
    seats_->gameStart();
    EXPECT_EQ(seat(0).getChildByTag(MJGameUser::kReady), nullptr);
    EXPECT_EQ(seat(1).getChildByTag(MJGameUser::kReady), nullptr);
    step(0.3f);
    EXPECT_EQ(seat(0).getPosition(), seat(0).playingPlace());
    // A ready record handed over after the hand has started seals no seat in play, nor does an entry that was still
    // unfolding when the hand started.
    enter(player(kOther, 1, USER_STATUS::Ready));
    // The hand starts with the entry still running, so the mark due at the entry's end has to be
    // dropped then, not just removed now.
    logic_->setGameStatus(kPlaying);
    seats_->gameStart();
    step(0.5f);
    EXPECT_EQ(seat(1).getChildByTag(MJGameUser::kReady), nullptr);
    logic_->setGameStatus(kPlaying);
    status(kOther, 1, USER_STATUS::Ready);
    status(kMe, 0, USER_STATUS::Ready);
    EXPECT_EQ(seat(0).getChildByTag(MJGameUser::kReady), nullptr);
    EXPECT_EQ(seat(1).getChildByTag(MJGameUser::kReady), nullptr);
}

TEST_F(SeatsTest, ALeavingPlayerEmptiesTheSeatButMineStaysThroughASelfStartedChange) {
    enter(player(kMe, 0, USER_STATUS::Ready));
    enter(player(kOther, 1, USER_STATUS::Seated));
    step(0.5f);
    status(kOther, 1, USER_STATUS::Left);
    EXPECT_FALSE(seat(1).isVisible());

    logic_->setChangeDeskHide(true);
    seats_->clear();
    EXPECT_TRUE(seat(0).isVisible());
    logic_->setChangeDeskHide(false);
    seats_->clear();
    EXPECT_FALSE(seat(0).isVisible());
}

TEST_F(SeatsTest, AtANewTableTheOldOpponentsSeatStandsEmpty) {
    enter(player(kMe, 0, USER_STATUS::Ready));
    enter(player(kOther, 1, USER_STATUS::Ready));
    step(0.5f);
    logic_->clearGameData(); // the desk is left for another
    enter(player(kMe, 1, USER_STATUS::Seated));
    EXPECT_FALSE(seat(1).isVisible());
    EXPECT_TRUE(seat(0).isVisible());
}

TEST_F(SeatsTest, TheFrameFollowsTheGoldLevelUnlessTheHeadWearsASpecialOne) {
    // The levels cover the gold without gaps, and the -1 leaves the last range open at the top:
    // 500 is level 1, 20000 level 4 and 300000 level 5.
    UserData::getInstance()->otherMessagePush.headConfigs = {{.GoldMin = 0, .GoldMax = 9999, .Level = 1},
                                                             {.GoldMin = 10000, .GoldMax = 99999, .Level = 4},
                                                             {.GoldMin = 100000, .GoldMax = -1, .Level = 5}};
    enter(player(kMe, 0, USER_STATUS::Seated));
    seat(0).setUserGold(500);
    EXPECT_EQ(seat(0).shownFrame().picture, "game_user_head_box_1.png");
    seat(0).setUserGold(20000);
    EXPECT_EQ(seat(0).shownFrame(), (table::HeadFrame{"game_user_head_box_4.png", table::FrameLight::Turning}));
    EXPECT_NE(seat(0).getChildByTag(table::SeatHead::kFrameLight), nullptr);
    seat(0).setUserGold(300000);
    // Level 5 keeps the picture of level 4 but has no light, so the light node left from the step
    // before has to be removed.
    EXPECT_EQ(seat(0).shownFrame(), (table::HeadFrame{"game_user_head_box_4.png", table::FrameLight::None}));
    EXPECT_EQ(seat(0).getChildByTag(table::SeatHead::kFrameLight), nullptr);

    MSG_GC_UserBaseInfo dragon = player(kOther, 1, USER_STATUS::Seated);
    // A special frame outranks the gold: the three amounts below fall into levels 1, 4 and 5 and
    // all show the same picture.
    dragon.frameTag = 2;
    enter(dragon);
    for (std::int64_t gold : {100, 20000, 500000}) {
        seat(1).setUserGold(gold);
        EXPECT_EQ(seat(1).shownFrame().picture, "game_user_head_box_a.png") << gold;
    }
}

TEST_F(SeatsTest, TheComputerOpponentAlwaysWearsTheOfflineHeadAndIsNotFetched) {
    enter(player(MJGameUser::kOfflineOpponentId, 1, USER_STATUS::Ready));
    eng::Node* clip = seat(1).getChildByTag(table::SeatHead::kHead);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->getChildren().empty());
    // The picture is the last child of the clip. It is identified by texture and rectangle
    // together, because frames of one sheet share their texture.
    auto* picture = dynamic_cast<eng::Sprite*>(clip->getChildren().back().get());
    ASSERT_NE(picture, nullptr);
    const eng::SpriteFrame* offline = eng::SpriteFrameCache::instance().getSpriteFrameByName(MJGameUser::kOfflineHead);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(picture->getTexture(), offline->getTexture());
    EXPECT_EQ(picture->getSpriteFrame()->getRect(), offline->getRect());
    EXPECT_TRUE(heads_.empty());
    // An ordinary player entering afterwards does get requested, which proves that the empty list
    // above was not due to a deaf callback.
    enter(player(kMe, 0, USER_STATUS::Seated));
    EXPECT_EQ(heads_, std::vector<int>{kMe});
}

TEST_F(SeatsTest, TheEnteringNicknameIsReadAsAtMostItsThirtyTwoBytes) {
    MSG_GC_UserBaseInfo record = player(kOther, 1, USER_STATUS::Seated);
    record.female = true;
    net::Bytes bytes = record.write();
    ASSERT_EQ(bytes.size(), MSG_GC_UserBaseInfo::kSize);
    // The nickname takes up bytes 4 to 35, after the four bytes of the user id. Filled to the last
    // byte, it has to be ended by its length alone.
    std::fill(bytes.begin() + 4, bytes.begin() + 36, std::uint8_t{'W'}); // no terminator inside the field
    std::optional<MSG_GC_UserBaseInfo> read = MSG_GC_UserBaseInfo::read(net::ByteReader(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nickname, std::string(32, 'W'));
    EXPECT_TRUE(read->female); // the byte after the field is the next field, not more name
    EXPECT_EQ(read->chair, 1);
    enter(*read);
    auto* name = seat(1).getChildByTag<eng::Label>(table::SeatHead::kName);
    ASSERT_NE(name, nullptr);
    EXPECT_LE(name->getText().size(), 32u);
    // The label may cut the name to fit the plate, so it is compared with as many letters as it
    // kept.
    EXPECT_EQ(name->getText(), std::string(name->getText().size(), 'W'));
    // The shown name fits the plate.
    EXPECT_LE(name->getContentSize().width, seat(1).plateWidth() - table::SeatHead::kNameX);
}

TEST_F(SeatsTest, TouchingASeatOpensItsPlayersProfileAndAnEmptySeatNothing) {
    // Set before create(), which decides there and then whether touch areas exist; offline it
    // makes none.
    GameData::getInstance()->setOffLine(false);
    eng::RefPtr<MJGameUserInfoMenu> areas = MJGameUserInfoMenu::create();
    areas->setGameLogic(logic_.get());
    std::vector<std::int32_t> opened;
    areas->setOpenProfile([&](std::int32_t id) { opened.push_back(id); });
    scene_->addChild(areas);
    // Connected before anyone sits down, since it is the entry that reports where the area has to
    // go.
    seats_->setTouchAreaMove([&](int view, eng::Vec2 at) { areas->changeMenuPos(view, at); });
    enter(player(kMe, 0, USER_STATUS::Seated));
    // Nobody has sat down in view 1 yet, so its area takes the tap and opens nothing.
    tap(areas->getArea(1)->getPosition());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(areas->getArea(0)->getPosition(), seat(0).getInfoMiddlePos());
    tap(seat(0).getInfoMiddlePos());
    enter(player(kOther, 1, USER_STATUS::Seated));
    tap(seat(1).getInfoMiddlePos());
    EXPECT_EQ(opened, (std::vector<std::int32_t>{kMe, kOther}));
    areas->removeFromParent();

    GameData::getInstance()->setOffLine(true);
    eng::RefPtr<MJGameUserInfoMenu> offline = MJGameUserInfoMenu::create();
    EXPECT_EQ(offline->getArea(0), nullptr);
    EXPECT_EQ(offline->getArea(1), nullptr);
    // The flag is shared by the whole process, so it is put back for the tests that follow.
    GameData::getInstance()->setOffLine(false);
}

// --- the partner search ---

TEST_F(SeatsTest, AloneAndReadyTheFirstSearchAsksForCandidatesAndTheNextShowsThem) {
    enter(player(kMe, 0, USER_STATUS::Ready));
    EXPECT_TRUE(seats_->isProvideWaiting());
    // The wait counts down from 2: it shows 1 after the first second and runs out with the second.
    step(1.05f);
    EXPECT_EQ(seats_->getProvideCountdown(), 1);
    EXPECT_EQ(sentOf(Msg::kAskPartners), 0u);
    step(1.0f);
    // There are no candidates yet, so this search only sends the request and ends without a panel.
    EXPECT_EQ(sentOf(Msg::kAskPartners), 1u);
    EXPECT_FALSE(seats_->isProvideWaiting());
    EXPECT_EQ(seats_->getChildByTag(MJGameUserManage::kProvidePanel), nullptr);

    seats_->provideUserDataStart();
    const std::string longName(40, 'n');
    // My own id in the middle must be left out, so two candidates remain, numbered 0 and 1 without
    // a gap.
    for (const UserProvideInfo& p : {UserProvideInfo{.userId = 501, .gold = 3000, .nickname = "甲"},
                                     UserProvideInfo{.userId = static_cast<std::uint32_t>(kMe), .nickname = "我"},
                                     UserProvideInfo{.userId = 502, .female = true, .nickname = longName}})
        seats_->provideUserDataItem(&p);
    // A null item marks the end of the list and adds no candidate.
    seats_->provideUserDataItem(nullptr);
    ASSERT_EQ(seats_->getProvideUserNum(), 2);
    // Of a name of 40 letters 31 are kept.
    EXPECT_EQ(seats_->getProvideUserInfo(1)->nickname, std::string(31, 'n'));
    EXPECT_EQ(seats_->getProvideUserInfo(2), nullptr);
    // My head was requested on entry; the candidates' heads follow as they arrive, before any
    // panel shows them.
    EXPECT_EQ(heads_, (std::vector<int>{kMe, 501, 502}));

    status(kMe, 0, USER_STATUS::Ready); // the wait is armed again
    step(2.05f);
    eng::Node* panel = seats_->getChildByTag(MJGameUserManage::kProvidePanel);
    ASSERT_NE(panel, nullptr);
    // The panel fills the opponent's empty place in the middle of the table.
    EXPECT_EQ(panel->getPosition(), seat(1).middlePlace());
    EXPECT_EQ(seats_->getProvideIndex(), 0);
    EXPECT_EQ(panel->getChildByTag<eng::Label>(MJGameUserManage::kProvideName)->getText(), "甲");
    // The candidates change every 0.75 s: at 0.8 s the second one is up, at 1.55 s the turn at 1.5
    // s has brought back the first.
    step(0.8f);
    EXPECT_EQ(seats_->getProvideIndex(), 1);
    step(0.75f);
    EXPECT_EQ(seats_->getProvideIndex(), 0); // round again
    shoot();

    enter(player(kOther, 1, USER_STATUS::Seated)); // someone sits down: the search goes at once
    EXPECT_EQ(seats_->getChildByTag(MJGameUserManage::kProvidePanel), nullptr);
    EXPECT_FALSE(seats_->isProvideWaiting());
}

TEST_F(SeatsTest, OneCandidateSlidesInAndOutEveryThreeQuartersOfASecond) {
    enter(player(kMe, 0, USER_STATUS::Ready));
    const UserProvideInfo only{.userId = 601, .nickname = "乙"};
    seats_->provideUserDataItem(&only);
    step(2.05f);
    eng::Node* panel = seats_->getChildByTag(MJGameUserManage::kProvidePanel);
    ASSERT_NE(panel, nullptr);
    eng::Node* clip = panel->getChildByTag(MJGameUserManage::kProvideClip);
    eng::Node* first = clip->getChildByTag(MJGameUserManage::kProvideHead);
    ASSERT_NE(first, nullptr);
    // The slide in is over by 0.45 s; the tolerance of 5 allows for the end of its movement.
    step(0.45f);
    EXPECT_NEAR(first->getPositionX(), 0, 5); // settled in the middle of the mask
    step(0.35f);
    // At 0.8 s the next turn has begun. With one candidate the index stays 0, but a fresh head
    // node slides in under the same tag while the old one goes out.
    eng::Node* second = clip->getChildByTag(MJGameUserManage::kProvideHead);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(seats_->getProvideIndex(), 0);

    // No longer ready: the search stops.
    status(kMe, 0, USER_STATUS::Seated);
    EXPECT_EQ(seats_->getChildByTag(MJGameUserManage::kProvidePanel), nullptr);
}

} // namespace
} // namespace hall::mahjong
