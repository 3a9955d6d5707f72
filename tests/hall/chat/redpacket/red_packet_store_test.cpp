// The red-packet store: the winners' sentences and the final rows' texts, what each record sets and what a new event
// forgets, the queues' order, and the grab interval's default and its guard.
#include <gtest/gtest.h>

#include <string>

#include "chat/redpacket/RedPacketChat.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::chat {
namespace {

using mahjong::test::RecordBytes;
using mjtable::RedPacketGrabbers;

// The name field takes the 32 bytes up to the kind, so a nickname may fill it with no end mark.
// The four-byte amount stands at 36.
RedPacketGrabbers::Item grabber(std::string_view nickname, std::uint8_t kind, std::int32_t amount) {
    RecordBytes bytes = RecordBytes(40).text(0, nickname).u8(32, kind).i32(36, amount);
    RedPacketGrabbers::Item item{};
    std::copy(bytes.span().begin(), bytes.span().end(), item.begin());
    return item;
}

TEST(RedPacketTexts, AWinnersLineNamesTheRewardByItsKind) {
    struct Case {
        std::uint8_t kind;
        std::int32_t amount;
        const char* amountText;
    };
    // Kinds 1 to 3 have a unit. For 4 and 0 the amount's text is empty, while the sentence with
    // the winner's name is still made.
    for (Case c :
         {Case{1, 500, "500金币"}, Case{2, 3, "3宝石"}, Case{3, 10, "10话费"}, Case{4, 7, ""}, Case{0, 9, ""}}) {
        ReceivedPlayer line = receivedPlayerOf(grabber("阿芳", c.kind, c.amount));
        EXPECT_EQ(line.userNick, "恭喜玩家阿芳抽中") << int(c.kind);
        EXPECT_EQ(line.userHBText, c.amountText) << int(c.kind);
    }
}

TEST(RedPacketTexts, ANicknameFillingItsFieldKeepsOnlyWholeCharacters) {
    // Ten three-byte characters and two bytes of an eleventh: 32 bytes and no end mark.
    std::string full;
    // Eleven characters make 33 bytes, which are cut to 32 below; the line must fall back to the
    // 30 bytes of ten whole ones. The kind's byte, here 1, follows directly, so reading on for an
    // end mark would run into it.
    for (int i = 0; i < 11; ++i) full += "红";
    ReceivedPlayer line = receivedPlayerOf(grabber(full.substr(0, 32), 1, 1));
    EXPECT_EQ(line.userNick, "恭喜玩家" + full.substr(0, 30) + "抽中");
    // A control character shows as a space.
    EXPECT_EQ(receivedPlayerOf(grabber("a\nb", 1, 1)).userNick, "恭喜玩家a b抽中");
}

TEST(RedPacketTexts, FinalAmountsAreShortenedByTheirSize) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    // The limits are inclusive here, unlike the overlay's upper counter: 1000 is already 1千. The
    // rest is dropped and not rounded, so 2500 gives 2千 and 9999 gives 9千. A negative amount stays
    // in full.
    for (Case c :
         {Case{999, "999"}, Case{1000, "1千"}, Case{2500, "2千"}, Case{9999, "9千"}, Case{10000, "1万"},
          Case{120000, "12万"}, Case{99999999, "9999万"}, Case{100000000, "1亿"}, Case{0, "0"}, Case{-5000, "-5000"}})
        EXPECT_EQ(shortAmount(c.amount), c.text) << c.amount;
}

TEST(RedPacketTexts, AFinalRowTakesFourCharactersOfTheNameAndTheUnitOfItsKind) {
    struct Case {
        std::uint8_t kind;
        std::int32_t amount;
        const char* text;
    };
    // The amount is shortened first and the unit follows it. Kinds outside 1 to 3 fall back to 道具,
    // as both 4 and 0 show.
    for (Case c : {Case{1, 2500, "2千金币"}, Case{2, 120000, "12万宝石"}, Case{3, 30, "30话费"}, Case{4, 1, "1道具"},
                   Case{0, 1, "1道具"}}) {
        mjtable::RedPacketRow row{.userId = 77,
                                  .name = "杠上开花好手",
                                  .female = true,
                                  .faceId = 2,
                                  .rewardType = c.kind,
                                  .amount = c.amount,
                                  .extra = 4};
        ResultItem item = resultItemOf(row);
        EXPECT_EQ(item.resultString, c.text) << int(c.kind);
        EXPECT_EQ(item.userName, "杠上开花");
        EXPECT_EQ(item.userId, 77);
        EXPECT_TRUE(item.gender);
        EXPECT_EQ(item.sysFaceId, 2);
        EXPECT_EQ(item.getType, c.kind);
        // The number itself is kept whole beside its shortened text: 2500 stays 2500 although the
        // row reads 2千.
        EXPECT_EQ(item.getNum, c.amount);
        EXPECT_EQ(item.extInfo, 4);
    }
    EXPECT_EQ(resultItemOf({.name = "abc"}).userName, "abc");
}

TEST(RedPacketStoreRules, TheGrabIntervalIsHalfASecondUntilAnEventSetsAPositiveOne) {
    RedPacketStore store;
    EXPECT_EQ(store.getSendQHBTime(), 500);
    struct Case {
        std::int32_t sent;
        int kept;
    };
    // One store takes the four events in turn. The 0 comes after a kept 1 and still gives 500, so
    // a refused interval falls back to the default and not to the last value. The event's other
    // fields are taken either way.
    for (Case c : {Case{800, 800}, Case{1, 1}, Case{0, 500}, Case{-200, 500}}) {
        store.setRedPacketEvent({.packetKind = 3, .totalGold = 90000, .fallTime = 20, .sendTime = c.sent});
        EXPECT_EQ(store.getSendQHBTime(), c.kept) << c.sent;
        EXPECT_EQ(store.getHBTag(), 3);
        EXPECT_EQ(store.getTotalHBGold(), 90000);
        EXPECT_EQ(store.getBZTime(), 20);
    }
}

TEST(RedPacketStoreRules, AnAnswerSucceedsExactlyWhenItsRewardKindIsNotNothing) {
    RedPacketStore store;
    // The first answer has a bigType and an amount but reward type 0, and fails; the third has
    // bigType 0 and reward type 3, and succeeds. The reward type alone decides.
    store.setReceivedItem({.bigType = 2, .rewardType = 0, .amount = 500, .extra = 1});
    store.setReceivedItem({.bigType = 1, .rewardType = 1, .amount = 300, .extra = 2});
    store.setReceivedItem({.bigType = 0, .rewardType = 3, .amount = 5, .extra = 3});
    ASSERT_EQ(store.getReceivedItems().size(), 3u);
    // The columns are succ, type, bigType, num and extInfo, in the order the answers were queued:
    // the oldest is popped first.
    const int expected[][5] = {{0, 0, 2, 500, 1}, {1, 1, 1, 300, 2}, {1, 3, 0, 5, 3}};
    for (const auto& e : expected) {
        std::optional<ReceivedItem> item = store.popReceivedItem();
        ASSERT_TRUE(item);
        EXPECT_EQ((std::array{item->succ, item->type, item->bigType, item->num, item->extInfo}),
                  (std::array{e[0], e[1], e[2], e[3], e[4]}));
    }
    // An empty queue gives an empty optional, so a caller can pop until nothing comes.
    EXPECT_FALSE(store.popReceivedItem());
}

TEST(RedPacketStoreRules, ABeginForgetsTheLastEventsQueuesAndAFinalListReplacesTheRows) {
    RedPacketChat chat;
    RedPacketStore& store = *chat.redPacketStore();
    // The grabber records become sentences on their way into the store, which is why the pop
    // further down finds finished text.
    chat.takeRedPacketGrabbers({.items = {grabber("甲", 1, 1), grabber("乙", 2, 2)}});
    chat.setReceivedItem({.rewardType = 1, .amount = 5});
    mjtable::RedPacketFinal final{.gold = 500, .gems = 3, .phoneCredit = 0, .further = {1, 2, 3, 4, 5}};
    final.rows = {{.userId = 1, .name = "甲"}, {.userId = 2, .name = "乙"}};
    chat.takeRedPacketResults(final);
    chat.takeRedPacketResults(final); // the same list twice keeps it once
    EXPECT_EQ(store.getResultItems().size(), 2u);
    EXPECT_EQ(store.getTotalUserGold(), 500);
    EXPECT_EQ(store.getTotalUserGem(), 3);
    EXPECT_EQ(store.getTotalUserHF(), 0);
    EXPECT_EQ(store.getTotalUserNum(), 2);
    EXPECT_EQ(store.getFurtherResults()[4], 5);
    ASSERT_EQ(store.receivedPlayerCount(), 2u);
    // One of the two lines is taken off and the other stays, so the begin below has something to
    // forget.
    EXPECT_EQ(store.popReceivedPlayer()->userNick, "恭喜玩家甲抽中");

    chat.setRedPacketCounts({.packetsLeft = 120000, .grabbers = 7});
    EXPECT_EQ(store.getHBNums(), 120000);
    EXPECT_EQ(store.getQHBPeople(), 7);
    // A begin empties the winners' lines, the answers and the final rows, and then its own
    // interval of 600 holds.
    chat.takeRedPacketBegin({.sendTime = 600});
    EXPECT_EQ(store.receivedPlayerCount(), 0u);
    EXPECT_TRUE(store.getReceivedItems().empty());
    EXPECT_TRUE(store.getResultItems().empty());
    EXPECT_EQ(store.getSendQHBTime(), 600);
}

TEST(RedPacketStoreRules, TheTablesKeepTheirRedPacketsInThisStore) {
    // The chat is made through the tables' own factory and used through its base type, so this
    // covers the way a table reaches the store.
    std::unique_ptr<mjtable::TableChat> chat = mjtable::TableChat::create(mjtable::ChatTableKind::TwoPlayer);
    ASSERT_NE(chat->redPacketStore(), nullptr);
    chat->setRedPacketCounts({.packetsLeft = 4, .grabbers = 1});
    EXPECT_EQ(chat->redPacketStore()->getHBNums(), 4);
}

} // namespace
} // namespace hall::chat
