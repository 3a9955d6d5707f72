// The chat store's bounds and filing rules: what a quick chat, a typed text and a voice message leave in the history
// and in the bubble queue, how the bubbles follow one another, and that a holder gone with its table frees the queue.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat/MahjongChatStores.h"
#include "engine/services/TempFolder.h"
#include "hall/chat/ChatFakes.h"
#include "utils/text/StringLoader.h"

namespace hall::chat {
namespace {

// The binding answers this id as the player's own. Voice messages are recognised as mine by it and
// not by the chair they come from.
constexpr std::int32_t kMe = 1001;
constexpr std::int32_t kOpponent = 2002;

using testing::FakeHolder;

class ChatStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the strings the tests reach are written. The number at the end of a name is the
        // chat index less 50, so index 51 reads the name ending in 1 and index 55 the one ending
        // in 5.
        const std::string file = folder_.write("strings.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<resources><string name="game_boy_chat_txt_1">快点</string><string name="game_girl_chat_txt_1">快点嘛</string>
<string name="xlch_com_chat_txt_5">整起</string></resources>)");
        ASSERT_TRUE(ResourceLoader::getInstance()->loadStringResource(file.c_str()));
        bindTo(store_);
        bindTo(sichuan_);
    }
    // The loader is a singleton, so strings left in it would still be there for the next test.
    void TearDown() override { ResourceLoader::cleanup(); }

    // The callbacks read the fixture's flags at the moment the store asks, so a test can change
    // the holder, the panel or the gender between two messages without binding again. Chairs 0 and
    // 1 are taken; any other chair has no sender.
    void bindTo(ChatStore& store) {
        store.bind({.sender = [this](int chair) -> std::optional<ChatSender> {
                        // The last two values are the face id and the VIP level: 2 and 3 for chair
                        // 0, 1 and 0 for chair 1.
                        if (chair == 0) return ChatSender{"我自己的很长的名字", false, 2, 3};
                        if (chair == 1) return ChatSender{"对家", female_, 1, 0};
                        return std::nullopt;
                    },
                    .myUserId = [] { return kMe; },
                    .panelIn = [this] { return panelIn_; },
                    .holder = [this]() -> BubbleShow* { return holderThere_ ? &holder_ : nullptr; }});
        // A fixed clock makes the time stamp put on a bubble a value the tests can compare.
        store.setClock([] { return std::time_t{1700000000}; });
    }
    mjtable::VoiceChat voice(std::int32_t user, int chair, std::string words) const {
        return {.clipAddress = "http://clip/1.amr",
                .recognisedText = std::move(words),
                .clipId = "987654321",
                .userId = user,
                .chair = chair,
                .nickname = "对家"};
    }
    std::size_t listed() const { return store_.getRoomChatItems().size(); }

    eng::testing::TempFolder folder_;
    FakeHolder holder_;
    bool holderThere_ = true;
    bool panelIn_ = true;
    bool female_ = false;
    // Both stores are declared after the holder and the flags their callbacks read, so they are
    // destroyed before them.
    MJChatDataMgr store_;
    XLCHChatDataMgr sichuan_;
};

TEST_F(ChatStoreTest, AQuickChatIndexFilesAnEmojiAPhraseOrNothing) {
    struct Case {
        int index;
        bool female;
        ChatKind type;
        const char* content; // nullptr: nothing filed
    };
    // The cases stand on the edges of the ranges: 0 to 23 are emojis, 24 to 50 name nothing,
    // phrases begin at 51, and 60 and -1 lie outside. Where the content is null the type is not
    // compared.
    const Case cases[] = {
        {0, false, ChatKind::Emoji, "/korsa_emoji:00"},
        {23, false, ChatKind::Emoji, "/korsa_emoji:23"},
        {51, false, ChatKind::Text, "快点"},
        {51, true, ChatKind::Text, "快点嘛"},
        {24, false, ChatKind::Text, nullptr},
        {50, false, ChatKind::Text, nullptr},
        {60, false, ChatKind::Text, nullptr},
        {-1, false, ChatKind::Text, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty history, otherwise the count of one and the look at the
        // first item would meet the entries of earlier cases.
        store_.clear();
        female_ = c.female;
        store_.setUserCommonChat({.userId = kOpponent, .chair = 1, .index = c.index});
        const std::vector<ChatItem*> items = store_.getRoomChatItems();
        if (!c.content) {
            EXPECT_TRUE(items.empty()) << c.index;
            continue;
        }
        ASSERT_EQ(items.size(), 1u) << c.index;
        EXPECT_EQ(items[0]->type, c.type) << c.index;
        EXPECT_EQ(items[0]->content, c.content) << c.index;
        EXPECT_EQ(items[0]->chatIndex, c.index);
        EXPECT_EQ(items[0]->faceId, 1);
    }
}

TEST_F(ChatStoreTest, TheSichuanTableTakesOnlyItsOwnPhrases) {
    // Index 10 would be an emoji on the two-player store. This store files nothing for it.
    sichuan_.setUserCommonChat({.userId = kOpponent, .chair = 1, .index = 10});
    EXPECT_TRUE(sichuan_.getRoomChatItems().empty());
    female_ = true;
    // 55 less 50 is phrase 5. Its string has no boy or girl in its name, so the female sender set
    // above gets the same words as a male one would.
    sichuan_.setUserCommonChat({.userId = kOpponent, .chair = 1, .index = 55});
    ASSERT_EQ(sichuan_.getRoomChatItems().size(), 1u);
    EXPECT_EQ(sichuan_.getRoomChatItems()[0]->content, "整起");
}

TEST_F(ChatStoreTest, TypedTextHasFaceIdZeroAndTheNameIsCutToSixCharacters) {
    store_.setUserInputChat({.userId = kMe, .chair = 0, .text = "你好"});
    ASSERT_EQ(listed(), 1u);
    const ChatItem& item = *store_.getRoomChatItems()[0];
    // The sender's face is 2, but typed text is filed with 0. That is what tells it from a quick
    // chat, which keeps the face id.
    EXPECT_EQ(item.faceId, 0);
    EXPECT_EQ(item.vipLv, 3);
    // The name has nine characters and the first six stay. The cut counts characters and not
    // bytes, since each of these takes three bytes in UTF-8.
    EXPECT_EQ(item.name, "我自己的很长");
    EXPECT_EQ(item.content, "你好");
    // The listed item has no time stamp, while the copy handed to a bubble gets the clock's.
    EXPECT_TRUE(item.timeStamp.empty());
    // A chair with no player files nothing.
    store_.setUserInputChat({.userId = 7, .chair = 3, .text = "谁"});
    EXPECT_EQ(listed(), 1u);
}

TEST_F(ChatStoreTest, TheHistoryKeepsTheNewestTwenty) {
    // One more than the limit is filed, so the oldest, "1", drops out and the list runs from "2"
    // to "21".
    for (int i = 1; i <= 21; ++i) store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = std::to_string(i)});
    const std::vector<ChatItem*> items = store_.getRoomChatItems();
    ASSERT_EQ(items.size(), kHistoryItems);
    EXPECT_EQ(items.front()->content, "2");
    EXPECT_EQ(items.back()->content, "21");
}

TEST_F(ChatStoreTest, TenWhileABubbleShowsKeepTheLastEightInTheirOrder) {
    store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "first"});
    ASSERT_TRUE(store_.getDeskChatOn());
    // No bubble ends during this loop, so all ten have to queue behind "first". With room for
    // eight, "1" and "2" are pushed out; "first" is already on screen and no longer counts as
    // waiting.
    for (int i = 1; i <= 10; ++i) store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = std::to_string(i)});
    EXPECT_EQ(store_.waitingBubbles(), kWaitingBubbles);
    while (holder_.showing()) holder_.end();
    std::vector<std::string> order;
    for (const ChatItem& item : holder_.shown) order.push_back(item.content);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Only the end of the last bubble, with nothing left waiting, turns the flag off.
    EXPECT_FALSE(store_.getDeskChatOn());
    EXPECT_EQ(holder_.shown.back().timeStamp, "1700000000");
}

TEST_F(ChatStoreTest, VoiceMessagesAreListedOnceAndShownOnlyWhileThePanelIsIn) {
    store_.setVKVoiceMsg(voice(kOpponent, 1, "打得好"));
    ASSERT_EQ(listed(), 1u);
    // A voice message carries its clip id in the time stamp field, where a bubble for typed text
    // has the clock's time.
    EXPECT_EQ(store_.getRoomChatItems()[0]->timeStamp, "987654321");
    EXPECT_EQ(holder_.shown.size(), 1u);
    // The bubble has to end before the next message, which would otherwise wait in the queue and
    // leave the count of shown bubbles unchanged.
    holder_.end();

    // My own message coming back is not listed twice, but still shows at my seat.
    store_.setVKVoiceMsg(voice(kMe, 0, "我的"));
    EXPECT_EQ(listed(), 1u);
    EXPECT_EQ(holder_.shown.size(), 2u);
    holder_.end();

    // Not seated, or the panel out: listed, no bubble.
    store_.setVKVoiceMsg(voice(kOpponent, -1, "路人"));
    panelIn_ = false;
    store_.setVKVoiceMsg(voice(kOpponent, 1, "面板开着"));
    // The earlier entry and the two just filed make three; my own message in between added none.
    EXPECT_EQ(listed(), 3u);
    EXPECT_EQ(holder_.shown.size(), 2u);

    // A table whose bubbles stand at one place shows the unseated sender too.
    ChatStore onePlace({.voiceBubbleNeedsSeat = false});
    bindTo(onePlace);
    // The panel is set back in so that the missing seat is the only thing that could hold the
    // bubble back.
    panelIn_ = true;
    onePlace.fileVoice({.userId = kOpponent, .chairId = -1, .content = "路人"});
    EXPECT_EQ(holder_.shown.size(), 3u);
}

TEST_F(ChatStoreTest, ThreeFullWidthCommasTakeTheClipFromTheBubbleOnly) {
    store_.setVKVoiceMsg(voice(kOpponent, 1, "一，二，三，四"));
    ASSERT_EQ(holder_.shown.size(), 1u);
    // Three commas empty the address in the bubble's copy while the history keeps it. The message
    // with two commas below keeps its clip in the bubble as well.
    EXPECT_TRUE(holder_.shown[0].url.empty());
    EXPECT_EQ(store_.getRoomChatItems()[0]->url, "http://clip/1.amr");
    holder_.end();
    store_.setVKVoiceMsg(voice(kOpponent, 1, "一，二，三"));
    EXPECT_EQ(holder_.shown[1].url, "http://clip/1.amr");
}

TEST_F(ChatStoreTest, MyRecordingIsListedAndTakesItsWordsWhenRecognised) {
    // The time stamp "55" is the key: the recognised words and the clip's address arrive later and
    // are written into the item that carries it, so the list still has one entry.
    store_.setVKMsgLayer({.userId = kMe, .chairId = 0, .name = "我", .content = "正在识别语音...", .timeStamp = "55"});
    store_.freshRoomChatData("55", "http://clip/55.amr", "听到了");
    ASSERT_EQ(listed(), 1u);
    EXPECT_EQ(store_.getRoomChatItems()[0]->content, "听到了");
    EXPECT_EQ(store_.getRoomChatItems()[0]->url, "http://clip/55.amr");
    EXPECT_TRUE(holder_.shown.empty());
}

TEST_F(ChatStoreTest, ABubbleHolderGoneWithItsTableLeavesTheStoreIdle) {
    store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "one"});
    store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "two"});
    ASSERT_EQ(store_.waitingBubbles(), 1u);
    // The table goes with its bubble on screen: no bubble ever ends.
    holderThere_ = false;
    // Dropping the callback stands for a bubble destroyed before its end, so the store gets no
    // word that it is over.
    holder_.done = nullptr;
    // The flag reads false as soon as the holder is missing, even though the bubble's end was
    // never reported. The waiting message stays until tableGone clears the queue.
    EXPECT_FALSE(store_.getDeskChatOn());
    store_.tableGone();
    EXPECT_EQ(store_.waitingBubbles(), 0u);
    // Without a holder the two-player table drops the bubble but lists the message.
    store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "three"});
    EXPECT_EQ(store_.waitingBubbles(), 0u);
    // The history outlives the table: "one" and "two" are still listed beside "three".
    EXPECT_EQ(listed(), 3u);
    // The next table's holder shows at once.
    holderThere_ = true;
    store_.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "four"});
    EXPECT_EQ(holder_.shown.back().content, "four");
}

TEST_F(ChatStoreTest, TheSichuanQueueWaitsForItsHolder) {
    holderThere_ = false;
    // With no holder this store keeps all three bubbles waiting, where the two-player store drops
    // them.
    for (int i = 0; i < 3; ++i) sichuan_.setUserCommonChat({.userId = kOpponent, .chair = 1, .index = 55});
    EXPECT_EQ(sichuan_.waitingBubbles(), 3u);
    holderThere_ = true;
    // The queue is started by hand once the holder is there. It shows one bubble and keeps two,
    // since only one is on screen at a time.
    sichuan_.checkChatPopList();
    EXPECT_EQ(holder_.shown.size(), 1u);
    EXPECT_EQ(sichuan_.waitingBubbles(), 2u);
}

TEST_F(ChatStoreTest, ABubbleEndingAfterItsStoreTellsNobody) {
    std::function<void()> done;
    {
        MJChatDataMgr gone;
        bindTo(gone);
        gone.setUserInputChat({.userId = kOpponent, .chair = 1, .text = "x"});
        // The callback is moved out to a variable that outlives the store, and the holder is left
        // without one, so the call below is the only one made.
        done = std::exchange(holder_.done, nullptr);
    }
    ASSERT_TRUE(done);
    done(); // must not touch the destroyed store
}

// A table's logic as the binding reads it.
struct SeatedLogic {
    struct Player {
        std::string nickname;
        bool female;
        std::int32_t faceId, vipLevel;
    };
    struct Login {
        std::int32_t userId;
    };
    // An empty chair is a null pointer here, which the binding has to turn into no sender.
    const Player* getUserInfoByChairId(int chair) const { return chair == 1 ? &player : nullptr; }
    const Login& getMyGameInfo() const { return login; }
    Player player{"南山竹", true, 2, 4};
    Login login{kMe};
};

TEST_F(ChatStoreTest, ATableLogicBindsItsPlayersAndMe) {
    SeatedLogic logic;
    MJChatDataMgr store;
    // The logic is declared before the store and so outlives it, which the binding needs if it
    // reads players from the logic as messages come in.
    store.bind(logicBinding(
        logic, [this]() -> BubbleShow* { return &holder_; }, [] { return true; }));
    store.setUserCommonChat({.userId = kOpponent, .chair = 1, .index = 51});
    store.setUserCommonChat({.userId = kOpponent, .chair = 0, .index = 51}); // nobody in chair 0
    ASSERT_EQ(store.getRoomChatItems().size(), 1u);
    const ChatItem& item = *store.getRoomChatItems()[0];
    EXPECT_EQ(item.content, "快点嘛");
    EXPECT_EQ(item.vipLv, 4);
    EXPECT_EQ(holder_.shown.size(), 1u);
    holder_.end();
    // The message comes from chair 1 with my user id. It counts as mine by the id, so it is taken
    // for an echo and not listed.
    store.setVKVoiceMsg(voice(kMe, 1, "我的"));
    EXPECT_EQ(store.getRoomChatItems().size(), 1u); // mine, not listed again
}

} // namespace
} // namespace hall::chat
