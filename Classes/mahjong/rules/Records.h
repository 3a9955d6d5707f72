// The records the rules fill and the two-player game carries: a meld, one split of a complete hand, the winning
// tiles of a ready hand, the ting table and the gang options. They are plain values; their wire forms (packed,
// little-endian, of the sizes named here) are written and read by the game's protocol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hall::mahjong {

// One exposed or declared meld.
struct tagWeaveItem {
    std::uint8_t kind = 0;               // operation code of the meld: 1, 2 or 4 chi, 8 peng, 16 gang
    std::uint8_t centre = 0;             // the claimed tile (for a concealed gang, the gang's tile)
    std::uint8_t isPublic = 0;           // 1 exposed, 0 concealed (only a gang of four held tiles is concealed)
    std::array<std::uint8_t, 4> tiles{}; // as MJTiles::GetWeaveCard gives them, unused bytes 0
    std::uint32_t provider = 0;          // chair that discarded the claimed tile
    static constexpr std::size_t kWireSize = 11;
};

// One way of splitting a complete hand: the player's exposed melds first, in their stored order, then the melds found
// in the hand, then the pair.
struct tagAnalyseItem {
    std::uint8_t pair = 0;                              // tile code of the pair
    std::array<std::uint8_t, 4> kinds{};                // 1/2/4 chi, 8 peng, 16 gang
    std::array<std::uint8_t, 4> publics{};              // an exposed meld's public byte; 0 for melds found in the hand
    std::array<std::uint8_t, 4> centres{};              // an exposed meld's centre; a found meld's lowest tile
    std::array<std::array<std::uint8_t, 4>, 4> tiles{}; // each meld's tiles ascending, a found meld's fourth 0
    static constexpr std::size_t kWireSize = 29;
};

inline constexpr std::size_t kMaxWinningTiles = 9;
inline constexpr std::size_t kMaxTingDiscards = 14;
inline constexpr std::size_t kMaxGangOptions = 3;

// The winning tiles of one 13-tile hand.
struct tagTingHuCard {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxWinningTiles> tiles{};     // ascending
    std::array<std::uint32_t, kMaxWinningTiles> fans{};     // total fan value of a win on each (0 where not computed)
    std::array<std::uint8_t, kMaxWinningTiles> remaining{}; // how many of each are still unseen by the player
    static constexpr std::size_t kWireSize = 55;
};

// The ting table of a 14-tile hand: each discard that leaves a ready hand, with that hand's winning tiles.
struct tagTingCard {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxTingDiscards> discards{}; // ascending
    std::array<tagTingHuCard, kMaxTingDiscards> entries{};
    static constexpr std::size_t kWireSize = 785;
};

// The gangs a player may declare on its own turn.
struct tagGangCard {
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxGangOptions> tiles{};
    static constexpr std::size_t kWireSize = 4;
};

// One discarded tile and whether the other chair took it with a claim.
struct DiscardCard {
    std::uint8_t tile = 0;
    bool taken = false;
};

} // namespace hall::mahjong
