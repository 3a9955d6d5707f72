// The talk and the red packets of the practice betting rooms (banker, wheel, dice) over a real socket: my voice
// message comes back to me as the room's record and a regular answers it with a clip of the picture server, the
// banker room's regulars answer a phrase, an emoji and a typed text in kind, the regulars speak on their own when
// asked to, the room's player list and online count agree, a red packet of mine raises every other player's gold and
// lowers mine, a regular's raises mine, and the refusals carry their codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "PracticeFixture.h"
#include "banker/protocol/ChatRecords.h"
#include "banker/protocol/Records.h"
#include "banker/protocol/Requests.h"
#include "content/banker/BankerRoom.h"
#include "content/dice/DiceTable.h"
#include "content/wheel/WheelTable.h"
#include "dice/protocol/Requests.h"
#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/Requests.h"
#include "wheel/protocol/Requests.h"

namespace practice {
namespace {

using hall::bets::GameRequest;
using hall::net::ByteSpan;
using hall::net::GameMessage;
using Connection = testing::GameConnection;
using testing::partsOf;
namespace bk = hall::banker;

constexpr const char* kSession = "PS80001-1";
// My own player id. Its gold is read from the world's player and everybody else's from the roster,
// so goldOf and the list checks treat this id as a case of its own.
constexpr std::int32_t kMe = 80001;

// What the tests read of a voice message and of a red packet, whichever table's record carried it.
struct Voice {
    std::int32_t userId = 0;
    std::string nickname;
    // Three fields joined by '&': the clip's address, the spoken words and a number.
    std::string text;
};
struct Packet {
    std::int32_t userId = 0;
    std::int32_t gold = 0;
    std::string notice;
    std::string nickname;
};

// One betting table as its talk's tests use it: its requests, ids and readers.
struct TalkGame {
    const char* name;
    const char* tag;
    std::int32_t room;
    GameRequest (*login)(std::string_view, std::int32_t);
    std::uint32_t loginFinish;
    std::uint32_t roomConfig;
    // An offset in bytes into the record's payload; it is 66 for the wheel and the dice and 230
    // for the banker.
    std::size_t chatBytesAt;  // the configuration's three chat bytes
    // Awaited only by refusals that hold once a round is running.
    std::uint32_t roundStart; // the record that starts a round
    GameRequest (*voice)(std::string_view, std::string_view);
    std::uint32_t voiceId;
    std::optional<Voice> (*readVoice)(ByteSpan);
    GameRequest (*players)(std::string_view);
    std::uint32_t playersId;
    // Kept as a pointer, so the layout has to outlive the game that names it.
    const hall::bets::PlayerLayout* layout;
    GameRequest (*online)(std::string_view);
    std::uint32_t onlineId;
    // Where the 32-bit count starts in the online record's payload: byte 4 for the banker, byte 0
    // for the wheel and the dice.
    std::size_t onlineAt;
    GameRequest (*packet)(std::string_view);
    std::uint32_t packetDone;
    std::optional<Packet> (*readPacket)(ByteSpan);
    std::uint32_t packetRefused;
    std::uint32_t purse;                 // my gems and gold
    // Compared as a whole list, so order and repeats both count: the banker's list holds the quick
    // chat twice because two are expected before the typed text.
    std::vector<std::uint32_t> ownLines; // what a regular says on its own each round, in order
};

// Turns a table's own voice record into the common Voice, so that one function pointer type in
// TalkGame fits every table. Record needs a static read that yields something testable and
// dereferenceable, with userId, nickname and text; a payload that cannot be read gives nullopt.
template <class Record>
std::optional<Voice> voiceOf(ByteSpan payload) {
    const auto record = Record::read(payload);
    if (!record) return std::nullopt;
    return Voice{record->userId, record->nickname, record->text};
}

// The same bridge for red packets: the record type is fixed at compile time and the tests see only
// Packet, or nullopt when the payload does not parse.
template <class Record>
std::optional<Packet> packetOf(ByteSpan payload) {
    const auto record = Record::read(payload);
    if (!record) return std::nullopt;
    return Packet{record->userId, record->gold, record->notice, record->nickname};
}

// Builds the entry of a table that uses the shared area records; only the request class, the
// message ids, the room and the player layout differ between such tables. The layout is taken by
// reference but its address is stored, so pass an object of static lifetime and never a temporary.
template <class Requests, class Msg>
TalkGame areaGame(const char* name, const char* tag, std::int32_t room, const hall::bets::PlayerLayout& layout) {
    return {.name = name,
            .tag = tag,
            .room = room,
            .login = &Requests::login,
            .loginFinish = Msg::kLoginFinish,
            .roomConfig = Msg::kRoomConfig,
            .chatBytesAt = 66,
            .roundStart = Msg::kWait,
            .voice = &Requests::voiceText,
            .voiceId = Msg::kVoiceText,
            .readVoice = &voiceOf<hall::bets::VoiceMessage>,
            .players = &Requests::roomPlayers,
            .playersId = Msg::kRoomPlayers,
            .layout = &layout,
            .online = &Requests::roomOnline,
            .onlineId = Msg::kRoomOnline,
            .onlineAt = 0,
            .packet = &Requests::redPacket,
            .packetDone = Msg::kFHBSucc,
            .readPacket = &packetOf<hall::bets::RedPacketHanded>,
            .packetRefused = Msg::kFHBFail,
            .purse = Msg::kGoldGemChange,
            .ownLines = {Msg::kVoiceText}};
}

// Written out by hand because the banker room has its own voice and red packet records, other
// offsets for the chat bytes and the online count, and a different record at the start of a round.
const TalkGame kBanker{
    .name = "banker",
    .tag = "banker",
    .room = banker::kBankerRoomId,
    .login = &bk::TTZRequests::login,
    .loginFinish = bk::Msg::kLoginFinish,
    .roomConfig = bk::Msg::kRoomConfig,
    .chatBytesAt = 230,
    .roundStart = bk::Msg::kFaPai,
    .voice = &bk::TTZRequests::voiceText,
    .voiceId = bk::Msg::kVoiceText,
    .readVoice = &voiceOf<bk::MSG_SC_TTZ_VoiceText>,
    .players = &bk::TTZRequests::roomPlayers,
    .playersId = bk::Msg::kRoomPlayers,
    .layout = &hall::bets::kBankerPlayerLayout,
    .online = &bk::TTZRequests::roomOnline,
    .onlineId = bk::Msg::kRoomOnline,
    .onlineAt = 4,
    .packet = &bk::TTZRequests::redPacket,
    .packetDone = bk::Msg::kFHBSucc,
    .readPacket = &packetOf<bk::MSG_SC_TTZ_FHBSucc>,
    .packetRefused = bk::Msg::kFHBFail,
    .purse = bk::Msg::kGoldChange,
    .ownLines = {bk::Msg::kQuickChat, bk::Msg::kQuickChat, bk::Msg::kTypedChat, bk::Msg::kVoiceText}};
const TalkGame kWheel = areaGame<hall::wheel::BenzRequests, hall::wheel::Msg>("wheel", "wheel", wheel::kWheelRoomId,
                                                                              hall::bets::kWheelPlayerLayout);
const TalkGame kDice = areaGame<hall::dice::YBaoRequests, hall::dice::Msg>("dice", "dice", dice::kDiceRoomId,
                                                                           hall::bets::kDicePlayerLayout);

// Each test sits down through seated(), and choices that should shape the room are made before
// that call. The fixture keeps a reference to one of the game constants above, which outlive every
// test.
class TalkFixture : public testing::PracticeServersTest {
protected:
    explicit TalkFixture(const TalkGame& game) : PracticeServersTest(31), game_(game) {}
    void SetUp() override {
        // Quick rounds and quick answers; the tests add their own choices before the first login.
        const std::string tag = game_.tag;
        // The tag becomes the prefix of the room's own settings: for the wheel this reads
        // "wheel_pause=0 wheel_times=1+20+1". The one-argument form takes several choices
        // separated by spaces.
        choose("game_clock=10 chat_delay=0.5 " + tag + "_pause=0 " + tag + "_times=1+20+1");
        PracticeServersTest::SetUp();
    }
    // A connection logged in to the game's room, its login answered (into `login` when given).
    std::unique_ptr<Connection> seated(std::vector<GameMessage>* login = nullptr) {
        auto table = std::make_unique<Connection>(servers.game().port(), keys.game);
        table->send(game_.login(kSession, game_.room));
        auto answered = table->upTo(game_.loginFinish, 3000);
        // A non-fatal check, because gtest's ASSERT macros can't be used in a function that
        // returns a value. After a failed login the connection is still returned and `login` is
        // left as it was.
        EXPECT_TRUE(answered) << game_.name;
        if (answered && login) *login = std::move(*answered);
        return table;
    }
    // The room's players as the drawer lists them.
    std::vector<hall::bets::BetPlayer> players(Connection& table) {
        table.send(game_.players(kSession));
        const auto got = table.upTo(game_.playersId);
        // A missing answer gives an empty list, which the callers' checks on size or membership
        // then report.
        return got ? hall::bets::readPlayers(got->back().message, *game_.layout) : std::vector<hall::bets::BetPlayer>{};
    }
    // Takes the world's lock itself, so the tests call it outside their own locked blocks. An
    // unknown id gives -1, which no purse without debts can equal.
    std::int64_t goldOf(std::int32_t id) {
        std::lock_guard lock(servers.world().mutex);
        if (id == kMe) return servers.world().player.gold;
        const Person* who = servers.world().roster.find(id);
        return who ? who->gold : -1;
    }
    // The next record of the id from somebody other than me.
    std::optional<Voice> nextVoiceFromOthers(Connection& table) {
        for (int i = 0; i < 4; ++i) {
            const auto got = table.upTo(game_.voiceId, 3000);
            if (!got) return std::nullopt;
            auto voice = game_.readVoice(got->back().message);
            if (voice && voice->userId != kMe) return voice;
        }
        return std::nullopt;
    }

    const TalkGame& game_;
};

class BettingTalk : public TalkFixture, public ::testing::WithParamInterface<const TalkGame*> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can already be used
    // to choose the game here.
    BettingTalk() : TalkFixture(*GetParam()) {}
};

// gtest puts this at the end of the test's name, so names must be unique within the suite and made
// of letters, digits or underscores.
std::string gameName(const ::testing::TestParamInfo<const TalkGame*>& info) { return info.param->name; }

// Pointers are passed instead of copies, so the fixture's reference binds to the constants
// themselves.
INSTANTIATE_TEST_SUITE_P(Tables, BettingTalk, ::testing::Values(&kBanker, &kWheel, &kDice), gameName);

TEST_P(BettingTalk, MyVoiceMessageComesBackAndARegularInTheRoomAnswersWithAClip) {
    auto table = seated();
    // The whole string must come back unchanged, including the number after the second '&' and the
    // characters outside ASCII.
    const std::string mine = "http://127.0.0.1/ponqres/voice/rec_3.wav&今晚手气旺&4242";
    table->send(game_.voice(kSession, mine));
    const auto relayed = table->upTo(game_.voiceId);
    ASSERT_TRUE(relayed);
    const auto me = game_.readVoice(relayed->back().message);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->userId, kMe);
    EXPECT_EQ(me->nickname, "雀友八零零一");
    EXPECT_EQ(me->text, mine);

    // My own record has been consumed by now, so what follows should be the regular's answer.
    const auto answer = nextVoiceFromOthers(*table);
    ASSERT_TRUE(answer) << "no regular answered";
    const std::vector<std::string> parts = partsOf(answer->text);
    // Fatal, since the checks below index all three parts.
    ASSERT_EQ(parts.size(), 3u) << answer->text;
    {
        std::lock_guard lock(servers.world().mutex);
        // rfind with position 0 matches only at the start, so this asks whether the clip's address
        // begins with the world's clip prefix. The block ends right after it to release the lock
        // before players() waits on the server.
        EXPECT_EQ(parts[0].rfind(servers.world().voiceClips, 0), 0u) << parts[0];
    }
    EXPECT_FALSE(parts[1].empty());
    // stoull throws when the part does not begin with a number, which gtest also reports as a
    // failure.
    EXPECT_GT(std::stoull(parts[2]), 0u);
    const auto present = players(*table);
    const auto speaker = std::ranges::find(present, answer->userId, &hall::bets::BetPlayer::userId);
    ASSERT_NE(speaker, present.end()) << "the answer came from somebody not in the room";
    EXPECT_EQ(speaker->nickname, answer->nickname);
}

TEST_P(BettingTalk, TheRegularsSpeakOnTheirOwnEachRoundWhenAskedTo) {
    choose("computer_chat", "on");
    choose("chat_after_deal", "0");
    choose("chat_gap", "0.2");
    auto table = seated();
    std::vector<std::uint32_t> said;
    // The deadline bounds the whole loop, while each read below waits only briefly, so a silent
    // room ends the test with a short list instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    while (said.size() < game_.ownLines.size() && std::chrono::steady_clock::now() < deadline) {
        const auto message = table->next(200);
        // Everything else the room sends, such as the records of the round, is passed over; only
        // ids from the expected list are collected.
        if (!message || std::ranges::find(game_.ownLines, message->w1) == game_.ownLines.end()) continue;
        // The sender's id starts at byte 1 in a quick chat and at byte 2 in the typed and voice
        // records.
        EXPECT_NE(testing::intAt(message->message, message->w1 == bk::Msg::kQuickChat ? 1 : 2), kMe);
        said.push_back(message->w1);
    }
    // If the time ran out, the shorter list printed here shows which line was the first not to
    // come.
    EXPECT_EQ(said, game_.ownLines);
}

TEST_P(BettingTalk, ThePlayerListAndTheOnlineCountAgreeAndNameTheRoomsPeople) {
    auto table = seated();
    const auto present = players(*table);
    ASSERT_GE(present.size(), 10u);
    EXPECT_NE(std::ranges::find(present, kMe, &hall::bets::BetPlayer::userId), present.end()) << "I am not listed";
    {
        std::lock_guard lock(servers.world().mutex);
        for (const hall::bets::BetPlayer& player : present) {
            if (player.userId == kMe) continue;
            const Person* who = servers.world().roster.find(player.userId);
            ASSERT_TRUE(who) << player.userId;
            EXPECT_EQ(player.nickname, who->nickname);
        }
    }
    table->send(game_.online(kSession));
    const auto online = table->upTo(game_.onlineId);
    ASSERT_TRUE(online);
    // The count includes me, as the list does: ten listed players must give an online count of 10.
    EXPECT_EQ(testing::intAt(online->back().message, game_.onlineAt), static_cast<std::int32_t>(present.size()));
}

TEST_P(BettingTalk, MyRedPacketRaisesEveryOtherPlayersGoldByItsShareAndLowersMineByAll) {
    choose(game_.tag, "none"); // no rounds: nobody's gold moves but by the packet
    auto table = seated();
    const auto present = players(*table);
    // At least one other player is needed to receive a share; it also keeps the unsigned size() -
    // 1 below from being zero.
    ASSERT_GE(present.size(), 2u);
    std::map<std::int32_t, std::int64_t> before;
    // The purses are noted before the packet is sent, as the server may pay it out as soon as it
    // reads the request.
    for (const auto& player : present) before[player.userId] = goldOf(player.userId);

    table->send(game_.packet(kSession));
    const auto handed = table->upTo(game_.packetDone);
    ASSERT_TRUE(handed);
    const auto packet = game_.readPacket(handed->back().message);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->userId, kMe);
    EXPECT_EQ(packet->nickname, "雀友八零零一");
    EXPECT_EQ(packet->gold, 200);
    EXPECT_NE(packet->notice.find("雀友八零零一"), std::string::npos) << packet->notice;
    const std::int64_t cost = 200 * static_cast<std::int64_t>(present.size() - 1);
    // upTo consumes everything before the record it waits for, so these two waits also require my
    // purse to be pushed after the packet's announcement.
    const auto purse = table->upTo(game_.purse);
    ASSERT_TRUE(purse);
    EXPECT_EQ(hall::bets::GemGoldChange::read(purse->back().message)->gold, before[kMe] - cost);
    // The world's purses are checked as well as the pushed record, so a right message over a wrong
    // balance would still fail.
    for (const auto& [id, gold] : before) EXPECT_EQ(goldOf(id), id == kMe ? gold - cost : gold + 200) << id;

    table->send(game_.packet(kSession));
    const auto again = table->upTo(game_.packetRefused);
    ASSERT_TRUE(again);
    EXPECT_EQ(hall::bets::RedPacketRefused::read(again->back().message)->value, 0) << "too soon after the last";
    EXPECT_EQ(goldOf(kMe), before[kMe] - cost);
}

TEST_P(BettingTalk, ARegularsRedPacketRaisesMyGold) {
    choose(game_.tag, "none");
    choose("computer_red_packet", "0.5");
    const std::int64_t mine = goldOf(kMe);
    auto table = seated();
    const auto handed = table->upTo(game_.packetDone);
    ASSERT_TRUE(handed);
    const auto packet = game_.readPacket(handed->back().message);
    ASSERT_TRUE(packet);
    EXPECT_NE(packet->userId, kMe);
    EXPECT_FALSE(packet->nickname.empty());
    const auto purse = table->upTo(game_.purse);
    ASSERT_TRUE(purse);
    EXPECT_EQ(hall::bets::GemGoldChange::read(purse->back().message)->gold, mine + packet->gold);
}

// ---- the configuration's chat bytes, one room each ----

struct ChatBytes {
    const char* name;
    // Choices separated by spaces, each starting with an underscore so that the game's tag can be
    // put in front; empty leaves the defaults.
    const char* scenario; // after the room's prefix
    std::array<std::uint8_t, 3> bytes;
};

class ConfigurationChat : public TalkFixture,
                          public ::testing::WithParamInterface<std::tuple<const TalkGame*, ChatBytes>> {
protected:
    ConfigurationChat() : TalkFixture(*std::get<0>(GetParam())) {}
};

// Three games by two sets of bytes make six tests, with names such as bankerDefault and
// wheelChosen. In the chosen set the first byte follows the speaker number 2, while
// voice_speaker=on and voice_play=off each appear as 0 where the default is 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, ConfigurationChat,
    ::testing::Combine(::testing::Values(&kBanker, &kWheel, &kDice),
                       ::testing::Values(ChatBytes{"Default", "", {0, 1, 1}}, ChatBytes{"Chosen",
                                                                                        "_speaker=2 _voice_speaker=on "
                                                                                        "_voice_play=off",
                                                                                        {2, 0, 0}})),
    [](const auto& info) { return std::string(std::get<0>(info.param)->name) + std::get<1>(info.param).name; });

TEST_P(ConfigurationChat, BytesFollowTheScenario) {
    const ChatBytes& chat = std::get<1>(GetParam());
    std::istringstream choices(chat.scenario);
    // Reading with >> splits at the spaces, and each piece is cut at its first '=': "_speaker=2"
    // for the dice becomes the choice dice_speaker with value 2. An empty scenario never enters
    // the loop.
    for (std::string choice; choices >> choice;)
        this->choose(game_.tag + choice.substr(0, choice.find('=')), choice.substr(choice.find('=') + 1));
    std::vector<GameMessage> login;
    // Only the login's records matter here, so the returned connection is dropped at once. The
    // configuration has to come before the record that finishes the login, or it would not be
    // among them.
    seated(&login);
    const auto config = std::ranges::find(login, game_.roomConfig, &GameMessage::w1);
    ASSERT_NE(config, login.end());
    // Checked before the bytes are indexed: the banker's payload needs at least 233 bytes, the
    // other two at least 69.
    ASSERT_GE(config->message.size(), game_.chatBytesAt + 3);
    const std::array<std::uint8_t, 3> bytes{config->message[game_.chatBytesAt], config->message[game_.chatBytesAt + 1],
                                            config->message[game_.chatBytesAt + 2]};
    EXPECT_EQ(bytes, chat.bytes);
}

// ---- refusals: one room each, as the scenario makes it ----

struct Refusal {
    const TalkGame* game;
    const char* name;
    const char* scenario;
    // Also turns off the final gold check, see the end of the test.
    bool afterRoundStart; // the refusal holds once a round has begun
    std::uint8_t code;
};

class RedPacketRefusals : public TalkFixture, public ::testing::WithParamInterface<Refusal> {
protected:
    RedPacketRefusals() : TalkFixture(*GetParam().game) {}
};

// The code alone does not tell the reason: 4 answers both a packet with no gold per player and one
// asked for by the banker.
INSTANTIATE_TEST_SUITE_P(Tables, RedPacketRefusals,
                         ::testing::Values(Refusal{&kBanker, "ScenarioCode", "banker_red_packet=3", false, 3},
                                           Refusal{&kBanker, "GoldBelowTheMinimum", "banker_gold=40000", false, 1},
                                           Refusal{&kWheel, "NoGoldPerPlayer", "wheel_red_packet_gold=0", false, 4},
                                           Refusal{&kDice, "TheBanker", "dice=me-now dice_gold=3000000", true, 4}),
                         [](const auto& info) { return std::string(info.param.game->name) + info.param.name; });

TEST_P(RedPacketRefusals, AreAnsweredWithTheirCodeAndMoveNoGold) {
    const Refusal& refusal = GetParam();
    // These scenarios carry their full names, so no tag is added: "dice=me-now dice_gold=3000000"
    // becomes two choices, dice and dice_gold.
    std::istringstream choices(refusal.scenario);
    for (std::string choice; choices >> choice;)
        this->choose(choice.substr(0, choice.find('=')), choice.substr(choice.find('=') + 1));
    auto table = seated();
    if (refusal.afterRoundStart) {
        ASSERT_TRUE(table->upTo(game_.roundStart));
    }
    const std::int64_t mine = goldOf(kMe);
    table->send(game_.packet(kSession));
    const auto refused = table->upTo(game_.packetRefused);
    ASSERT_TRUE(refused);
    EXPECT_EQ(hall::bets::RedPacketRefused::read(refused->back().message)->value, refusal.code);
    // The list holds every record up to the refusal, so this shows that no packet was handed out
    // before the refusal came.
    for (const GameMessage& m : *refused) EXPECT_NE(m.w1, game_.packetDone);
    // With a round running, its result may move my gold on its own, so the purse is compared only
    // when no round was waited for.
    if (!refusal.afterRoundStart) {
        EXPECT_EQ(goldOf(kMe), mine);
    }
}

// ---- the banker room's phrases, emoji and typed texts ----

class BankerTalk : public TalkFixture {
protected:
    BankerTalk() : TalkFixture(kBanker) {}
    // Gives nullopt both when no quick chat comes in time and when its payload can't be read.
    std::optional<bk::MSG_CGS_Rtn_SysFace> quick(Connection& table) {
        const auto got = table.upTo(bk::Msg::kQuickChat, 3000);
        return got ? bk::MSG_CGS_Rtn_SysFace::read(got->back().message) : std::nullopt;
    }
};

TEST_F(BankerTalk, MyPhraseEmojiAndTypedTextComeBackAndAreAnsweredInKind) {
    auto table = seated();
    // The expected answer is the next index of the same kind, going back to that kind's first
    // after its last: 53 gives 54 and 0 gives 1, while 59 returns to 51 and 23 to 0.
    const struct { std::int32_t mine, answer; } cases[] = {{53, 54}, {59, 51}, {0, 1}, {23, 0}};
    for (const auto& c : cases) {
        table->send(bk::TTZRequests::quickChat(kSession, c.mine));
        // The order of the two reads matters: my own line is relayed first, and the regular's
        // answer is the second quick chat.
        const auto relayed = quick(*table);
        ASSERT_TRUE(relayed) << c.mine;
        EXPECT_EQ(relayed->userId, kMe);
        EXPECT_EQ(relayed->nickname, "雀友八零零一");
        EXPECT_EQ(relayed->index, c.mine);
        const auto answered = quick(*table);
        ASSERT_TRUE(answered) << c.mine;
        EXPECT_NE(answered->userId, kMe);
        EXPECT_EQ(answered->index, c.answer);
    }
    table->send(bk::TTZRequests::quickChat(kSession, 60)); // neither emoji nor phrase: nobody could show it
    table->send(bk::TTZRequests::typedChat(kSession, "这把稳了"));
    // The typed text was sent after index 60 on the same connection, so a relay of 60 would be
    // expected ahead of this record and would show up in the list checked below. That avoids
    // waiting out a timeout to prove that nothing came.
    const auto typed = table->upTo(bk::Msg::kTypedChat, 3000);
    ASSERT_TRUE(typed);
    for (const GameMessage& m : *typed) EXPECT_NE(m.w1, bk::Msg::kQuickChat) << "index 60 was relayed";
    const auto text = bk::MSG_CGS_Rtn_TextChat::read(typed->back().message);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->userId, kMe);
    EXPECT_EQ(text->text, "这把稳了");
    // The second typed record is the answer; its wording is left open, and only its sender and
    // that it is not empty are checked.
    const auto answer = table->upTo(bk::Msg::kTypedChat, 3000);
    ASSERT_TRUE(answer);
    const auto theirs = bk::MSG_CGS_Rtn_TextChat::read(answer->back().message);
    ASSERT_TRUE(theirs);
    EXPECT_NE(theirs->userId, kMe);
    EXPECT_FALSE(theirs->text.empty());
}

} // namespace
} // namespace practice
