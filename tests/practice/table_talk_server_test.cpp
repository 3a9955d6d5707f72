// The talk at the practice two-player and Sichuan tables over a real socket: each chat of mine comes back to my seat
// as the record every seat receives, the computer players answer it in kind and, when asked to, speak in every hand on
// their own, and requests a receiver could not show (an index out of range, a text past its field, a short request)
// are cut or dropped.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>

#include "SichuanTableClient.h"
#include "content/talk/TableTalk.h"
#include "table/mahjong/protocol/RequestBody.h"

namespace practice {
namespace {

using namespace hall::mahjong;
using namespace hall::net;
using namespace practice::testing;
using hall::mjtable::QuickChat;
using hall::mjtable::TypedChat;
using hall::mjtable::VoiceMessage;
using practice::talk::kFirstPhrase;
using practice::talk::kTalkHead;
using practice::talk::kTypedTextField;

// As four little-endian bytes this id is 81 38 01 00, which is how it stands in the raw record
// checked below.
constexpr std::int32_t kMe = 80001;

// The practice pictures the hall is built with, the computer players' clips among them.
std::string builtPictures() {
#ifdef HALL_PROGRAM
    // The directory lies beside the hall program, so the path holds whatever the working directory
    // of the test run.
    return (std::filesystem::path(HALL_PROGRAM).parent_path() / "res" / "practice").string();
#else
    return "/nonexistent";
#endif
}

// The tests here read the talk strictly in order: after each request the first matching record is
// the relay of mine and the second is the opponent's answer, so a skipped read would make the next
// check look at the wrong speaker.
class TwoPlayerTalk : public MahjongGameServerTest {
public:
    TwoPlayerTalk() : MahjongGameServerTest(builtPictures()) {}
    void SetUp() override {
        MahjongGameServerTest::SetUp();
        choose("chat_delay", "0.2");
    }
    // Empty both when no quick chat comes within the wait and when the record can't be read.
    // Phrases and emojis share this message id, so only the index tells them apart.
    std::optional<QuickChat> quick(Table& t, int waitMs = 3000) {
        const auto got = t.until(Msg::kQuickChat, 0, waitMs);
        return got ? QuickChat::read(ByteReader(got->message)) : std::nullopt;
    }
    static std::int32_t opponent() { return opponentIds().front(); }
};

TEST_F(TwoPlayerTalk, MyPhraseAndEmojiComeBackToMySeatAndTheOpponentAnswersWithTheNextOne) {
    auto t = seated();
    // The answer is the next index of the same kind, wrapping at its end: phrases run from 51 to
    // 59, so 53 gives 54 and 59 gives 51; emojis run from 0 to 23, so 0 gives 1 and 23 gives 0.
    const struct { std::int32_t mine, answer; } cases[] = {{53, 54}, {59, 51}, {0, 1}, {23, 0}};
    for (const auto& c : cases) {
        t->send(MJRequests::quickChat(kSession, c.mine));
        const auto relayed = quick(*t);
        ASSERT_TRUE(relayed) << c.mine;
        EXPECT_EQ(relayed->userId, kMe);
        EXPECT_EQ(relayed->chair, 0);
        EXPECT_EQ(relayed->index, c.mine);
        const auto answered = quick(*t);
        ASSERT_TRUE(answered) << c.mine;
        EXPECT_EQ(answered->userId, opponent());
        EXPECT_EQ(answered->chair, 1);
        EXPECT_EQ(answered->index, c.answer);
    }
}

TEST_F(TwoPlayerTalk, MyTypedTextComesBackByteForByteAndIsAnsweredWithText) {
    auto t = seated();
    t->send(MJRequests::typedChat(kSession, "你好"));
    const auto relayed = t->until(Msg::kTypedChat, 0, 3000);
    ASSERT_TRUE(relayed);
    // Chair 0 in one byte, my id in the next four, twelve zero bytes, then the six UTF-8 bytes of
    // the text from offset 17 and a closing zero. The comparison covers the length too: the record
    // ends with its text, 24 bytes here, and isn't padded.
    const Bytes expected{0, 0x81, 0x38, 0x01, 0, 0,    0,    0,    0,    0,    0,    0,
                         0, 0,    0,    0,    0, 0xE4, 0xBD, 0xA0, 0xE5, 0xA5, 0xBD, 0x00};
    EXPECT_EQ(relayed->message, expected);
    const auto answered = t->until(Msg::kTypedChat, 0, 3000);
    ASSERT_TRUE(answered);
    const auto text = TypedChat::read(ByteReader(answered->message));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->chair, 1);
    EXPECT_EQ(text->userId, opponent());
    EXPECT_FALSE(text->text.empty());
}

TEST_F(TwoPlayerTalk, MyVoiceMessageComesBackWithMyNameAndTheOpponentAnswersWithAClipOfThePictureServer) {
    auto t = seated();
    // Three parts joined by ampersands: the address of the recording, a caption and a number. The
    // relay must keep the whole string unchanged.
    const std::string mine = "http://127.0.0.1/ponqres/voice/rec_1.wav&语音信息&4096";
    t->send(MJRequests::voice(kSession, mine));
    const auto relayed = t->until(Msg::kVoice, 0, 3000);
    ASSERT_TRUE(relayed);
    // Unlike a typed text, a voice record has one fixed size however short its text is.
    EXPECT_EQ(relayed->message.size(), VoiceMessage::kSize);
    const auto me = VoiceMessage::read(ByteReader(relayed->message));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->userId, kMe);
    // The request passes only the session and the text, so the name, sex and face have to be
    // filled in by the server.
    EXPECT_EQ(me->nickname, "雀友八零零一");
    EXPECT_TRUE(me->female);
    EXPECT_EQ(me->faceId, 1);
    EXPECT_EQ(me->text, mine);

    const auto answered = t->until(Msg::kVoice, 0, 3000);
    ASSERT_TRUE(answered);
    const auto clip = VoiceMessage::read(ByteReader(answered->message));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->userId, opponent());
    const std::vector<std::string> parts = partsOf(clip->text);
    ASSERT_EQ(parts.size(), 3u) << clip->text;
    const std::string base = "http://127.0.0.1:" + std::to_string(servers.pictures().port()) + "/ponqres/voice_clip_";
    // A match at position 0 makes this a prefix test: the clip must be named under the port the
    // picture server really listens on.
    EXPECT_EQ(parts[0].rfind(base, 0), 0u) << parts[0];
    EXPECT_FALSE(parts[1].empty());
    // A part that doesn't start with a number makes stoull throw, which fails the test as well.
    EXPECT_GT(std::stoull(parts[2]), 0u);
#ifdef HALL_PROGRAM
    httplib::Client http("127.0.0.1", servers.pictures().port());
    // The client already holds host and port, so only the path from "/ponqres/" on is requested.
    const auto fetched = http.Get(parts[0].substr(parts[0].find("/ponqres/")));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->status, 200);
    EXPECT_EQ(fetched->body.rfind("RIFF", 0), 0u) << "the clip is no WAV";
#endif
}

TEST_F(TwoPlayerTalk, WhatNoReceiverCouldShowIsDroppedOrCutOnACharacter) {
    auto t = seated();
    // Each value lies just outside one of the two ranges, 0 to 23 and 51 to 59.
    for (std::int32_t index : {-1, 24, 50, 60}) t->send(MJRequests::quickChat(kSession, index));
    // A typed field filled to its end with the start of a character and no closing zero.
    std::string full;
    while (full.size() + 3 <= kTypedTextField) full += "好";
    // The repeated character is the three bytes E5 A5 BD; this lone E5 opens another one that
    // never ends.
    full += "\xE5";
    // The body is built by hand and the text copied straight behind the head, so that no closing
    // zero follows it.
    Bytes typed = hall::mjtable::RequestBody(kSession, kTalkHead + kTypedTextField).take();
    std::copy(full.begin(), full.end(), typed.begin() + kTalkHead);
    t->send(GameRequest{.channel = 1, .id = Msg::kTypedChat, .body = typed});
    t->send(GameRequest{.channel = 1, .id = Msg::kVoice, .body = Bytes(100, 0)}); // short of its text
    t->send(MJRequests::quickChat(kSession, 51));                                 // a mark: all before it is done

    std::vector<GameMessage> got;
    // Reading stops at the first quick chat. Had a bad index been relayed, it would come before
    // the mark and fail the check for 51. The opponent's answer to the typed text is held back by
    // chat_delay, so only my own text is expected by then.
    while (auto message = t->next(3000)) {
        got.push_back(*message);
        if (message->w1 == Msg::kQuickChat) break;
    }
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(QuickChat::read(ByteReader(got.back().message))->index, 51) << "an index out of range was relayed";
    std::vector<TypedChat> texts;
    for (const GameMessage& m : got) {
        EXPECT_NE(m.w1, Msg::kVoice) << "a short voice request was relayed";
        if (m.w1 == Msg::kTypedChat) texts.push_back(*TypedChat::read(ByteReader(m.message)));
    }
    ASSERT_EQ(texts.size(), 1u);
    // Only the unfinished last byte is cut; every whole character survives.
    EXPECT_EQ(texts[0].text, full.substr(0, full.size() - 1));
}

TEST_F(TwoPlayerTalk, TheOpponentSaysAPhraseAnEmojiATextAndAClipInEachHandAndASilencedOneAnswersNothing) {
    choose("chat_after_deal", "0");
    choose("chat_gap", "0.1");
    choose("computer_chat", "on");
    auto t = seated();
    // Nothing but ready is sent, so whatever talk follows is the opponent's own.
    t->send(MJRequests::ready(kSession));
    // This wait is the longer one because the deal has to come first.
    const auto phrase = quick(*t, kWaitMs);
    ASSERT_TRUE(phrase);
    EXPECT_EQ(phrase->chair, 1);
    EXPECT_EQ(phrase->index, kFirstPhrase);
    const auto emoji = quick(*t);
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->index, 0);
    const auto typed = t->until(Msg::kTypedChat, 0, 3000);
    ASSERT_TRUE(typed);
    EXPECT_EQ(TypedChat::read(ByteReader(typed->message))->chair, 1);
    const auto voice = t->until(Msg::kVoice, 0, 3000);
    ASSERT_TRUE(voice);
    EXPECT_EQ(partsOf(VoiceMessage::read(ByteReader(voice->message))->text).size(), 3u);
    // The first connection is dropped before the setting changes and the seat is taken again.
    t.reset();

    // Back at the running hand: with the opponent silenced, my phrase is still relayed but never answered.
    choose("computer_chat", "off");
    auto again = seated();
    again->send(MJRequests::quickChat(kSession, 52));
    ASSERT_TRUE(quick(*again)) << "my own phrase was not relayed";
    // Silence is only proved for the length of this wait, so shortening it would weaken the check.
    EXPECT_FALSE(quick(*again, 1500)) << "a silenced opponent answered";
}

// ---- the Sichuan table: phrases and voice messages, answered by its three computer players in turn ----

class SichuanTalk : public SichuanGameServer {
public:
    void SetUp() override {
        SichuanGameServer::SetUp();
        choose("chat_delay", "0.2");
    }
};

TEST_F(SichuanTalk, APhraseAndAVoiceMessageAreRelayedAndAnsweredByTheComputersInTurnButNoEmoji) {
    auto t = seated();
    t->send(sc::XLCHRequests::quickChat(kSession, 10)); // an emoji index: no Sichuan receiver shows it
    // Sent second on purpose: if the emoji were relayed, index 10 would arrive first and fail the
    // check for 55.
    t->send(sc::XLCHRequests::quickChat(kSession, 55));
    const auto relayed = t->until(sc::Msg::kQuickChat, 3000);
    ASSERT_TRUE(relayed);
    const auto mine = QuickChat::read(ByteReader(relayed->message));
    EXPECT_EQ(mine->index, 55);
    EXPECT_EQ(mine->chair, 0);
    const auto answered = t->until(sc::Msg::kQuickChat, 3000);
    ASSERT_TRUE(answered);
    const auto phrase = QuickChat::read(ByteReader(answered->message));
    EXPECT_EQ(phrase->index, 56);
    EXPECT_EQ(phrase->chair, 1);

    const std::string text = "http://127.0.0.1/ponqres/voice/rec_2.wav&听我说&77";
    t->send(sc::XLCHRequests::voice(kSession, text));
    const auto echoed = t->until(sc::Msg::kVoice, 3000);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(VoiceMessage::read(ByteReader(echoed->message))->text, text);
    // The first voice record was my own coming back, so this one is the answer.
    const auto clip = t->until(sc::Msg::kVoice, 3000);
    ASSERT_TRUE(clip);
    const auto voice = VoiceMessage::read(ByteReader(clip->message));
    ASSERT_TRUE(voice);
    EXPECT_NE(voice->userId, kMe);
    EXPECT_EQ(partsOf(voice->text).size(), 3u);
    // The second answer came from the second computer.
    std::lock_guard lock(servers.world().mutex);
    // The world is shared with the running servers, so its people are looked up under the lock.
    const std::optional<Person> second = personOf(servers.world(), voice->userId);
    ASSERT_TRUE(second);
    EXPECT_EQ(voice->nickname, second->nickname);
    // The phrase was answered from chair 1; a different sender here shows that the turn to answer
    // moved on.
    EXPECT_NE(voice->userId, phrase->userId);
}

} // namespace
} // namespace practice
