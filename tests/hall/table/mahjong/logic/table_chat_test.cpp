// The mahjong tables' chat seam: the three parts of a voice text by each table's way of cutting it, and the order in
// which a red-packet rain and its final list reach the store, with no row past what the final list's payload holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong_protocol/RecordBytes.h"
#include "table/mahjong/logic/TableChat.h"

namespace hall::mjtable {
namespace {

using mahjong::test::RecordBytes;

// A store that keeps one line a call.
struct KeptChat : TableChat {
    // The calls stand in the order they came, so comparing the whole list checks their order,
    // number and content at once.
    std::vector<std::string> calls;
    void setVKVoiceMsg(const VoiceChat& v) override {
        // The brackets keep an empty part visible: a text of two ampersands alone shows as three
        // empty pairs.
        calls.push_back("voice [" + v.clipAddress + "][" + v.recognisedText + "][" + v.clipId + "]");
    }
    void cleanReceivedPlayers() override { calls.emplace_back("cleanGrabbers"); }
    void cleanResultItems() override { calls.emplace_back("cleanResults"); }
    void cleanReceivedItems() override { calls.emplace_back("cleanGrabs"); }
    void setRedPacketEvent(const RedPacketBegin& r) override {
        calls.push_back("event " + std::to_string(r.totalGold));
    }
    // The line carries no id, so the test sees how many grabbers arrive and when, but not which
    // ones.
    void setReceivedPlayer(const RedPacketGrabbers::Item&) override { calls.emplace_back("grabber"); }
    void setUserResult(const RedPacketFinal& r) override { calls.push_back("totals " + std::to_string(r.gold)); }
    void setResultItem(const RedPacketRow& r) override { calls.push_back("row " + std::to_string(r.userId)); }
};

TEST(TableChat, AVoiceTextMakesAMessageOnlyWhenItCutsIntoThreeParts) {
    struct Case {
        const char* text;
        VoiceSplit split;
        const char* filed; // nullptr: dropped
    };
    const Case cases[] = {
        {"http://clip&hello&42", VoiceSplit::KeepEmptyParts, "voice [http://clip][hello][42]"},
        {"http://clip&hello&42", VoiceSplit::DropEmptyParts, "voice [http://clip][hello][42]"},
        // An empty middle is a part of its own at the Sichuan table; the two-player tables leave it out.
        {"http://clip&&42", VoiceSplit::KeepEmptyParts, "voice [http://clip][][42]"},
        {"http://clip&&42", VoiceSplit::DropEmptyParts, nullptr},
        {"&&", VoiceSplit::KeepEmptyParts, "voice [][][]"},
        {"a&b&c&d", VoiceSplit::KeepEmptyParts, nullptr},
        {"a&b&c&d", VoiceSplit::DropEmptyParts, nullptr},
        {"a&b", VoiceSplit::KeepEmptyParts, nullptr},
        {"", VoiceSplit::KeepEmptyParts, nullptr},
        {" a & b & c ", VoiceSplit::DropEmptyParts, "voice [a][b][c]"},
    };
    for (const Case& c : cases) {
        // A new store for each case, so an expected empty list means that this very text filed
        // nothing.
        KeptChat chat;
        const VoiceMessage record{.userId = 7, .nickname = "雀友", .female = true, .faceId = 3, .text = c.text};
        // An empty result means that the text did not cut into three parts; the store is then not
        // called at all. The chair comes from the caller, the other fields from the record.
        if (auto voice = voiceChatOf(record, 2, c.split)) {
            chat.setVKVoiceMsg(*voice);
            EXPECT_EQ(voice->chair, 2) << c.text;
            EXPECT_EQ(voice->userId, 7) << c.text;
            EXPECT_EQ(voice->nickname, "雀友") << c.text;
            EXPECT_TRUE(voice->female) << c.text;
            EXPECT_EQ(voice->faceId, 3) << c.text;
        }
        const std::vector<std::string> expected =
            c.filed ? std::vector<std::string>{c.filed} : std::vector<std::string>{};
        EXPECT_EQ(chat.calls, expected) << c.text << (c.split == VoiceSplit::KeepEmptyParts ? " kept" : " dropped");
    }
}

TEST(TableChat, ARainForgetsTheLastOneAndTheFinalListFilesOnlyTheRowsItHolds) {
    KeptChat chat;
    // Each i32 takes a byte offset and a value, so the 8000 at byte 24 is the total that must come
    // out as "event 8000".
    const auto begin = RedPacketBegin::read(net::ByteReader(RecordBytes(36).i32(0, 1).i32(4, 1).i32(24, 8000).span()));
    ASSERT_TRUE(begin);
    chat.takeRedPacketBegin(*begin);
    // A head of 20 bytes and two rows of 40 make 100 bytes, hence the two grabber lines expected
    // below.
    const auto grabbers = RedPacketGrabbers::read(net::ByteReader(RecordBytes(20 + 2 * 40).i32(0, 1).i32(4, 3).span()));
    ASSERT_TRUE(grabbers);
    chat.takeRedPacketGrabbers(*grabbers);
    // The cleaning comes before the new event is stored, and the grabbers' record then adds to the
    // store without cleaning again.
    EXPECT_EQ(chat.calls, (std::vector<std::string>{"cleanGrabbers", "cleanResults", "cleanGrabs", "event 8000",
                                                    "grabber", "grabber"}));

    struct Case {
        const char* what;
        // The count written into the record, while carried sets how many rows its bytes really
        // have. The smaller one decides, and never less than zero: 50 over 2 files two rows, 1
        // over 2 files one, -3 files none.
        std::int32_t announced;
        int carried;
        std::vector<std::string> filed;
    };
    const Case cases[] = {
        {"more announced than carried", 50, 2, {"cleanResults", "totals 700", "row 31", "row 32"}},
        {"fewer announced than carried", 1, 2, {"cleanResults", "totals 700", "row 31"}},
        {"a negative count", -3, 2, {"cleanResults", "totals 700"}},
    };
    for (const Case& c : cases) {
        // The head takes 56 bytes and each row another 56, so two rows make 168. The announced
        // count sits at byte 52, just before the first row.
        RecordBytes bytes = RecordBytes(56 + c.carried * 56).i32(0, 100).i32(4, 3).i32(20, 700).i32(52, c.announced);
        // A row's user id is its first integer: the rows at bytes 56 and 112 get 31 and 32.
        for (int i = 0; i < c.carried; ++i) bytes.i32(56 + 56 * i, 31 + i);
        const auto final = RedPacketFinal::read(net::ByteReader(bytes.span()));
        // The read must succeed even with a count of 50 over two rows or a negative one; a wrong
        // count limits the rows and does not refuse the record.
        ASSERT_TRUE(final) << c.what;
        // The cases share the store, which still holds the rain's calls or those of the case
        // before.
        chat.calls.clear();
        chat.takeRedPacketResults(*final);
        EXPECT_EQ(chat.calls, c.filed) << c.what;
    }
}

} // namespace
} // namespace hall::mjtable
