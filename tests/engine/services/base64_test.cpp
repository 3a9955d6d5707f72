// Base64: the RFC 4648 vectors both ways, binary bytes, tolerated whitespace and each kind of bad input.
#include <eng/data/Base64.h>

#include <gtest/gtest.h>

namespace eng::testing {
namespace {

TEST(Base64, KnownVectorsRoundTrip) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64Encode(plain), encoded);
        EXPECT_EQ(base64Decode(encoded), plain) << encoded;
    }
    std::string all;
    for (int c = 0; c < 256; ++c) all += char(c);
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
}

TEST(Base64, WhitespaceAnywhereIsSkipped) {
    EXPECT_EQ(base64Decode(" Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(base64Decode("Zm8\t="), "fo");
    EXPECT_EQ(base64Decode(" \n"), "");
}

TEST(Base64, BadInputGivesNothing) {
    const char* cases[] = {
        "Zm9",      // not a multiple of four
        "Zm9v!A==", // outside the alphabet
        "Zm9vYg-_", // the URL-safe alphabet is not this one
        "Zg==Zm9v", // padding before the end
        "Z===",     // three padding signs
        "====",     //
        "Zh==",     // stray bits after the last byte
        "Zm9=",     //
        "Zm=v",     // padding in the middle of a group
    };
    for (const char* text : cases) EXPECT_FALSE(base64Decode(text).has_value()) << text;
}

} // namespace
} // namespace eng::testing
