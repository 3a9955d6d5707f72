// The fixed-record reader: a record is read only from a payload at least its size, at its offsets, its texts to
// their NUL and within their fields, and written back to the same bytes.
#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "table/bets/protocol/FixedRecord.h"

namespace hall::bets {
namespace {

using mahjong::test::RecordBytes;

// A record with one field of every kind, a gap, a nested record and a JSON tail.
struct Inner {
    std::int32_t a = 0;
    std::uint8_t b = 0;
};
template <class Io>
void describe(Io& io, Inner& r) {
    io(0, r.a);
    io(4, r.b);
}

struct Sample {
    static constexpr std::size_t kSize = 40;
    std::uint8_t flag = 0;
    std::int32_t word = 0;
    std::uint32_t amount = 0;
    std::int64_t gold = 0;
    std::string name;
    std::array<std::int32_t, 2> pair{};
    Inner inner;
    std::string json;
    bool valid() const { return flag != 0xFF; }
};
template <class Io>
void describe(Io& io, Sample& r) {
    io(0, r.flag);
    io(1, r.word);
    io(5, r.amount);
    io(9, r.gold);
    io(17, text<6>(r.name));
    // 23 is a gap nobody reads
    io(24, r.pair);
    io(32, r.inner);
    io(37, tail(r.json));
}

RecordBytes sampleBytes() {
    return RecordBytes(Sample::kSize)
        .u8(0, 7)
        .i32(1, -5)
        .u32(5, 3'000'000'000u)
        .i64(9, 5'000'000'000LL)
        .text(17, "abc")
        .i32(24, 11)
        .i32(28, -12)
        .i32(32, 99)
        .u8(36, 4)
        .text(37, "[1]");
}

TEST(FixedRecord, ReadsEveryFieldAtItsOffset) {
    auto r = readFixed<Sample>(sampleBytes().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->flag, 7);
    EXPECT_EQ(r->word, -5);
    EXPECT_EQ(r->amount, 3'000'000'000u);
    EXPECT_EQ(r->gold, 5'000'000'000LL);
    EXPECT_EQ(r->name, "abc");
    EXPECT_EQ(r->pair, (std::array<std::int32_t, 2>{11, -12}));
    EXPECT_EQ(r->inner.a, 99);
    EXPECT_EQ(r->inner.b, 4);
    EXPECT_EQ(r->json, "[1]");
}

TEST(FixedRecord, AShortPayloadGivesNoneALongerOneReads) {
    RecordBytes bytes = sampleBytes();
    EXPECT_FALSE(readFixed<Sample>(bytes.cut(Sample::kSize - 1).span()));
    EXPECT_FALSE(readFixed<Sample>(net::ByteSpan{}));
    auto longer = readFixed<Sample>(bytes.grown(10).span());
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->gold, 5'000'000'000LL);
}

TEST(FixedRecord, TextsStopAtTheirFieldAndTheRecordsEnd) {
    // A name that fills its field without a NUL is cut at the field; a JSON tail without a NUL stops at the record's
    // end even when the payload goes on.
    RecordBytes bytes = sampleBytes().text(17, "abcdefgh").text(37, "[12");
    auto r = readFixed<Sample>(bytes.grown(5).span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "abcdef");
    EXPECT_EQ(r->json, "[12");
}

TEST(FixedRecord, ACheckedRecordThatFailsItsCheckGivesNone) {
    EXPECT_FALSE(readFixed<Sample>(sampleBytes().u8(0, 0xFF).span()));
}

TEST(FixedRecord, WritesTheSameBytesItReads) {
    RecordBytes bytes = sampleBytes();
    auto r = readFixed<Sample>(bytes.span());
    ASSERT_TRUE(r);
    EXPECT_EQ(writeFixed(*r), bytes.bytes());
}

TEST(FixedRecord, WritingCutsATextSoThatItsNulStays) {
    Sample r;
    r.name = "名字很长"; // 12 bytes of UTF-8 in a 6-byte field: one character and its NUL fit
    r.json = "[1,2,3,4]";
    net::Bytes out = writeFixed(r);
    ASSERT_EQ(out.size(), Sample::kSize);
    auto back = readFixed<Sample>(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "名");
    EXPECT_EQ(back->json, "[1,");
}

TEST(FixedEntries, OnlyWholeEntriesAreRead) {
    using Word = WordAt<0>;
    RecordBytes bytes = RecordBytes(10).i32(0, 1).i32(4, 2).u8(8, 3);
    auto entries = readEntries<Word>(bytes.span(), Word::kSize, [](net::ByteSpan e) { return Word::read(e); });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].value, 2);
    EXPECT_EQ(writeEntries(entries), bytes.cut(8).bytes());
}

TEST(FixedWords, AWordOrByteAtItsOffset) {
    EXPECT_EQ(WordAt<4>::read(RecordBytes(8).i32(4, -3).span())->value, -3);
    EXPECT_FALSE(WordAt<4>::read(RecordBytes(7).span()));
    EXPECT_EQ(ByteAt<4>::read(RecordBytes(5).u8(4, 9).span())->value, 9);
    EXPECT_EQ(WordAt<8>{.value = 5}.write(), RecordBytes(12).i32(8, 5).bytes());
}

} // namespace
} // namespace hall::bets
