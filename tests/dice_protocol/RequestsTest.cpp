// The dice table's requests, compared byte for byte with their layouts.
#include <gtest/gtest.h>

#include <string>

#include "dice/protocol/Requests.h"
#include "table_bets_protocol/RequestCases.h"

namespace hall::dice {
namespace {

using namespace bets::test;

using R = YBaoRequests;
const auto s = kSession;

// Used on both sides of the repeatBets case, for the amounts sent and for the expected bytes. Area
// 3 gives 30; area 16 gives a value above the int32 range, so the amounts have to stay unsigned.
std::uint32_t amountOf(std::size_t area) { return area == 16 ? 4'000'000'000u : static_cast<std::uint32_t>(10 * area); }

// Each request is built inside a lambda, when the test calls it, and set against its id and its
// bytes. Apart from login, the layouts start with head(n), and their own fields begin at byte 45.
// The voiceText case sends 2000 letters and expects 1023 of them, which leaves the last of the
// 1069 bytes free.
INSTANTIATE_TEST_SUITE_P(
    Dice, BetRequestBytes,
    testing::Values(RequestCase{"login", [] { return R::login(s, 12); }, 0, 3001,
                                RecordBytes(65).i32(0, 7).i32(4, 12).text(8, kSession).i32(53, 1)},
                    RequestCase{"heart", [] { return R::heart(s); }, 1, 100, head(45)},
                    RequestCase{"leave", [] { return R::leave(s); }, 1, 3400, head(45)},
                    RequestCase{"bet", [] { return R::bet(s, 2, 16); }, 1, 3120, head(47).u8(45, 2).u8(46, 16)},
                    // Seventeen amounts, and the number is 3125.
                    RequestCase{"repeatBets",
                                [] {
                                    PerArea<std::uint32_t> amounts{};
                                    for (std::size_t a = 0; a < kAreas; ++a) amounts[a] = amountOf(a);
                                    return R::repeatBets(s, amounts);
                                },
                                1, 3125,
                                [] {
                                    // Seventeen u32 amounts after the 45-byte head make 45 + 68 =
                                    // 113. The lambda is called on the spot, since the case takes
                                    // finished bytes and a loop is needed to fill them.
                                    RecordBytes b = head(113);
                                    for (std::size_t a = 0; a < kAreas; ++a) b.u32(45 + 4 * a, amountOf(a));
                                    return b;
                                }()},
                    RequestCase{"apply", [] { return R::applyBanker(s, true); }, 1, 3210, head(46).u8(45, 1)},
                    RequestCase{"queue", [] { return R::bankerQueue(s); }, 1, 3212, head(45)},
                    RequestCase{"history", [] { return R::history(s); }, 1, 3300, head(45)},
                    RequestCase{"roomPlayers", [] { return R::roomPlayers(s); }, 1, 3201, head(45)},
                    RequestCase{"online", [] { return R::roomOnline(s); }, 1, 3705, head(45)},
                    RequestCase{"redPacket", [] { return R::redPacket(s); }, 1, 3900, head(45)},
                    RequestCase{"quickBuy", [] { return R::quickBuy(s, 1); }, 1, 3500, head(46).u8(45, 1)},
                    RequestCase{"voiceText", [] { return R::voiceText(s, std::string(2000, 'y')); }, 1, 3412,
                                head(1069).fill(45, 1023, 'y')}),
    caseName<RequestCase>);

} // namespace
} // namespace hall::dice
