// The Sichuan logic's hand-offs to the chat store through its message node: a quick chat, voice messages cut at every
// "&" (an empty middle part is stored, a fourth part drops the message) with the sender's chair, and the red-packet
// side channel's rain, grabbers and final list, each with the call of the table's red-packet layer.
#include <gtest/gtest.h>

#include "hall/sichuan/logic/FakeXLCHView.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::sichuan {
namespace {

using mahjong::test::RecordBytes;
using testing::FakeTransport;
using testing::FakeXLCHView;

constexpr std::int32_t kMe = 8001;
// The player in chair 2, the next after mine, as the seating loop numbers users 9000 + chair.
constexpr std::int32_t kRight = 9002;

// Overrides the store's setters without calling the base, so what arrives shows up in the log and
// not in the store's own data. The logic owns this object; the test reads the outside vector,
// which must outlive it.
struct KeptChat : XLCHChatDataMgr {
    std::vector<std::string>& calls;
    explicit KeptChat(std::vector<std::string>& log) : calls(log) {}
    void setUserCommonChat(const MSG_GC_XLCHUserChat& r) override {
        calls.push_back("quick " + std::to_string(r.index));
    }
    void setVKVoiceMsg(const mjtable::VoiceChat& v) override {
        // The brackets make an empty part visible as [].
        calls.push_back("voice [" + v.clipAddress + "][" + v.recognisedText + "][" + v.clipId + "] " +
                        std::to_string(v.chair));
    }
    void setRedPacketEvent(const mjtable::RedPacketBegin& r) override {
        calls.push_back("event " + std::to_string(r.totalGold));
    }
    void setRedPacketCounts(const mjtable::RedPacketCounts&) override { calls.emplace_back("counts"); }
    void setReceivedPlayer(const mjtable::RedPacketGrabbers::Item&) override { calls.emplace_back("grabber"); }
    void setReceivedItem(const mjtable::RedPacketGrabResult&) override { calls.emplace_back("grab"); }
    void setResultItem(const mjtable::RedPacketRow& r) override { calls.push_back("row " + std::to_string(r.userId)); }
};

TEST(SichuanChat, ChatVoiceAndRedPacketsGoToTheStore) {
    eng::Scheduler scheduler;
    FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::vector<std::string> chat;
    // Filled by hand because fakeLogic() takes no chat store.
    XLCHGameLogic::Setup setup;
    setup.view = &view;
    setup.scheduler = &scheduler;
    setup.transport = std::make_unique<FakeTransport>(sent);
    setup.myUserId = kMe;
    setup.chat = std::make_unique<KeptChat>(chat);
    XLCHGameLogic logic(std::move(setup));
    const auto top = [&](std::uint32_t id, const RecordBytes& bytes) {
        logic.getGameMsg()->dispatch(id, bytes.bytes());
    };
    // Seats come first: a voice record names its sender by user id, and the chair is found from
    // the seated players.
    for (int chair = 0; chair < kSeats; ++chair) {
        MSG_GC_XLCHUserBaseInfo seat{.userId = chair == 1 ? kMe : 9000 + chair, .chair = chair};
        logic.getGameMsg()->dispatch(Msg::kUserEnterDesk, seat.write());
    }
    // Both getters give the one store, so chat and red-packet calls land in the same list.
    EXPECT_EQ(&logic.getMJChatDataMgr(), &logic.getXLCHQHBDataMgr());

    top(Msg::kQuickChat, RecordBytes(20).i32(0, kRight).i32(12, 2).i32(16, 6));
    top(Msg::kVoice, RecordBytes(1203).i32(2, kRight).text(171, "http://clip&hello&42"));
    top(Msg::kVoice, RecordBytes(1203).i32(2, kRight).text(171, "http://clip&&42"));
    top(Msg::kVoice, RecordBytes(1203).i32(2, kRight).text(171, "a&b&c&d")); // dropped
    top(Msg::kVoice, RecordBytes(1203).i32(2, 777).text(171, "x&y&z"));      // not seated: chair -1
    // Five records give four lines, as the four-part message leaves none.
    EXPECT_EQ(chat, (std::vector<std::string>{"quick 6", "voice [http://clip][hello][42] 2",
                                              "voice [http://clip][][42] 2", "voice [x][y][z] -1"}));

    chat.clear();
    // Goes through receive() with a channel, unlike the records above, which are dispatched by id
    // alone.
    const auto side = [&](std::uint32_t channel, std::uint32_t id, const RecordBytes& bytes) {
        logic.getGameMsg()->receive(channel, id, bytes.span());
    };
    // The number at byte 4 picks the message: 1 begins the rain, 2 brings counts, 3 the grabbers.
    side(5, 5, RecordBytes(36).i32(0, 1).i32(4, 1).i32(24, 8000));
    side(5, 5, RecordBytes(28).i32(0, 1).i32(4, 2).i32(20, 9).i32(24, 3));
    // The 80 bytes after the first 20 hold two grabbers, and the store gets a call for each.
    side(5, 5, RecordBytes(20 + 80).i32(0, 1).i32(4, 3));
    side(2, 200, RecordBytes(64).i32(0, 100).i32(4, 2));
    RecordBytes final = RecordBytes(56 + 2 * 56).i32(0, 100).i32(4, 3).i32(20, 700).i32(52, 50);
    // The user ids of the two 56-byte rows, which start at 56 and 112.
    final.i32(56, 31).i32(112, 32);
    side(2, 200, final);
    side(5, 5, RecordBytes(36).i32(0, 2).i32(4, 1)); // no red-packet message
    EXPECT_EQ(chat,
              (std::vector<std::string>{"event 8000", "counts", "grabber", "grabber", "grab", "row 31", "row 32"}));
    // Grabbers and my single grab reach the store without a view call. The list is not cleared
    // earlier, so this comparison covers the whole test.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"redPacketRainStart", "redPacketCounts", "redPacketResult"}));
}

} // namespace
} // namespace hall::sichuan
