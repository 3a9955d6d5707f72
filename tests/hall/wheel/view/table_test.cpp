// The wheel's betting table on its backdrop: the eleven areas' names and multipliers, chips on several areas, and
// the settling by the slot's kind (the blinks, the banker's collection, the return home, my count-up, the reset) on
// the times of the show that kind plays. With HALL_TEST_SHOTS naming a folder the frames are kept to look at.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>

#include "hall/table/bets/cloth/ClothFixture.h"
#include "wheel/view/table/BenzTableLayer.h"

namespace hall::wheel {
namespace {

class WheelTableTest : public bets::testing::ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("sgj_bc.jpg");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        put(ground, 0);
        eng::RefPtr<BenzTableLayer> table = BenzTableLayer::create(host_);
        ASSERT_NE(table, nullptr);
        table_ = table.get();
        put(table, 1);
        cloth_ = &table_->cloth();
        tray_ = &table_->tray();
        const std::int32_t multipliers[] = {3, 40, 30, 20, 10, 3, 40, 30, 20, 10, 25, 99, 99, 99};
        table_->showTableAreaBL(multipliers);
        table_->setChipGoldVec(paintedChips());
        table_->showTableChips(bets::writeChipSets(everyone()));
        table_->chipsEnable(true);
        step(0.5f);
        host_.seats[61] = {60, 330};
    }
    // My bets, a seated player's and the outsiders', all landed.
    void betEverywhere() {
        table_->xzChipRun(16100, 0);
        table_->xzChipRun(1000, 3);
        table_->xzChipRun(5000, 7);
        table_->otherPlayersXZChipRun(61, 2100, 3);
        MSG_SC_BZBM_PushDataMsg push;
        push.totals = {16100 + 3000, 0, 12000, 1000 + 2100 + 600, 700, 9000, 0, 5000 + 4000, 300, 0, 55000};
        table_->outPlayersXZChipRun(push);
        step(2.5f);
    }
    RoundResult myRound() const {
        RoundResult r;
        r.ownBets[0] = 16100;
        r.ownBets[3] = 1000;
        r.ownBets[7] = 5000;
        r.net = {16100, 0, 0, 20000, 0, 0, 0, -5000};
        r.settlement = 16100 + 20000 - 5000;
        return r;
    }
    BenzTableLayer* table_ = nullptr;
};

TEST_F(WheelTableTest, TheClothWithChipsAsAPlayerSeesIt) {
    betEverywhere();
    EXPECT_EQ(table_->getChildByTag(BenzTableLayer::Tag::Names)->getChildrenCount(), 22u); // 11 names, 11 times
    EXPECT_EQ(cloth_->areaSum(3), 3700);
    EXPECT_EQ(cloth_->shownAreaSum(10), 55000);
    EXPECT_EQ(cloth_->ownSum(0), 16100);
    shoot();
    // A chip of the dragons' area, drawn over its cloth.
    const bets::ClothChip& chip = *cloth_->chipsOn(10).front();
    EXPECT_TRUE(lit(int(chip.getPositionX()), int(chip.getPositionY()), 200));
    // Betting opens: every area flashes once.
    table_->xzBlinkTip();
    step(0.42f);
    shoot();
    for (int area = 0; area < 11; ++area)
        EXPECT_NE(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + area), nullptr) << area;
    step(1.5f);
    EXPECT_EQ(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink)), nullptr);
}

TEST_F(WheelTableTest, ACharacterTileSettlesItsTwoAreasOnTheTilesTimes) {
    betEverywhere();
    table_->settle(3, myRound()); // the character three: any character (0) and the three (3) win
    step(2.9f);
    EXPECT_EQ(table_->results(), std::make_pair(-1, -1));
    step(0.2f);
    EXPECT_EQ(table_->results(), std::make_pair(0, 3));
    EXPECT_NE(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + 3), nullptr);
    EXPECT_NE(cloth_->resultLabel(3), nullptr);
    shoot();
    EXPECT_FALSE(cloth_->chipsOn(7).empty());
    step(2.5f); // 5.6 s: the others' chips went to the banker
    EXPECT_TRUE(cloth_->chipsOn(7).empty());
    EXPECT_TRUE(cloth_->chipsOn(10).empty());
    EXPECT_FALSE(cloth_->chipsOn(3).empty());
    step(1.0f); // 6.6 s: the winners' chips went home
    EXPECT_TRUE(cloth_->chipsOn(3).empty());
    EXPECT_TRUE(cloth_->chipsOn(0).empty());
    step(2.2f); // the reset at 7.5 s; the count-up from 7.5 s ran its nine ticks
    EXPECT_EQ(host_.steps, std::vector<std::int64_t>(8, (22100 + 31100) / 8));
    EXPECT_EQ(host_.ended, std::vector<bool>{true});
    EXPECT_EQ(cloth_->clothTotal(), 0);
    EXPECT_FALSE(cloth_->sumLabel(3)->isVisible());
}

TEST_F(WheelTableTest, TheBankerTakingAll) {
    betEverywhere();
    table_->settle(49, myRound());
    step(3.4f);
    EXPECT_EQ(table_->results(), std::make_pair(-1, -1)); // the takes-all show runs half a second longer
    step(2.7f);                                           // 6.1 s: everything to the banker
    EXPECT_EQ(cloth_->chipCount(), 0u);
    EXPECT_EQ(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink)), nullptr); // no area blinked
}

TEST_F(WheelTableTest, TheBankerPayingAll) {
    betEverywhere();
    table_->settle(50, myRound());
    step(3.1f);
    for (int area = 0; area < 11; ++area)
        EXPECT_NE(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + area), nullptr) << area;
    EXPECT_LT(cloth_->getChildByTag(int(bets::BettingCloth::Tag::Blink))->getOpacity(), 128); // from dark
    std::vector<eng::RefPtr<bets::ClothChip>> mine(cloth_->chipsOn(7).begin(), cloth_->chipsOn(7).end());
    step(2.5f); // 5.6 s: every chip home
    EXPECT_EQ(cloth_->chipCount(), 0u);
    step(0.6f);
    // My own chips go to the outside point on the wheel unless I hold one of the eight seats.
    for (const auto& chip : mine) EXPECT_LT(chip->getPosition().distance(cloth_->outsidePoint()), 0.5f);
}

TEST_F(WheelTableTest, AWinnerWithoutOwnBetsResetsEarlier) {
    EXPECT_FLOAT_EQ(BenzTableLayer::timingFor(3, true, true).reset, 9.5f);
    EXPECT_FLOAT_EQ(BenzTableLayer::timingFor(3, true, false).reset, 7.5f);
    EXPECT_FLOAT_EQ(BenzTableLayer::timingFor(49, true, true).reset, 10.0f);
    EXPECT_FLOAT_EQ(BenzTableLayer::timingFor(49, false, false).collect, 6.0f);
}

} // namespace
} // namespace hall::wheel
