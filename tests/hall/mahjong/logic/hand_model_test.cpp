// The hand model on its own: hand edits by display mode, melds, flowers, doubles and the end of a hand.
#include "mahjong/logic/MJGameLogicData.h"

#include <gtest/gtest.h>

namespace hall::mahjong {
namespace {

// My hand from a list of tiles, sorted.
MJGameLogicData withMyHand(std::initializer_list<std::uint8_t> tiles) {
    // Sorting right after setting matters because the tests read tiles by position.
    MJGameLogicData model;
    std::vector<std::uint8_t> list(tiles);
    model.setHandCardData(0, list);
    model.sortHandCardData(0);
    return model;
}

TEST(HandModel, ANewHandStartsWithBothMultipliersAtOneAndKeepsConfigAndChair) {
    MJGameLogicData model(HandConfig{.fanGold = 500, .minFans = 3, .doubleFactor = 3});
    model.setMyChairID(1);
    // Two doubles on one side and three on the other, at a factor of 3. A new hand goes back to 1
    // and not 0, because later doubles multiply this value.
    model.doubleMultiplier = {9, 27};
    model.wallCount = 40;
    model.initGameStartData();
    EXPECT_EQ(model.doubleMultiplier, (std::array<std::int32_t, 2>{1, 1}));
    EXPECT_EQ(model.wallCount, 0);
    EXPECT_EQ(model.config().fanGold, 500);
    EXPECT_EQ(model.getMyChairID(), 1);
    EXPECT_EQ(model.getViewIdByChairId(1), 0);
}

TEST(HandModel, MeldsTakeTheirTilesFromTheHand) {
    struct Case {
        const char* name;
        std::uint8_t kind;
        bool isPublic;
        std::array<std::uint8_t, 4> tiles;
        int left;
    };
    // Each case starts from eleven tiles. A claimed tile comes from the discard, so a chi or a
    // peng takes two from the hand and leaves 9, and an exposed gang takes three and leaves 8. A
    // concealed gang takes all four and leaves 7. For the left chi the claimed tile is 0x03, so
    // 0x04 and 0x05 go; for the middle one it is 0x04, so 0x03 and 0x05 go.
    const Case cases[] = {
        {"left chi keeps the claimed lowest", Op::kLeftChi, true, {0x03, 0x04, 0x05, 0}, 9},
        {"middle chi", Op::kMiddleChi, true, {0x03, 0x04, 0x05, 0}, 9},
        {"peng", Op::kPeng, true, {0x11, 0x11, 0x11, 0}, 9},
        {"exposed gang on a discard", Op::kGang, true, {0x11, 0x11, 0x11, 0x11}, 8},
        {"concealed gang", Op::kGang, false, {0x11, 0x11, 0x11, 0x11}, 7},
    };
    for (const Case& c : cases) {
        MJGameLogicData model = withMyHand({0x03, 0x04, 0x05, 0x11, 0x11, 0x11, 0x11, 0x15, 0x15, 0x16, 0x17});
        model.deleteHandCardByOPResult(0, c.kind, c.tiles, c.isPublic);
        model.sortHandCardData(0);
        EXPECT_EQ(model.handCount[0], c.left) << c.name;
    }
}

TEST(HandModel, AGangOnAHeldPengTurnsThePengIntoTheGangAndTakesOneTile) {
    MJGameLogicData model = withMyHand({0x11, 0x02, 0x03});
    model.addWeaveItemToViewId(0, Op::kPeng, true, {0x11, 0x11, 0x11, 0});
    // The tiles are removed while the meld is still a peng, which is how the delete knows to take
    // one tile and not three: 3 tiles become 2. Adding the gang afterwards changes that meld in
    // place, so the count of melds stays 1.
    model.deleteHandCardByOPResult(0, Op::kGang, {0x11, 0x11, 0x11, 0x11}, true);
    model.sortHandCardData(0);
    model.addWeaveItemToViewId(0, Op::kGang, true, {0x11, 0x11, 0x11, 0x11});
    EXPECT_EQ(model.handCount[0], 2);
    EXPECT_EQ(model.meldCount[0], 1);
    EXPECT_EQ(model.melds[0][0].kind, Op::kGang);
    EXPECT_EQ(model.melds[0][0].tiles[3], 0x11);
    // A fifth meld is not recorded.
    for (int i = 0; i < 5; ++i) model.addWeaveItemToViewId(1, Op::kPeng, true, {0x05, 0x05, 0x05, 0});
    EXPECT_EQ(model.meldCount[1], 4);
}

TEST(HandModel, TheOpponentsCountFollowsItsDisplayMode) {
    MJGameLogicData model;
    model.handCount[1] = 13;
    model.deleteHandCardByData(1, 0x05); // count only
    EXPECT_EQ(model.handCount[1], 12);
    model.displayMode = OpponentDisplay::XRay;
    std::vector<std::uint8_t> seen{0x07, 0x08};
    // The two seen tiles go to the visible count only. The true count stays at 12, which is why
    // the next removal leaves 11.
    model.setHandCardData(1, seen);
    model.sortHandCardData(1);
    EXPECT_EQ(model.opponentVisibleCount, 2);
    model.deleteHandCardByData(1, 0x09); // a tile the x-ray did not show still leaves the hand
    EXPECT_EQ(model.handCount[1], 11);
    model.displayMode = OpponentDisplay::Open;
    model.deleteHandCardByData(1, 0x09); // every tile is known: a tile not held removes nothing
    EXPECT_EQ(model.handCount[1], 11);
    // A full hand takes no more tiles, and a discard row keeps at most 30.
    model.handCount[0] = 14;
    model.addHandCardData(0, 0x01);
    EXPECT_EQ(model.handCount[0], 14);
    // Forty discards are added, and the row stops growing at kMaxDiscards without failing.
    for (int i = 0; i < 40; ++i) model.addDiscardOnDesk(0, 0x01);
    EXPECT_EQ(model.discardCount[0], kMaxDiscards);
}

TEST(HandModel, AChainOfFlowerDrawsEndsInTheSlotOfTheFlowerThatBeganIt) {
    MJGameLogicData model = withMyHand({0x01, 0x21, 0x02, 0x22});
    MSG_S_UserBuHua record;
    record.chair = 0;
    record.flowers.count = 3;
    record.flowers.laidOut = {0x21, 0x22, 0x23};
    // Each replacement belongs to the flower at the same index: 0x21 drew 0x23, 0x22 drew 0x05 and
    // 0x23 drew 0x06. Thus 0x06 ends up in the place of 0x21, and 0x05 in that of 0x22. The hand
    // keeps four tiles and no flower, while the wall gives three tiles, 50 to 47.
    record.flowers.replacements = {0x23, 0x05, 0x06}; // 0x21 drew a flower, which drew 0x06
    record.flowers.flowerCount = 3;
    record.flowers.flowers = {0x21, 0x22, 0x23};
    model.wallCount = 50;
    model.gamePlayBuhua(record);
    EXPECT_EQ(model.handCount[0], 4);
    EXPECT_EQ(model.myHand()[0], 0x01);
    EXPECT_EQ(model.myHand()[1], 0x02);
    EXPECT_EQ(model.myHand()[2], 0x05);
    EXPECT_EQ(model.myHand()[3], 0x06);
    EXPECT_EQ(model.flowerCount[0], 3);
    EXPECT_EQ(model.wallCount, 47);
}

TEST(HandModel, MyDoubleKeepsTheWholeMultiplierAndDoublesMyWinningValues) {
    MJGameLogicData model; // double factor 2
    model.winningTiles.count = 2;
    // The fans grow by one double factor, 8 to 16 and 16 to 32, and not by the whole multiplier of
    // 256, which already includes the earlier doubles.
    model.winningTiles.fans = {8, 16};
    MSG_S_Double record;
    record.chair = 0;
    record.multiplier = {256, 0}; // past a byte
    model.gamePlayDoubleResult(record);
    EXPECT_EQ(model.doubleMultiplier[0], 256);
    EXPECT_EQ(model.winningTiles.fans[0], 16u);
    EXPECT_EQ(model.winningTiles.fans[1], 32u);
    EXPECT_EQ(model.currentView, 0);
}

TEST(HandModel, TheEndShowsBothHandsAndLeavesTheWinningTileOutOfADrawnHand) {
    // The same record runs twice with only the drawn flag changed: the winning 0x07 brings the
    // winner from 13 tiles to 14, or stays out.
    for (bool drawn : {false, true}) {
        MJGameLogicData model;
        model.addDiscardOnDesk(1, 0x09);
        MSG_S_GameEnd end;
        end.winner = 1;
        end.drawn = drawn;
        end.winningTile = 0x07;
        end.winnerHand.count = 13;
        end.winnerHand.tiles = {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x11};
        end.otherHand.count = 2;
        end.otherHand.tiles = {0x15, 0x15};
        model.gamePlayEndMsg(end);
        EXPECT_EQ(model.winnerView, 1);
        EXPECT_EQ(model.handCount[1], drawn ? 13 : 14) << drawn;
        EXPECT_EQ(model.handCount[0], 2);
        EXPECT_EQ(model.discardCount[1], 1); // discards stay
        EXPECT_EQ(model.handState, HandState::None);
    }
}

TEST(HandModel, AnXRayOfMyHandByTheOpponentDoesNotBecomeItsHand) {
    MJGameLogicData model;
    MSG_S_DJ_TouShi record;
    // The chair is the one that used the prop, so these tiles are mine as the opponent sees them.
    // Storing them would show my own hand in the opponent's place.
    record.chair = 1;
    record.count = 3;
    record.tiles = {0x01, 0x02, 0x03};
    model.gamePlayDJTouShi(record);
    EXPECT_EQ(model.displayMode, OpponentDisplay::CountOnly);
    // The same record from my chair is taken: the mode changes to XRay and three tiles become
    // visible.
    record.chair = 0;
    model.gamePlayDJTouShi(record);
    EXPECT_EQ(model.displayMode, OpponentDisplay::XRay);
    EXPECT_EQ(model.opponentVisibleCount, 3);
}

} // namespace
} // namespace hall::mahjong
