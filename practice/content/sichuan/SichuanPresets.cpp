// The practice Sichuan table's preset first hands, named by the scenario key `deal`, so that a journey meets what it
// comes for without waiting for the shuffle to bring it. I am the banker; the swap goes across (the key `swap`
// turns it: 1 clockwise, 2 anticlockwise); everyone takes the swap and the missing suit the table suggests, and the
// computers play as they always do:
// - melds: after my discards of 七万, 七条, 六万 and 七万 I peng, then kong, then win, and play on after the win;
// - win: after my discard of 三筒 I win early, and play goes on after the win;
// - winners: my first discard, 五万, is won by the players on my right and across at once;
// - transfer: on my first turn I kong 一条 in hand, and my next discard, 五万, is won by the player across, who takes
//   over the kong's takings;
// - shows: my first discard, 一万, is penged by the player on my right; the player across draws the fourth 二万 and
//   kongs it in the rain; my next discard, 八万, is won by the players on my right and across at once; I win on my
//   own draw of 九筒, the third win, which ends the hand, and the player on my left, still holding dots it named
//   missing, is found a flower pig and not ready.
// A preset's wall names the first tiles drawn; the tiles it leaves out follow them, suit by suit and rank by rank.
#include "content/sichuan/SichuanTable.h"

namespace practice::sichuan {

namespace {

struct PresetText {
    std::string_view name;
    std::array<std::string_view, kChairs> hands;
    std::string_view wall;
};

constexpr PresetText kPresets[] = {
    {"melds",
     {"t9 d2 w41 t8 w52 t8 w1 d1 w6 t9 d1 t7", "w7 t16 d4 t38 w3 d7 t1 w3 d32 w5", "w7 d6 w2 t73 w8 t9 d9 w2 d4 t2 d62",
      "t3 w48 d86 w9 d5 t6 w64 t5 w5 d6"},
     "d3 t1 w1 t76 d7 w6279 d759 t3 w7 t4 w4 d8 w69 d5 t7 d4935 t5 d7 t4465 d2 w39 t4 d318 w3 d1 t9 d4 w8 d9 t52 d8 "
     "t28 "
     "w18 t12 w5"},
    {"win",
     {"t7 w6 d6 t5 d387 t6 w6 t3 d543 w4", "t4 w781 d53 w1 t5 w3 d2 t278", "t332 w17 t2 d69175 t8 d4",
      "w5 t6 w7 d2 t9 w9 t1 w9 t8 w2 d11 w6"},
     "w3 t145 w4886 t4 d8 w5 d924 w5 t7 d6 w2 d3 t6 w4 d49 w3 d7 t2 w39 t7 w8 d2 t19 d6 w5 t31 w9 d7 t5 w1 t9 w74 d85 "
     "t84 d89 w2 d1 w2 t96"},
    {"winners",
     {"t111 t222 t333 t4 w5 d123", "w46 w123 d456 d55 t456", "w46 w789 d456 d99 t789", "d789 w111 w222 w333 t4"},
     ""},
    {"transfer",
     {"t1111 t222 t333 w5 d123", "w47 w123 d456 d55 t456", "w46 w789 d456 d99 t789", "d789 w111 w222 w333 t4"},
     "t4"},
    {"shows",
     {"w1 t234 t567 d234 d678 d9", "w11 w33 w456 w79 d123 t9", "w222 w456 w79 t234 t55", "d123 w3567 t167889"},
     "w2 d5 w9 w8 t2 d9"},
};

// Every tile the hands and the wall's head leave out, in order, after the head.
void fillWall(Layout& layout) {
    std::array<int, 3 * 16> left{};
    for (int suit = 0; suit < 3; ++suit)
        for (int rank = 1; rank <= 9; ++rank) left[(suit << 4) | rank] = 4;
    for (const auto& hand : layout.hands)
        for (const Tile tile : hand) --left[tile];
    for (const Tile tile : layout.wall) --left[tile];
    for (std::size_t tile = 0; tile < left.size(); ++tile)
        for (int n = 0; n < left[tile]; ++n) layout.wall.push_back(static_cast<Tile>(tile));
}

} // namespace

std::optional<std::vector<Tile>> tilesFromText(std::string_view text) {
    std::vector<Tile> tiles;
    int suit = -1;
    for (const char c : text) {
        if (c == 'w' || c == 't' || c == 'd')
            suit = c == 'w' ? 0 : c == 't' ? 1 : 2;
        else if (c >= '1' && c <= '9' && suit >= 0)
            tiles.push_back(static_cast<Tile>((suit << 4) | (c - '0')));
        else if (c != ' ')
            return std::nullopt;
    }
    return tiles;
}

std::optional<Layout> sichuanPreset(std::string_view name) {
    for (const PresetText& preset : kPresets) {
        if (preset.name != name) continue;
        Layout layout{.banker = 0, .die1 = 3, .die2 = 4, .hands = {}, .wall = {}, .direction = 3};
        for (int chair = 0; chair < kChairs; ++chair) {
            auto hand = tilesFromText(preset.hands[chair]);
            if (!hand) return std::nullopt;
            layout.hands[chair] = std::move(*hand);
        }
        auto wall = tilesFromText(preset.wall);
        if (!wall) return std::nullopt;
        layout.wall = std::move(*wall);
        fillWall(layout);
        return layout;
    }
    return std::nullopt;
}

} // namespace practice::sichuan
