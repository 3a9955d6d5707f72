// The opponent's hand at the two-player table: its slots running leftwards from the melds, the dealt backs
// showing where they land, the tile it holds raised by its select record and its discard taken from there, the
// see-through prop's faces turning back and where the block prop's egg lands.
#include <gtest/gtest.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/MJPlayerCardLayer.h"

namespace hall::mahjong {
namespace {

// Seats the opponent's card layer on the fixture's table and checks where its tiles stand. deal()
// puts a hand size and a turn into the logic's data, builds the layer on that logic and has it lay
// the hand out; each test then hands the layer deals, records or discards directly. The logic's
// data is the shared state, so a test that changes the hand from outside changes the data before
// it calls the layer. getCardPoint is pinned to numbers once and then serves as the yardstick for
// the tiles' positions.
class OpponentHandTest : public testing::TableFixture {
protected:
    MJPlayerCardLayer& deal(int count, bool itsTurn) {
        MJGameLogicData& data = logic_->getGameLogicData();
        data.handCount[1] = static_cast<std::uint8_t>(count);
        data.mustDiscard = itsTurn;
        data.currentView = itsTurn ? 1 : 0;
        other_ = MJPlayerCardLayer::create();
        other_->setGameLogic(logic_.get());
        scene_->addChild(other_);
        other_->updateAllCard();
        return *other_;
    }
    void TearDown() override {
        // The layer was given a bare pointer to the logic, so it leaves the scene and is released
        // before the base class tears down.
        if (other_) other_->removeFromParent();
        other_ = nullptr;
        TableFixture::TearDown();
    }
    eng::RefPtr<MJPlayerCardLayer> other_;
};

TEST_F(OpponentHandTest, BacksRunLeftwardsWithTheDrawnTileApart) {
    MJPlayerCardLayer& other = deal(14, true);
    EXPECT_FLOAT_EQ(other.getCardPoint(0).x, 586);
    EXPECT_FLOAT_EQ(other.getCardPoint(12).x, 586 - 12 * 27);
    // Slots are 27 apart and the drawn tile stands 8 further off: slot 12 is at 262 and slot 13 at
    // 227, not 235.
    EXPECT_FLOAT_EQ(other.getCardPoint(13).x, 586 - 13 * 27 - 8);
    EXPECT_FLOAT_EQ(other.getCardPoint(0).y, 450 - 52);
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(other.getCardByIndx(i), nullptr);
        EXPECT_EQ(other.getCardByIndx(i)->getCardData(), 0); // backs
    }
}

TEST_F(OpponentHandTest, DealtBacksShowOnTheirSlotsTheMomentTheyLand) {
    MJPlayerCardLayer& other = deal(0, false);
    // The hand starts empty with 13 tiles to deal. Two at a time that takes seven passes: six
    // pairs make 12 and the last pass brings a single tile.
    other.getPlayerCardLogic().setSendCardNum(13);
    for (int pass = 0; pass < 7; ++pass) {
        ASSERT_GT(other.sendCard(2, 0.25f), 0) << pass;
        step(0.3f); // landed: the flying backs are gone
        for (int i = 0; i < other.getPlayerCardLogic().getCurCardNum(); ++i) {
            MJPlayerCard* card = other.getCardByIndx(i);
            ASSERT_NE(card, nullptr) << pass << " " << i;
            EXPECT_TRUE(card->isVisible()) << pass << " " << i;
            EXPECT_EQ(card->getPosition(), other.getCardPoint(i)) << pass << " " << i;
        }
    }
    EXPECT_EQ(other.getPlayerCardLogic().getCurCardNum(), 13);
    // With all 13 landed there is nothing to deal, which sendCard answers with 0.
    EXPECT_EQ(other.sendCard(2, 0.25f), 0);
}

TEST_F(OpponentHandTest, TheEggLandsAboveARunOfTilesAndOnTheMiddleOfAWhollyCoveredHand) {
    MJPlayerCardLayer& other = deal(13, false);
    struct Case {
        int covered;
        int coveredTiles;
        float lift;
    };
    // A run of 3 lifts the landing point by 16, to 414; a whole hand leaves it at 398. A count of
    // 20 is held to the 13 tiles there are.
    for (const Case& c : {Case{3, 3, 16}, Case{13, 13, 0}, Case{20, 13, 0}}) {
        // The layer is shared by all cases, so the covers of the previous case come off first or
        // they would be counted again.
        for (int i = 0; i < 13; ++i) other.getCardByIndx(i)->setEggCover(false, 0);
        const TablePoint at = other.gameDJZheDangResult(
            MSG_S_DJ_ZheDang{.chair = 0, .covered = static_cast<std::uint8_t>(c.covered), .seconds = 5});
        int eggs = 0;
        for (int i = 0; i < 13; ++i) eggs += other.getCardByIndx(i)->getEggCovered() ? 1 : 0;
        EXPECT_EQ(eggs, c.coveredTiles) << c.covered;
        EXPECT_FLOAT_EQ(at.y, 450 - 52 + c.lift) << c.covered;
        if (c.covered >= 13) {
            // Slot 6 is the middle of slots 0 to 12.
            EXPECT_FLOAT_EQ(at.x, other.getCardPoint(6).x);
        }
    }
    // Zero covered tiles still yield a landing point, on the hand's own line.
    const TablePoint none = other.gameDJZheDangResult(MSG_S_DJ_ZheDang{.chair = 0, .covered = 0, .seconds = 5});
    EXPECT_FLOAT_EQ(none.x, 400);
    EXPECT_FLOAT_EQ(none.y, 450 - 52);
}

TEST_F(OpponentHandTest, TheHeldTileIsRaisedAndItsDiscardTakesThatPlace) {
    MJPlayerCardLayer& other = deal(14, true);
    other.gameSelectCard(4);
    EXPECT_FLOAT_EQ(other.getCardByIndx(4)->getScale(), MJPlayerCard::kSelectedScale);
    // The gap after the held tile is kSelectedStep instead of 27: slot 4 stays at 478 and slot 5
    // moves away from it.
    EXPECT_FLOAT_EQ(other.getCardPoint(5).x, 586 - 4 * 27 - MJPlayerCardLayer::kSelectedStep);
    other.gameSelectCard(20); // past the hand: ignored
    EXPECT_FLOAT_EQ(other.getCardByIndx(4)->getScale(), MJPlayerCard::kSelectedScale);

    // The turn and the count change before the discard, so the layer lays out 13 tiles with none
    // held apart.
    logic_->getGameLogicData().mustDiscard = false;
    logic_->getGameLogicData().handCount[1] = 13;
    other.throwOutCard(0x05);
    step(1);
    EXPECT_EQ(other.getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_FALSE(other.getHaveCatchCard());
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(other.getCardByIndx(i), nullptr) << i;
        EXPECT_EQ(other.getCardByIndx(i)->getPosition(), other.getCardPoint(i)) << i;
        // The raise goes with the discarded tile; a neighbour that closes the gap must not inherit
        // it.
        EXPECT_FLOAT_EQ(other.getCardByIndx(i)->getScale(), 1) << i;
    }
    EXPECT_EQ(other.getCardByIndx(13), nullptr);
}

TEST_F(OpponentHandTest, SeeThroughShowsTheKnownTilesSortedThenTurnsThemBack) {
    MJPlayerCardLayer& other = deal(13, false);
    logic_->getGameLogicData().displayMode = OpponentDisplay::XRay;
    MSG_S_DJ_TouShi record;
    record.seconds = 5;
    record.count = 3;
    // Given out of order on purpose: the faces must appear as 0x02, 0x09, 0x15 from slot 0, and
    // the ten unknown tiles stay backs.
    record.tiles = {0x15, 0x02, 0x09};
    other.gameDJToushiResult(record);
    EXPECT_EQ(other.getCardByIndx(0)->getCardData(), 0x02);
    EXPECT_EQ(other.getCardByIndx(1)->getCardData(), 0x09);
    EXPECT_EQ(other.getCardByIndx(2)->getCardData(), 0x15);
    EXPECT_EQ(other.getCardByIndx(3)->getCardData(), 0);
    EXPECT_EQ(other.getCardByIndx(12)->getCardData(), 0);
    shoot();
    // Just past the record's 5 seconds, when the display mode falls back by itself.
    step(5.2f);
    EXPECT_EQ(logic_->getGameLogicData().displayMode, OpponentDisplay::CountOnly);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(other.getCardByIndx(i)->getCardData(), 0) << i;
}

} // namespace
} // namespace hall::mahjong
