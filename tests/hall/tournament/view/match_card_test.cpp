// The tournament's tiles: its own bodies and backs with the two-player faces at the two-player face heights, flowers
// faceless where the two-player families are, and the two-player sort.
#include <gtest/gtest.h>

#include <array>

#include "tournament/view/MatchCard.h"

namespace hall::tournament {
namespace {

using mahjong::TileBack;
using mahjong::TileFamily;
using mahjong::TilePicture;

// Runs one table of pictures through the same checks, then tests apart the big back, whose scale
// the table has no column for, and the tile set that MatchCard hands out.
TEST(MatchCard, EachFamilyHasTheTournamentsBodyAndTheTwoPlayerFace) {
    struct Case {
        const char* name;
        TilePicture picture;
        const char* body;
        // Empty where the body is drawn with no face on it, as for backs, blanks and the flowers
        // of some families.
        const char* face;
        // Read only for face-up rows; the 0 in the face-down rows is a filler.
        float faceY;
        bool faceDown;
    };
    // Code 0 depends on the family: Normal gives a face-up blank, while Stand, Player and OnDesk
    // give a back. The face names count in decimal across the suits: 0x11 is 10, so 0x17 is 16,
    // and the flowers go on from 0x21 as 17, so 0x28 is 24.
    const Case cases[] = {
        {"my tile", MatchCard::cardPicture(TileFamily::Normal, 0x05, kMatchTiles), "match_mjd_bg1.png",
         "game_mjd__05.png", 4, false},
        {"my blank", MatchCard::cardPicture(TileFamily::Normal, 0, kMatchTiles), "match_mjd_bg1.png", "", 4, false},
        {"a highlighted flower", MatchCard::cardPicture(TileFamily::NormalHu, 0x28, kMatchTiles), "match_mjd_bg3.png",
         "game_mjd__24.png", 19, false},
        {"a meld's wind", MatchCard::cardPicture(TileFamily::Stand, 0x11, kMatchTiles), "match_mjx_bg2.png",
         "game_mjx__10.png", 10, false},
        {"a meld's flower", MatchCard::cardPicture(TileFamily::Stand, 0x21, kMatchTiles), "match_mjx_bg2.png", "", 10,
         false},
        {"a meld's back", MatchCard::cardPicture(TileFamily::Stand, 0, kMatchTiles), "match_mjx_bg3.png", "", 0, true},
        {"the opponent's flower", MatchCard::cardPicture(TileFamily::Player, 0x21, kMatchTiles), "match_mjx_bg1.png",
         "game_mjx__17.png", 2, false},
        {"the opponent's back", MatchCard::cardPicture(TileFamily::Player, 0, kMatchTiles), "match_mjx_bg4.png", "", 0,
         true},
        {"a discarded dragon", MatchCard::cardPicture(TileFamily::OnDesk, 0x17, kMatchTiles), "match_mjz_bg1.png",
         "game_mjz__16.png", 12, false},
        {"a discarded flower", MatchCard::cardPicture(TileFamily::OnDesk, 0x22, kMatchTiles), "match_mjz_bg1.png", "",
         12, false},
        {"a desk back", MatchCard::cardPicture(TileFamily::OnDesk, 0, kMatchTiles), "match_mjz_bg3.png", "", 0, true},
        {"the deal's back", MatchCard::backPicture(TileBack::NormalFP, kMatchTiles), "match_mjd_fp.png", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.body, c.body);
        EXPECT_EQ(c.picture.face, c.face);
        EXPECT_EQ(c.picture.faceDown, c.faceDown);
        if (!c.faceDown) {
            EXPECT_FLOAT_EQ(c.picture.faceY, c.faceY);
        }
    }
    // Shares its body picture with a meld's back and differs from it by the enlargement.
    const TilePicture bigBack = MatchCard::backPicture(TileBack::Normal, kMatchTiles);
    EXPECT_EQ(bigBack.body, "match_mjx_bg3.png");
    EXPECT_FLOAT_EQ(bigBack.scale, 1.92f);
    // Compares addresses, so an equal copy of the tile set would fail.
    EXPECT_EQ(&MatchCard::tiles(), &kMatchTiles);
}

TEST(MatchCard, SortingPacksTheTilesAscendingAndCountsThem) {
    // Five tiles among gaps; the six places not listed are zero as well.
    std::array<std::uint8_t, 14> hand{0, 5, 0, 3, 0x11, 0, 0x21, 0x02};
    EXPECT_EQ(MatchCard::sortHandCard(hand), 5);
    // The whole array is compared, so the nine places after the tiles must be zero.
    EXPECT_EQ(hand, (std::array<std::uint8_t, 14>{0x02, 0x03, 0x05, 0x11, 0x21}));
    EXPECT_TRUE(MatchCard::IsHuaCard(0x2F));
    EXPECT_FALSE(MatchCard::IsHuaCard(0x17));
}

} // namespace
} // namespace hall::tournament
