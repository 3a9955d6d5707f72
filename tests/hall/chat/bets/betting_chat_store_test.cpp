// The betting tables' chat store: what each intake leaves in the history and on the bubble road, the names and
// rooms it files under, the drawer's say over voice and red-packet bubbles, and that the rooms' chat seam hands
// every room one of these stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/bets/BettingChatArea.h"
#include "engine/services/TempFolder.h"
#include "hall/chat/ChatFakes.h"
#include "utils/text/StringLoader.h"

namespace hall::chat {
namespace {

using testing::FakeHolder;

// Feeds each kind of incoming chat to the store and checks the two places it may land: the
// history, read through listed(), and the bubbles, read from a fake holder. The holder shows one
// bubble until the test ends it, so later bubbles wait in the store meanwhile. The fixture fixes
// the clock and supplies two phrases, and its flags decide whether the drawer is in and whether a
// holder exists. The last test goes through a room's chat object instead of the fixture's store.
constexpr std::int32_t kSender = 3003;

class BettingChatStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only phrases 1 and 9 are loaded, the two that the quick chat cases expect to find.
        const std::string file = folder_.write("strings.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<resources><string name="game_boy_chat_txt_1">快点</string><string name="game_boy_chat_txt_9">再来</string></resources>)");
        ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource(file.c_str()));
        // The callbacks read the flags each time they are called, so a test can move the drawer or
        // take the holder away after binding.
        store_.bind({.panelIn = [this] { return drawerIn_; },
                     .holder = [this]() -> BubbleShow* { return holderThere_ ? &holder_ : nullptr; }});
        store_.setClock([] { return std::time_t{1700000000}; });
    }
    // The string loader is a shared instance, so the phrases are dropped here and do not reach the
    // next test.
    void TearDown() override { ResourceLoader::cleanup(); }

    // The pointers lead to the store's own items, so fetch the list again after clearing instead
    // of keeping it.
    std::vector<ChatItem*> listed() const { return store_.getRoomChatItems(); }
    // Static so that the captureless lambdas in the case tables can call it. The nickname has
    // seven characters, one more than the store keeps.
    static bets::RoomVoiceChat voice(std::string words, std::string room = {}) {
        return {.clipAddress = "http://clip/9.amr",
                .recognisedText = std::move(words),
                .clipId = "123456789012",
                .userId = kSender,
                .nickname = "下注的老张很长",
                .gender = 1,
                .faceId = 2,
                .vipLevel = 4,
                .roomName = std::move(room)};
    }

    eng::testing::TempFolder folder_;
    FakeHolder holder_;
    bool holderThere_ = true;
    bool drawerIn_ = true;
    // Declared last and so destroyed first, while the holder and flags its callbacks point to are
    // still alive.
    TTChatDataMgr store_;
};

TEST_F(BettingChatStoreTest, AQuickChatIndexFilesAnEmojiAPhraseOrNothingInBothPlaces) {
    struct Case {
        int index;
        ChatKind type;
        const char* content; // nullptr: nothing filed
    };
    // Indexes 0 to 23 are emojis, written with two digits, so 5 gives 05. Phrases start after 50:
    // 51 is phrase 1 and 59 is phrase 9. The values 24, 50 and 60 lie just outside these ranges
    // and file nothing; the type column is not read for such cases.
    const Case cases[] = {
        {0, ChatKind::Emoji, "/korsa_emoji:00"},
        {5, ChatKind::Emoji, "/korsa_emoji:05"},
        {23, ChatKind::Emoji, "/korsa_emoji:23"},
        {51, ChatKind::Text, "快点"},
        {59, ChatKind::Text, "再来"},
        {24, ChatKind::Text, nullptr},
        {30, ChatKind::Text, nullptr},
        {50, ChatKind::Text, nullptr},
        {60, ChatKind::Text, nullptr},
        {-1, ChatKind::Text, nullptr},
    };
    for (const Case& c : cases) {
        store_.clear();
        // A new holder has no bubble showing. With the last case's bubble still up, this one would
        // wait in the store and never appear in shown.
        holder_ = FakeHolder{};
        store_.setUserCommonChat({.userId = kSender, .nickname = "老张", .index = c.index, .vipLevel = 2});
        if (!c.content) {
            EXPECT_TRUE(listed().empty()) << c.index;
            EXPECT_TRUE(holder_.shown.empty()) << c.index;
            continue;
        }
        ASSERT_EQ(listed().size(), 1u) << c.index;
        const ChatItem& item = *listed()[0];
        EXPECT_EQ(item.type, c.type) << c.index;
        EXPECT_EQ(item.content, c.content) << c.index;
        EXPECT_EQ(item.vipLv, 2);
        EXPECT_EQ(item.time, clockText(1700000000));
        // The two copies differ: the history item has no time stamp, while the bubble carries the
        // clock's seconds as text.
        EXPECT_TRUE(item.timeStamp.empty());
        ASSERT_EQ(holder_.shown.size(), 1u) << c.index;
        EXPECT_EQ(holder_.shown[0].content, c.content);
        EXPECT_EQ(holder_.shown[0].timeStamp, "1700000000");
    }
}

TEST_F(BettingChatStoreTest, TypedTextKeepsItsSenderWithTheNameCutToSixCharacters) {
    store_.setUserInputChat(
        {.userId = kSender, .nickname = "下注的老张很长", .gender = 1, .text = "开大开大", .vipLevel = 5});
    ASSERT_EQ(listed().size(), 1u);
    const ChatItem& item = *listed()[0];
    EXPECT_EQ(item.type, ChatKind::Text);
    // The cut counts characters, not bytes: six of the seven remain, which is 18 bytes of UTF-8.
    EXPECT_EQ(item.name, "下注的老张很");
    EXPECT_TRUE(item.gender);
    EXPECT_EQ(item.vipLv, 5);
    EXPECT_EQ(item.content, "开大开大");
    EXPECT_TRUE(item.roomName.empty());
    EXPECT_EQ(holder_.shown.size(), 1u);
}

// Voice messages and red-packet notices are listed always and shown only while the drawer is in; the rest of the
// intakes reach the history alone, each under its own name and room.
TEST_F(BettingChatStoreTest, EachIntakeFilesItsKindUnderItsNameAndRoom) {
    struct Case {
        const char* what;
        std::function<void(BettingChatStore&)> file;
        bool drawerIn;
        ChatKind type;
        const char* name;
        const char* room;
        bool bubble;
    };
    // The two voice rows and the two red packet rows differ only in the drawer, which alone
    // decides the bubble. The raw voice row has the drawer out and still expects a bubble, so that
    // intake does not depend on the drawer.
    const Case cases[] = {
        {"voice, drawer in", [](BettingChatStore& s) { s.setVKVoiceMsg(voice("押庄")); }, true, ChatKind::Voice,
         "下注的老张很", "", true},
        {"voice, drawer out", [](BettingChatStore& s) { s.setVKVoiceMsg(voice("押庄")); }, false, ChatKind::Voice,
         "下注的老张很", "", false},
        {"voice from another room", [](BettingChatStore& s) { s.setVKVoiceMsg(voice("押庄", "二号房")); }, true,
         ChatKind::Voice, "下注的老张很", "二号房", true},
        {"red packet, drawer in", [](BettingChatStore& s) { s.setHongBaoMsg("老张发了红包"); }, true, ChatKind::Text,
         "系统", "系统", true},
        {"red packet, drawer out", [](BettingChatStore& s) { s.setHongBaoMsg("老张发了红包"); }, false, ChatKind::Text,
         "系统", "系统", false},
        {"loudspeaker copy", [](BettingChatStore& s) { s.setSpeakerMsg("大家好", kSender, "喊话的人"); }, true,
         ChatKind::Text, "喊话的人", "大厅", false},
        {"system notice", [](BettingChatStore& s) { s.setSystemChat("维护"); }, true, ChatKind::Notice, "系统公告", "",
         false},
        {"system loudspeaker", [](BettingChatStore& s) { s.setSpeakerChat("开服"); }, true, ChatKind::Speaker,
         "系统喇叭", "", false},
        {"raw voice", [](BettingChatStore& s) { s.setVoiceChatMsg("clip", kSender, "老张"); }, false,
         ChatKind::RawVoice, "老张", "", true},
    };
    for (const Case& c : cases) {
        store_.clear();
        holder_ = FakeHolder{};
        // Set before the intake runs, because the drawer's place matters at the moment the message
        // is filed.
        drawerIn_ = c.drawerIn;
        c.file(store_);
        // An assertion, since the next line takes the first item and an empty list has none.
        ASSERT_EQ(listed().size(), 1u) << c.what;
        const ChatItem& item = *listed()[0];
        EXPECT_EQ(item.type, c.type) << c.what;
        EXPECT_EQ(item.name, c.name) << c.what;
        EXPECT_EQ(item.roomName, c.room) << c.what;
        EXPECT_EQ(holder_.shown.size(), c.bubble ? 1u : 0u) << c.what;
    }
}

TEST_F(BettingChatStoreTest, AVoiceBubbleCarriesTheNameWordsAndClipOnly) {
    store_.setVKVoiceMsg(voice("押庄", "二号房"));
    const ChatItem& listedItem = *listed()[0];
    // For a voice message the clip's id becomes the item's time stamp, not the clock.
    EXPECT_EQ(listedItem.timeStamp, "123456789012");
    EXPECT_EQ(listedItem.faceId, 2);
    EXPECT_EQ(listedItem.url, "http://clip/9.amr");
    ASSERT_EQ(holder_.shown.size(), 1u);
    const ChatItem& bubble = holder_.shown[0];
    EXPECT_EQ(bubble.type, ChatKind::Voice);
    EXPECT_EQ(bubble.name, "下注的老张很");
    EXPECT_EQ(bubble.content, "押庄");
    EXPECT_EQ(bubble.url, "http://clip/9.amr");
    // The listed item has face 2, VIP level 4 and a room name, yet its bubble leaves these at
    // their defaults.
    EXPECT_EQ(bubble.faceId, 0);
    EXPECT_EQ(bubble.vipLv, 0);
    EXPECT_FALSE(bubble.gender);
    EXPECT_TRUE(bubble.roomName.empty());
    // Without ending the first bubble the next would only wait, and shown[1] would not exist.
    holder_.end();

    // A long text (three full-width commas) shows without its clip; the history keeps it.
    store_.setVKVoiceMsg(voice("一，二，三，四"));
    EXPECT_TRUE(holder_.shown[1].url.empty());
    EXPECT_EQ(listed()[1]->url, "http://clip/9.amr");

    // The drawer's bubble-only intake leaves the history alone.
    holder_.end();
    // The list stays at the two voice messages filed before, while the newest bubble is this one.
    store_.setVKMsgDesk(voice("只上桌"));
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_EQ(holder_.shown.back().content, "只上桌");
}

TEST_F(BettingChatStoreTest, BubblesWaitInTurnAndNeedAHolder) {
    // The first text is shown at once and the other nine have to wait. The line holds eight, so
    // when 10 arrives with 2 to 9 waiting, the oldest waiting one, 2, is dropped.
    for (int i = 1; i <= 10; ++i) store_.setUserInputChat({.userId = kSender, .text = std::to_string(i)});
    EXPECT_EQ(store_.waitingBubbles(), kWaitingBubbles);
    while (holder_.showing()) holder_.end();
    // Ending a bubble runs the store's callback, which shows the next one. The fake clears its
    // callback before calling it, so the new one is not lost, and the loop stops once nothing
    // waits.
    std::vector<std::string> order;
    for (const ChatItem& item : holder_.shown) order.push_back(item.content);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "4", "5", "6", "7", "8", "9", "10"}));

    holderThere_ = false;
    store_.setUserInputChat({.userId = kSender, .text = "无人显示"});
    // With no holder the bubble is dropped and does not wait for one to return; the history still
    // takes the text, as its eleventh item.
    EXPECT_EQ(store_.waitingBubbles(), 0u);
    EXPECT_EQ(listed().size(), 11u);
}

// A peer's text fills its field to the last byte, which may fall inside a character: the store keeps whole ones.
TEST_F(BettingChatStoreTest, APeersTextCutInsideACharacterKeepsOnlyWholeOnes) {
    const std::string cut = std::string("你好") + "\xE5\xA5"; // the first two of the three bytes of 好
    // One intake for each sort of text that is checked here: typed, recognised from voice, red
    // packet and loudspeaker.
    const std::function<void(BettingChatStore&)> intakes[] = {
        [&](BettingChatStore& s) { s.setUserInputChat({.userId = kSender, .nickname = "老张", .text = cut}); },
        [&](BettingChatStore& s) { s.setVKVoiceMsg(voice(cut)); },
        [&](BettingChatStore& s) { s.setHongBaoMsg(cut); },
        [&](BettingChatStore& s) { s.setSpeakerMsg(cut, kSender, "老张"); },
    };
    for (const auto& file : intakes) {
        store_.clear();
        file(store_);
        ASSERT_EQ(listed().size(), 1u);
        // The input is eight bytes, two whole characters of three bytes and two bytes over; the
        // six whole ones remain.
        EXPECT_EQ(listed()[0]->content, "你好");
    }
}

TEST_F(BettingChatStoreTest, EachContainerEmptiesAlone) {
    // The first text is on show and the second waits, so there is one waiting bubble for the next
    // call to clear.
    store_.setUserInputChat({.userId = kSender, .text = "a"});
    store_.setUserInputChat({.userId = kSender, .text = "b"});
    store_.clearDeskChatItems();
    EXPECT_EQ(store_.waitingBubbles(), 0u);
    // Clearing the bubbles leaves the history untouched, and the history needs its own call.
    EXPECT_EQ(listed().size(), 2u);
    store_.clearRoomChatItems();
    EXPECT_TRUE(listed().empty());
}

// No fixture here: the test itself loads no phrases and binds no holder or drawer, and both
// messages must still reach the history.
TEST(BettingChatArea, EveryRoomGetsAStoreThatFilesWhatTheRoomHears) {
    std::unique_ptr<bets::RoomChat> chat = bets::RoomChat::create();
    ASSERT_NE(chat->chatStore(), nullptr);
    ASSERT_NE(chat->panelStore(), nullptr);
    chat->setHongBaoMsg("红包来了");
    chat->setVKVoiceMsg({.recognisedText = "你好", .clipId = "5", .userId = kSender, .nickname = "老张"});
    // The rows come through the panel's side of the room's chat, so this also shows that what the
    // room hears is what the panel reads, in order of arrival.
    const std::vector<ChatRowItem> rows = chat->panelStore()->getRoomChatItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].roomName, "系统");
    EXPECT_EQ(rows[1].timeStamp, "5");
    // The second room lives until the comparison is done, so two different addresses really mean
    // two stores.
    EXPECT_NE(bets::RoomChat::create()->chatStore(), chat->chatStore());
}

} // namespace
} // namespace hall::chat
