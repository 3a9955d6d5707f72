// A request compared byte for byte with its layout.
#pragma once

#include <string_view>

#include "table/bets/protocol/Requests.h"
#include "table_bets_protocol/ByteCases.h"

namespace hall::bets::test {

inline constexpr std::string_view kSession = "0123456789abcdef0123456789ABCDEF";

// A request of `length` bytes that starts with the session head.
inline RecordBytes head(std::size_t length) { return RecordBytes(length).text(0, kSession); }

struct RequestCase {
    const char* name;
    std::function<GameRequest()> make;
    std::uint32_t channel;
    std::uint32_t id;
    RecordBytes expected;
};

class BetRequestBytes : public testing::TestWithParam<RequestCase> {};

TEST_P(BetRequestBytes, MatchTheLayout) {
    const RequestCase& c = GetParam();
    GameRequest request = c.make();
    EXPECT_EQ(request.channel, c.channel);
    EXPECT_EQ(request.id, c.id);
    EXPECT_EQ(request.body, c.expected.bytes());
}

} // namespace hall::bets::test
