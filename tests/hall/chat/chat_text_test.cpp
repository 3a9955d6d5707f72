// The emoji a text names, the full-width commas it holds, and a peer's text and name kept to whole characters.
#include <gtest/gtest.h>

#include "chat/ChatText.h"

namespace hall::chat {
namespace {

TEST(ChatText, OnlyAFaceThatExistsIsNamed) {
    struct Case {
        const char* text;
        int emoji; // -1: none
    };
    const Case cases[] = {
        {"/korsa_emoji:00", 0},  {"/korsa_emoji:23", 23}, {"看/korsa_emoji:07/", 7},
        {"/korsa_emoji:24", -1}, {"/korsa_emoji:7", -1},  {"/korsa_emoji:..", -1},
        {"/korsa_emoji:", -1},   {"korsa_emoji:05", -1},  {"/korsa_emoji:-1", -1},
    };
    for (const Case& c : cases) {
        const std::optional<int> emoji = knownEmoji(c.text);
        EXPECT_EQ(emoji.value_or(-1), c.emoji) << c.text;
    }
    EXPECT_EQ(emojiPicture(7), "chat_emoji_07.png");
}

TEST(ChatText, FullWidthCommasAreCountedByCharacter) {
    struct Case {
        const char* text;
        int commas;
    };
    const Case cases[] = {
        {"", 0},
        {"一，二，三", 2},
        {"，，，", 3},
        {"a,b,c", 0},            // plain commas do not count
        {"\xEF\xBC", 0},         // a comma cut short at the end
        {"\xE4\xBD\xA0，好", 1}, // after a three-byte character
        {"\xC3\xEF\xBC\x8C", 0}, // a two-byte lead swallows the comma's first byte
    };
    for (const Case& c : cases) EXPECT_EQ(fullWidthCommas(c.text), c.commas) << c.text;
}

TEST(ChatText, APeersTextKeepsOnlyWholeCharacters) {
    struct Case {
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"你好", "你好"},
        {"你\xE5\xA5", "你"},     // the field ended inside 好
        {"你\xE5", "你"},         // after its lead byte only
        {"ab\x80\x80", "ab"},     // stray continuation bytes
        {"\x80\xBF", ""},         // nothing else
        {"好\xF0\x9F\x98", "好"}, // a four-byte character cut short
    };
    for (const Case& c : cases) EXPECT_EQ(wholeCharacters(c.text), c.kept) << c.text;
    EXPECT_EQ(shortName("一二三四五六七八"), "一二三四五六");
    EXPECT_EQ(shortName("一二\xE4\xB8"), "一二");
}

} // namespace
} // namespace hall::chat
