// The banker table's older chat panel: the room's checks before a quick chat or a typed text, the typed text's cut,
// the panel closing after each, and the talk button's recording with its length rule.
#include <gtest/gtest.h>

#include "chat/bets/panel/OlderChatPanel.h"
#include "hall/chat/ChatFakes.h"
#include "hall/dialogs/DialogFixture.h"

namespace hall::chat::testing {
namespace {

using Tag = OlderChatPanel::Tag;

// Records nothing: starts and stops are counted and reported as successful, and a fixed string
// stands for the clip, so a test can recognise it in what was sent.
class KeptRecorder : public RawRecorder {
public:
    bool start() override { return ++starts, true; }
    bool stop() override { return ++stops, true; }
    std::string clip() override { return "clip-bytes"; }
    void play(const std::string& content) override { played.push_back(content); }
    int starts = 0, stops = 0;
    std::vector<std::string> played;
};

// The panel takes itself out of the scene after a message, so the fixture keeps its own reference
// and asks for the parent before removing it. A test that sends several times calls make again for
// each message.
class OlderPanel : public hall::testing::DialogTest {
protected:
    void TearDown() override {
        if (panel && panel->getParent()) panel->removeFromParent();
        panel = nullptr;
        DialogTest::TearDown();
    }
    // Builds a fresh panel on every call and drops the reference to the one before. The recorded
    // vectors carry on, so indexes sent by several panels add up in one place.
    OlderChatPanel& make() {
        OlderPanelTable table;
        table.myUserId = [] { return 7001; };
        table.female = [] { return false; };
        // Hands out a copy of the optional at each call, so closing the room in a test works
        // before or after the panel is made.
        table.room = [this] { return room; };
        table.myGold = [] { return std::int64_t{50000}; };
        table.myGems = [] { return 10; };
        table.sendQuickChat = [this](std::int32_t index) { quick.push_back(index); };
        table.sendTypedText = [this](std::string_view text) { typed.emplace_back(text); };
        table.sendRawVoice = [this](std::string_view clip) { voices.emplace_back(clip); };
        table.sendSpeaker = [this](std::string_view text) { speakers.emplace_back(text); };
        // Counts how often the panel tells its table to let go of it; a normal close does that
        // once.
        table.forget = [this] { ++forgotten; };
        panel = OlderChatPanel::create(std::move(table), store, recorder);
        scene_->addChild(panel, 19, 17);
        step();
        return *panel;
    }
    // The part must exist on the current panel, as the node is used without a check. The result is
    // in world coordinates, which the touch calls expect.
    eng::Vec2 centreOf(Tag tag) const {
        eng::Node* node = panel->part(tag);
        return node->convertToWorldSpace(
            eng::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    std::optional<OlderChatRoom> room = OlderChatRoom{.quickOpen = true, .typedOpen = true};
    KeptStore store;
    KeptRecorder recorder;
    std::vector<std::int32_t> quick;
    std::vector<std::string> typed, voices, speakers;
    int forgotten = 0;
    eng::RefPtr<OlderChatPanel> panel;
};

TEST_F(OlderPanel, ARoomClosedOrAPlayerShortIsRefusedWithTheRoomsReason) {
    const OlderChatRoom open{.quickOpen = true,
                             .typedOpen = false,
                             .quickMinGold = 3000,
                             .typedMinGold = 9000,
                             .quickMinGems = 2,
                             .typedMinGems = 0};
    // Exactly the minimum is enough: 3,000 gold and 2 gems pass, 2,999 or a single gem do not. A
    // closed room is refused however rich the player is, and having no room record counts as
    // closed.
    struct Case {
        OlderChatKind kind;
        std::optional<OlderChatRoom> room;
        std::int64_t gold;
        std::int32_t gems;
        std::optional<std::string> key;
    } cases[] = {
        {OlderChatKind::Quick, open, 3000, 2, std::nullopt},
        {OlderChatKind::Quick, open, 2999, 2, "chat_gold_lack_tips"},
        {OlderChatKind::Quick, open, 3000, 1, "chat_gold_lack_tips"},
        {OlderChatKind::Typed, open, 90000, 5, "chat_not_open"},
        {OlderChatKind::Quick, std::nullopt, 90000, 5, "chat_not_open"},
    };
    for (const Case& c : cases) {
        const auto refusal = olderChatRefusal(c.kind, c.room, c.gold, c.gems);
        // Both sides must agree on whether there is a refusal before either is dereferenced; rows
        // that pass stop at the continue.
        ASSERT_EQ(refusal.has_value(), c.key.has_value()) << c.gold;
        if (!c.key) continue;
        // The text names the quick chat's gold minimum of 3,000, also in the row where it is gems
        // that are short.
        EXPECT_EQ(*refusal, *c.key == "chat_not_open" ? textFor("chat_not_open") : "金币达到3000才能聊天哦。");
    }
}

TEST_F(OlderPanel, APhraseOfAClosedRoomIsRefusedAndThePanelClosesAMomentLater) {
    room->quickOpen = false;
    OlderChatPanel& p = make();
    EXPECT_EQ(p.getChatDisplayType(), OlderChatPanel::HistoryView);
    p.txtChatSelected(false);
    EXPECT_NE(p.part(Tag::List), nullptr);
    // The refusal shows a toast and still closes the panel, so the steps below hold for a refused
    // phrase as well as for a sent one.
    p.sendPhrase(2);
    EXPECT_TRUE(quick.empty());
    EXPECT_EQ(toastText(), textFor("chat_not_open"));
    // Closing is delayed for a moment, so the panel is still in use when sendPhrase returns. After
    // it the table has been told once, and the reference kept here lets the parent be read
    // although the panel has left the scene.
    step(0.15f);
    EXPECT_EQ(forgotten, 1);
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(OlderPanel, PhrasesAndEmojiGoAsTheirIndexesAndATypedTextAsItsFirst21Characters) {
    // Phrases and emoji share one range of indexes: phrase 2 goes out as 53, an offset of 51,
    // while emoji 5 keeps its own number.
    make().sendPhrase(2);
    make().sendEmoji(5);
    EXPECT_EQ(quick, (std::vector<std::int32_t>{53, 5}));
    // Thirty characters of three bytes each. The cut counts characters, not bytes, so 21 are left
    // and take 63 bytes.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "字";
    make().sendText(thirty);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0], firstCharacters(thirty, 21));
    EXPECT_EQ(typed[0].size(), 21u * 3);
    OlderChatPanel& p = make();
    p.openBigSpeaker(); // the next text is a loudspeaker line
    p.sendText("大家好");
    EXPECT_EQ(speakers, std::vector<std::string>{"大家好"});
    // The loudspeaker line must not go out as a typed text too, so the count stays at the one sent
    // earlier.
    EXPECT_EQ(typed.size(), 1u);
    EXPECT_FALSE(p.getEditState());
}

// The length is judged when the finger lifts: 6.1 s is over the limit and sends nothing, 2.1 s
// sends the recorder's clip.
TEST_F(OlderPanel, AClipHeldMoreThanFiveSecondsIsNotSentAndAShortOneIs) {
    struct Case {
        float held;
        std::vector<std::string> sent;
    } cases[] = {{6.1f, {}}, {2.1f, {"clip-bytes"}}};
    for (const Case& c : cases) {
        voices.clear();
        OlderChatPanel& p = make();
        const eng::Vec2 button = centreOf(Tag::TalkButton);
        events().touchesBegan(1, button);
        // The recording state and its picture are checked after one frame with the finger down,
        // before the long hold begins.
        step();
        EXPECT_TRUE(p.getRecording());
        ASSERT_NE(p.part(Tag::Recording), nullptr);
        step(c.held);
        events().touchesEnded(1, button);
        step(0.3f);
        EXPECT_EQ(voices, c.sent) << c.held;
        // A panel that has closed itself has no parent any more; one that is still up must go
        // before the next row builds another.
        if (panel->getParent()) panel->removeFromParent();
    }
}

TEST_F(OlderPanel, ItsPhraseEmojiAndHistoryViewsAreDrawn) {
    store.items = {ChatRowItem{.userId = 7002, .name = "青龙", .content = "这把开大，跟我押！", .time = "9:05:12"},
                   ChatRowItem{.type = ChatRowItem::Emoji, .userId = 7001, .name = "我", .content = "/korsa_emoji:03"}};
    // The store is filled before the panel is made, with one text from another player and one
    // emoji of my own, so the history has both kinds of row to draw.
    OlderChatPanel& p = make();
    for (auto view :
         {&OlderChatPanel::txtChatSelected, &OlderChatPanel::emoijChatSelected, &OlderChatPanel::historyChatSelected}) {
        (p.*view)(true);
        // Gives each view time to settle before its picture is taken.
        step(0.6f);
        shoot();
        EXPECT_TRUE(p.part(Tag::Body)->isVisible());
    }
    EXPECT_NE(p.part(Tag::History), nullptr);
}

} // namespace
} // namespace hall::chat::testing
