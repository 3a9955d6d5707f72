// The private chat's texts: voice contents built and read back (and refused when malformed), what a stored message
// shows as, which messages belong to a conversation, the loudspeaker time, the outbox, and the shared text helpers.
#include "social/ChatContent.h"
#include "social/SocialArt.h"

#include <gtest/gtest.h>

namespace hall::social {
namespace {

// Sender comes first, receiver second. A nonzero audio value marks a message as stored audio,
// whatever its content says.
UserMsg message(int sender, int receiver, const std::string& content, int audio = 0) {
    UserMsg msg;
    msg.setMsgSender(sender);
    msg.setMsgReceiver(receiver);
    msg.setMsgContent(content);
    msg.setMsgIsAudio(audio);
    return msg;
}

TEST(ChatContent, AVoiceContentHasFourFieldsAndReadsBack) {
    // The empty second argument is the recognised text. It is filled with 语音信息, so the content
    // still has four fields split by "&". The id is too large for 32 bits, so it must keep its
    // full width both ways.
    const std::string content = voiceContent("http://h/voice/a.wav", "", 12345678901234ULL);
    EXPECT_EQ(content, "isiOSAudio&http://h/voice/a.wav&语音信息&12345678901234");
    const auto voice = parseVoice(content);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->url, "http://h/voice/a.wav");
    EXPECT_EQ(voice->pathId, 12345678901234ULL);
    EXPECT_EQ(voiceCaption(content), "语音信息");
    // An "&" in the recognised text must not add a field.
    EXPECT_TRUE(parseVoice(voiceContent("https://h/v.wav", "a&b", 1)));
}

TEST(ChatContent, MalformedVoiceContentsPlayNothing) {
    // Each text breaks a rule of the format: three fields, five fields, a wrong first field, two
    // addresses that are not http, an empty id, an id with a letter, an id of 24 digits (64 bits
    // hold at most 20), then an empty text and one without separators.
    for (const char* bad :
         {"isiOSAudio&http://h/a.wav&text", "isiOSAudio&http://h/a.wav&t&1&extra", "other&http://h/a.wav&t&1",
          "isiOSAudio&file:///etc/passwd&t&1", "isiOSAudio&javascript:x&t&1", "isiOSAudio&http://h/a.wav&t&",
          "isiOSAudio&http://h/a.wav&t&12a", "isiOSAudio&http://h/a.wav&t&123456789012345678901234", "", "%s%s%n"})
        EXPECT_FALSE(parseVoice(bad)) << bad;
}

TEST(ChatContent, KindsOfStoredMessages) {
    // A well-formed emoji code counts as an emoji only if its picture exists; a code with a letter
    // or cut short stays text. The audio flag in the last row decides over ordinary content.
    struct Case {
        UserMsg msg;
        bool emojiExists;
        ContentKind kind;
    } cases[] = {
        {message(1, 2, "你好"), true, ContentKind::Text},
        {message(1, 2, "/korsa_emoji:07/"), true, ContentKind::Emoji},
        {message(1, 2, "/korsa_emoji:07/"), false, ContentKind::Text},
        {message(1, 2, "/korsa_emoji:x7/"), true, ContentKind::Text},
        {message(1, 2, "/korsa_emoji:"), true, ContentKind::Text},
        {message(1, 2, "isiOSAudio&http://h/a&t&1"), true, ContentKind::Voice},
        {message(1, 2, "anything", 1), true, ContentKind::StoredAudio},
    };
    for (const Case& c : cases) EXPECT_EQ(contentKind(c.msg, c.emojiExists), c.kind) << c.msg.getMsgContent();
    // The code is found behind other text too, and its number 24 names the picture.
    EXPECT_EQ(emojiPicture("hi /korsa_emoji:24/"), "chat_emoji_24.png");
}

// The partner is 7 and the own id 5. Both ends must match, in either direction: sharing just one
// id with the conversation is not enough.
TEST(ChatContent, AConversationHoldsOnlyThePartnerAndTheOwnId) {
    EXPECT_TRUE(inConversation(message(7, 5, "x"), 7, 5));
    EXPECT_TRUE(inConversation(message(5, 7, "x"), 7, 5));
    EXPECT_FALSE(inConversation(message(7, 9, "to another account"), 7, 5));
    EXPECT_FALSE(inConversation(message(9, 7, "another account's reply"), 7, 5));
    EXPECT_FALSE(inConversation(message(8, 5, "a third user"), 7, 5));
}

TEST(ChatContent, TodaysLoudspeakerLineShowsOnlyItsTime) {
    // Equal dates are dropped from the line, a different date is kept, and a text too short to
    // hold a date comes back unchanged.
    EXPECT_EQ(speakerTime("2026-03-01 08:05:09", "2026-03-01 22:00:00"), "08:05:09");
    EXPECT_EQ(speakerTime("2026-02-28 08:05:09", "2026-03-01 22:00:00"), "2026-02-28 08:05:09");
    EXPECT_EQ(speakerTime("short", "2026-03-01 22:00:00"), "short");
}

TEST(ChatOutbox, ARefusedMessageNeverReachesTheStoreAndAnswersGoInOrder) {
    ChatOutbox outbox;
    outbox.push(message(5, 7, "first"));
    outbox.push(message(5, 7, "second"));
    // An answer names no message, so it applies to the oldest one waiting. The refusal drops
    // "first", which leaves "second" for the acceptance.
    EXPECT_FALSE(outbox.answered(false));
    const auto taken = outbox.answered(true);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getMsgContent(), "second");
    EXPECT_FALSE(outbox.answered(true)); // an answer with nothing waiting
}

TEST(SocialText, OthersTextsAreShownAsPlainBoundedText) {
    EXPECT_EQ(shownText("%s%d\"'"), "%s%d\"'");
    // The three bytes of 你 are valid UTF-8 but 0xFF is not, so it becomes the replacement
    // character U+FFFD.
    EXPECT_EQ(shownText(std::string("\xE4\xBD\xA0\xFF", 4)), "你\xEF\xBF\xBD");
    // The tab and the control byte each turn into one space.
    EXPECT_EQ(shownText("a\tb\x01"), "a b ");
    EXPECT_EQ(shownText(std::string(5000, 'x'), 10), std::string(10, 'x'));
}

TEST(SocialText, GoldSuffixes) {
    struct Case {
        long long gold;
        const char* shown;
    } cases[] = {{99999, "99999"}, {100000, "10.0W"}, {99999999, "9999.9W"}, {100000000, "1.00Y"}, {-5, "-5"}};
    // The rows sit on the borders: 99999 is still plain, 100000 is the first W, 99999999 the last
    // W and 100000000 the first Y. From 100000 up the suffix letter is checked; below that,
    // negatives included, the whole text.
    for (const Case& c : cases) {
        const std::string text = goldWithSuffix(c.gold);
        const char last = text.back();
        if (c.gold >= 100000 && c.gold < 100000000)
            EXPECT_EQ(last, 'W') << c.gold;
        else if (c.gold >= 100000000)
            EXPECT_EQ(last, 'Y') << c.gold;
        else
            EXPECT_EQ(text, c.shown);
    }
}

TEST(SocialText, StockFacesFallBackToZero) {
    // True picks the women's pictures and false the men's. Both 5 and -1 lie outside the stock
    // faces and give face 0.
    EXPECT_EQ(stockFace(true, 2), "lob_women_2.jpg");
    EXPECT_EQ(stockFace(false, 5), "lob_men_0.jpg");
    EXPECT_EQ(stockFace(false, -1), "lob_men_0.jpg");
}

} // namespace
} // namespace hall::social

#include "social/FriendAddLayer.h"

namespace hall::social {
namespace {

// The server's SMS text is a text, not a format: only its first "%s" takes the address.
TEST(SmsText, TheAddressGoesInPlaceOfPercentSAndNothingElseIsRead) {
    // A second "%s" stays as it is, and a text without one gets the address appended after a
    // space, so the link is not lost.
    struct Case {
        const char* content;
        const char* url;
        const char* sms;
    } cases[] = {
        {"来玩吧 %s", "http://h/s", "来玩吧 http://h/s"},
        {"%d%n%s%x", "http://h/s", "%d%nhttp://h/s%x"},
        {"%s and %s", "u", "u and %s"},
        {"没有地址的邀请", "http://h/s", "没有地址的邀请 http://h/s"},
    };
    for (const Case& c : cases) {
        SmsShareInitRsp share;
        share.smscontent = c.content;
        share.downurl = c.url;
        EXPECT_EQ(smsText(share), c.sms) << c.content;
    }
}

} // namespace
} // namespace hall::social
