// The voice text both ways: what a receiver cuts into three parts, and what a sender builds so that it always does.
#include <gtest/gtest.h>

#include <string>

#include "chat/VoiceText.h"

namespace hall::chat {
namespace {

TEST(VoiceText, AReceiverFindsExactlyThreeTrimmedParts) {
    struct Case {
        const char* text;
        const char* parts; // "url|words|id", nullptr: not a voice text
    };
    const Case cases[] = {
        {"http://c/1.amr&你好&42", "http://c/1.amr|你好|42"},
        {"  http://c/1.amr & 你好 &42 ", "http://c/1.amr|你好|42"},
        {"http://c/1.amr&&42", nullptr},    // empty words
        {"http://c/1.amr& &42", nullptr},   // words of white space only
        {"http://c/1.amr&a&b&42", nullptr}, // an "&" in the words
        {"http://c/1.amr&你好", nullptr},   // two parts
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<VoiceText> voice = splitVoiceText(c.text);
        if (!c.parts) {
            EXPECT_FALSE(voice) << c.text;
            continue;
        }
        ASSERT_TRUE(voice) << c.text;
        EXPECT_EQ(voice->url + "|" + voice->words + "|" + voice->pathId, c.parts) << c.text;
    }
}

TEST(VoiceText, TheSichuanCutCountsAnEmptyPart) {
    const std::optional<VoiceText> voice = splitVoiceText("u&&7", VoiceSplit::KeepEmptyParts);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->words, "");
    EXPECT_FALSE(splitVoiceText("u&a&b&7", VoiceSplit::KeepEmptyParts));
}

TEST(VoiceText, ASenderBuildsTextThatCutsBackIntoItsParts) {
    struct Case {
        const char* words;
        const char* shown;
    };
    const Case cases[] = {
        {"下一局", "下一局"},
        {"", "语音信息"},    // recognition gave nothing
        {"   ", "语音信息"}, // nothing but white space
        {"你&我", "你＆我"}, // an "&" would make four parts
    };
    for (const Case& c : cases) {
        const std::optional<std::string> text = joinVoiceText("http://c/9.amr", c.words, "123456789012345");
        ASSERT_TRUE(text) << c.words;
        const std::optional<VoiceText> back = splitVoiceText(*text);
        ASSERT_TRUE(back) << *text;
        EXPECT_EQ(back->words, c.shown);
        EXPECT_EQ(back->pathId, "123456789012345");
    }
}

TEST(VoiceText, LongWordsAreCutOnACharacterSoTheIdStillArrives) {
    std::string words;
    for (int i = 0; i < 400; ++i) words += "语"; // 1200 bytes
    const std::optional<std::string> text = joinVoiceText("http://c/9.amr", words, "77");
    ASSERT_TRUE(text);
    EXPECT_LE(text->size(), kVoiceTextBytes);
    const std::optional<VoiceText> back = splitVoiceText(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pathId, "77");
    EXPECT_EQ(back->words.size() % 3, 0u); // whole three-byte characters only
    EXPECT_EQ(back->words.substr(0, 3), "语");
}

TEST(VoiceText, AClipThatCannotBeFoundAgainIsNotSent) {
    EXPECT_FALSE(joinVoiceText("", "话", "1"));
    EXPECT_FALSE(joinVoiceText("http://c/9.amr", "话", ""));
    EXPECT_FALSE(joinVoiceText("http://c/a&b", "话", "1"));
    EXPECT_FALSE(joinVoiceText(std::string(kVoiceTextBytes, 'u'), "话", "1"));
}

} // namespace
} // namespace hall::chat
