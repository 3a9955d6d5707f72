// The requests every betting table sends alike, byte for byte.
#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "table/bets/protocol/Requests.h"

namespace hall::bets {
namespace {

using mahjong::test::RecordBytes;

// Builds the requests the betting tables have in common and compares each body with one laid out
// by hand, so a moved field or a changed length fails. The session text fills the start of a
// 45-byte head, and a request's own fields follow from byte 45 on. The login differs: two numbers
// come first and the session starts at byte 8.
constexpr std::string_view kSession = "0123456789abcdef0123456789ABCDEF";

TEST(BetLoginRequests, TheBankerAndTheWheelForms) {
    GameRequest banker = loginRequest({.id = 1001, .gameKind = 3, .markAt53 = false, .length = 61}, kSession, 88);
    EXPECT_EQ(banker.channel, 0u);
    EXPECT_EQ(banker.id, 1001u);
    EXPECT_EQ(banker.body, RecordBytes(61).i32(0, 3).i32(4, 88).text(8, kSession).bytes());
    // The mark sits right behind the session field: 8 + 45 = 53. Only the form with markAt53 set
    // writes it; the banker's form above leaves those bytes zero.
    GameRequest dice = loginRequest({.id = 3001, .gameKind = 7, .markAt53 = true, .length = 65}, kSession, 88);
    EXPECT_EQ(dice.body, RecordBytes(65).i32(0, 7).i32(4, 88).text(8, kSession).i32(53, 1).bytes());
}

TEST(BetRequests, HeadByteAndAmounts) {
    EXPECT_EQ(headRequest(kSession, 2400).body, RecordBytes(45).text(0, kSession).bytes());
    GameRequest byte = byteRequest(kSession, 2210, 1);
    EXPECT_EQ(byte.channel, 1u);
    EXPECT_EQ(byte.body, RecordBytes(46).text(0, kSession).u8(45, 1).bytes());
    const std::uint32_t amounts[] = {3'000'000'000u, 0, 7};
    // Three amounts of four bytes follow the head: 45 + 3 * 4 = 57. The zero in the middle keeps
    // its place at 49, so 7 lands at 53. The first amount is above the signed 32-bit range and has
    // to be written unsigned.
    EXPECT_EQ(amountsRequest(kSession, 1125, amounts).body,
              RecordBytes(57).text(0, kSession).u32(45, 3'000'000'000u).u32(53, 7).bytes());
}

TEST(BetVoiceRequests, EachFormPlacesAndCutsTheText) {
    // The two forms differ in where the 1024-byte text field starts: at 173 for the banker, so 173
    // + 1024 = 1197, and right after the head for the wheel, so 45 + 1024 = 1069.
    GameRequest banker = voiceTextRequest(kBankerVoiceForm, kSession, 1413, "url&text&9");
    EXPECT_EQ(banker.body, RecordBytes(1197).text(0, kSession).text(173, "url&text&9").bytes());
    GameRequest wheel = voiceTextRequest(kWheelVoiceForm, kSession, 2412, "0123456789");
    EXPECT_EQ(wheel.body, RecordBytes(1069).text(0, kSession).text(45, "0123456789").bytes())
        << "ten bytes then 1014 zero bytes";
    // A text longer than the field: the wheel keeps 1023 bytes and its NUL, the banker fills all 1024.
    const std::string longText(1100, 'x');
    EXPECT_EQ(voiceTextRequest(kWheelVoiceForm, kSession, 2412, longText).body,
              RecordBytes(1069).text(0, kSession).fill(45, 1023, 'x').bytes());
    // The text here runs to the last byte of the body with no NUL after it, so whatever reads this
    // field has to stop at its length.
    EXPECT_EQ(voiceTextRequest(kBankerVoiceForm, kSession, 1413, longText).body,
              RecordBytes(1197).text(0, kSession).fill(173, 1024, 'x').bytes());
}

} // namespace
} // namespace hall::bets
