// The banker table's requests, compared byte for byte with their layouts.
#include <gtest/gtest.h>

#include <string>

#include "banker/protocol/Requests.h"
#include "table_bets_protocol/RequestCases.h"

namespace hall::banker {
namespace {

using namespace bets::test;

using R = TTZRequests;
const auto s = kSession;
const std::string kLongText(1100, 'x');

INSTANTIATE_TEST_SUITE_P(
    Banker, BetRequestBytes,
    testing::Values(
        // The login: no head first, game kind 3, the room id, the session text at 8, zeros from 53.
        RequestCase{"login", [] { return R::login(s, 7); }, 0, 1001,
                    RecordBytes(61).i32(0, 3).i32(4, 7).text(8, kSession)},
        RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
        RequestCase{"leave", [] { return R::leave(s); }, 1, 1400, head(45)},
        RequestCase{"bet", [] { return R::bet(s, 4, 2); }, 1, 1120, head(47).u8(45, 4).u8(46, 2)},
        RequestCase{"repeatBets",
                    [] {
                        return R::repeatBets(s, {100, 3'000'000'000u, 0});
                    },
                    1, 1125, head(57).u32(45, 100).u32(49, 3'000'000'000u)},
        RequestCase{"apply", [] { return R::applyBanker(s, true); }, 1, 1210, head(46).u8(45, 1)},
        RequestCase{"stepDown", [] { return R::applyBanker(s, false); }, 1, 1210, head(46)},
        RequestCase{"queue", [] { return R::bankerQueue(s); }, 1, 1212, head(45)},
        RequestCase{"roomPlayers", [] { return R::roomPlayers(s); }, 1, 1250, head(45)},
        RequestCase{"history", [] { return R::history(s); }, 1, 1300, head(45)},
        RequestCase{"online", [] { return R::roomOnline(s); }, 1, 1921, head(45)},
        RequestCase{"redPacket", [] { return R::redPacket(s); }, 1, 1900, head(45)},
        RequestCase{"quickBuy", [] { return R::quickBuy(s, 3); }, 1, 1500, head(46).u8(45, 3)},
        RequestCase{"relief", [] { return R::takeRelief(s); }, 1, 2001, head(46).u8(45, 1)},
        // The voice text: 128 zero bytes, then at most 1024 bytes of text at 173.
        RequestCase{"voiceText", [] { return R::voiceText(s, "http://a/b.amr&你好&42"); }, 1, 1413,
                    head(1197).text(173, "http://a/b.amr&你好&42")},
        RequestCase{"voiceTextLong", [] { return R::voiceText(s, kLongText); }, 1, 1413,
                    head(1197).fill(173, 1024, 'x')},
        RequestCase{"quickChat", [] { return R::quickChat(s, 12); }, 1, 1410, head(49).i32(45, 12)},
        RequestCase{"typedChat", [] { return R::typedChat(s, "大家好"); }, 1, 1411, head(109).text(45, "大家好")},
        // A typed text longer than its field keeps its NUL, and is never cut inside a character.
        RequestCase{"typedChatLong", [] { return R::typedChat(s, std::string(31, 'a') + "一二三四五六七八九十壹贰"); },
                    1, 1411, head(109).fill(45, 31, 'a').text(76, "一二三四五六七八九十")},
        RequestCase{"voiceChat", [] { return R::voiceChat(s, 1234, "阿明", std::string("\x01\x00\x02", 3)); }, 1, 1412,
                    head(84).i32(45, 1234).text(49, "阿明").u8(81, 1).u8(83, 2)}),
    caseName<RequestCase>);

} // namespace
} // namespace hall::banker
