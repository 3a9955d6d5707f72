// The Sichuan table's requests, compared byte for byte with their layouts, and the in-game requests read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mahjong_protocol/RecordBytes.h"
#include "sichuan/protocol/Requests.h"

namespace hall::sichuan {
namespace {

using mahjong::test::RecordBytes;

// Compares what the request writers produce with bodies laid out by offset, then feeds the in-game
// bodies to their readers. Each table case holds a writer call and the channel, id and bytes it
// should give. The in-game requests share channel 1 and id 4001, so the kind at 49 is what tells
// them apart. The last two tests use the writers as the source of bytes, so they rely on the
// layouts checked before them.
constexpr std::string_view kSession = "0123456789abcdef0123456789ABCDEF";

// The 32 characters of the session go at 0 and the request's own fields start at 45, with the
// bytes between left 0. The login bodies do not use this head, as their session starts at 8.
RecordBytes head(std::size_t length) { return RecordBytes(length).text(0, kSession); }
// An in-game request frame: the head, 0 at 45, the kind at 49.
RecordBytes game(std::size_t length, std::int32_t kind) { return head(length).i32(49, kind); }

struct RequestCase {
    const char* name;
    // The writer runs inside the test, not while the list of cases is being built, so a failure
    // there belongs to the named case.
    std::function<GameRequest()> make;
    std::uint32_t channel;
    std::uint32_t id;
    // The body alone; channel and id are compared apart from it. Comparing all bytes also checks
    // the length and the zeros in unused places.
    RecordBytes expected;
};

class SichuanRequestBytes : public testing::TestWithParam<RequestCase> {};

TEST_P(SichuanRequestBytes, MatchTheLayout) {
    const RequestCase& c = GetParam();
    GameRequest request = c.make();
    EXPECT_EQ(request.channel, c.channel);
    EXPECT_EQ(request.id, c.id);
    EXPECT_EQ(request.body, c.expected.bytes());
}

using R = XLCHRequests;
const auto s = kSession;
// Longer than either text field of the voice request, to show that the writer cuts the text
// instead of running past the field.
const std::string kLongText(1100, 'x');

// The two logins differ in where 601 goes: at 4 for the plain one, at 45 for the quick one, which
// has 4 in its place. A voice text is written twice, up to 64 bytes at 45 and up to 1024 at 173;
// the second then ends at 173 + 1024 = 1197, the end of the body, with no room for a closing zero.
// A pass is an operation whose code and tile are both 0. The rob-kong body packs its fields
// without padding: tile at 53, chair at 54, value at 58, flag at 62.
INSTANTIATE_TEST_SUITE_P(
    Table, SichuanRequestBytes,
    testing::Values(
        RequestCase{"login", [] { return R::login(s, 601, false); }, 0, 3001,
                    RecordBytes(61).i32(0, 6).i32(4, 601).text(8, kSession)},
        RequestCase{"quickLogin", [] { return R::login(s, 601, true); }, 0, 3001,
                    RecordBytes(61).i32(0, 6).i32(4, 4).text(8, kSession).i32(45, 601)},
        RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
        RequestCase{"ready", [] { return R::ready(s); }, 1, 4002, head(45)},
        RequestCase{"leave", [] { return R::leave(s); }, 1, 4005, head(45)},
        RequestCase{"trustOn", [] { return R::trust(s, true); }, 1, 4006, head(46).u8(45, 1)},
        RequestCase{"trustOff", [] { return R::trust(s, false); }, 1, 4006, head(46)},
        RequestCase{"quickChat", [] { return R::quickChat(s, 7); }, 1, 4007, head(49).i32(45, 7)},
        RequestCase{"useProp", [] { return R::useProp(s, 1); }, 1, 4012, head(51).i32(45, 1)},
        RequestCase{"voice", [] { return R::voice(s, "u&t&9"); }, 1, 4021,
                    head(1197).text(45, "u&t&9").text(173, "u&t&9")},
        RequestCase{"voiceLong", [] { return R::voice(s, kLongText); }, 1, 4021,
                    head(1197).fill(45, 64, 'x').fill(173, 1024, 'x')},
        RequestCase{"buyGold", [] { return R::buyGold(s, 11); }, 1, 4031, head(49).i32(45, 11)},
        RequestCase{"buyPropPack", [] { return R::buyPropPack(s, 12); }, 1, 4041, head(49).i32(45, 12)},
        RequestCase{"buySingleProp", [] { return R::buySingleProp(s, 13); }, 1, 4051, head(53).i32(45, 13)},
        RequestCase{"changeDesk", [] { return R::changeDesk(s); }, 1, 4061, head(49).i32(45, 1)},
        RequestCase{"takeRelief", [] { return R::takeRelief(s); }, 1, 4062, head(46).u8(45, 1)},
        RequestCase{"wealthDraw", [] { return R::wealthDraw(s, 3); }, 1, 4072, head(49).i32(45, 3)},
        RequestCase{"waitReady", [] { return R::waitReady(s); }, 1, 4081, head(45)},
        RequestCase{"outCard", [] { return R::outCard(s, 0x23); }, 1, 4001, game(54, 1501).u8(53, 0x23)},
        RequestCase{"peng", [] { return R::operate(s, 2, 0x15); }, 1, 4001, game(55, 1502).u8(53, 2).u8(54, 0x15)},
        RequestCase{"selfDrawn", [] { return R::operate(s, 128, 0x09); }, 1, 4001,
                    game(55, 1502).u8(53, 128).u8(54, 0x09)},
        RequestCase{"pass", [] { return R::operate(s, 0, 0); }, 1, 4001, game(55, 1502)},
        RequestCase{
            "swap",
            [] {
                // The tiles land at 53, 54 and 55 in the order given, which makes the body 56
                // bytes long.
                return R::swapCards(s, {0x01, 0x02, 0x29});
            },
            1, 4001, game(56, 1202).u8(53, 0x01).u8(54, 0x02).u8(55, 0x29)},
        RequestCase{"missingSuit", [] { return R::missingSuit(s, 3); }, 1, 4001, game(57, 1302).i32(53, 3)},
        RequestCase{"robKong", [] { return R::robKong(s, 0x17, 2, -77); }, 1, 4001,
                    game(63, 1601).u8(53, 0x17).i32(54, 2).i32(58, -77).u8(62, 1)},
        RequestCase{"giveUp", [] { return R::giveUp(s, 3); }, 1, 4001, game(57, 1604).i32(53, 3)},
        RequestCase{"addCSNum", [] { return R::addCSNum(s); }, 1, 4001, game(53, 1671)},
        RequestCase{"grabRedPacket", [] { return R::grabRedPacket(s, 7001, "玩家", 5); }, 2, 7001,
                    head(108).i32(45, 100).i32(49, 1).i32(53, 46).i32(57, 7001).text(69, "玩家").i32(104, 5)}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// What the writers send reads back; another length, kind or value out of range is dropped.
TEST(SichuanGameRequests, ReadBackWhatTheWritersSend) {
    // The body is a temporary that lives until the end of the statement, so it is written and read
    // in one expression.
    auto discard = OutCardRequest::read(net::ByteReader(R::outCard(s, 0x29).body));
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->tile, 0x29);
    auto claim = OperateRequest::read(net::ByteReader(R::operate(s, 8, 0x11).body));
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->operation, 8);
    // Code 0 is valid only together with tile 0; the same code with a tile is refused in the next
    // test.
    EXPECT_TRUE(OperateRequest::read(net::ByteReader(R::operate(s, 0, 0).body)));
    auto rob = RobKongRequest::read(net::ByteReader(R::robKong(s, 0x05, 1, 42).body));
    ASSERT_TRUE(rob);
    EXPECT_EQ(rob->chair, 1);
    EXPECT_EQ(rob->value, 42);
    // The writer takes no argument for this flag and sets the byte at 62 to 1.
    EXPECT_TRUE(rob->rob);
    auto swap = SwapCardsRequest::read(net::ByteReader(R::swapCards(s, {0x11, 0x12, 0x13}).body));
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->tiles[2], 0x13);
    EXPECT_EQ(MissingSuitRequest::read(net::ByteReader(R::missingSuit(s, 2).body))->suit, 2);
    EXPECT_EQ(GiveUpRequest::read(net::ByteReader(R::giveUp(s, 3).body))->chair, 3);
}

TEST(SichuanGameRequests, DropWhatIsOutOfRange) {
    // Kept in a variable so that the span cut from it below has bytes to refer to.
    const net::Bytes discard = R::outCard(s, 0x29).body;
    EXPECT_FALSE(OutCardRequest::read(net::ByteReader(R::outCard(s, 0x31).body))) << "a fourth suit";
    EXPECT_FALSE(OutCardRequest::read(net::ByteReader(R::outCard(s, 0x0A).body))) << "rank 10";
    // A discard is 54 bytes, so the first 53 hold the head and the kind but lack the tile.
    EXPECT_FALSE(OutCardRequest::read(net::ByteReader(net::ByteSpan(discard).first(53)))) << "short";
    // A give-up body is 57 bytes with kind 1604, so it differs from a discard in length as well as
    // in kind.
    EXPECT_FALSE(OutCardRequest::read(net::ByteReader(R::giveUp(s, 0).body))) << "another kind";
    // The codes are single bits, and 2 | 8 = 10 names two of them. A claim must carry exactly one.
    EXPECT_FALSE(OperateRequest::read(net::ByteReader(R::operate(s, 2 | 8, 0x11).body))) << "two claims";
    EXPECT_FALSE(OperateRequest::read(net::ByteReader(R::operate(s, 32, 0x11).body))) << "ting is no claim";
    EXPECT_FALSE(OperateRequest::read(net::ByteReader(R::operate(s, 0, 0x11).body))) << "a pass with a tile";
    EXPECT_FALSE(OperateRequest::read(net::ByteReader(R::operate(s, 256, 0x11).body))) << "rob-kong has its own";
    // With the 0 below, this marks both ends of the range: suits 1 to 3 are valid, and 0 does not
    // pass as a suit not yet chosen.
    EXPECT_FALSE(MissingSuitRequest::read(net::ByteReader(R::missingSuit(s, 4).body)));
    EXPECT_FALSE(MissingSuitRequest::read(net::ByteReader(R::missingSuit(s, 0).body)));
    EXPECT_FALSE(GiveUpRequest::read(net::ByteReader(R::giveUp(s, 4).body)));
    // The chair is signed, so the lower end needs its own check.
    EXPECT_FALSE(RobKongRequest::read(net::ByteReader(R::robKong(s, 0x05, -1, 0).body)));
    // One empty slot among the three is enough to drop the swap.
    EXPECT_FALSE(SwapCardsRequest::read(net::ByteReader(R::swapCards(s, {0x11, 0, 0x13}).body)));
}

} // namespace
} // namespace hall::sichuan
