// The wheel table's requests, compared byte for byte with their layouts.
#include <gtest/gtest.h>

#include <string>

#include "table_bets_protocol/RequestCases.h"
#include "wheel/protocol/Requests.h"

namespace hall::wheel {
namespace {

using namespace bets::test;

using R = BenzRequests;
const auto s = kSession;
const std::string kLongText(1100, 'x');

RecordBytes repeatBets() {
    RecordBytes b = head(89);
    for (std::uint32_t a = 0; a < kAreas; ++a) b.u32(45 + 4 * a, a == 10 ? 3'000'000'000u : 100 * (a + 1));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, BetRequestBytes,
    testing::Values(
        // The login: no head, game kind 5, the room id, the session text at 8, int32 1 at 53, zeros to 65.
        RequestCase{"login", [] { return R::login(s, 7); }, 0, 2001,
                    RecordBytes(65).i32(0, 5).i32(4, 7).text(8, kSession).i32(53, 1)},
        RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
        RequestCase{"leave", [] { return R::leave(s); }, 1, 2400, head(45)},
        RequestCase{"bet", [] { return R::bet(s, 6, 10); }, 1, 2120, head(47).u8(45, 6).u8(46, 10)},
        RequestCase{"repeatBets",
                    [] {
                        PerArea<std::uint32_t> amounts{};
                        for (std::uint32_t a = 0; a < kAreas; ++a)
                            amounts[a] = a == 10 ? 3'000'000'000u : 100 * (a + 1);
                        return R::repeatBets(s, amounts);
                    },
                    1, 1125, repeatBets()},
        RequestCase{"apply", [] { return R::applyBanker(s, true); }, 1, 2210, head(46).u8(45, 1)},
        RequestCase{"stepDown", [] { return R::applyBanker(s, false); }, 1, 2210, head(46)},
        RequestCase{"queue", [] { return R::bankerQueue(s); }, 1, 2212, head(45)},
        RequestCase{"history", [] { return R::history(s); }, 1, 2300, head(45)},
        RequestCase{"roomPlayers", [] { return R::roomPlayers(s); }, 1, 2201, head(45)},
        RequestCase{"online", [] { return R::roomOnline(s); }, 1, 2705, head(45)},
        RequestCase{"redPacket", [] { return R::redPacket(s); }, 1, 2900, head(45)},
        RequestCase{"quickBuy", [] { return R::quickBuy(s, 3); }, 1, 2500, head(46).u8(45, 3)},
        // The voice text at 45: ten bytes followed by zeros to the 1024-byte field's end; a longer one keeps 1023.
        RequestCase{"voiceText", [] { return R::voiceText(s, "0123456789"); }, 1, 2412,
                    head(1069).text(45, "0123456789")},
        RequestCase{"voiceTextLong", [] { return R::voiceText(s, kLongText); }, 1, 2412,
                    head(1069).fill(45, 1023, 'x')}),
    caseName<RequestCase>);

} // namespace
} // namespace hall::wheel
