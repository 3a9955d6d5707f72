// A fixed record that reads its whole bytes (checking its fields), reads a longer payload, refuses one a byte short
// and writes itself back to the same bytes.
#pragma once

#include "net/wire/ByteIo.h"
#include "table_bets_protocol/ByteCases.h"

namespace hall::bets::test {

struct RecordCase {
    const char* name;
    RecordBytes bytes;
    std::function<bool(net::ByteSpan)> reads; // reads a record, checking its fields
    std::function<net::Bytes(net::ByteSpan)> rewrite;
};

template <class R>
RecordCase fixed(const char* name, RecordBytes bytes, std::function<void(const R&)> check) {
    return {name, std::move(bytes),
            [check](net::ByteSpan span) {
                auto r = R::read(span);
                if (r) check(*r);
                return r.has_value();
            },
            [](net::ByteSpan span) { return R::read(span)->write(); }};
}

class BetFixedRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(BetFixedRecords, ReadWholeWriteBackAndRefuseShort) {
    const RecordCase& c = GetParam();
    EXPECT_TRUE(c.reads(c.bytes.span()));
    EXPECT_TRUE(c.reads(c.bytes.grown(5).span()));
    EXPECT_FALSE(c.reads(c.bytes.cut(c.bytes.size() - 1).span()));
    EXPECT_EQ(c.rewrite(c.bytes.span()), c.bytes.bytes());
}

} // namespace hall::bets::test
