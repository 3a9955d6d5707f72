// The talk at a practice table, as a game server relays it: a quick chat (a phrase or an emoji), a typed text or a
// voice message of the player goes back to everybody at the table, the player included, as the record every seat
// receives, with the sender's name, face and level filled in from the world. The computer players answer each chat of
// the player in kind a moment later (a phrase for a phrase, an emoji for an emoji, a text for a text, a clip for a
// clip), and, when the scenario asks for it, they speak in every hand or round on their own. Their voice clips are
// spoken lines that the picture server offers under the world's clip address.
//
// Every table that talks stands on this one relay: the mahjong tables and the betting rooms differ only in their
// chat ids, where a request carries its voice text, and the records their seats receive (`TalkRecords`).
//
// The scenario's choices:
//   computer_chat=on       they also speak on their own in every hand or round: a phrase, an emoji, a typed line and
//                          a clip, one after another, as far as the game has them (by default they only answer, so
//                          that a journey that does not chat sees no talk)
//   computer_chat=off      the computer players say nothing
//   chat_delay=S           seconds of the table clock before an answer (1.5 by default)
//   chat_after_deal=S      seconds of the table clock after the deal or the round's start before a computer speaks on
//                          its own (6)
//   chat_gap=S             seconds of the table clock between those lines (4)
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/World.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "net/wire/ByteIo.h"

namespace practice::talk {

// Bounds of what a request carries: the quick-chat index after the request head, the typed text's field, and the
// voice text's field (after its 64-byte copy and the gap, at the tables that send those).
inline constexpr std::size_t kTalkHead = 45;
inline constexpr std::size_t kTypedTextField = 64;
inline constexpr std::size_t kVoiceTextAt = 173;
inline constexpr std::size_t kVoiceTextField = 1024;

// A game's chat ids, and what its receivers take.
struct TalkIds {
    std::uint32_t quick = 0; // 0: the game has no quick chat
    std::uint32_t typed = 0; // 0: the game has no typed text
    std::uint32_t voice = 0;
    bool emoji = true;                      // the game's receivers show emoji indices
    std::size_t voiceTextAt = kVoiceTextAt; // where the voice request's text begins
};

// Somebody at the table, as a chat record names them.
struct Talker {
    int chair = 0;
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t faceId = 0;
    std::int32_t vipLevel = 0;
};

// The records a game's seats receive for a line of a talker; a game without quick chat or typed text leaves those
// writers empty.
struct TalkRecords {
    std::function<hall::net::Bytes(const Talker&, std::int32_t index)> quick;
    std::function<hall::net::Bytes(const Talker&, const std::string& text)> typed;
    std::function<hall::net::Bytes(const Talker&, const std::string& text)> voice;
};

// Quick-chat indices: emoji 0 to 23, phrases 51 to 59.
inline constexpr std::int32_t kEmojiCount = 24;
inline constexpr std::int32_t kFirstPhrase = 51;
inline constexpr std::int32_t kPhraseCount = 9;

class TableTalk {
public:
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;
    // Everybody at the table now, the player first; the others are computer players.
    using Seated = std::function<std::vector<Talker>()>;

    TableTalk(World& world, hall::mahjong::OfflineScheduler& clock, TalkIds ids, TalkRecords records, Seated seated,
              Send send);

    // Whether `id` is one of the game's chat requests; such a request is relayed (when it reads) and answered.
    bool request(std::uint32_t id, hall::net::ByteSpan message);
    // A hand was dealt or a round began: the computer players' own lines of it begin.
    void handDealt();

    // The voice text of a computer player's clip: its address, its words and its path id, joined by "&".
    std::string clipText(bool female) const;

private:
    enum class Kind { Phrase, Emoji, Typed, Voice };

    void relay(Kind kind, std::int32_t index, const std::string& text);
    // A computer player's line of this kind, `delay` seconds from now.
    void answer(Kind kind, std::int32_t index, double delay);
    void speak(Kind kind, std::int32_t index);
    // The line of `who`; nothing when the game has no record of its kind.
    void say(const Talker& who, Kind kind, std::int32_t index, const std::string& text);
    void speakOwnLine();
    std::optional<Talker> nextComputer();
    double choice(const char* name, double fallback) const;

    World& world_;
    TalkIds ids_;
    TalkRecords records_;
    Seated seated_;
    Send send_;
    std::size_t turn_ = 0;                                // the computer who speaks next, by its place among them
    int ownLines_ = 0;                                    // hands the computers spoke in on their own
    std::vector<std::pair<Kind, std::int32_t>> ownRound_; // this hand's own lines still to say
    int typedAnswers_ = 0;                                // which canned text answers next
    hall::mahjong::OfflineTimer answerTimer_;
    hall::mahjong::OfflineTimer ownTimer_;
};

} // namespace practice::talk
