// The practice tables' talk: relays of the player's chat and the computer players' lines.
#include "content/talk/TableTalk.h"

#include <array>
#include <cstdlib>

#include "table/mahjong/protocol/RequestBody.h"

namespace practice::talk {

namespace {

using hall::net::ByteReader;
using hall::net::Bytes;
using hall::net::ByteSpan;

// What the computers type back, in turn.
constexpr std::array<const char*, 3> kTypedAnswers = {"好的，这局看我的！", "哈哈，手气不错嘛", "别急，慢慢来"};

// A computer's clip by its voice: the picture server's file, the words it says and its path id.
struct Clip {
    const char* file;
    const char* words;
    std::uint64_t pathId;
};
constexpr Clip kBoyClip{"voice_clip_boy.wav", "这把牌不错，看我的", 700000000001};
constexpr Clip kGirlClip{"voice_clip_girl.wav", "手气来了，你小心哦", 700000000002};

// The request's fields after the head, or nothing for a request too short to hold them.
std::optional<ByteReader> fields(ByteSpan message, std::size_t size) {
    if (message.size() < kTalkHead + size) return std::nullopt;
    return ByteReader(message.subspan(kTalkHead));
}

bool isChatIndex(std::int32_t index, bool emoji) {
    const bool phrase = index >= kFirstPhrase && index < kFirstPhrase + kPhraseCount;
    return phrase || (emoji && index >= 0 && index < kEmojiCount);
}

// A text of a request's field, as the records carry it: up to its zero, within the field less its closing zero, and
// never cut inside a UTF-8 sequence.
std::string fieldText(ByteReader& in, std::size_t field) {
    const std::string text = in.text(std::min(in.remaining(), field));
    return std::string(hall::mjtable::fitText(text, field - 1));
}

} // namespace

TableTalk::TableTalk(World& world, hall::mahjong::OfflineScheduler& clock, TalkIds ids, TalkRecords records,
                     Seated seated, Send send)
    : world_(world), ids_(ids), records_(std::move(records)), seated_(std::move(seated)), send_(std::move(send)),
      answerTimer_(clock), ownTimer_(clock) {}

bool TableTalk::request(std::uint32_t id, ByteSpan message) {
    if (id == 0 || (id != ids_.quick && id != ids_.typed && id != ids_.voice)) return false;
    if (id == ids_.quick) {
        auto in = fields(message, 4);
        if (!in) return true;
        const std::int32_t index = in->i32();
        if (!isChatIndex(index, ids_.emoji)) return true;
        const Kind kind = index >= kFirstPhrase ? Kind::Phrase : Kind::Emoji;
        relay(kind, index, {});
        answer(kind, index, choice("chat_delay", 1.5));
        return true;
    }
    if (id == ids_.typed) {
        auto in = fields(message, 0);
        if (!in) return true;
        const std::string text = fieldText(*in, kTypedTextField);
        if (text.empty()) return true;
        relay(Kind::Typed, 0, text);
        answer(Kind::Typed, 0, choice("chat_delay", 1.5));
        return true;
    }
    if (message.size() < ids_.voiceTextAt) return true;
    ByteReader in(message.subspan(ids_.voiceTextAt));
    const std::string text = fieldText(in, kVoiceTextField);
    if (text.empty()) return true;
    relay(Kind::Voice, 0, text);
    answer(Kind::Voice, 0, choice("chat_delay", 1.5));
    return true;
}

void TableTalk::handDealt() {
    {
        std::lock_guard lock(world_.mutex);
        if (!world_.scenario.is("computer_chat", "on")) return;
    }
    // Each hand, one computer after another says a phrase, an emoji, a typed line and a clip, a gap apart; a game
    // without emoji or typed text skips them.
    ownRound_.clear();
    const std::int32_t hand = ownLines_++;
    if (ids_.quick) ownRound_.emplace_back(Kind::Phrase, kFirstPhrase + hand % kPhraseCount);
    if (ids_.quick && ids_.emoji) ownRound_.emplace_back(Kind::Emoji, hand % kEmojiCount);
    if (ids_.typed) ownRound_.emplace_back(Kind::Typed, 0);
    ownRound_.emplace_back(Kind::Voice, 0);
    ownTimer_.start(choice("chat_after_deal", 6), [this] { speakOwnLine(); });
}

void TableTalk::speakOwnLine() {
    if (ownRound_.empty()) return;
    const auto [kind, index] = ownRound_.front();
    ownRound_.erase(ownRound_.begin());
    speak(kind, index);
    if (!ownRound_.empty()) ownTimer_.start(choice("chat_gap", 4), [this] { speakOwnLine(); });
}

std::string TableTalk::clipText(bool female) const {
    const Clip& clip = female ? kGirlClip : kBoyClip;
    std::string base;
    {
        std::lock_guard lock(world_.mutex);
        base = world_.voiceClips;
    }
    return base + clip.file + "&" + clip.words + "&" + std::to_string(clip.pathId);
}

// My line goes back to everybody, me included, as the seats receive it.
void TableTalk::relay(Kind kind, std::int32_t index, const std::string& text) {
    const std::vector<Talker> seated = seated_();
    if (!seated.empty()) say(seated[0], kind, index, text);
}

void TableTalk::answer(Kind kind, std::int32_t index, double delay) {
    {
        std::lock_guard lock(world_.mutex);
        if (world_.scenario.is("computer_chat", "off")) return;
    }
    // A phrase or an emoji answers with the next one along.
    const std::int32_t next = kind == Kind::Phrase  ? kFirstPhrase + (index - kFirstPhrase + 1) % kPhraseCount
                              : kind == Kind::Emoji ? (index + 1) % kEmojiCount
                                                    : 0;
    answerTimer_.start(delay, [this, kind, next] { speak(kind, next); });
}

void TableTalk::speak(Kind kind, std::int32_t index) {
    const std::optional<Talker> who = nextComputer();
    if (!who) return;
    switch (kind) {
    case Kind::Phrase:
    case Kind::Emoji:
        return say(*who, kind, index, {});
    case Kind::Typed:
        return say(*who, kind, 0, kTypedAnswers[typedAnswers_++ % kTypedAnswers.size()]);
    case Kind::Voice:
        return say(*who, kind, 0, clipText(who->female));
    }
}

void TableTalk::say(const Talker& who, Kind kind, std::int32_t index, const std::string& text) {
    switch (kind) {
    case Kind::Phrase:
    case Kind::Emoji:
        if (ids_.quick && records_.quick) send_(ids_.quick, records_.quick(who, index));
        return;
    case Kind::Typed:
        if (ids_.typed && records_.typed) send_(ids_.typed, records_.typed(who, text));
        return;
    case Kind::Voice:
        if (ids_.voice && records_.voice) send_(ids_.voice, records_.voice(who, text));
        return;
    }
}

std::optional<Talker> TableTalk::nextComputer() {
    const std::vector<Talker> seated = seated_();
    if (seated.size() < 2) return std::nullopt;
    return seated[1 + turn_++ % (seated.size() - 1)];
}

double TableTalk::choice(const char* name, double fallback) const {
    std::lock_guard lock(world_.mutex);
    const std::string text = world_.scenario.get(name);
    if (text.empty()) return fallback;
    const double value = std::atof(text.c_str());
    return value >= 0 ? value : fallback;
}

} // namespace practice::talk
