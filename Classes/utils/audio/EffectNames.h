// Which sound files the hall's effect names stand for: each game's set of effects preloaded when it is entered, and
// the spoken lines of the mahjong tables (a tile, a claim, a flower, a quick-chat phrase) with their recorded
// variants. Names carry neither folder nor extension ("game_boy_wan_1" is "audio/effect/game_boy_wan_1.ogg").
#pragma once

#include <string>
#include <vector>

namespace hall {

// The effect sets, one per part of the hall.
enum AudioEffectType {
    kLobbyEffects = 0,
    kMJGameEffects = 1, // two-player mahjong
    kMatchEffects = 2,  // tournament
    kTTZEffects = 3,    // banker tile-betting
    kBenzEffects = 4,   // wheel
    kYBaoEffects = 5,   // dice
    kXLCHEffects = 6,   // Sichuan mahjong
};
inline constexpr int kEffectSetCount = 7;

// The names of a set in preload order; empty for a number outside the sets. A name holding "%d" stands for a
// numbered family whose members load when first played.
std::vector<std::string> effectSetNames(int set);

// The variants of one spoken line, one of which plays (at random); empty when the event has no line. `girl` picks
// the girl's voice, otherwise the boy's.
namespace voice {
std::vector<std::string> tile(bool girl, int tile);      // two-player tile codes
std::vector<std::string> operate(bool girl, int op);     // two-player claim codes
std::string flower(bool girl);                           // a flower replaced
std::string chat(bool girl, int phrase);                 // two-player quick chat, 1 to 9
std::vector<std::string> xlchTile(bool girl, int tile);  // Sichuan tile codes 0x01-0x09, 0x11-0x19, 0x21-0x29
std::vector<std::string> xlchOperate(bool girl, int op); // Sichuan claim codes
std::string xlchChat(bool girl, int phrase);             // Sichuan quick chat, 1 to 9 and 16
} // namespace voice

} // namespace hall
