// The two-player levels of the practice hall, written once: the login's room list offers them (with their names,
// player counts and configuration) and the practice game server seats the player at their tables, a quick start at
// the richest one the player's gold affords. They are the two levels the lobby's level page lists (初级场 and
// 中级场), so that quick start never seats the player at a level the lobby does not show.
#pragma once

#include <cstdint>

namespace practice::mahjong {

struct TwoPlayerLevel {
    std::int32_t gameId = 0; // the two-player page reads the fixed ids 40 and 41
    int level = 1;
    const char* name = "";
    int online = 0;              // players shown in the room list
    std::int64_t entryGold = 0;  // the least gold that may sit down and get ready ("eg")
    std::int32_t fanGold = 100;  // gold per fan ("beilv")
    std::int32_t tableFee = 200; // ("qhf")
    std::int32_t doubleBase = 2; // ("jb")
};

inline constexpr TwoPlayerLevel kTwoPlayerLevels[] = {
    {.gameId = 40, .level = 1, .name = "初级场", .online = 1268, .entryGold = 1000, .fanGold = 100, .tableFee = 200},
    {.gameId = 41, .level = 2, .name = "中级场", .online = 856, .entryGold = 10000, .fanGold = 500, .tableFee = 1000},
};

} // namespace practice::mahjong
