// The loudspeaker ticker of the tournament and Sichuan tables: lines by class one every 6 s, the table's refusal,
// the preference, a long line clipped and scrolled in its window, emoji tags that name a picture or do not, and the
// ticker leaving the message store however its table goes.
#include <gtest/gtest.h>

#include "app/config/Settings.h"
#include "chat/speaker/TableSpeaker.h"
#include "hall/chat/ChatViewsFixture.h"
#include "net/hub/MsgControl.h"
#include "net/store/DBMsgLogic.h"

#include <eng/action/Transform.h>
#include <eng/render/ClippingNode.h>
#include <eng/text/Label.h>

namespace hall::chat::testing {
namespace {

using Tag = TableSpeaker::Tag;

class Ticker : public ChatViewsTest {
protected:
    // The ticker goes first, while the scene and director it hangs on still exist. Settings is a
    // singleton that outlives the test, so the preference a test may have switched off is put
    // back; with res_ empty the setup skipped the test and there is nothing to restore.
    void TearDown() override {
        if (ticker) ticker->removeFromParent();
        ticker = nullptr;
        if (!res_.empty()) Settings::getInstance()->setReceiveSpeaker(true);
        ChatViewsTest::TearDown();
    }
    TableSpeaker& makeTicker(const SpeakerBarLook& look = kTournamentSpeakerBar) {
        // The lambda reads allowed through this whenever the ticker asks, so a test can change the
        // answer after the ticker is made. Assigning also drops the fixture's reference to an
        // earlier ticker, which the test must already have taken off the scene.
        ticker = TableSpeaker::create(look, [this] { return allowed; });
        scene_->addChild(ticker, 4, 2);
        return *ticker;
    }
    void speak(int msgClass, const std::string& name, const std::string& content) {
        // The qualifier is needed: this member hides the free speak(), and an unqualified call
        // would find only the member.
        testing::speak(*ticker, msgClass, name, content);
    }
    eng::Node* bar() { return at(ticker.get(), Tag::Bar); }
    eng::Node* line() { return at(ticker.get(), Tag::Bar, Tag::Line); }
    // The name label of the line on show (inside its window when it scrolls).
    eng::Label* nameLabel() {
        // A line that fits holds the name label as its first child. A scrolling one has the window
        // in its place, whose first child is the moving line, so the search goes one level deeper.
        // With no line on show the result is null.
        eng::Node* shown = line();
        if (auto* window = dynamic_cast<eng::ClippingNode*>(shown)) shown = window->getChildren().front().get();
        return shown ? dynamic_cast<eng::Label*>(shown->getChildren().front().get()) : nullptr;
    }
    bool allowed = true;
    eng::RefPtr<TableSpeaker> ticker;
};

TEST_F(Ticker, StandsWhereItsTableSaysHiddenUntilALineComes) {
    const float height = director().getVisibleSize().height;
    for (const SpeakerBarLook& look : {kTournamentSpeakerBar, kSichuanSpeakerBar}) {
        TableSpeaker& t = makeTicker(look);
        // belowTop.y is measured down from the top edge while the engine's y grows upwards, hence
        // the subtraction.
        EXPECT_EQ(t.getPosition(), eng::Vec2(look.belowTop.x, height - look.belowTop.y));
        EXPECT_EQ(bar()->getContentSize(), look.bar);
        EXPECT_FALSE(bar()->isVisible());
        ticker->removeFromParent();
    }
}

TEST_F(Ticker, LinesShowSixSecondsApartForFiveEachInTheirClassColours) {
    makeTicker();
    struct Case {
        int msgClass;
        const char* shownName;
        eng::Color3B color;
    } cases[] = {
        {0, "系统", {255, 254, 162}},
        {1, "系统", {157, 255, 127}},
        {101, "牌友:", {102, 166, 255}},
        {7, "牌友:", {154, 243, 254}},
    };
    // All four lines are queued before the first beat, so the loop below also proves that they
    // come out one per beat and in order. Classes 0 and 1 show the bare name, the other two add a
    // colon.
    for (const Case& c : cases) speak(c.msgClass, c.msgClass < 2 ? "系统" : "牌友", "一起来打牌");
    // The extra 0.1 s puts each check just after the beat, out of reach of rounding in the summed
    // frames.
    step(TableSpeaker::kTimerSeconds + 0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgClass);
        ASSERT_NE(nameLabel(), nullptr);
        EXPECT_EQ(nameLabel()->getText(), c.shownName);
        EXPECT_EQ(nameLabel()->getColor(), c.color);
        EXPECT_TRUE(bar()->isVisible());
        const float gone = TableSpeaker::kShowSeconds + TableSpeaker::kFadeSeconds + 0.1f;
        step(gone);
        EXPECT_FALSE(bar()->isVisible()) << "gone 5.35 s after it came";
        // The two steps of a round add up to exactly one timer period, so every round checks at
        // the same 0.1 s past its beat.
        step(TableSpeaker::kTimerSeconds - gone); // back on the timer's beat
    }
    EXPECT_EQ(ticker->waiting(), 0u);
}

TEST_F(Ticker, TheTablesRefusalLosesTheLineAndThePreferenceKeepsTheQueue) {
    makeTicker();
    speak(101, "牌友", "一");
    allowed = false;
    step(TableSpeaker::kTimerSeconds);
    // An empty queue with a hidden bar means that the refused line was taken out and dropped, not
    // held for a later beat.
    EXPECT_EQ(ticker->waiting(), 0u);
    EXPECT_FALSE(bar()->isVisible());
    allowed = true;
    speak(101, "牌友", "二");
    Settings::getInstance()->setReceiveSpeaker(false);
    // Spoken while the preference is off, this line never enters the queue: the count below is 1,
    // for the line spoken before the switch, and would otherwise be 2.
    speak(101, "牌友", "不收");
    step(TableSpeaker::kTimerSeconds);
    EXPECT_EQ(ticker->waiting(), 1u) << "kept while the preference is off";
    Settings::getInstance()->setReceiveSpeaker(true);
    step(TableSpeaker::kTimerSeconds);
    EXPECT_EQ(ticker->waiting(), 0u);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(Ticker, ALineWiderThanTheWindowIsClippedAndScrollsToItsEnd) {
    const std::string longText(120, 'W');
    for (const SpeakerBarLook& look : {kTournamentSpeakerBar, kSichuanSpeakerBar}) {
        SCOPED_TRACE(look.widthLimit);
        makeTicker(look);
        speak(101, "牌友", longText);
        step(TableSpeaker::kTimerSeconds);
        auto* window = dynamic_cast<eng::ClippingNode*>(line());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getContentSize().width, look.widthLimit);
        eng::Node* moving = window->getChildren().front().get();
        const float width = moving->getContentSize().width;
        ASSERT_GT(width, look.widthLimit);
        step(TableSpeaker::kScrollDelay - 0.1f);
        EXPECT_FLOAT_EQ(moving->getPositionX(), 0) << "still for 2 s";
        // This covers the 0.1 s left of the delay, the whole scroll and 0.1 s to spare.
        step(TableSpeaker::kScrollSeconds + 0.2f);
        EXPECT_NEAR(moving->getPositionX(), -(width - look.widthLimit), 0.5f);
        ticker->removeFromParent();
    }
    makeTicker();
    speak(101, "牌友", "短");
    step(TableSpeaker::kTimerSeconds);
    // A line that fits gets no clipping window and stands directly at the bar's text position.
    EXPECT_EQ(dynamic_cast<eng::ClippingNode*>(line()), nullptr);
    EXPECT_EQ(line()->getPositionX(), kTournamentSpeakerBar.textX);
}

TEST_F(Ticker, OnlyAKnownEmojiBecomesAPicture) {
    struct Case {
        const char* content;
        bool picture;
    } cases[] = {
        {"看我 /korsa_emoji:05", true},
        {"/korsa_emoji:99", false},
        {"/korsa_emoji:../../x", false},
        {"/korsa_emoji:", false},
    };
    makeTicker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        speak(101, "牌友", c.content);
        step(TableSpeaker::kTimerSeconds);
        eng::Node* shown = line();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->getChildren().size(), 2u);
        eng::Node* second = shown->getChildren().back().get();
        EXPECT_EQ(dynamic_cast<eng::Label*>(second) == nullptr, c.picture);
        if (c.picture) {
            // The bounding box includes the node's scale, so this is the height on the bar, not
            // the picture's own size.
            EXPECT_FLOAT_EQ(second->getBoundingBox().size.height, 30);
        } else {
            EXPECT_EQ(dynamic_cast<eng::Label*>(second)->getText(), c.content);
        }
    }
}

TEST_F(Ticker, LeavesTheMessageStoreWhenClearedAndWhenDestroyedWithoutIt) {
    // The store is shared by the whole process, so the counts are compared with what was
    // registered beforehand, not with zero.
    const std::size_t before = MsgControl::getInstance()->callbackCount();
    makeTicker();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(), before + 1);
    ticker->clear();
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(), before);
    ticker->removeFromParent();
    makeTicker();
    ticker->removeFromParent();
    // removeFromParent() leaves the fixture's reference, so the ticker is destroyed only here, and
    // its destructor has to take the callback out.
    ticker = nullptr; // the table went without clearing it
    EXPECT_EQ(MsgControl::getInstance()->callbackCount(), before);
}

// A suite name of its own lets a gtest filter pick or leave out the drawn test.
class TickerShots : public Ticker {};

TEST_F(TickerShots, ALongLineScrollingOverEachTable) {
    addLobbyGround();
    for (const SpeakerBarLook& look : {kTournamentSpeakerBar, kSichuanSpeakerBar}) {
        makeTicker(look);
        speak(101, "牌友小青", "今晚八点比赛场开赛，冠军奖励十万金币，快来报名参加吧！不见不散哦～");
        // One second past the scroll delay, so the picture catches the line in motion.
        step(TableSpeaker::kTimerSeconds + TableSpeaker::kScrollDelay + 1);
        shoot();
        const eng::Vec2 at = ticker->getPosition();
        // The horn is looked for 15 right of and 14 below the ticker's position, in the frame
        // shoot() has just drawn; the sum of red, green and blue there must exceed 120.
        EXPECT_TRUE(lit(int(at.x + 15), int(at.y - 14), 120)) << "the horn";
        ticker->removeFromParent();
    }
}

} // namespace
} // namespace hall::chat::testing
