// The Sichuan waiting panel with the built pictures and texts: the matching notice counting down from the room's wait
// and asking once to keep waiting, the swap panel's countdown that sends nothing, a second status replacing the
// panel while the first countdown runs on, the ready panel's start button and the seats' ready marks, the freed
// table's start, and what each button does with and without enough gold.
#include <gtest/gtest.h>

#include <eng/text/Label.h>

#include "app/Texts.h"
#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/seats/XLCHGameWait.h"

namespace hall::sichuan {
namespace {

// Tests the waiting panel alone, without a table around it. The links it would use to reach the
// table are replaced by functions that count calls or collect texts, and the messages it sends
// through the logic are checked with sentOf and sent_.
class SichuanWait : public testing::SichuanViewTest {
protected:
    void SetUp() override {
        SichuanViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        wait_ = &add(XLCHGameWait::create());
        wait_->setGameLogic(logic_.get());
        // The comma counts the call first and then returns swapAccepted_. The flag is read at each
        // call, so a test can change the hand's answer between two taps. Texts come from the real
        // text table, which lets the tests compare whole sentences.
        wait_->setLinks({.confirmSwap = [this] { return ++swaps_, swapAccepted_; },
                         .dismissDialog = [this] { ++dismissed_; },
                         .clearHand = [this] { ++cleared_; },
                         .notice = [this](const std::string& text) { notices_.push_back(text); },
                         .text = [](const std::string& key) { return textFor(key); }});
    }
    // Answers "none" when the panel or the label is missing, so a comparison fails with a readable
    // value instead of reading through a null pointer.
    std::string label(int tag) const {
        eng::Node* panel = wait_->panel();
        auto* shown = panel ? panel->getChildByTag<eng::Label>(tag) : nullptr;
        return shown ? shown->getText() : "none";
    }
    // Hands the logic a room configuration in which only the gold needed to get ready is set; the
    // other fields keep their defaults.
    void needGold(std::uint32_t least) {
        RoomConfig config;
        config.minReadyGold = least;
        logic_->gameRoomConfigData(config);
    }

    XLCHGameWait* wait_ = nullptr;
    // What the hand answers to a swap confirmation: false stands for fewer than three picked
    // tiles.
    bool swapAccepted_ = false;
    int swaps_ = 0, dismissed_ = 0, cleared_ = 0;
    std::vector<std::string> notices_;
};

// A wait of 0 falls back to 30 seconds. The first tick comes at once and shows 29, and each
// further second takes one off, so 0 is reached 29 seconds after the start.
TEST_F(SichuanWait, MatchingCountsDownFromTheRoomsWaitAndAsksOnceToKeepWaiting) {
    wait_->initStatus(WaitState::kMatching, 0);
    ASSERT_NE(wait_->panel(), nullptr);
    const eng::Size v = director().getVisibleSize();
    EXPECT_EQ(wait_->panel()->getPosition(), (eng::Vec2{v.width / 2, v.height / 2 - 188}));
    EXPECT_EQ(wait_->panel()->getContentSize().height, 42);
    EXPECT_GE(wait_->panel()->getContentSize().width, 238) << "at least its usual width";
    const auto* notice = wait_->panel()->getChildByTag<eng::Label>(XLCHGameWait::kMatchingText);
    ASSERT_NE(notice, nullptr);
    EXPECT_LE(notice->getPositionX() + notice->getContentSize().width, wait_->panel()->getContentSize().width)
        << "the notice stays inside its panel";
    EXPECT_EQ(label(XLCHGameWait::kMatchingText), "正在为您匹配牌友，预计29秒…") << "the first tick comes at once";
    shoot();
    // The extra 0.02 s makes sure the tick at 28 s falls inside the step despite rounding: 29 - 28
    // leaves 1, and nothing has been sent yet.
    step(28.02f);
    EXPECT_EQ(label(XLCHGameWait::kMatchingText), "正在为您匹配牌友，预计1秒…");
    EXPECT_EQ(sentOf(Msg::kWaitReady), 0u);
    step(1.0f);
    EXPECT_EQ(label(XLCHGameWait::kMatchingText), "正在为您匹配牌友，预计0秒…");
    EXPECT_EQ(sentOf(Msg::kWaitReady), 1u) << "29 s after the start";
    EXPECT_FALSE(wait_->isMatchingCounting());
    // Runs well past the end to show that the request to keep waiting is not repeated.
    step(5.0f);
    EXPECT_EQ(sentOf(Msg::kWaitReady), 1u);

    // With a wait of 3 the first tick shows 2 at once and 0 comes two seconds later, so 2.05 s are
    // enough for the second request.
    wait_->initStatus(WaitState::kMatching, 3); // the room's own wait
    EXPECT_EQ(label(XLCHGameWait::kMatchingText), "正在为您匹配牌友，预计2秒…");
    step(2.05f);
    EXPECT_EQ(sentOf(Msg::kWaitReady), 2u);
}

// Unlike the matching notice, this countdown has no tick at the start: the label first shows the
// wait it was given, here 0, and the first tick after one second writes 9.
TEST_F(SichuanWait, TheSwapPanelShowsItsWaitThenCountsFromTenAndSendsNothing) {
    wait_->initStatus(WaitState::kSwap, 0);
    ASSERT_NE(wait_->panel(), nullptr);
    EXPECT_EQ(wait_->panel()->getContentSize(), (eng::Size{354, 107}));
    EXPECT_EQ(label(XLCHGameWait::kSwapSeconds), " ( 0 ) ") << "the label takes the status's wait";
    ASSERT_NE(wait_->button(XLCHGameWait::kSwapConfirm), nullptr);
    EXPECT_EQ(wait_->button(XLCHGameWait::kSwapConfirm)->getPosition(), (eng::Vec2{177, 37}));
    step(1.02f);
    EXPECT_EQ(label(XLCHGameWait::kSwapSeconds), " ( 9 ) ");
    shoot();
    // Makes 10.02 s in all, just past the tenth tick, which brings the label to 0 and ends the
    // countdown.
    step(9.0f);
    EXPECT_EQ(label(XLCHGameWait::kSwapSeconds), " ( 0 ) ");
    EXPECT_FALSE(wait_->isSwapCounting());
    EXPECT_EQ(dismissed_, 1) << "at 0 only the table's message box closes";
    EXPECT_TRUE(sent_.empty());
    EXPECT_NE(wait_->panel(), nullptr);
}

// The panel asks the hand through confirmSwap and closes only if the answer is true. A refusal
// keeps the panel and its button, so the same pointer can be tapped again.
TEST_F(SichuanWait, TheSwapConfirmGoesOnlyWhenMyHandGivesThreeTiles) {
    wait_->initStatus(WaitState::kSwap, 8);
    eng::MenuItem* confirm = wait_->button(XLCHGameWait::kSwapConfirm);
    ASSERT_NE(confirm, nullptr);
    wait_->changeSwapBtnStatus(false);
    EXPECT_FALSE(confirm->isEnabled());
    wait_->changeSwapBtnStatus(true);
    tap(*confirm);
    EXPECT_EQ(swaps_, 1);
    EXPECT_NE(wait_->panel(), nullptr) << "a hand without three picked tiles keeps the panel";
    swapAccepted_ = true;
    tap(*confirm);
    EXPECT_EQ(swaps_, 2);
    EXPECT_EQ(wait_->panel(), nullptr);
    EXPECT_FALSE(wait_->isSwapCounting());
}

// There is one panel but a separate countdown for each kind of status, so replacing the panel does
// not stop the countdown that was started with it.
TEST_F(SichuanWait, ASecondStatusReplacesThePanelButTheFirstCountdownRunsOn) {
    wait_->initStatus(WaitState::kMatching, 0);
    wait_->initStatus(WaitState::kSwap, 0);
    EXPECT_EQ(label(XLCHGameWait::kMatchingText), "none");
    EXPECT_TRUE(wait_->isMatchingCounting());
    EXPECT_TRUE(wait_->isSwapCounting());
    eng::Node* swapPanel = wait_->panel();
    wait_->initStatus(4, 0);
    EXPECT_EQ(wait_->panel(), swapPanel) << "status 4 builds nothing and keeps the panel";
    EXPECT_EQ(wait_->getcurStatus(), 4);
    // Longer than both countdowns, 29 s and 10 s, so the matching one reaches its end while the
    // swap panel is shown.
    step(30.0f);
    EXPECT_EQ(sentOf(Msg::kWaitReady), 0u) << "only the matching panel asks to keep waiting";
    // Starts a matching countdown afresh, so that kHidden has both a panel and a running countdown
    // to take away.
    wait_->initStatus(WaitState::kMatching, 0);
    wait_->initStatus(WaitState::kHidden, 0);
    EXPECT_EQ(wait_->panel(), nullptr);
    EXPECT_FALSE(wait_->isMatchingCounting());
    EXPECT_FALSE(wait_->isSwapCounting());
}

// Marks are children of the ready panel under the tag kReadyMark plus the view, and my own mark,
// view 0, takes the place of the start button.
TEST_F(SichuanWait, TheReadyPanelTakesTheSeatsReadyMarksAndMyMarkTakesTheButton) {
    const eng::Size v = director().getVisibleSize();
    // A mark asked for before the panel exists is dropped and not kept for later: the panel built
    // next has none for view 1.
    wait_->changePlayerReadyStatus(1); // no ready panel yet
    wait_->initStatus(WaitState::kReady, 0);
    eng::MenuItem* start = wait_->button(XLCHGameWait::kReadyStart);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getPosition(), (eng::Vec2{v.width / 2, 86}));
    EXPECT_EQ(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark + 1), nullptr);
    struct Case {
        int view;
        eng::Vec2 at;
    };
    // Each seat is marked twice, as a status may be repeated; the mark must still be found under
    // its tag and at its place.
    for (const Case& c : {Case{1, {660, v.height / 2 + 68}}, Case{2, {v.width / 2, v.height / 2 + 180}},
                          Case{3, {133, v.height / 2 + 75}}}) {
        wait_->changePlayerReadyStatus(c.view);
        wait_->changePlayerReadyStatus(c.view);
        eng::Node* mark = wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark + c.view);
        ASSERT_NE(mark, nullptr) << c.view;
        EXPECT_EQ(mark->getPosition(), c.at) << c.view;
    }
    // The views end at 3, so view 4 must add nothing under the tag that would follow.
    wait_->changePlayerReadyStatus(4);
    EXPECT_EQ(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark + 4), nullptr);
    shoot();
    // One tap sends the ready message, has the last hand's views cleared and swaps the button for
    // my own mark.
    tap(*start);
    EXPECT_EQ(sentOf(Msg::kReady), 1u);
    EXPECT_EQ(cleared_, 1) << "the last hand's views are cleared";
    EXPECT_EQ(wait_->button(XLCHGameWait::kReadyStart), nullptr);
    ASSERT_NE(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark), nullptr);
    EXPECT_EQ(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark)->getPosition(), (eng::Vec2{v.width / 2, 88}));
}

// A ready status that came through the logic is not lost when no panel is shown: the panel takes
// the marks from the players' statuses when it is built.
TEST_F(SichuanWait, PlayersReadyBeforeTheReadyPanelCameAreMarkedOnIt) {
    seatAll(0);
    // Only two of the three others get ready, so the missing mark at view 2 shows that the
    // statuses are read seat by seat. Chairs 1 and 3 appear at views 1 and 3 here.
    for (auto [user, chair] : {std::pair{9001, 1}, std::pair{9003, 3}})
        logic_->getGameMsg()->dispatch(
            Msg::kUserStatus, UserStatusChange{.userId = user, .chair = chair, .status = USER_STATUS::Ready}.write());
    EXPECT_EQ(wait_->panel(), nullptr) << "the marks wait for the panel";
    wait_->initStatus(WaitState::kReady, 0);
    for (int view : {1, 3}) EXPECT_NE(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark + view), nullptr) << view;
    EXPECT_EQ(wait_->panel()->getChildByTag(XLCHGameWait::kReadyMark + 2), nullptr);
    EXPECT_NE(wait_->button(XLCHGameWait::kReadyStart), nullptr) << "I am not ready yet";
}

// Both start buttons check the gold before they do anything else, so a refusal gives a notice and
// neither sends, clears nor closes.
TEST_F(SichuanWait, WithoutEnoughGoldTheStartButtonsOnlySayItAndLeaveThePanel) {
    needGold(5000); // I hold no gold
    wait_->initStatus(WaitState::kReady, 0);
    tap(*wait_->button(XLCHGameWait::kReadyStart));
    wait_->initStatus(WaitState::kTableFreed, 0);
    ASSERT_NE(wait_->button(XLCHGameWait::kFreedStart), nullptr);
    const eng::Size v = director().getVisibleSize();
    EXPECT_EQ(wait_->panel()->getPosition(), (eng::Vec2{v.width / 2, v.height / 2 + 70}));
    EXPECT_EQ(wait_->panel()->getContentSize(), (eng::Size{424, 58}));
    // The position is relative to the panel, which is only 58 high, so a y of -180 puts the button
    // well below the panel's own box.
    EXPECT_EQ(wait_->button(XLCHGameWait::kFreedStart)->getPosition(), (eng::Vec2{212, -180}))
        << "the start button stands where the start between hands does";
    shoot();
    tap(*wait_->button(XLCHGameWait::kFreedStart));
    // Two equal notices, one for each refused tap: the ready panel's and the freed table's.
    EXPECT_EQ(notices_, (std::vector<std::string>(2, textFor("game_gold_not_enough"))));
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(cleared_, 0);
    EXPECT_NE(wait_->panel(), nullptr);

    // With the limit gone the same button works, since the refusal left it in place. It asks for
    // another table instead of sending the ready message.
    needGold(0);
    tap(*wait_->button(XLCHGameWait::kFreedStart));
    EXPECT_EQ(sentOf(Msg::kChangeDesk), 1u);
    EXPECT_EQ(cleared_, 1);
    EXPECT_EQ(wait_->panel(), nullptr) << "the freed table's start clears the panel";
}

} // namespace
} // namespace hall::sichuan
