// The betting tables' loudspeaker ticker: where each table's bar hangs, a line every 6.5 s shown for 6, the hall's
// lines through the bar and the players' into the chat history as the room's loudspeaker byte and the sender say,
// and the dice table's limit on waiting lines.
#include <gtest/gtest.h>

#include "chat/bets/BettingSpeaker.h"
#include "hall/chat/ChatViewsFixture.h"

#include <eng/text/Label.h>

namespace hall::chat::testing {
namespace {

using Tag = TableSpeaker::Tag;

// Each test has to call makeTicker before speak, which dereferences the ticker. The ticker reaches
// the store through a callback, and the store is bound to the fixture's bytes, so a test steers
// the room by changing bytes.speakerMode between lines.
class BettingTicker : public ChatViewsTest {
protected:
    void SetUp() override {
        ChatViewsTest::SetUp();
        // A skip or fatal failure in the base set-up just returns from that function, so it has to
        // be asked about here before the fixture goes on.
        if (IsSkipped() || HasFatalFailure()) return;
        // The callback reads bytes when it is called, so a value a test sets later is the one the
        // store gets.
        store.bindRoom([this] { return bytes; });
    }
    // The ticker is taken out and released before the base takes its scene down. A test that has
    // already removed it passes through here as well, since the reference is still set.
    void TearDown() override {
        if (ticker) ticker->removeFromParent();
        ticker = nullptr;
        ChatViewsTest::TearDown();
    }
    // A second call replaces the reference but leaves the earlier ticker in the scene, so tests
    // that loop over tables remove the old one first.
    BettingSpeaker& makeTicker(const SpeakerBarLook& look = kBankerSpeakerBar) {
        ticker = BettingSpeaker::create(look, {.store = [this] { return &store; }, .myUserId = [] { return kMe; }});
        scene_->addChild(ticker, 11, 2);
        return *ticker;
    }
    void speak(int msgClass, const std::string& name, const std::string& content, int senderId = kOther) {
        testing::speak(*ticker, msgClass, name, content, senderId);
    }
    eng::Node* bar() { return at(ticker.get(), Tag::Bar); }
    // The name is the first child of the line node, so a line that exists must have at least one
    // child. With no line in the bar the result is null, hence the ASSERT_NE before the label is
    // used.
    eng::Label* nameLabel() {
        eng::Node* shown = at(ticker.get(), Tag::Bar, Tag::Line);
        return shown ? dynamic_cast<eng::Label*>(shown->getChildren().front().get()) : nullptr;
    }

    BettingRoomBytes bytes;
    BettingChatStore store;
    eng::RefPtr<BettingSpeaker> ticker;
};

TEST_F(BettingTicker, EachTablesBarHangsInItsPlace) {
    const eng::Size visible = director().getVisibleSize();
    // Positions are worked out from the visible size: the banker's bar, 520 wide, is centred and
    // hangs 6 below the top edge. On a view 1280 wide its left edge would be at (1280 - 520) / 2 =
    // 380.
    struct Case {
        const SpeakerBarLook& look;
        eng::Vec2 topLeft;
        float width;
    } cases[] = {
        {kBankerSpeakerBar, {(visible.width - 520) / 2, visible.height - 6}, 520},
        {kWheelSpeakerBar, {188, visible.height / 2 + 162}, 450},
        {kDiceSpeakerBar, {188, visible.height / 2 + 162}, 450},
    };
    for (const Case& c : cases) {
        makeTicker(c.look);
        EXPECT_EQ(ticker->getPosition(), c.topLeft);
        EXPECT_EQ(bar()->getContentSize(), eng::Size(c.width, 28));
        EXPECT_FALSE(bar()->isVisible());
        ticker->removeFromParent();
    }
}

// With a beat every 6.5 s the three lines come up at 6.5, 13 and 19.5 s, and each must be gone
// before the next one arrives.
TEST_F(BettingTicker, ThreeHallLinesShowSixAndAHalfSecondsApartForSixEach) {
    makeTicker();
    speak(0, "系统", "一");
    speak(1, "系统", "二");
    speak(0, "系统", "三");
    // The colour follows the message class: lines of class 0 take the first and third entries, the
    // line of class 1 the second.
    const eng::Color3B colours[] = {{255, 254, 162}, {157, 255, 127}, {255, 254, 162}};
    float now = 0;
    // Turns a time since the start into the step still to go, so calls must come in rising order.
    auto until = [&](float when) {
        step(when - now);
        now = when;
    };
    until(kBettingSpeakerTimer - 0.2f);
    EXPECT_FALSE(bar()->isVisible()) << "nothing before the first beat";
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const float shownAt = kBettingSpeakerTimer * float(k + 1);
        until(shownAt + 0.1f);
        ASSERT_NE(nameLabel(), nullptr);
        EXPECT_EQ(nameLabel()->getText(), "系统") << "the bare name";
        EXPECT_EQ(nameLabel()->getColor(), colours[k]);
        EXPECT_TRUE(bar()->isVisible());
        until(shownAt + kBettingSpeakerShow - 0.1f);
        EXPECT_TRUE(bar()->isVisible()) << "still up just before 6 s";
        // This moment must fall before the next beat, 6.5 s after shownAt. With 6 s of showing and
        // 0.05 s of margin, that leaves the fade less than 0.45 s.
        until(shownAt + kBettingSpeakerShow + TableSpeaker::kFadeSeconds + 0.05f);
        EXPECT_FALSE(bar()->isVisible()) << "gone after its fade, before the next beat";
    }
    EXPECT_EQ(ticker->waiting(), 0u);
    EXPECT_TRUE(store.getRoomChatItems().empty()) << "the hall's lines are not copied";
}

TEST_F(BettingTicker, TheRoomsByteAndTheSenderDecideBetweenTheBarAndTheHistory) {
    struct Case {
        int msgClass;
        std::uint8_t speakerMode;
        int sender;
        bool inBar;
        bool copied;
    } cases[] = {
        {0, 0, kOther, true, false},  {1, 1, kOther, true, false}, {0, 2, kOther, false, false},
        {1, 2, kOther, false, false}, {2, 0, kOther, false, true}, {101, 2, kOther, false, true},
        {2, 1, kOther, false, false}, {2, 0, kMe, false, false},
    };
    makeTicker();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.msgClass << " mode " << int(c.speakerMode) << " from " << c.sender);
        store.clear();
        // The line of the row before may still be up, so the bar is hidden by hand; if it is
        // visible later, this row's line put it there.
        bar()->setVisible(false);
        bytes.speakerMode = c.speakerMode;
        speak(c.msgClass, "喊话的人", "大家好", c.sender);
        // 6.6 s covers one beat of 6.5 s, enough for the row's single line to be taken off the
        // queue, whether it is shown or not.
        step(kBettingSpeakerTimer + 0.1f);
        EXPECT_EQ(ticker->waiting(), 0u) << "taken either way";
        EXPECT_EQ(bar()->isVisible(), c.inBar);
        const std::vector<ChatItem*> items = store.getRoomChatItems();
        ASSERT_EQ(items.size(), c.copied ? 1u : 0u);
        if (!c.copied) continue;
        EXPECT_EQ(items[0]->roomName, "大厅");
        EXPECT_EQ(items[0]->name, "喊话的人");
        EXPECT_EQ(items[0]->userId, kOther);
        EXPECT_EQ(items[0]->content, "大家好");
        EXPECT_EQ(store.waitingBubbles(), 0u);
    }
}

TEST_F(BettingTicker, OnlyTheDiceTableDropsALineThatFindsTwentyOneWaiting) {
    for (const SpeakerBarLook* look : {&kDiceSpeakerBar, &kBankerSpeakerBar}) {
        makeTicker(*look);
        for (int i = 0; i < 22; ++i) speak(0, "系统", std::to_string(i));
        EXPECT_EQ(ticker->waiting(), look == &kDiceSpeakerBar ? 21u : 22u);
        ticker->removeFromParent();
    }
}

TEST_F(BettingTicker, AHallLineOverTheBankerTable) {
    addLobbyGround();
    makeTicker();
    speak(0, "系统", "恭喜玩家阿福一把赢得五十万金币，手气正旺！");
    // Half a second past the first beat the line is well inside its 6 s, so the picture has the
    // bar in it.
    step(kBettingSpeakerTimer + 0.5f);
    shoot();
    const eng::Vec2 at = ticker->getPosition();
    // The ticker's position is the bar's top-left corner, so 14 down is the middle of its 28
    // height.
    EXPECT_TRUE(lit(int(at.x + 15), int(at.y - 14), 120)) << "the horn";
}

} // namespace
} // namespace hall::chat::testing
