// The talk of a practice betting room, on the tables' one relay (talk/TableTalk.h): everybody in the room may talk,
// the practice player first and the regulars present after; the wheel and dice rooms carry voice messages alone (their
// tables send no quick chat and no typed text). Beside it, what a room's configuration says of its chat, and the red
// packets the regulars hand out when the scenario asks for one.
//
// The scenario's options, by the room's prefix p ("banker", "wheel", "dice"):
//   p_red_packet=N       every red packet of mine is refused with the code N (0 too soon, 1 and 3 gold short, 2 nobody
//                        else in the room, 4 not now)
//   p_red_packet_gold=N  the gold each player gets from a red packet (200 by default; 0: none is handed out)
//   p_speaker=N          the configuration's loudspeaker handling: 1 the players' loudspeaker messages stay out of the
//                        chat history, 2 the system's lines stay out of the ticker (0 by default: both shown)
//   p_voice_speaker=on   a recognised voice text also goes out as a loudspeaker message (off by default)
//   p_voice_play=off     received voice messages do not play by themselves in the bubbles (on by default)
// and, at every betting room:
//   computer_red_packet=S  S seconds of the table clock after I come in, the richest regular in the room hands out a
//                          red packet (once each time I come in)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/bets/RoomDesk.h"
#include "content/bets/TableServer.h"
#include "content/talk/TableTalk.h"

namespace practice::bets {

// The chat bytes of a room's configuration.
struct ChatSettings {
    std::uint8_t speakerMode = 0;
    std::uint8_t voiceToSpeaker = 1; // 0 sends a recognised voice text as a loudspeaker message too
    std::uint8_t bubbleMode = 1;     // 1 plays received voice messages by themselves
};

// What a room's scenario says of its talk.
struct TalkChoices {
    ChatSettings chat;
    std::optional<double> computerRedPacket; // seconds after I come in
};

// Reads the options above into the room's red-packet rule and its talk.
TalkChoices readTalkScenario(const ScenarioReader& scenario, const std::string& prefix, RedPacketRule& redPacket);

// Everybody in the room who may talk, me first.
std::vector<talk::Talker> roomTalkers(const RoomDesk& desk);

// The wheel's and the dice's talk: their voice messages, the text right after the request head.
talk::TalkIds areaTalkIds(std::uint32_t voice);
talk::TalkRecords areaTalkRecords();

} // namespace practice::bets
