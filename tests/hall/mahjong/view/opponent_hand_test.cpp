// The opponent's hand at the two-player table: its slots running leftwards from the melds, the tile it holds
// raised by its select record and its discard taken from there, and the see-through prop's faces turning back.
#include <gtest/gtest.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/MJPlayerCardLayer.h"

namespace hall::mahjong {
namespace {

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
    EXPECT_FLOAT_EQ(other.getCardPoint(13).x, 586 - 13 * 27 - 8);
    EXPECT_FLOAT_EQ(other.getCardPoint(0).y, 450 - 52);
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(other.getCardByIndx(i), nullptr);
        EXPECT_EQ(other.getCardByIndx(i)->getCardData(), 0); // backs
    }
}

TEST_F(OpponentHandTest, TheHeldTileIsRaisedAndItsDiscardTakesThatPlace) {
    MJPlayerCardLayer& other = deal(14, true);
    other.gameSelectCard(4);
    EXPECT_FLOAT_EQ(other.getCardByIndx(4)->getScale(), MJPlayerCard::kSelectedScale);
    EXPECT_FLOAT_EQ(other.getCardPoint(5).x, 586 - 4 * 27 - MJPlayerCardLayer::kSelectedStep);
    other.gameSelectCard(20); // past the hand: ignored
    EXPECT_FLOAT_EQ(other.getCardByIndx(4)->getScale(), MJPlayerCard::kSelectedScale);

    logic_->getGameLogicData().mustDiscard = false;
    logic_->getGameLogicData().handCount[1] = 13;
    other.throwOutCard(0x05);
    step(1);
    EXPECT_EQ(other.getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_FALSE(other.getHaveCatchCard());
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(other.getCardByIndx(i), nullptr) << i;
        EXPECT_EQ(other.getCardByIndx(i)->getPosition(), other.getCardPoint(i)) << i;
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
    record.tiles = {0x15, 0x02, 0x09};
    other.gameDJToushiResult(record);
    EXPECT_EQ(other.getCardByIndx(0)->getCardData(), 0x02);
    EXPECT_EQ(other.getCardByIndx(1)->getCardData(), 0x09);
    EXPECT_EQ(other.getCardByIndx(2)->getCardData(), 0x15);
    EXPECT_EQ(other.getCardByIndx(3)->getCardData(), 0);
    EXPECT_EQ(other.getCardByIndx(12)->getCardData(), 0);
    shoot();
    step(5.2f);
    EXPECT_EQ(logic_->getGameLogicData().displayMode, OpponentDisplay::CountOnly);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(other.getCardByIndx(i)->getCardData(), 0) << i;
}

} // namespace
} // namespace hall::mahjong
