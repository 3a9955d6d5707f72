// The Sichuan tile builders: which base and face each builder asks the frame cache for, where the face sits on its
// base (anchor, offset, scale, skew, rotation, z-order), the backs of tile 0 and a base alone for a code that is no
// tile; the discards' pictures per view and variant, and my melds laid by slot.
#include <gtest/gtest.h>

#include <functional>

#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/card/XLCHCardOnDesk.h"
#include "sichuan/view/card/XLCHCardStand.h"
#include "sichuan/view/hand/XLCHMyCard.h"

namespace hall::sichuan {
namespace {

using testing::faceOf;
using testing::frameOf;

// Builds tiles, discards and melds through the Sichuan builders and compares the sprites with
// literal tables of frame names, positions, scales, skews and z-orders. A tile is a base sprite
// whose face, shade or overlay are children found by tag, so the checks walk from the base down to
// them. Frames are taken by name from a shared cache, which the fixture fills before a test runs.
// The last test takes frames out of that cache to reach the fallback names, and loads the sheet
// again at its end.
class TileBuildersTest : public testing::SichuanSheetsTest {};

struct Face {
    std::string frame;
    // Says which point of the face `at` places: the middle of its lower edge for kFoot, its centre
    // for kMiddle.
    eng::Vec2 anchor;
    eng::Vec2 at; // x counted from the base's middle when `centred`
    bool centred;
    eng::Vec2 scale;
    eng::Vec2 skew;
    float rotation;
    int z;
};

struct BuilderCase {
    // Used as the trace text, so a failed check in the shared loop names the case it belongs to.
    const char* what;
    // Kept as a function and not as a finished sprite, so that the tile is built inside the loop,
    // under the trace of its own case.
    std::function<eng::RefPtr<eng::Sprite>()> build;
    std::string base;
    // Speaks of the base alone; expectFace requires the face to be unflipped in every case, or its
    // characters would read backwards.
    bool mirrored;
    Face face;
};

// Finds the face by its tag and compares its whole placement. A missing face ends this helper but
// not the calling test, as an ASSERT returns only from the function it stands in.
void expectFace(const eng::Sprite& tile, const Face& want, const char* what) {
    SCOPED_TRACE(what);
    const eng::Sprite* face = faceOf(tile);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getResourceName(), want.frame);
    EXPECT_FALSE(face->isFlippedX()); // only ever the base is mirrored
    EXPECT_EQ(face->getAnchorPoint(), want.anchor);
    // A centred face is given by its distance from the base's middle, so the table need not know
    // the picture's width: with `at.x` 0 on a base 80 wide, the expected x is 40.
    const float x = want.at.x + (want.centred ? tile.getContentSize().width / 2 : 0);
    EXPECT_NEAR(face->getPositionX(), x, 1e-4);
    EXPECT_NEAR(face->getPositionY(), want.at.y, 1e-4);
    EXPECT_NEAR(face->getScaleX(), want.scale.x, 1e-5);
    EXPECT_NEAR(face->getScaleY(), want.scale.y, 1e-5);
    EXPECT_NEAR(face->getSkewX(), want.skew.x, 1e-4);
    EXPECT_NEAR(face->getSkewY(), want.skew.y, 1e-4);
    EXPECT_FLOAT_EQ(face->getRotation(), want.rotation);
    EXPECT_EQ(face->getLocalZOrder(), want.z);
}

// Faces seen upright stand on their lower edge; those of the side seats, turned by 90 degrees, are
// placed by their centre.
constexpr eng::Vec2 kFoot{0.5f, 0}, kMiddle{0.5f, 0.5f};

// Runs one table through all the builders that draw a face. A code holds the suit in its high half
// and the rank in its low half, and face names carry it in hexadecimal: 0x29 is the nine of dots
// and asks for four_mj_b29.png. The names with _b are the big faces and those with _m the small
// ones.
TEST_F(TileBuildersTest, EveryBuilderLaysItsFaceAsItsPlacementSays) {
    // The digits that end a meld's base name are slot and position, so slot 1, position 2 asks for
    // a12. The won rows of the side seats repeat after four pictures: index 4 is drawn on a0 and
    // index 6 on a2. My own won row goes by odd and even, also below zero: 5 takes a1 and -2 takes
    // a2. The left seat's meld borrows the right seat's picture mirrored, so its skew and rotation
    // change sign and its x moves from 22.5 to 13.5.
    const BuilderCase cases[] = {
        {"upright characters",
         [] { return XLCHCard::getCardNormal(0x05); },
         "four_mj_my_hand.png",
         false,
         {"four_mj_b05.png", kFoot, {0, 5}, true, {0.97f, 0.97f}, {}, 0, 0}},
        {"upright bamboo",
         [] { return XLCHCard::getCardNormal(0x13); },
         "four_mj_my_hand.png",
         false,
         {"four_mj_b13.png", kFoot, {0, 5}, true, {0.97f, 0.97f}, {}, 0, 0}},
        {"upright dots",
         [] { return XLCHCard::getCardNormal(0x29); },
         "four_mj_my_hand.png",
         false,
         {"four_mj_b29.png", kFoot, {0, 5}, true, {0.97f, 0.97f}, {}, 0, 0}},
        {"hint list",
         [] { return XLCHCard::getTingCard(0x21); },
         "game_mjz_bg1.png",
         false,
         {"four_mj_m21.png", kFoot, {0, 12}, true, {1, 1}, {}, 0, 0}},
        {"my meld, slot 1",
         [] { return XLCHCard::getComboCard(1, 2, 0x07); },
         "four_mj_0_com_a12.png",
         false,
         {"four_mj_b07.png", kFoot, {18, 18}, false, {0.68f, 0.56f}, {4.5f, 0}, 0, 1}},
        {"my meld, slot 0",
         [] { return XLCHCard::getComboCard(0, 0, 0x19); },
         "four_mj_0_com_a00.png",
         false,
         {"four_mj_b19.png", kFoot, {19, 18}, false, {0.68f, 0.56f}, {12, 0}, 0, 1}},
        {"my meld, slot 3 stands apart",
         [] { return XLCHCard::getComboCard(3, 1, 0x15); },
         "four_mj_0_com_a31.png",
         false,
         {"four_mj_b15.png", kFoot, {19.5f, 18}, false, {0.68f, 0.56f}, {-1.5f, 0}, 0, 1}},
        {"my won row, odd near",
         [] { return XLCHCard::getCardNormalHu(5, 0x22); },
         "four_mj_0_hu_a1.png",
         false,
         {"four_mj_b22.png", kFoot, {24.2f, 16}, false, {0.65f, 0.5f}, {-10.5f, 0}, 0, 1}},
        {"my won row, even far, negative index",
         [] { return XLCHCard::getCardNormalHu(-2, 0x01); },
         "four_mj_0_hu_a2.png",
         false,
         {"four_mj_b01.png", kFoot, {23.2f, 13}, false, {0.63f, 0.48f}, {-10, 0}, 0, 1}},
        {"right seat's meld",
         [] { return XLCHCard::getOtherPlayer1ComboCard(0x01); },
         "four_mj_1_com_a00.png",
         false,
         {"four_mj_m01.png", kMiddle, {22.5f, 13}, false, {0.72f, 0.9f}, {0, 15}, -90, 1}},
        {"left seat's meld, base mirrored",
         [] { return XLCHCard::getOtherPlayer3ComboCard(0x11); },
         "four_mj_1_com_a00.png",
         true,
         {"four_mj_m11.png", kMiddle, {13.5f, 13}, false, {0.72f, 0.9f}, {0, -15}, 90, 1}},
        {"opposite meld, near slots",
         [] { return XLCHCard::getOtherPlayer2ComboCard(0, 2, 0x24); },
         "four_mj_2_com_a02.png",
         false,
         {"four_mj_m24.png", kFoot, {15.8f, 11}, false, {0.72f, 0.5f}, {-9, 0}, 0, 1}},
        {"opposite meld, far slots",
         [] { return XLCHCard::getOtherPlayer2ComboCard(2, 1, 0x09); },
         "four_mj_2_com_a21.png",
         false,
         {"four_mj_m09.png", kFoot, {11.6f, 11}, false, {0.72f, 0.5f}, {0, 0}, 0, 1}},
        {"right seat's won row, odd",
         [] { return XLCHCard::getOtherPlayer1HuCard(3, 0x16); },
         "four_mj_1_hu_a3.png",
         false,
         {"four_mj_m16.png", kMiddle, {24, 14}, false, {0.51f, 0.68f}, {0, 11}, -90, 1}},
        {"right seat's won row, even",
         [] { return XLCHCard::getOtherPlayer1HuCard(4, 0x16); },
         "four_mj_1_hu_a0.png",
         false,
         {"four_mj_m16.png", kMiddle, {24, 14}, false, {0.53f, 0.7f}, {0, 11}, -90, 1}},
        {"opposite won row, 1",
         [] { return XLCHCard::getOtherPlayer2HuCard(1, 0x03); },
         "four_mj_2_hu_a1.png",
         false,
         {"four_mj_m03.png", kFoot, {11.2f, 11}, false, {0.76f, 0.52f}, {11.5f, 0}, 0, 1}},
        {"opposite won row, 2",
         [] { return XLCHCard::getOtherPlayer2HuCard(2, 0x03); },
         "four_mj_2_hu_a2.png",
         false,
         {"four_mj_m03.png", kFoot, {11, 11}, false, {0.74f, 0.5f}, {10, 0}, 0, 1}},
        {"left seat's won row, 0",
         [] { return XLCHCard::getOtherPlayer3HuCard(0, 0x28); },
         "four_mj_3_hu_a0.png",
         false,
         {"four_mj_m28.png", kMiddle, {24, 14}, false, {0.96f, 1}, {0, -11}, 90, 1}},
        {"left seat's won row, 2",
         [] { return XLCHCard::getOtherPlayer3HuCard(6, 0x28); },
         "four_mj_3_hu_a2.png",
         false,
         {"four_mj_m28.png", kMiddle, {24, 14}, false, {0.94f, 0.98f}, {0, -11}, 90, 1}},
        {"left seat's won row, 3",
         [] { return XLCHCard::getOtherPlayer3HuCard(3, 0x28); },
         "four_mj_3_hu_a3.png",
         false,
         {"four_mj_m28.png", kMiddle, {24, 14}, false, {0.96f, 1}, {0, -11}, 90, 1}},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RefPtr<eng::Sprite> tile = c.build();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getResourceName(), c.base);
        EXPECT_EQ(tile->isFlippedX(), c.mirrored);
        // One child means the face and nothing else; shades and overlays belong to melds and
        // discards, not to these single tiles.
        EXPECT_EQ(tile->getChildrenCount(), 1u);
        expectFace(*tile, c.face, c.what);
    }
}

// A back keeps the slot and position digits and changes only the letter: slot 3, position 2 is a32
// with a face and b32 as a back. Tile 0 must have no face child, even though the builder still
// returns a sprite.
TEST_F(TileBuildersTest, TileZeroIsTheBackWithNoFaceWhereABuilderHasOne) {
    const std::pair<eng::RefPtr<eng::Sprite>, std::pair<const char*, bool>> cases[] = {
        {XLCHCard::getComboCard(0, 0, 0), {"four_mj_0_com_b00.png", false}},
        {XLCHCard::getComboCard(3, 2, 0), {"four_mj_0_com_b32.png", false}},
        {XLCHCard::getOtherPlayer2ComboCard(1, 1, 0), {"four_mj_2_com_b11.png", false}},
        {XLCHCard::getOtherPlayer1ComboCard(0), {"four_mj_1_com_b00.png", false}},
        {XLCHCard::getOtherPlayer3ComboCard(0), {"four_mj_1_com_b00.png", true}},
    };
    for (const auto& [tile, want] : cases) {
        ASSERT_NE(tile, nullptr) << want.first;
        EXPECT_EQ(tile->getResourceName(), want.first);
        EXPECT_EQ(tile->isFlippedX(), want.second) << want.first;
        EXPECT_EQ(faceOf(*tile), nullptr) << want.first;
    }
}

TEST_F(TileBuildersTest, ACodeThatIsNoTileGivesTheBaseAlone) {
    // The codes miss in different ways: 0x0A and 0x1A have rank 10, 0x10 has rank 0, 0x31 has a
    // suit past the third, and 0xFF is out of range in both halves.
    for (std::uint8_t code : {0x0A, 0x10, 0x1A, 0x31, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(code));
        const eng::RefPtr<eng::Sprite> tiles[] = {
            XLCHCard::getCardNormal(code),
            XLCHCard::getTingCard(code),
            XLCHCard::getComboCard(1, 1, code),
            XLCHCard::getCardNormalHu(2, code),
            XLCHCard::getOtherPlayer1ComboCard(code),
            XLCHCard::getOtherPlayer2ComboCard(2, 0, code),
            XLCHCard::getOtherPlayer3ComboCard(code),
            XLCHCard::getOtherPlayer1HuCard(1, code),
            XLCHCard::getOtherPlayer2HuCard(1, code),
            XLCHCard::getOtherPlayer3HuCard(1, code),
        };
        for (const auto& tile : tiles) {
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->getChildrenCount(), 0u) << tile->getResourceName();
            // The side seats' back is named four_mj_1_com_b00.png, which this search would find; a
            // bad code must not be taken for tile 0 and turned over.
            EXPECT_EQ(tile->getResourceName().find("_b0"), std::string::npos) << "a base, not a back";
        }
        // A discard also carries its overlay, so its children cannot be counted to 0 as above; the
        // face is looked up by its tag instead.
        EXPECT_EQ(faceOf(*XLCHCardOnDesk::create(0, 0, code)), nullptr);
    }
    // Code 0 in a builder without a back is the base alone too.
    EXPECT_EQ(XLCHCard::getCardNormal(0)->getChildrenCount(), 0u);
    // Only the builders that have a back treat 0 as a hidden tile. Here it is a code without a
    // face like the others, and the upright base stays.
    EXPECT_EQ(XLCHCard::getCardNormal(0)->getResourceName(), "four_mj_my_hand.png");
}

// Checks the builders that return one plain frame. Shade names follow the melds' pattern with the
// letter c, so slot 2, position 1 asks for c21.
TEST_F(TileBuildersTest, SingleFramesBacksAndShades) {
    EXPECT_EQ(frameOf(XLCHCard::getMyCardBackFP().get()), "turnover_my_00.png");
    EXPECT_EQ(frameOf(XLCHCard::getComboCardZZ(2, 1).get()), "four_mj_0_com_c21.png");
    EXPECT_EQ(frameOf(XLCHCard::getComboCardZZPlayer2(3, 0).get()), "four_mj_2_com_c30.png");
    EXPECT_EQ(frameOf(XLCHCard::getOtherPlayerSwapCard().get()), "four_mj_1_swap_0.png");
    EXPECT_EQ(frameOf(XLCHCard::getOtherPlayerHandCard(1).get()), "four_mj_cf_05.png");
    EXPECT_EQ(frameOf(XLCHCard::getOtherPlayerHandCard(2).get()), "four_mj_turnover_other_04.png");
    // The left seat has no standing picture of its own: it takes the right seat's and flips it,
    // and the check on view 1 makes sure that the flip stays with the left.
    eng::RefPtr<eng::Sprite> left = XLCHCard::getOtherPlayerHandCard(3);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->getResourceName(), "four_mj_cf_05.png");
    EXPECT_TRUE(left->isFlippedX());
    EXPECT_FALSE(XLCHCard::getOtherPlayerHandCard(1)->isFlippedX());
    // Views 1 to 3 are the opponents. View 0 is my own seat, and it gets null like the numbers out
    // of range, so a caller must check before use.
    for (int view : {-1, 0, 4, 7}) EXPECT_EQ(XLCHCard::getOtherPlayerHandCard(view), nullptr) << view;
}

// Slot and position are each held to their own range, 0 to 3 and 0 to 2, so that no frame is asked
// for that the sheet lacks. Slot 9, position 7 becomes a32, and -3, -1 becomes b00.
TEST_F(TileBuildersTest, SlotsAndPositionsPastThePicturesAreDrawnAsTheLast) {
    EXPECT_EQ(frameOf(XLCHCard::getComboCard(9, 7, 0x01).get()), "four_mj_0_com_a32.png");
    EXPECT_EQ(frameOf(XLCHCard::getComboCard(-3, -1, 0).get()), "four_mj_0_com_b00.png");
    EXPECT_EQ(frameOf(XLCHCard::getOtherPlayer2ComboCard(5, 3, 0x01).get()), "four_mj_2_com_a32.png");
    EXPECT_EQ(frameOf(XLCHCard::getComboCardZZ(4, 3).get()), "four_mj_0_com_c32.png");
}

// --- the discards ---

struct DeskCase {
    // The view picks the picture set and the variant the picture within it. For the side views the
    // variant is a row, whose last picture is 2.
    int view, variant;
    const char* base;
    // The picture laid over the base when the discard is marked; its name is the base's with b in
    // place of a.
    const char* overlay;
    bool mirrored;
    Face face;
};

// Draws one tile, the two of bamboo, in each view, so that the differences between cases come from
// view and variant alone.
TEST_F(TileBuildersTest, ADiscardHasItsViewsPictureAndPlacementPerVariant) {
    // The skew follows the variant, as tiles lean more the further they lie from the middle: in
    // view 0 it goes from 4.5 at variant 0 through 0 at 3 to -3 at 5. View 3 uses view 1's
    // pictures mirrored, so its face turns by 90 instead of -90. Its variant 9 is held to the last
    // row and must give both the picture and the skew of row 2.
    const DeskCase cases[] = {
        {0,
         0,
         "four_mj_0_desk_a0.png",
         "four_mj_0_desk_b0.png",
         false,
         {"four_mj_m12.png", kFoot, {16, 13}, false, {1, 0.88f}, {4.5f, 0}, 0, 1}},
        {0,
         3,
         "four_mj_0_desk_a3.png",
         "four_mj_0_desk_b3.png",
         false,
         {"four_mj_m12.png", kFoot, {16, 13}, false, {1, 0.88f}, {0, 0}, 0, 1}},
        {0,
         5,
         "four_mj_0_desk_a5.png",
         "four_mj_0_desk_b5.png",
         false,
         {"four_mj_m12.png", kFoot, {19.5f, 13}, false, {1, 0.88f}, {-3, 0}, 0, 1}},
        {1,
         2,
         "four_mj_1_desk_a2.png",
         "four_mj_1_desk_b2.png",
         false,
         {"four_mj_m12.png", kMiddle, {21.5f, 13}, false, {0.75f, 0.98f}, {0, 12}, -90, 1}},
        {2,
         1,
         "four_mj_2_desk_a1.png",
         "four_mj_2_desk_b1.png",
         false,
         {"four_mj_m12.png", kFoot, {14, 10}, false, {0.76f, 0.55f}, {-1.5f, 0}, 0, 1}},
        {2,
         4,
         "four_mj_2_desk_a4.png",
         "four_mj_2_desk_b4.png",
         false,
         {"four_mj_m12.png", kFoot, {13, 10}, false, {0.76f, 0.55f}, {3, 0}, 0, 1}},
        {3,
         0,
         "four_mj_1_desk_a0.png",
         "four_mj_1_desk_b0.png",
         true,
         {"four_mj_m12.png", kMiddle, {12.5f, 13}, false, {0.75f, 0.98f}, {0, -6}, 90, 1}},
        {3,
         9,
         "four_mj_1_desk_a2.png",
         "four_mj_1_desk_b2.png",
         true, // a row past the last: the last
         {"four_mj_m12.png", kMiddle, {12.5f, 13}, false, {0.75f, 0.98f}, {0, -10}, 90, 1}},
    };
    for (const DeskCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.view << " variant " << c.variant);
        eng::RefPtr<XLCHCardOnDesk> tile = XLCHCardOnDesk::create(c.view, c.variant, 0x12);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getResourceName(), c.base);
        EXPECT_EQ(tile->isFlippedX(), c.mirrored);
        // A mirrored tile in view 3 is placed by its lower right corner, the others by their lower
        // left, so x means a different edge there.
        EXPECT_EQ(tile->getAnchorPoint(), eng::Vec2(c.view == 3 ? 1.f : 0.f, 0));
        EXPECT_EQ(tile->getCardData(), 0x12);
        expectFace(*tile, c.face, c.base);
        const auto* overlay = tile->getChildByTag<eng::Sprite>(XLCHCardOnDesk::kOverlayTag);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getResourceName(), c.overlay);
        EXPECT_EQ(overlay->isFlippedX(), c.mirrored);
        // The overlay exists from the start but is fully transparent; marking changes its opacity
        // and adds no node. Its z-order 0 keeps it under the face, which has 1, so a marked tile
        // stays readable.
        EXPECT_EQ(overlay->getOpacity(), 0);
        EXPECT_EQ(overlay->getLocalZOrder(), 0);
        EXPECT_EQ(overlay->getAnchorPoint(), eng::Vec2(0, 0));
    }
    // Only views 0 to 3 have a table of discards; any other number gives null and not a sprite
    // without a picture.
    for (int view : {-1, 4}) EXPECT_EQ(XLCHCardOnDesk::create(view, 0, 0x12), nullptr) << view;
}

// The layer can send the same call to all discards: each compares the tile asked for with its own.
// A mark needs both a match and `true`; a call for another tile, even with `true`, takes an
// earlier mark away.
TEST_F(TileBuildersTest, ADiscardMarksOnlyItsOwnTileAndUnmarksOnAnyOther) {
    eng::RefPtr<XLCHCardOnDesk> tile = XLCHCardOnDesk::create(2, 2, 0x25);
    ASSERT_NE(tile, nullptr);
    const eng::Node* overlay = tile->getChildByTag(XLCHCardOnDesk::kOverlayTag);
    tile->changeSelOnDeskCardStatus(0x25, true);
    // Marked means about half opaque, 127 of 255.
    EXPECT_EQ(overlay->getOpacity(), 127);
    tile->changeSelOnDeskCardStatus(0x24, true);
    EXPECT_EQ(overlay->getOpacity(), 0);
    // Marks it again first, since the call for 0x24 has just cleared it and the `false` below
    // would otherwise prove nothing.
    tile->changeSelOnDeskCardStatus(0x25, true);
    tile->changeSelOnDeskCardStatus(0x25, false);
    EXPECT_EQ(overlay->getOpacity(), 0);
}

TEST_F(TileBuildersTest, ADiscardEndsEveryMoveAtItsFinalPosition) {
    eng::RefPtr<XLCHCardOnDesk> tile = XLCHCardOnDesk::create(0, 1, 0x03);
    ASSERT_NE(tile, nullptr);
    tile->setPosition(5, 5);
    // Only stores the target: the tile must stay at (5, 5) until moveEnd puts it in place.
    tile->setFinalPosition({100, 40}, true);
    EXPECT_EQ(tile->getPosition(), eng::Vec2(5, 5));
    // Hidden on purpose, to show that moveEnd also makes the tile visible, whatever state it was
    // in before.
    tile->setVisible(false);
    tile->moveEnd();
    EXPECT_EQ(tile->getPosition(), eng::Vec2(100, 40));
    EXPECT_TRUE(tile->isVisible());
    EXPECT_EQ(tile->getFinlalPosition(), eng::Vec2(100, 40));
}

// --- my melds ---

struct StandTile {
    // Tags 10 to 12 are the row of three and 14 is the tile lying on top.
    int tag;
    const char* frame;
    const char* face; // "" for none
    eng::Vec2 at;
    int z;
    const char* shade;
};

// Compares a whole meld. The child count comes first, so a tile too many fails as well as one that
// is missing, and every tile, the top one included, must own a shade that starts transparent.
void expectStand(const XLCHCardStand& stand, std::initializer_list<StandTile> tiles) {
    EXPECT_EQ(stand.getChildrenCount(), tiles.size());
    for (const StandTile& want : tiles) {
        SCOPED_TRACE(want.tag);
        const auto* tile = stand.getChildByTag<eng::Sprite>(want.tag);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getResourceName(), want.frame);
        EXPECT_EQ(frameOf(faceOf(*tile)), *want.face ? want.face : "<none>");
        EXPECT_EQ(tile->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_NEAR(tile->getPositionX(), want.at.x, 1e-4);
        EXPECT_NEAR(tile->getPositionY(), want.at.y, 1e-4);
        EXPECT_EQ(tile->getLocalZOrder(), want.z);
        const auto* shade = tile->getChildByTag<eng::Sprite>(XLCHCardStand::kShadeTag);
        ASSERT_NE(shade, nullptr);
        EXPECT_EQ(shade->getResourceName(), want.shade);
        EXPECT_EQ(shade->getOpacity(), 0);
    }
}

TEST_F(TileBuildersTest, APengLiesInThreeTilesAlongItsSlot) {
    // In slot 1 the tiles stand 36 apart, at 0, 36 and 72, and the meld is 3 * 36 = 108 wide. The
    // z-order rises from left to right.
    eng::RefPtr<XLCHCardStand> stand = XLCHCardStand::createFromOpType(Op::kPeng, 0x14, 1, false);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->getStandType(), StandType::kPeng);
    EXPECT_FALSE(stand->isGangStand());
    EXPECT_EQ(stand->getCardCount(), 3);
    EXPECT_EQ(stand->getBaseCardData(), 0x14);
    expectStand(*stand, {{10, "four_mj_0_com_a10.png", "four_mj_b14.png", {0, 0}, 0, "four_mj_0_com_c10.png"},
                         {11, "four_mj_0_com_a11.png", "four_mj_b14.png", {36, 0}, 1, "four_mj_0_com_c11.png"},
                         {12, "four_mj_0_com_a12.png", "four_mj_b14.png", {72, 0}, 2, "four_mj_0_com_c12.png"}});
    EXPECT_EQ(stand->getContentSize(), eng::Size(108, 52));
}

// In slot 3 the step is 35, so the width is 105, and the z-order falls from 3 to 1 because the
// overlap runs the other way. The top tile lies over the middle one at x 35, raised by 11, with z
// 4 above them all. It uses the middle position's picture, a31, and is the only one to show the
// tile.
TEST_F(TileBuildersTest, AConcealedKongInTheLastSlotShowsThreeBacksUnderOneFace) {
    XLCH_StuCardGroup meld{.operation = static_cast<std::uint8_t>(Op::kConcealedKong), .tile = 0x27};
    eng::RefPtr<XLCHCardStand> stand = XLCHCardStand::create(meld, 3, true);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->getStandType(), StandType::kConcealedKong);
    EXPECT_TRUE(stand->isGangStand());
    EXPECT_EQ(stand->getBaseCardData(), 0); // a search by tile finds nothing
    expectStand(*stand, {{10, "four_mj_0_com_b30.png", "", {0, 0}, 3, "four_mj_0_com_c30.png"},
                         {11, "four_mj_0_com_b31.png", "", {35, 0}, 2, "four_mj_0_com_c31.png"},
                         {12, "four_mj_0_com_b32.png", "", {70, 0}, 1, "four_mj_0_com_c32.png"},
                         {14, "four_mj_0_com_a31.png", "four_mj_b27.png", {35, 11}, 4, "four_mj_0_com_c31.png"}});
    EXPECT_EQ(stand->getContentSize(), eng::Size(105, 52));
}

TEST_F(TileBuildersTest, KongsFromTheirOperationsAndAnAddedKongOnAPeng) {
    EXPECT_EQ(XLCHCardStand::createFromOpType(Op::kDirectKong, 0x01, 0, false)->getStandType(),
              StandType::kExposedKong);
    EXPECT_EQ(XLCHCardStand::createFromOpType(Op::kAddedKong, 0x01, 0, false)->getStandType(), StandType::kExposedKong);
    // An operation that is no kong comes out as a peng, here a self-drawn win.
    EXPECT_EQ(XLCHCardStand::createFromOpType(Op::kSelfDrawn, 0x01, 0, false)->getStandType(), StandType::kPeng);

    eng::RefPtr<XLCHCardStand> exposed = XLCHCardStand::createFromStandType(StandType::kExposedKong, 0x02, 0, false);
    const eng::Node* top = exposed->getChildByTag(XLCHCardStand::kTopTileTag);
    ASSERT_NE(top, nullptr);
    // The top tile takes the middle tile's x plus a shift that depends on the slot: 36 - 3.5 =
    // 32.5 in slot 0, and 36 - 3 = 33 in slot 1 further down.
    EXPECT_EQ(top->getPosition(), eng::Vec2(36 - 3.5f, 11));
    EXPECT_EQ(frameOf(faceOf(*top)), "four_mj_b02.png");

    eng::RefPtr<XLCHCardStand> stand = XLCHCardStand::createFromStandType(StandType::kPeng, 0x18, 1, false);
    EXPECT_EQ(stand->getChildByTag(XLCHCardStand::kTopTileTag), nullptr);
    // Turns the peng into an added kong in place. Type and fourth tile are set at once, but with
    // `false` the new top tile stays hidden until something shows it.
    stand->standJiaGang(false);
    EXPECT_EQ(stand->getStandType(), StandType::kAddedKong);
    EXPECT_EQ(stand->getCardData(3), 0x18);
    top = stand->getChildByTag(XLCHCardStand::kTopTileTag);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(top->getPosition(), eng::Vec2(36 - 3, 11));
    EXPECT_EQ(top->getLocalZOrder(), 4);
    // Takes the added tile off again: the top sprite is gone, while the row of three and its tile
    // code are left as they were.
    stand->delStandJiaGangCard();
    EXPECT_EQ(stand->getChildByTag(XLCHCardStand::kTopTileTag), nullptr);
    EXPECT_EQ(stand->getBaseCardData(), 0x18);
    EXPECT_EQ(stand->getChildrenCount(), 3u);
}

TEST_F(TileBuildersTest, AMeldMarksTheTilesEqualToTheOneAskedFor) {
    eng::RefPtr<XLCHCardStand> stand = XLCHCardStand::createFromStandType(StandType::kConcealedKong, 0x09, 2, false);
    // Reads the opacity of a tile's shade, two levels down. The tag must exist in the meld, as
    // nothing here checks for null.
    auto shade = [&](int tag) {
        return stand->getChildByTag(tag)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity();
    };
    stand->changeSelStandCardStatus(0x09, true); // a concealed kong's backs hold no tile, its top is not marked
    for (int tag : {10, 11, 12, 14}) EXPECT_EQ(shade(tag), 0) << tag;
    // The backs hold 0, so asking for tile 0 would match them by value; they must stay unmarked
    // all the same.
    stand->changeSelStandCardStatus(0, true);
    EXPECT_EQ(shade(10), 0);

    eng::RefPtr<XLCHCardStand> kong = XLCHCardStand::createFromStandType(StandType::kExposedKong, 0x13, 1, false);
    kong->changeSelStandCardStatus(0x13, true);
    // In an exposed kong the tiles of the row are marked but the top one is not, though it shows
    // the same tile.
    EXPECT_EQ(kong->getChildByTag(10)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity(), 127);
    EXPECT_EQ(kong->getChildByTag(14)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity(), 0);

    eng::RefPtr<XLCHCardStand> peng = XLCHCardStand::createFromStandType(StandType::kPeng, 0x11, 0, false);
    auto pengShade = [&](int tag) {
        return peng->getChildByTag(tag)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity();
    };
    peng->changeSelStandCardStatus(0x11, true);
    for (int tag : {10, 11, 12}) EXPECT_EQ(pengShade(tag), 127) << tag;
    // As with a discard, asking for another tile clears the whole row, so one call per selection
    // is enough to move the marks.
    peng->changeSelStandCardStatus(0x12, true);
    for (int tag : {10, 11, 12}) EXPECT_EQ(pengShade(tag), 0) << tag;
    peng->changeSelStandCardStatus(0x11, true);
    peng->changeSelStandCardStatus(0x11, false);
    EXPECT_EQ(pengShade(11), 0);
    peng->setAllCardVisable(false);
    for (int tag : {10, 11, 12}) EXPECT_FALSE(peng->getChildByTag(tag)->isVisible());
    // Leaves an empty meld: both the sprites and the count of tiles are gone, so the two cannot
    // disagree.
    peng->clear();
    EXPECT_EQ(peng->getChildrenCount(), 0u);
    EXPECT_EQ(peng->getCardCount(), 0);
}

// The characters' faces, my tile's grey and the opponents' standing backs come from the table's own tile sheet, so
// that a tile's base and face are one texture and a row of tiles batches into one draw; a sheet without the copy
// leaves the borrowed picture.
TEST_F(TileBuildersTest, BorrowedPicturesAreCopiesOnTheTilesOwnSheet) {
    const std::uint8_t characters[] = {0x01, 0x05, 0x09};
    for (const std::uint8_t code : characters) {
        SCOPED_TRACE(code);
        // The discard is converted to a RefPtr of Sprite because a braced list in a loop needs one
        // element type.
        for (const eng::RefPtr<eng::Sprite>& tile :
             {XLCHCard::getCardNormal(code), XLCHCard::getComboCard(1, 1, code),
              XLCHCard::getOtherPlayer1ComboCard(code), eng::RefPtr<eng::Sprite>(XLCHCardOnDesk::create(2, 0, code))}) {
            ASSERT_NE(tile, nullptr);
            const eng::Sprite* face = faceOf(*tile);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->getTexture(), tile->getTexture()) << face->getResourceName();
        }
    }
    // This faceOf is the card class's own and returns a frame name; the fixture's faceOf, used
    // above, finds the face child of a built tile.
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Big, 0x07), "four_mj_b07.png");
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Small, 0x07), "four_mj_m07.png");
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Big, 0x13), "four_mj_b13.png"); // bamboo had its own already
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Big, 0x0A), "");                // no tile, no face

    eng::RefPtr<XLCHMyCard> mine = XLCHMyCard::create(0x02);
    ASSERT_NE(mine, nullptr);
    // The grey picture is a child found by its own tag, and it too must share the texture of the
    // tile it covers.
    mine->setCardGray(200);
    const auto* grey = mine->getChildByTag<eng::Sprite>(mjtable::HandTile::kGreyTag);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getResourceName(), "four_mj_my_hand_bg2.png");
    EXPECT_EQ(grey->getTexture(), mine->getTexture());

    // The opponents' standing backs share the sheet with their melds.
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (int view = 1; view <= 3; ++view) {
        eng::RefPtr<eng::Sprite> back = XLCHCard::getOtherPlayerHandCard(view);
        ASSERT_NE(back, nullptr) << view;
        // My meld's tile stands for the sheet here: equal textures mean that the opponents' backs
        // come from the same one.
        EXPECT_EQ(back->getTexture(), XLCHCard::getComboCard(0, 0, 0x11)->getTexture()) << view;
    }

    // Without the copy in the loaded sheets the two-player names, and the animation's frame, still work.
    frames.removeSpriteFrameByName("four_mj_cf_05.png");
    // The name is looked up at each call, so removing a frame has its effect at once and the next
    // tile uses the older picture.
    EXPECT_EQ(frameOf(XLCHCard::getOtherPlayerHandCard(1).get()), "xlch_cf_05.png");
    frames.removeSpriteFrameByName("four_mj_b03.png");
    frames.removeSpriteFrameByName("four_mj_my_hand_bg2.png");
    // Only the big face of this tile was removed, so the big size falls back while the small one
    // keeps its copy.
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Big, 0x03), "game_mjd__03.png");
    EXPECT_EQ(XLCHCard::faceOf(mjtable::FaceSize::Small, 0x03), "four_mj_m03.png");
    // With the copy gone, the name asked for comes back unchanged, so a caller can use the answer
    // without a test.
    EXPECT_EQ(XLCHCard::sheetCopyOf("game_mjd_bg2.png"), "game_mjd_bg2.png");
    // Checks the same fallback through a builder: the tile still gets a face, now from another
    // sheet.
    eng::RefPtr<eng::Sprite> fallback = XLCHCard::getCardNormal(0x03);
    ASSERT_NE(fallback, nullptr);
    ASSERT_NE(faceOf(*fallback), nullptr);
    EXPECT_EQ(faceOf(*fallback)->getResourceName(), "game_mjd__03.png");
    EXPECT_EQ(XLCHCard::sheetCopyOf("game_mjx__03.png"), "game_mjx__03.png"); // no copy is made of other pictures
    // The cache is shared by all tests in the process, so the sheet is dropped and loaded again to
    // bring back the three frames removed above.
    frames.removeSpriteFramesFromFile("four_mj.plist");
    frames.addSpriteFramesWithFile("four_mj.plist");
}

} // namespace
} // namespace hall::sichuan
