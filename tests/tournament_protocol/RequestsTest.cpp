// The tournament's requests, compared byte for byte with their layouts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mahjong_protocol/RecordBytes.h"
#include "tournament/protocol/Requests.h"

namespace hall::tournament {
namespace {

using mahjong::test::RecordBytes;

// Thirty-two characters, so the text fills bytes 0 to 31 of a head with no room to spare. Digits
// plus both letter cases make a shifted or case-changed copy show up in the comparison.
constexpr std::string_view kSession = "0123456789abcdef0123456789ABCDEF";

// The length is that of the whole body, not of the head alone: head(45) is a bare head, and
// head(49) leaves four bytes at 45 for one int32. Bytes that no later call sets are expected to be
// zero.
RecordBytes head(std::size_t length) { return RecordBytes(length).text(0, kSession); }
// A game request inside 7003: the head, 0 at 45, the request kind at 49.
RecordBytes game(std::size_t length, std::int32_t kind) { return head(length).i32(49, kind); }

struct RequestCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A function and not a finished request, so the request is built inside the running test and
    // not while the table is registered.
    std::function<GameRequest()> make;
    std::uint32_t channel;
    std::uint32_t id;
    RecordBytes expected;
};

class MatchRequestBytes : public testing::TestWithParam<RequestCase> {};

// The whole body is compared, so a wrong length or a stray byte in the padding fails as surely as
// a wrong field.
TEST_P(MatchRequestBytes, MatchTheLayout) {
    const RequestCase& c = GetParam();
    GameRequest request = c.make();
    EXPECT_EQ(request.channel, c.channel);
    EXPECT_EQ(request.id, c.id);
    EXPECT_EQ(request.body, c.expected.bytes());
    EXPECT_EQ(request.offlineId, 0u) << "the tournament has no offline service";
}

using R = MatchRequests;
// At namespace scope because the table's lambdas capture nothing and could not use a local.
const auto s = kSession;
// Longer than both voice fields. The copy at 45 stops after 64 characters and the one at 173 after
// 1024, which ends exactly at the body's length: 173 + 1024 = 1197.
const std::string kLongText(1100, 'x');
// Eight characters over the 32 that the login carries, so bytes 8 to 39 hold text and byte 40 must
// still be zero.
const std::string kLongSession(40, 's');

INSTANTIATE_TEST_SUITE_P(
    Table, MatchRequestBytes,
    testing::Values(
        // The login: no head first, the session text at 8, zeros from 53.
        RequestCase{"login", [] { return R::login(s, 201); }, 0, 3001,
                    RecordBytes(61).i32(0, 1).i32(4, 201).text(8, kSession)},
        RequestCase{"loginCutsALongSession", [] { return R::login(kLongSession, 201); }, 0, 3001,
                    RecordBytes(61).i32(0, 1).i32(4, 201).fill(8, 32, 's')},
        RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
        RequestCase{"leave", [] { return R::leave(s); }, 1, 7007, head(45)},
        RequestCase{"joinMatch", [] { return R::joinMatch(s); }, 1, 7301, head(49)},
        RequestCase{"getMatchInfo", [] { return R::getMatchInfo(s); }, 1, 6511, head(45)},
        RequestCase{"revive", [] { return R::revive(s); }, 1, 6541, head(45)},
        RequestCase{"prizeDraw", [] { return R::prizeDraw(s); }, 1, 6531, head(45)},
        RequestCase{"getGamePlaying", [] { return R::getGamePlaying(s); }, 1, 7341, head(45)},
        RequestCase{"buyGold", [] { return R::buyGold(s, 11); }, 1, 7201, head(49).i32(45, 11)},
        RequestCase{"buyPropPack", [] { return R::buyPropPack(s, 12); }, 1, 7211, head(49).i32(45, 12)},
        RequestCase{"buySingleProp", [] { return R::buySingleProp(s, 13); }, 1, 7221, head(49).i32(45, 13)},
        RequestCase{"operate", [] { return R::operate(s, 8, 0x15); }, 1, 7003, game(58, 3001).i32(53, 8).u8(57, 0x15)},
        RequestCase{"pass", [] { return R::operate(s, 0, 0); }, 1, 7003, game(58, 3001)},
        RequestCase{"outCard", [] { return R::outCard(s, 0x07); }, 1, 7003, game(54, 3002).u8(53, 0x07)},
        RequestCase{"ting", [] { return R::ting(s, 0x13); }, 1, 7003, game(54, 3003).u8(53, 0x13)},
        RequestCase{"double", [] { return R::doubleUp(s); }, 1, 7003, game(53, 3004)},
        RequestCase{"selectCard", [] { return R::selectCard(s, 9); }, 1, 7003, game(54, 3007).u8(53, 9)},
        RequestCase{"trustOn", [] { return R::trust(s, true); }, 1, 7008, head(46).u8(45, 1)},
        RequestCase{"trustOff", [] { return R::trust(s, false); }, 1, 7008, head(46)},
        // Two bytes longer than the prop id needs.
        RequestCase{"useProp", [] { return R::useProp(s, 4); }, 1, 7012, head(51).i32(45, 4)},
        RequestCase{"quickChat", [] { return R::quickChat(s, 7); }, 1, 7009, head(49).i32(45, 7)},
        // The same text twice: 64 bytes at 45, then up to 1024 at 173; a shorter text leaves each tail zero.
        RequestCase{"voice", [] { return R::voice(s, "u&t&9"); }, 1, 7023,
                    head(1197).text(45, "u&t&9").text(173, "u&t&9")},
        RequestCase{"voiceLong", [] { return R::voice(s, kLongText); }, 1, 7023,
                    head(1197).fill(45, 64, 'x').fill(173, 1024, 'x')}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hall::tournament
