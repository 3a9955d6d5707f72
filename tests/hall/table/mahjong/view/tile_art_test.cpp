// The mahjong tables' tile builder: a placement and a face make one sprite, the face placed, scaled, skewed and
// turned on its base, only the base mirrored; tile 0 shows a placement's back; a missing face leaves the base alone
// and a missing base builds nothing. The two-player pictures come out of it as they always did.
#include <gtest/gtest.h>

#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "mahjong/view/MJTileArt.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::mjtable {
namespace {

// Builds tiles from placements written out in the test and reads the sprite tree back: picture,
// flip and scale on the base, the rest on the child found under kFaceTag. testFaces is the lookup
// given to buildTile; it knows one code, so every other code takes the path without a face. The
// last test goes through tileNode and backNode instead and expects the same tree from them.
class TileArtTest : public sichuan::testing::SichuanSheetsTest {};

// Code 0x05 gives game_mjd__05.png for Big and game_mjz__05.png for Small, so the name found on a
// face also tells which size was asked for. An empty name means there is no picture.
std::string testFaces(FaceSize size, std::uint8_t code) {
    if (code != 0x05) return {};
    return size == FaceSize::Big ? "game_mjd__05.png" : "game_mjz__05.png";
}

TEST_F(TileArtTest, TheFaceTakesEveryPartOfItsPlacement) {
    // The two numbers of each pair differ, so swapped axes fail the test, and no value is neutral,
    // so a dropped field fails too.
    const TilePlacement placement{.frame = "four_mj_0_com_a11.png",
                                  .backFrame = "four_mj_0_com_b11.png",
                                  .mirror = true,
                                  .face = {.size = FaceSize::Small,
                                           .anchor = {0.25f, 0.75f},
                                           .at = {3, 7},
                                           .widthShare = 0.5f,
                                           .scale = {0.5f, 0.25f},
                                           .skew = {6, -8},
                                           .rotation = 30,
                                           .z = 2},
                                  .scale = 1.5f};
    eng::RefPtr<eng::Sprite> tile = buildTile(placement, 0x05, &testFaces);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getResourceName(), "four_mj_0_com_a11.png");
    EXPECT_TRUE(tile->isFlippedX());
    EXPECT_FLOAT_EQ(tile->getScaleX(), 1.5f);
    const auto* face = tile->getChildByTag<eng::Sprite>(kFaceTag);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getResourceName(), "game_mjz__05.png");
    EXPECT_FALSE(face->isFlippedX());
    EXPECT_EQ(face->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    // widthShare counts from the base's left edge and at.x is added to it: on a base 80 wide the
    // face stands at 0.5 * 80 + 3 = 43.
    EXPECT_FLOAT_EQ(face->getPositionX(), 3 + tile->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(face->getPositionY(), 7);
    // The face keeps its own scale; the placement's 1.5 is set on the base and is not multiplied
    // in here.
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(face->getScaleY(), 0.25f);
    EXPECT_FLOAT_EQ(face->getSkewX(), 6);
    EXPECT_FLOAT_EQ(face->getSkewY(), -8);
    EXPECT_FLOAT_EQ(face->getRotation(), 30);
    EXPECT_EQ(face->getLocalZOrder(), 2);

    // The back comes from the same placement, so it keeps the mirroring but gets no child.
    eng::RefPtr<eng::Sprite> back = buildTile(placement, 0, &testFaces);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getResourceName(), "four_mj_0_com_b11.png");
    EXPECT_TRUE(back->isFlippedX());
    EXPECT_EQ(back->getChildrenCount(), 0u);
}

TEST_F(TileArtTest, MissingPicturesLeaveTheBaseAloneOrNothing) {
    TilePlacement placement{.frame = "four_mj_my_hand.png"};
    EXPECT_EQ(buildTile(placement, 0x06, &testFaces)->getChildrenCount(), 0u);                // no face for the code
    EXPECT_EQ(buildTile(placement, 0, &testFaces)->getResourceName(), "four_mj_my_hand.png"); // no back named
    // This overload takes the name of the face directly instead of a code and a lookup.
    EXPECT_EQ(buildTile(placement, std::string("no_such_face.png"))->getChildrenCount(), 0u);
    // Code 0x05 has a face, so the null result can come only from the base.
    placement.frame = "no_such_base.png";
    EXPECT_EQ(buildTile(placement, 0x05, &testFaces), nullptr);
}

TEST_F(TileArtTest, LayingAFaceAgainReplacesIt) {
    eng::RefPtr<eng::Sprite> tile = buildTile(TilePlacement{.frame = "four_mj_my_hand.png"}, "game_mjd__05.png");
    ASSERT_NE(tile, nullptr);
    // A count of 1 shows that the old face was removed, not covered by the new one.
    layFace(*tile, {}, "four_mj_b12.png");
    EXPECT_EQ(tile->getChildrenCount(), 1u);
    EXPECT_EQ(tile->getChildByTag<eng::Sprite>(kFaceTag)->getResourceName(), "four_mj_b12.png");
    // An empty name takes the face off and lays nothing in its place.
    layFace(*tile, {}, "");
    EXPECT_EQ(tile->getChildrenCount(), 0u);
}

TEST_F(TileArtTest, TwoPlayerPicturesStandOnTheSameBuilder) {
    using namespace hall::mahjong;
    eng::RefPtr<eng::Sprite> upright = tileNode(TileFamily::Normal, 0x05);
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->getResourceName(), kTwoPlayerTiles.normal);
    const auto* face = upright->getChildByTag<eng::Sprite>(kFaceTag);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getResourceName(), "game_mjd__05.png");
    // The anchor is the middle of the face's lower edge, so the y of 4 below places that edge, not
    // the face's centre.
    EXPECT_EQ(face->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_FLOAT_EQ(face->getPositionX(), upright->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(face->getPositionY(), 4);
    EXPECT_EQ(face->getLocalZOrder(), 0);

    eng::RefPtr<eng::Sprite> back = backNode(TileBack::Normal);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getResourceName(), kTwoPlayerTiles.standBack);
    EXPECT_FLOAT_EQ(back->getScaleX(), 1.92f);
    EXPECT_EQ(back->getChildrenCount(), 0u);
}

} // namespace
} // namespace hall::mjtable
