// The tournament's tile pictures: its own bodies and backs, the two-player faces, and the same rules for flowers and
// for tile 0 in each family.
#include <gtest/gtest.h>

#include "tournament/view/MatchCard.h"

namespace hall::tournament {
namespace {

using mahjong::TileBack;
using mahjong::TileFamily;

struct PictureCase {
    TileFamily family;
    std::uint8_t code;
    const char* body;
    const char* face; // "" for none
    bool faceDown;
};

TEST(MatchCard, EachFamilyDrawsTheTournamentBodyUnderTheTwoPlayerFace) {
    const PictureCase cases[] = {
        {TileFamily::Normal, 0x05, "match_mjd_bg1.png", "game_mjd__05.png", false},
        {TileFamily::Normal, 0x23, "match_mjd_bg1.png", "game_mjd__19.png", false}, // flowers upright
        {TileFamily::Normal, 0, "match_mjd_bg1.png", "", false},                    // a blank body
        {TileFamily::NormalHu, 0x11, "match_mjd_bg3.png", "game_mjd__10.png", false},
        {TileFamily::Stand, 0x17, "match_mjx_bg2.png", "game_mjx__16.png", false},
        {TileFamily::Stand, 0x21, "match_mjx_bg2.png", "", false}, // no flower faces lying
        {TileFamily::Stand, 0, "match_mjx_bg3.png", "", true},
        {TileFamily::Player, 0x28, "match_mjx_bg1.png", "game_mjx__24.png", false},
        {TileFamily::Player, 0, "match_mjx_bg4.png", "", true},
        {TileFamily::OnDesk, 0x09, "match_mjz_bg1.png", "game_mjz__09.png", false},
        {TileFamily::OnDesk, 0x22, "match_mjz_bg1.png", "", false},
        {TileFamily::OnDesk, 0, "match_mjz_bg3.png", "", true},
        {TileFamily::OnDesk, 0x30, "match_mjz_bg1.png", "", false}, // no tile: the body alone
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.family) << " " << static_cast<int>(c.code));
        const mahjong::TilePicture picture = MatchCard::cardPicture(c.family, c.code, MatchCard::tiles());
        EXPECT_EQ(picture.body, c.body);
        EXPECT_EQ(picture.face, c.face);
        EXPECT_EQ(picture.faceDown, c.faceDown);
    }
    EXPECT_EQ(MatchCard::backPicture(TileBack::Normal, MatchCard::tiles()).body, "match_mjx_bg3.png");
    EXPECT_FLOAT_EQ(MatchCard::backPicture(TileBack::Normal, MatchCard::tiles()).scale, 1.92f);
    EXPECT_EQ(MatchCard::backPicture(TileBack::NormalFP, MatchCard::tiles()).body, "match_mjd_fp.png");
}

TEST(MatchCard, SortsAHandAndTellsFlowersAsTheTwoPlayerRulesDo) {
    std::array<std::uint8_t, 14> hand{0, 5, 0, 3, 0x11};
    EXPECT_EQ(MatchCard::sortHandCard(hand), 3);
    EXPECT_EQ(hand[0], 3);
    EXPECT_EQ(hand[1], 5);
    EXPECT_EQ(hand[2], 0x11);
    EXPECT_EQ(hand[3], 0);
    EXPECT_TRUE(MatchCard::IsHuaCard(0x21));
    EXPECT_FALSE(MatchCard::IsHuaCard(0x17));
}

} // namespace
} // namespace hall::tournament
