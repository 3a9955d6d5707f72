// UTF-8 decoding, encoding and character-wise cutting, with the malformed inputs that typed and received texts bring.
#include <eng/text/Utf8.h>

#include <gtest/gtest.h>

namespace eng {
namespace {

// The cases pin one rule from several sides: a byte that belongs to no well-formed sequence is a
// character of its own. Decoding shows it as R, and length, prefix and popBack must count it the
// same way, so that a text is cut where its decoded form says the characters end. The decode cases
// come from a table, while encoding and cutting have tests of their own.
constexpr char32_t R = utf8::kReplacement;

// The name becomes the suffix of the generated test's name, so it must be unique and made of
// letters and digits.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesCodePointsAndOneReplacementPerBrokenByte) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(utf8::decode(c.bytes), c.expected);
    // The count has to agree with decode for broken input too: "\xE9\xBA" has length 2, not 1 and
    // not 0.
    EXPECT_EQ(utf8::length(c.bytes), c.expected.size());
}

// The broken literals are split before "A" and "a" because a hex escape takes every hex digit that
// follows: "\xBAA" would be one escape, not a byte and a letter.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
                         ::testing::Values(DecodeCase{"empty", "", U""}, DecodeCase{"ascii", "ab1", U"ab1"},
                                           DecodeCase{"twoBytes", "\xC3\xA9", U"\u00E9"},
                                           DecodeCase{"cjk", "\xE9\xBA\xBB\xE5\xB0\x86", U"麻将"},
                                           DecodeCase{"fourBytes", "\xF0\x9F\x80\x84", U"\U0001F004"},
                                           DecodeCase{"strayContinuation", "a\x80z", {U'a', R, U'z'}},
                                           DecodeCase{"overlongSlash", "\xC0\xAF", {R, R}},
                                           DecodeCase{"surrogate", "\xED\xA0\x80", {R, R, R}},
                                           DecodeCase{"pastMaximum", "\xF4\x90\x80\x80", {R, R, R, R}},
                                           DecodeCase{"cutAtEnd", "\xE9\xBA", {R, R}},
                                           DecodeCase{"cutBeforeAscii",
                                                      "\xE9\xBA"
                                                      "A",
                                                      {R, R, U'A'}},
                                           DecodeCase{"invalidLead",
                                                      "\xFF"
                                                      "a",
                                                      {R, U'a'}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, EncodeRoundTripsAndReplacesImpossibleCodePoints) {
    const std::u32string text = U"a\u00E9麻\U0001F004";
    // The four characters take 1, 2, 3 and 4 bytes, so each sequence length is encoded and read
    // back.
    EXPECT_EQ(utf8::decode(utf8::encode(text)), text);
    EXPECT_EQ(utf8::encode(U"麻"), "\xE9\xBA\xBB");
    std::string out;
    utf8::append(out, 0xD800);
    utf8::append(out, 0x110000);
    // Writing the raw bits of 0xD800 and 0x110000 would give 3 and 4 broken bytes, hence seven
    // replacements; exactly two show that append itself put one in for each.
    EXPECT_EQ(utf8::decode(out), (std::u32string{R, R}));
}

TEST(Utf8, PrefixCountsCharactersAndNeverCutsASequence) {
    EXPECT_EQ(utf8::prefix("麻将ab", 1), "麻");
    // Three characters are 3 + 3 + 1 = 7 bytes here.
    EXPECT_EQ(utf8::prefix("麻将ab", 3), "麻将a");
    EXPECT_EQ(utf8::prefix("麻将", 9), "麻将");
    EXPECT_EQ(utf8::prefix("麻将", 0), "");
    // A malformed byte is one character, as decode shows it.
    EXPECT_EQ(utf8::prefix("\x80"
                           "a",
                           1),
              "\x80");
}

TEST(Utf8, PopBackDropsOneWholeCharacter) {
    std::string text = "a麻\U0001F004";
    utf8::popBack(text);
    EXPECT_EQ(text, "a麻");
    utf8::popBack(text);
    EXPECT_EQ(text, "a");
    utf8::popBack(text);
    // The third call has already emptied the text, so this one checks that an empty string is left
    // alone.
    utf8::popBack(text);
    EXPECT_EQ(text, "");
    // A cut sequence at the end counts one character per byte, so backspace removes one byte of it.
    std::string broken = "a\xE9\xBA";
    utf8::popBack(broken);
    EXPECT_EQ(broken, "a\xE9");
}

} // namespace
} // namespace eng
