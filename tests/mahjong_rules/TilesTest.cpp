// Tile codes, the count form, removals, sorts, names, the wall's shuffle and the tile pictures' names.
#include "mahjong/rules/Tiles.h"
#include "mahjong/rules/TilePictures.h"
#include "mahjong/rules/Wall.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace hall::mahjong {
namespace {

using Codes = std::vector<std::uint8_t>;

// The loop counter is an int because a std::uint8_t would wrap from 255 to 0 and never reach 256.
// The round trip is asked of valid codes only, since an invalid one may share an index with a real
// tile.
TEST(TileCodes, IndexAndCodeRoundTripForEveryValidCode) {
    int valid = 0;
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        if (!MJTiles::IsValidCard(c)) continue;
        ++valid;
        EXPECT_EQ(MJTiles::SwitchToCardData(MJTiles::SwitchToCardIndex(c)), c) << code;
    }
    // Nine characters 0x01-0x09, seven honours 0x11-0x17 and eight flowers 0x21-0x28.
    EXPECT_EQ(valid, 9 + 7 + 8);
    // Code 0 yields index 0, the index of 0x01, so a caller has to check validity before it trusts
    // an index.
    EXPECT_EQ(MJTiles::SwitchToCardIndex(0), 0);
    // A high digit spans nine indices: 0x17 is 1 * 9 + 7 - 1 = 15, and 0x21 is 2 * 9 + 1 - 1 = 18.
    // Indices 16 and 17 therefore belong to no tile, yet index 16 still converts to 0x18, which
    // IsValidCard refuses.
    EXPECT_EQ(MJTiles::SwitchToCardIndex(0x17), 15);
    EXPECT_EQ(MJTiles::SwitchToCardIndex(0x21), 18);
    EXPECT_EQ(MJTiles::SwitchToCardData(16), 0x18);
    EXPECT_FALSE(MJTiles::IsValidCard(0x18));
    // The flower test accepts 0x20 and 0x2F, which lie outside 0x21-0x28, so a true answer does
    // not make a code valid.
    EXPECT_TRUE(MJTiles::IsHuaCard(0x20));
    EXPECT_TRUE(MJTiles::IsHuaCard(0x2F));
    EXPECT_FALSE(MJTiles::IsHuaCard(0x17));
}

TEST(TileCodes, ListsAndCountFormConvertBothWays) {
    // 0x00 and 0x99 are skipped, leaving five of the seven codes. Were 0x00 counted, it would show
    // up as a 0x01.
    const Codes hand{0x03, 0x00, 0x11, 0x03, 0x99, 0x21, 0x17};
    CardCounts counts{};
    counts[5] = 7; // cleared first
    EXPECT_EQ(MJTiles::SwitchToCardIndex(hand, counts), 5);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[9], 1);
    EXPECT_EQ(counts[15], 1);
    EXPECT_EQ(counts[18], 1);
    EXPECT_EQ(counts[5], 0);
    EXPECT_EQ(MJTiles::GetCardCount(counts), 5);

    // The 0xEE filler makes a slot that was not written stand out. Tiles come out by rising index
    // with repeats side by side, so the one that does not fit is 0x21, at index 18.
    Codes out(4, 0xEE);
    EXPECT_EQ(MJTiles::SwitchToCardData(counts, out), 4); // stops when the list is full
    EXPECT_EQ(out, (Codes{0x03, 0x03, 0x11, 0x17}));
    Codes roomy(8, 0);
    EXPECT_EQ(MJTiles::SwitchToCardData(counts, roomy), 5);
    EXPECT_EQ(roomy, (Codes{0x03, 0x03, 0x11, 0x17, 0x21, 0, 0, 0}));
}

TEST(TileCodes, MeldTilesByKind) {
    struct Case {
        std::uint8_t kind, centre;
        std::uint8_t written;
        std::array<std::uint8_t, 4> tiles;
    };
    // The kind says where the centre tile sits in its run: lowest for kLeftChi, middle for
    // kMiddleChi, highest for kRightChi. With centre 0x03 these give 3-4-5, 2-3-4 and 1-2-3. Kind
    // 3 is the left and middle bits together, which names no single meld, so nothing is written.
    const Case cases[] = {
        {Op::kLeftChi, 0x03, 3, {0x03, 0x04, 0x05, 0}},
        {Op::kMiddleChi, 0x03, 3, {0x02, 0x03, 0x04, 0}},
        {Op::kRightChi, 0x03, 3, {0x01, 0x02, 0x03, 0}},
        {Op::kPeng, 0x15, 3, {0x15, 0x15, 0x15, 0}},
        {Op::kGang, 0x09, 4, {0x09, 0x09, 0x09, 0x09}},
        {Op::kTing, 0x09, 0, {0, 0, 0, 0}},
        {3, 0x05, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Zeroed for each case, so a slot the call leaves alone compares equal to the 0 in the
        // table.
        std::array<std::uint8_t, 4> out{};
        // The kind is cast to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(MJTiles::GetWeaveCard(c.kind, c.centre, out), c.written) << int(c.kind);
        EXPECT_EQ(out, c.tiles) << int(c.kind);
    }
}

TEST(TileCodes, RemovingFromTheCountFormIsAllOrNone) {
    CardCounts counts{};
    counts[0] = 1;
    counts[1] = 2;
    const CardCounts before = counts;
    // One 0x01 is held and two are asked for. The first could be taken before the second is
    // missed, so the comparison with the copy proves that no partial removal is left behind.
    EXPECT_FALSE(MJTiles::RemoveCard(counts, Codes{1, 1, 2}));
    EXPECT_EQ(counts, before);
    // The order of the tiles to remove does not matter: index 1 drops from 2 to 1 and index 0 from
    // 1 to 0.
    EXPECT_TRUE(MJTiles::RemoveCard(counts, Codes{2, 1}));
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 1);
    // The single-tile form refuses at a count of zero instead of going below it.
    EXPECT_FALSE(MJTiles::RemoveCard(counts, 0x01));
    // 0 and other invalid codes take nothing, though 0 shares the index of 0x01.
    counts[0] = 1;
    EXPECT_FALSE(MJTiles::RemoveCard(counts, 0x00));
    EXPECT_FALSE(MJTiles::RemoveCard(counts, 0xF9));
    EXPECT_EQ(counts[0], 1);
}

TEST(TileCodes, RemovingFromAListPacksTheRest) {
    Codes list{0x05, 0x01, 0x05, 0x11, 0x02};
    // Only one tile goes for each code asked, and it is the first match: taking the second 0x05
    // instead would leave 0x05 ahead of 0x01. The list keeps its length, and the freed places at
    // the end become 0.
    EXPECT_TRUE(MJTiles::RemoveCard(list, Codes{0x05, 0x11}));
    EXPECT_EQ(list, (Codes{0x01, 0x05, 0x02, 0, 0}));
    const Codes kept = list;
    // 0x01 is present but 0x09 is not, so neither is removed.
    EXPECT_FALSE(MJTiles::RemoveCard(list, Codes{0x01, 0x09}));
    EXPECT_EQ(list, kept);
    // The list ends in two zeros by now, but 0 marks an empty place and cannot be removed as a
    // tile.
    EXPECT_FALSE(MJTiles::RemoveCard(list, Codes{0}));
    // Fifteen tiles are refused even though the wanted one is among them.
    Codes tooLong(15, 0x01);
    EXPECT_FALSE(MJTiles::RemoveCard(tooLong, Codes{0x01}));
}

TEST(TileCodes, Sorting) {
    Codes hand{0x11, 0, 0x03, 0, 0x01, 0x17};
    // Empty places move behind the tiles, although 0 is the lowest value, and the result counts
    // the four real tiles.
    EXPECT_EQ(MJTiles::sortHandCard(hand), 4);
    EXPECT_EQ(hand, (Codes{0x01, 0x03, 0x11, 0x17, 0, 0}));
    Codes list{3, 1, 2};
    EXPECT_TRUE(MJTiles::SortCardList(list));
    EXPECT_EQ(list, (Codes{1, 2, 3}));
    Codes empty;
    Codes fifteen(15, 1);
    // A list without tiles reports failure, as does one of fifteen.
    EXPECT_FALSE(MJTiles::SortCardList(empty));
    EXPECT_FALSE(MJTiles::SortCardList(fifteen));
}

TEST(TileCodes, Names) {
    EXPECT_EQ(MJTiles::getCardName(0x01), "一万");
    EXPECT_EQ(MJTiles::getCardName(0x14), "北风");
    EXPECT_EQ(MJTiles::getCardName(0x17), "白板");
    EXPECT_EQ(MJTiles::getCardName(0x28), "菊");
    EXPECT_EQ(MJTiles::getCardName(0x18), "未知");
    EXPECT_EQ(MJTiles::getCardName(0), "未知");
    // Actions are single bits, with 0 for passing. A combination such as 3 (1 and 2 together) gets
    // the unknown name, so a mask of several offers must be split before it is named.
    const std::map<std::uint32_t, std::string> actions{{0, "过"},     {1, "左吃"}, {2, "中吃"},  {4, "右吃"},
                                                       {8, "碰"},     {16, "杠"},  {32, "听"},   {64, "吃胡"},
                                                       {128, "自摸"}, {3, "未知"}, {256, "未知"}};
    for (const auto& [op, name] : actions) EXPECT_EQ(MJTiles::getActionName(op), name) << op;
}

// Counts by code and ignores order, so two equal tallies mean the same tiles in any arrangement. A
// code seen for the first time starts from 0.
std::map<std::uint8_t, int> tally(std::span<const std::uint8_t> tiles) {
    std::map<std::uint8_t, int> counts;
    for (auto t : tiles) ++counts[t];
    return counts;
}

// The characters are stored as the run 1-9 four times over, which is why position 9 is 0x01 again.
// They fill 9 * 4 = 36 places, the honours 7 * 4 = 28 up to position 63, and the flowers, one of
// each, the last 8 of 72.
TEST(Wall, TableHoldsEveryTileInOrder) {
    const auto& wall = MJWall::m_byCardDataArray;
    EXPECT_EQ(wall[0], 0x01);
    EXPECT_EQ(wall[9], 0x01);
    EXPECT_EQ(wall[35], 0x09);
    EXPECT_EQ(wall[36], 0x11);
    EXPECT_EQ(wall[63], 0x17);
    EXPECT_EQ(wall[64], 0x21);
    EXPECT_EQ(wall[71], 0x28);
}

TEST(Wall, AWholeShuffleIsAPermutationAndFollowsTheSeed) {
    RandomSource a(7), b(7), c(8);
    std::array<std::uint8_t, kWallSize> first{}, second{}, other{};
    MJWall::RandCardData(a, first);
    MJWall::RandCardData(b, second);
    MJWall::RandCardData(c, other);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Equal tallies show that no tile was lost or doubled by the shuffle.
    EXPECT_EQ(tally(first), tally(MJWall::m_byCardDataArray));
    EXPECT_NE(first, MJWall::m_byCardDataArray);

    // The table's source: a given seed fixes it, none leaves it to the system.
    RandomSource seeded = RandomSource::fromSeed(7), again = RandomSource::fromSeed(7);
    EXPECT_EQ(seeded.next(), again.next());
    RandomSource unseeded = RandomSource::fromSeed(std::nullopt);
    EXPECT_LT(unseeded.next(), 1u << 31);

    // A shorter span must receive the start of the whole shuffle for the same seed. This holds
    // only while positions are settled from the front, with the same draws whatever the length
    // asked for.
    std::array<std::uint8_t, 13> part{};
    RandomSource d(7);
    MJWall::RandCardData(d, part);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), first.begin()));
}

TEST(Wall, DrawsFollowTheFortyEightBitGenerator) {
    // The first draws after a seed of 0 are fixed by the generator's constants.
    RandomSource random(0);
    // These values pin the generator: any change to its arithmetic would give a different wall for
    // a known seed.
    EXPECT_EQ(random.next(), 366850414u);
    EXPECT_EQ(random.next(), 1610402240u);
    // Every position of the wall is reached by the first pick over many seeds.
    std::map<std::uint32_t, int> picks;
    // Indexing creates a key only for a position that was drawn, so the map's size is the number
    // of distinct picks. 5000 seeds give about 69 picks for each of the 72 positions.
    for (std::uint32_t seed = 0; seed < 5000; ++seed) picks[RandomSource(seed).below(72)]++;
    EXPECT_EQ(picks.size(), 72u);
}

TEST(TilePictures, FamiliesBodiesAndFaces) {
    struct Case {
        TileFamily family;
        std::uint8_t code;
        const char* body;
        const char* face;
        float faceY;
        bool faceDown;
    };
    // Face numbers are decimal and run on without the index gap: 0x17 is 16 and 0x21 is 17, though
    // its index is 18. Stand and OnDesk give flowers no face. Code 0 turns the tile face down in
    // Stand, Player and OnDesk, while Normal keeps its upright body and leaves the face empty.
    const Case cases[] = {
        {TileFamily::Normal, 0x01, "game_mjd_bg1.png", "game_mjd__01.png", 4, false},
        {TileFamily::Normal, 0x11, "game_mjd_bg1.png", "game_mjd__10.png", 4, false},
        {TileFamily::Normal, 0x21, "game_mjd_bg1.png", "game_mjd__17.png", 4, false},
        {TileFamily::Normal, 0, "game_mjd_bg1.png", "", 4, false},
        {TileFamily::NormalHu, 0x17, "game_mjd_bg3.png", "game_mjd__16.png", 19, false},
        {TileFamily::Stand, 0x09, "game_mjx_bg2.png", "game_mjx__09.png", 10, false},
        {TileFamily::Stand, 0x21, "game_mjx_bg2.png", "", 10, false},
        {TileFamily::Stand, 0, "game_mjx_bg3.png", "", 0, true},
        {TileFamily::Player, 0x28, "game_mjx_bg1.png", "game_mjx__24.png", 2, false},
        {TileFamily::Player, 0, "game_mjx_bg4.png", "", 0, true},
        {TileFamily::OnDesk, 0x15, "game_mjz_bg1.png", "game_mjz__14.png", 12, false},
        {TileFamily::OnDesk, 0x21, "game_mjz_bg1.png", "", 12, false},
        {TileFamily::OnDesk, 0, "game_mjz_bg3.png", "", 0, true},
        {TileFamily::Normal, 0x18, "game_mjd_bg1.png", "", 4, false},
    };
    for (const Case& c : cases) {
        const TilePicture picture = MJTilePictures::cardPicture(c.family, c.code);
        EXPECT_EQ(picture.body, c.body) << int(c.family) << " " << int(c.code);
        EXPECT_EQ(picture.face, c.face) << int(c.family) << " " << int(c.code);
        // Exact comparison works here because the offsets are small whole numbers, which a float
        // holds exactly; the 1.92 scale below needs a tolerance.
        EXPECT_EQ(picture.faceY, c.faceY) << int(c.family) << " " << int(c.code);
        EXPECT_EQ(picture.faceDown, c.faceDown) << int(c.family) << " " << int(c.code);
    }
    const TilePicture large = MJTilePictures::backPicture(TileBack::Normal);
    // The same picture as a face-down Stand tile, so the scale is what makes it large.
    EXPECT_EQ(large.body, "game_mjx_bg3.png");
    EXPECT_FLOAT_EQ(large.scale, 1.92f);
    EXPECT_EQ(MJTilePictures::backPicture(TileBack::NormalFP).body, "game_mjd_fp.png");
}

} // namespace
} // namespace hall::mahjong
