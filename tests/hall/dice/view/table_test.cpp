// The dice table's tray and cloth on the table's ground: chips on many of the seventeen areas, the bet messages by
// whose they are, and the settling once the dice have landed (the winners' blink, the others' chips to the banker,
// the winners' home, the history asked for, my count-up). With HALL_TEST_SHOTS naming a folder the frames are kept.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>

#include "dice/view/table/YBaoTable.h"
#include "hall/table/bets/cloth/ClothFixture.h"

namespace hall::dice {
namespace {

using bets::testing::RecordingHost;

class DiceTableTest : public bets::testing::ClothTest {
protected:
    void SetUp() override {
        ClothTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("yb_bj.jpg");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        put(ground, 0);
        eng::RefPtr<YBaoChipXZLayer> cloth = YBaoChipXZLayer::create(host_);
        eng::RefPtr<YBaoChipLayer> tray = YBaoChipLayer::create(host_);
        ASSERT_TRUE(cloth && tray);
        cloth->setTray(tray.get());
        tray->setCloth(cloth.get());
        dice_ = cloth.get();
        cloth_ = dice_;
        tray_ = tray.get();
        put(tray, 1);
        put(cloth, 2);
        tray->setChipsVec(paintedChips());
        tray->showChips(bets::writeChipSets(everyone()));
        tray->setChipsEnable(true);
        step(0.5f);
        host_.seats[61] = {60, 330};
        host_.seats[62] = {740, 330};
    }
    static MSG_SC_YBao_UserXZResult bet(std::uint8_t area, std::int32_t userId, std::uint32_t amount) {
        MSG_SC_YBao_UserXZResult r;
        r.area = area;
        r.userId = userId;
        r.amount = amount;
        return r;
    }
    void betEverywhere() {
        dice_->xzResult(bet(0, RecordingHost::kMe, 16100));
        dice_->xzResult(bet(1, RecordingHost::kMe, 1000));
        dice_->xzResult(bet(5, 61, 2100));
        dice_->xzResult(bet(12, 62, 10000));
        MSG_SC_YBao_PushDataMsg push;
        push.totals = {16100 + 9000, 1000, 20000, 500, 0, 2100 + 1200, 800, 0, 3000, 0, 0, 100, 10000, 0, 5000, 0, 700};
        dice_->xzByNoChairPlayer(push);
        step(2.5f);
    }
    YBaoChipXZLayer* dice_ = nullptr;
};

TEST_F(DiceTableTest, TheClothWithChipsAsAPlayerSeesIt) {
    betEverywhere();
    EXPECT_TRUE(dice_->getIsXZByMyself());
    EXPECT_EQ(dice_->getMySelfXZGold(), 17100);
    EXPECT_EQ(dice_->areaSum(5), 3300);
    EXPECT_EQ(dice_->getXZTotalGold(), 25100 + 1000 + 20000 + 500 + 3300 + 800 + 3000 + 100 + 10000 + 5000 + 700);
    shoot();
    const bets::ClothChip& chip = *dice_->chipsOn(2).front();
    EXPECT_TRUE(lit(int(chip.getPositionX()), int(chip.getPositionY()), 200));
    // Betting opens: every area flashes three times.
    dice_->xzTipBlink();
    step(0.42f);
    shoot();
    for (int area = 0; area < 17; ++area)
        EXPECT_NE(dice_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + area), nullptr) << area;
    step(2.1f);
    EXPECT_EQ(dice_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + 16), nullptr);
}

TEST_F(DiceTableTest, ABetOnAnAreaPastTheSeventeenthIsDropped) {
    dice_->xzResult(bet(17, RecordingHost::kMe, 1000));
    dice_->xzResult(bet(200, 61, 1000));
    EXPECT_EQ(dice_->getXZTotalGold(), 0);
    EXPECT_FALSE(dice_->getIsXZByMyself());
    EXPECT_EQ(dice_->chipCount(), 0u);
}

TEST_F(DiceTableTest, ATripleOfOnesBlinksTheTripleAloneAndSettles) {
    betEverywhere();
    int histories = 0;
    dice_->setOnChipsHome([&] { ++histories; });
    MSG_SC_YBao_KPData reveal;
    reveal.dice = {1, 1, 1};
    reveal.myBets[0] = 16100;
    reveal.myBets[1] = 1000;
    reveal.myNet[0] = -16100;
    reveal.myNet[1] = 30000;
    reveal.myTotal = 30000 - 16100;
    const auto [result, total] = winningAreas(*reveal.roll());
    dice_->kpTipBlink(result, total, reveal);
    EXPECT_EQ(dice_->winners(), std::make_pair(1, -1));
    EXPECT_NE(dice_->getChildByTag(int(bets::BettingCloth::Tag::Blink) + 1), nullptr);
    EXPECT_NE(dice_->resultLabel(1), nullptr);
    EXPECT_NE(dice_->resultLabel(0), nullptr);
    step(0.5f);
    shoot();
    step(2.0f); // the blink's end at 2.45 s: every other area's chips went to the banker
    EXPECT_EQ(dice_->chipCount(), dice_->chipsOn(1).size());
    EXPECT_FALSE(dice_->chipsOn(1).empty());
    std::vector<eng::RefPtr<bets::ClothChip>> mine(dice_->chipsOn(1).begin(), dice_->chipsOn(1).end());
    step(0.5f);
    EXPECT_EQ(dice_->chipCount(), 0u);
    EXPECT_EQ(histories, 1);
    step(0.6f);
    for (const auto& chip : mine) EXPECT_LT(chip->getPosition().distance(*host_.own), 0.5f); // my own seat
    step(1.6f); // one second on, the sums go and my gold counts up
    EXPECT_EQ(dice_->clothTotal(), 0);
    EXPECT_EQ(host_.steps, std::vector<std::int64_t>(8, (17100 + 13900) / 8));
    EXPECT_EQ(host_.ended, std::vector<bool>{true});
}

} // namespace
} // namespace hall::dice
