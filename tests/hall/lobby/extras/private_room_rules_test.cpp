// The private rooms' rules without a screen: typed stakes and room numbers, the stake bounds, the exact bytes of
// request 3001 and the bounds-checked reading of the replies.
#include "app/data/RoomInfo.h"
#include "lobby/extras/SiRenRoom.h"
#include "net/hub/SocketWrapper.h"
#include "net/wire/ByteIo.h"

#include <gtest/gtest.h>

#include <limits>

namespace hall {
namespace {

using siren::JoinCheck;
using siren::StakeCheck;

TEST(PrivateRoomRules, TypedStakesAreCheckedInOrder) {
    struct Case {
        const char* typed;
        std::int64_t gold;
        StakeCheck expected;
        std::int64_t stake; // read back when it parses
    };
    constexpr std::int64_t kMinimum = 10000;
    const Case cases[] = {
        {"1,000", 500000, StakeCheck::BelowMinimum, 1000}, // separators are read over
        {"10,000", 500000, StakeCheck::Ok, 10000},
        {"10000", 500000, StakeCheck::Ok, 10000},
        {"1k", 500000, StakeCheck::NotNumber, 0},
        {"", 500000, StakeCheck::NotNumber, 0},
        {",", 500000, StakeCheck::NotNumber, 0},
        {"-20000", 500000, StakeCheck::NotNumber, 0},
        {"9999", 500000, StakeCheck::BelowMinimum, 9999},
        {"600,000", 500000, StakeCheck::GoldShort, 600000},
        {"2,147,483,647", 3000000000LL, StakeCheck::Ok, 2147483647},
        // 2^31 and beyond do not fit the request's stake: refused, however much gold the player has
        {"2,147,483,648", 5000000000LL, StakeCheck::TooLarge, 2147483648LL},
        {"4294977296", 9000000000LL, StakeCheck::TooLarge, 4294977296LL},
        {"99999999999999999999", 5000000000LL, StakeCheck::NotNumber, 0}, // past 63 bits: not a number
    };
    for (const Case& c : cases) {
        std::int64_t stake = 0;
        EXPECT_EQ(siren::checkStake(c.typed, kMinimum, c.gold, &stake), c.expected) << c.typed;
        EXPECT_EQ(stake, c.stake) << c.typed;
    }
}

TEST(PrivateRoomRules, TheMinimumStakeIsMultipliedIn64Bits) {
    SiRenRoomInfo room;
    room.qhf = 100000;
    room.beilv = 100000; // 10^10: a 32-bit product would wrap to 1,410,065,408
    EXPECT_EQ(siren::minimumStake(room), 10000000000LL);
    EXPECT_EQ(siren::checkStake("2,000,000,000", siren::minimumStake(room), 1LL << 40, nullptr),
              StakeCheck::BelowMinimum);
    room.qhf = 100;
    room.beilv = 100;
    EXPECT_EQ(siren::minimumStake(room), 10000);
}

TEST(PrivateRoomRules, ThePresetStakeIsTheGoldCappedByTheRoom) {
    SiRenRoomInfo room;
    room.lw = 80000;
    EXPECT_EQ(siren::presetStake(room, 30000), 30000);
    EXPECT_EQ(siren::presetStake(room, 128000), 80000);
}

TEST(PrivateRoomRules, RoomNumbersHaveSixDigits) {
    struct Case {
        const char* typed;
        std::int64_t gold;
        JoinCheck expected;
        int room;
    };
    const Case cases[] = {
        {"123456", 9000, JoinCheck::Ok, 123456},        {"123,456", 9000, JoinCheck::Ok, 123456},
        {"012345", 9000, JoinCheck::BadNumber, 0}, // read as 12345
        {"99999", 9000, JoinCheck::BadNumber, 0},       {"1000000", 9000, JoinCheck::BadNumber, 0},
        {"12a456", 9000, JoinCheck::BadNumber, 0},      {"", 9000, JoinCheck::BadNumber, 0},
        {"999999", 4999, JoinCheck::GoldShort, 999999}, {"100000", 5000, JoinCheck::Ok, 100000},
    };
    for (const Case& c : cases) {
        int room = 0;
        EXPECT_EQ(siren::checkJoin(c.typed, 5000, c.gold, &room), c.expected) << c.typed;
        EXPECT_EQ(room, c.room) << c.typed;
    }
}

TEST(PrivateRoomRules, TheCreateRequestIsLaidOutByteForByte) {
    const std::vector<std::uint8_t> request = siren::createRequest(801, "SESSION-42", 0, 250000, 4);
    ASSERT_EQ(request.size(), siren::kCreateRequestSize);
    std::vector<std::uint8_t> expected(73, 0);
    expected[0] = 8;
    expected[4] = 801 & 0xff;
    expected[5] = 801 >> 8;
    const std::string session = "SESSION-42";
    std::copy(session.begin(), session.end(), expected.begin() + 8);
    expected[57] = 250000 & 0xff;
    expected[58] = (250000 >> 8) & 0xff;
    expected[59] = (250000 >> 16) & 0xff;
    expected[61] = 4;
    EXPECT_EQ(request, expected);
    // A 32-character session fills its field but for the one zero that ends it; the room number follows at 53.
    const std::vector<std::uint8_t> full = siren::createRequest(1, std::string(32, 's'), 654321, 1, 1);
    EXPECT_EQ(full[8 + 31], 's');
    EXPECT_EQ(full[8 + 32], 0);
    net::ByteReader in(net::ByteSpan(full).subspan(53));
    EXPECT_EQ(in.i32(), 654321);
}

net::Bytes bytesOf(std::initializer_list<std::int32_t> words, std::string_view tail = {}) {
    net::ByteWriter out;
    for (std::int32_t word : words) out.i32(word);
    out.bytes(net::asBytes(tail));
    return out.take();
}

TEST(PrivateRoomRules, RepliesAreReadWithinTheirLengths) {
    const net::Bytes created = bytesOf({801, 345678});
    ASSERT_TRUE(siren::readCreated(created.data(), created.size()));
    EXPECT_EQ(siren::readCreated(created.data(), created.size())->roomId, 345678);
    const net::Bytes refused = bytesOf({90000, 20000});
    ASSERT_TRUE(siren::readRefused(refused.data(), refused.size()));
    EXPECT_EQ(siren::readRefused(refused.data(), refused.size())->goldNeeded, 90000);
    EXPECT_EQ(siren::readRefused(refused.data(), refused.size())->minimumStake, 20000);

    // Short replies: each reader refuses anything shorter than its words.
    for (std::size_t size = 0; size < 8; ++size) {
        EXPECT_FALSE(siren::readCreated(created.data(), size)) << size;
        EXPECT_FALSE(siren::readRefused(refused.data(), size)) << size;
    }
    EXPECT_FALSE(siren::readCreated(nullptr, 8));
}

TEST(PrivateRoomRules, TheOtherGamesNameEndsAtThePayloadsEnd) {
    const net::Bytes named = bytesOf({6, 0, 601}, "血流成河");
    auto reply = siren::readOtherGame(named.data(), named.size());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, 6);
    EXPECT_EQ(reply->gameId, 601);
    EXPECT_EQ(reply->name, "血流成河");
    // No terminator: the name is cut at the bytes received, never read past them.
    EXPECT_EQ(siren::readOtherGame(named.data(), named.size() - 3)->name, "血流成");
    // A zero inside ends it.
    const net::Bytes padded = bytesOf({0, 0, 101}, std::string("二人\0xyz", 10));
    EXPECT_EQ(siren::readOtherGame(padded.data(), padded.size())->name, "二人");
    // Exactly the three words: an empty name.
    EXPECT_EQ(siren::readOtherGame(named.data(), 12)->name, "");
    EXPECT_FALSE(siren::readOtherGame(named.data(), 11));
}

} // namespace
} // namespace hall
