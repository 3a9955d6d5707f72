// The two-player table's requests, compared byte for byte with their layouts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong {
namespace {

using test::RecordBytes;

constexpr std::string_view kSession = "0123456789abcdef0123456789ABCDEF"; // 32 characters, the longest that fits

// The session takes bytes 0 to 32: up to 32 characters and the zero behind them. Bytes 33 to 44
// stay zero, so a request's own arguments start at 45, or at 53 in the requests sent as message
// 4003, which have a second id at 49.
RecordBytes head(std::size_t length) { return RecordBytes(length).text(0, kSession); }
// Logins put the session at 8, behind two 32-bit fields at 0 and 4, so its closing zero falls at
// 40.
RecordBytes loginHead(std::size_t length) { return RecordBytes(length).text(8, kSession); }

// One row of the table. The request is built inside the test, when make() runs, while expected is
// spelled out with literal offsets, so a change to the request's layout cannot move both sides at
// once.
struct RequestCase {
    const char* name;
    std::function<GameRequest()> make;
    std::uint32_t channel;
    std::uint32_t id;
    RecordBytes expected;
    // A row that leaves this out demands a request whose offline id is 0. Ready repeats its
    // message id here (4004), while operate, outCard, ting and doubleUp give the id from offset
    // 49, such as 3001. The rows addCSNum and selectCard have an id at 49 too, yet expect 0.
    std::uint32_t offlineId = 0;
};

class RequestBytes : public testing::TestWithParam<RequestCase> {};

TEST_P(RequestBytes, MatchTheLayout) {
    const RequestCase& c = GetParam();
    GameRequest request = c.make();
    EXPECT_EQ(request.channel, c.channel);
    EXPECT_EQ(request.id, c.id);
    // Compares the length and every byte, so a stray value in an unused gap fails as well. The row
    // trustOff depends on this: it writes nothing at 45, which means that byte must be present and
    // 0.
    EXPECT_EQ(request.body, c.expected.bytes());
    EXPECT_EQ(request.offlineId, c.offlineId);
}

using R = MJRequests;
// This constant has static storage, so the lambdas in the rows can use it with an empty capture
// list.
const auto s = kSession;

// The login kinds place the same game id differently: Normal has 301 at 4, QuickStart at 45, and
// PrivateRoom at 53, after 8 at 0 and 9001 at 4. Invitation is message 3020 with 2 at 4 and 77 at
// 45, and its 301 appears nowhere in the bytes. The row names become parts of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RequestBytes,
    testing::Values(
        RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
        RequestCase{"ready", [] { return R::ready(s); }, 1, 4004, head(45), 4004},
        RequestCase{"leave", [] { return R::leave(s); }, 1, 4007, head(45)},
        RequestCase{"trustOn", [] { return R::trust(s, true); }, 1, 4008, head(46).u8(45, 1)},
        RequestCase{"trustOff", [] { return R::trust(s, false); }, 1, 4008, head(46)},
        RequestCase{"quickChat", [] { return R::quickChat(s, 7); }, 1, 4009, head(49).i32(45, 7)},
        RequestCase{"useProp", [] { return R::useProp(s, 4); }, 1, 4012, head(51).i32(45, 4)},
        RequestCase{"buyGold", [] { return R::buyGold(s, 11); }, 1, 4040, head(49).i32(45, 11)},
        RequestCase{"buyPropPack", [] { return R::buyPropPack(s, 12); }, 1, 4045, head(49).i32(45, 12)},
        RequestCase{"buySingleProp", [] { return R::buySingleProp(s, 13); }, 1, 4048, head(49).i32(45, 13)},
        RequestCase{"changeDesk", [] { return R::changeDesk(s, 1); }, 1, 4060, head(49).i32(45, 1)},
        RequestCase{"wealthDraw", [] { return R::wealthDraw(s, -3); }, 1, 4091, head(49).i32(45, -3)},
        RequestCase{"takeRelief", [] { return R::takeRelief(s); }, 1, 5301, head(46).u8(45, 1)},
        RequestCase{"askPartners", [] { return R::askPartners(s); }, 1, 5410, head(45)},
        RequestCase{"dissolveRoom", [] { return R::dissolveRoom(s); }, 1, 5420, head(45)},
        RequestCase{"typedChat", [] { return R::typedChat(s, "你好"); }, 1, 4020, head(109).text(45, "你好")},
        RequestCase{"voice", [] { return R::voice(s, "u&t&9"); }, 1, 4023,
                    head(1197).text(45, "u&t&9").text(173, "u&t&9")},
        RequestCase{"operate", [] { return R::operate(s, 8, 0x05); }, 1, 4003,
                    head(58).i32(49, 3001).i32(53, 8).u8(57, 0x05), 3001},
        RequestCase{"outCard", [] { return R::outCard(s, 0x11); }, 1, 4003, head(54).i32(49, 3002).u8(53, 0x11), 3002},
        RequestCase{"ting", [] { return R::ting(s, 0x03); }, 1, 4003, head(54).i32(49, 3003).u8(53, 0x03), 3003},
        RequestCase{"doubleUp", [] { return R::doubleUp(s); }, 1, 4003, head(53).i32(49, 3004), 3004},
        RequestCase{"addCSNum", [] { return R::addCSNum(s); }, 1, 4003, head(53).i32(49, 3005)},
        RequestCase{"selectCard", [] { return R::selectCard(s, 6); }, 1, 4003, head(54).i32(49, 3007).u8(53, 6)},
        RequestCase{"loginNormal", [] { return R::login(s, {LoginTarget::Normal, 301}); }, 0, 3001,
                    loginHead(61).i32(4, 301)},
        RequestCase{"loginQuickStart", [] { return R::login(s, {LoginTarget::QuickStart, 301}); }, 0, 3001,
                    loginHead(61).i32(45, 301)},
        RequestCase{"loginPrivateRoom", [] { return R::login(s, {LoginTarget::PrivateRoom, 301, 9001}); }, 0, 3001,
                    loginHead(73).i32(0, 8).i32(4, 9001).i32(53, 301)},
        RequestCase{"loginInvitation", [] { return R::login(s, {LoginTarget::Invitation, 301, 0, 77}); }, 0, 3020,
                    loginHead(61).i32(4, 2).i32(45, 77)},
        RequestCase{"grabRedPacket", [] { return R::grabRedPacket(s, 301, "nick", 5); }, 2, 301,
                    head(108).i32(45, 100).i32(49, 1).i32(53, 46).i32(57, 301).text(69, "nick").i32(104, 5)}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// A session of 35 characters is cut to 32, so both bodies equal the ones made from kSession itself
// and the byte behind the text stays zero: byte 32 in heart, byte 40 in the login.
TEST(RequestText, SessionIsCutToKeepItsZero) {
    const std::string longSession = std::string(kSession) + "XYZ";
    EXPECT_EQ(R::heart(longSession).body, head(45).bytes());
    GameRequest login = R::login(longSession, {LoginTarget::QuickStart, 301});
    EXPECT_EQ(login.body, loginHead(61).i32(45, 301).bytes());
}

TEST(RequestText, ChatFillsItsFieldWithoutCuttingACharacter) {
    const std::string ascii(70, 'a');
    // The text takes all of bytes 45 to 108 and no zero ends it, unlike the session, so whoever
    // reads the field must stop at its length.
    EXPECT_EQ(R::typedChat(s, ascii).body, head(109).fill(45, 64, 'a').bytes());

    // 22 three-byte characters are 66 bytes: 21 of them fit, and the field's last byte stays zero.
    std::string wide;
    for (int i = 0; i < 22; ++i) wide += "中";
    GameRequest chat = R::typedChat(s, wide);
    // A wrong length ends the test here, because the lines below index the body up to byte 108.
    ASSERT_EQ(chat.body.size(), 109u);
    EXPECT_EQ(std::string(chat.body.begin() + 45, chat.body.begin() + 108), wide.substr(0, 63));
    EXPECT_EQ(chat.body[108], 0);
}

TEST(RequestText, VoiceCarriesTheTextTwiceEachCutToItsField) {
    std::string text(1100, 'v');
    // The different first letter shows that both copies begin at the start of the text and that
    // the second does not continue the first. The 1100 characters overfill both fields, 64 bytes
    // at 45 and 1024 at 173, and bytes 109 to 172 stay zero.
    text[0] = 'u';
    GameRequest voice = R::voice(s, text);
    EXPECT_EQ(voice.body, head(1197).fill(45, 64, 'v').u8(45, 'u').fill(173, 1024, 'v').u8(173, 'u').bytes());
}

TEST(RequestText, GrabCopiesAWholeNicknameField) {
    const std::string nickname(32, 'n');
    // Forty characters are cut to the 32 bytes from 69 to 100, with no zero inside the field.
    // Bytes 101 to 103 stay zero, and so does the number at 104, which is 0 here.
    GameRequest grab = R::grabRedPacket(s, 301, nickname + "overflow", 0);
    EXPECT_EQ(grab.body, head(108).i32(45, 100).i32(49, 1).i32(53, 46).i32(57, 301).fill(69, 32, 'n').bytes());
}

TEST(RequestText, FitTextBacksUpToTheLeadByte) {
    // The wide character takes three bytes after two letters. A limit of 4 would split it after
    // its second byte, so the result backs up to 2 bytes, while a limit of 5 takes it whole.
    EXPECT_EQ(fitText("ab中", 4), "ab");
    EXPECT_EQ(fitText("ab中", 5), "ab中");
    EXPECT_EQ(fitText("abc", 0), "");
    EXPECT_EQ(fitText("abc", 8), "abc");
}

TEST(MessageTables, HoldEachIdOnce) {
    // A set drops duplicates, so it comes out smaller than the table if an id is listed twice.
    std::set<std::uint32_t> ids(kCommonGameMsg.begin(), kCommonGameMsg.end());
    EXPECT_EQ(ids.size(), kCommonGameMsg.size());
    EXPECT_TRUE(ids.count(Msg::kGame));
    EXPECT_TRUE(ids.count(Msg::kPartners));
    EXPECT_EQ(kCommonGameMsg.front(), 100u);
    EXPECT_EQ(kCommonGameMsg.back(), 5430u);
}

} // namespace
} // namespace hall::mahjong

namespace hall::mahjong {
namespace {

TEST(GameRequestsReadBack, AsTheOfflineServiceTakesThem) {
    GameRequest claim = R::operate(kSession, 8, 0x05);
    EXPECT_EQ(gameRequestId(claim.body), 3001u);
    auto operate = OperateRequest::read(net::ByteReader(claim.body));
    ASSERT_TRUE(operate);
    EXPECT_EQ(operate->operation, 8);
    EXPECT_EQ(operate->tile, 0x05);
    EXPECT_TRUE(OperateRequest::read(net::ByteReader(R::operate(kSession, 0, 0).body))); // pass
    EXPECT_TRUE(OperateRequest::read(net::ByteReader(R::operate(kSession, 128, 0x17).body)));

    // A ting request has its tile at 53, and DiscardRequest reads it although its id is 3003.
    GameRequest ting = R::ting(kSession, 0x28);
    EXPECT_EQ(gameRequestId(ting.body), 3003u);
    auto discard = DiscardRequest::read(net::ByteReader(ting.body));
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->tile, 0x28);
    // This body has 45 bytes and ends before the id at 49 to 52, so there is no id to return.
    EXPECT_EQ(gameRequestId(R::heart(kSession).body), std::nullopt);
}

TEST(GameRequestsReadBack, DropAnotherLengthTwoClaimsOrAForeignTile) {
    auto readsOperate = [](const net::Bytes& body) { return OperateRequest::read(net::ByteReader(body)).has_value(); };
    auto readsDiscard = [](const net::Bytes& body) { return DiscardRequest::read(net::ByteReader(body)).has_value(); };
    net::Bytes longer = R::operate(kSession, 8, 0x05).body;
    // With 59 bytes instead of 58 the body is refused as a whole, not read up to its known part.
    longer.push_back(0);
    EXPECT_FALSE(readsOperate(longer));
    EXPECT_FALSE(readsOperate(R::outCard(kSession, 0x05).body));
    // 8 | 16 is 24, two claims in one number, and a request may name only one. The -1 below has
    // every bit set and is refused too.
    EXPECT_FALSE(readsOperate(R::operate(kSession, 8 | 16, 0x05).body));
    EXPECT_FALSE(readsOperate(R::operate(kSession, 32, 0x05).body)); // ting is a request of its own
    EXPECT_FALSE(readsOperate(R::operate(kSession, 256, 0x05).body));
    EXPECT_FALSE(readsOperate(R::operate(kSession, -1, 0x05).body));
    // The tile check is more than an upper limit: 0x18 is refused below although it lies between
    // 0x17 and 0x28, which are both read in the test above.
    EXPECT_FALSE(readsOperate(R::operate(kSession, 8, 0x0A).body));
    EXPECT_FALSE(readsDiscard(R::outCard(kSession, 0).body));
    EXPECT_FALSE(readsDiscard(R::outCard(kSession, 0x18).body));
    // This body ends at 53, just where the tile would be.
    EXPECT_FALSE(readsDiscard(R::doubleUp(kSession).body));
}

} // namespace
} // namespace hall::mahjong
