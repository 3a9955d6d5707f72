// My own panel and chip selector on the banker table: the gold counting to my new gold with the difference floating
// over it, the chips the room for bets cannot take and the choice that drops below them, the touches on the chips,
// the VIP badge and the repeat-bets button.
#include <gtest/gtest.h>

#include "banker/view/mine/TTMyTable.h"
#include "hall/banker/view/BankerViewFixture.h"

namespace hall::banker::testing {
namespace {

class MyPanelTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        mine = &add(TTMyTable::create(*table_));
        table_->mine = mine;
        select = mine->getChipSelect();
        data().setSelectChipGoldList({100, 1000, 5000, 10000, 100000});
        select->refreashChipGold(data().getSelectChipGoldList());
        step(0.3f); // the panel's rise
    }
    // The betting phase in which the room for my bets is `room` (the round's cap; the banker covers far more).
    void bettingWithRoom(std::int32_t room, PerArea<std::int32_t> myBets = {}) {
        data().setRoomLimits(room, 100, 1);
        data().setMyGold(10'000'000);
        MSG_SC_TTZ_StartXZ betting = BankerLogicFixture::betting();
        betting.banker.gold = 100'000'000;
        betting.myBets = myBets;
        data().gameStartXZ(betting, {});
    }
    eng::Vec2 chipPoint(int slot) const {
        return select->convertToWorldSpace({TTMyChipSelect::kSlotX + TTMyChipSelect::kSlotStep * float(slot),
                                            TTMyChipSelect::kSlotY + TTMyChipSelect::kItemRise});
    }
    bool covered(int slot) const {
        const eng::Node* chip = select->getChildByTag(eng::toNumber(TTMyChipSelect::Tag::Chip) + slot);
        return chip && chip->getChildByTag(TTMyChipSelect::Tag::Cover);
    }
    std::string floatText() const {
        std::string text;
        if (const eng::Node* shownFloat = mine->getChildByTag(TTMyTable::Tag::Float))
            for (const auto& part : shownFloat->getChildren()) text += shown(part.get()) + "|";
        return text;
    }
    std::string goldShown() const { return shown(mine->getChildByTag(TTMyTable::Tag::Gold)); }

    TTMyTable* mine = nullptr;
    TTMyChipSelect* select = nullptr;
};

TEST_F(MyPanelTest, TheGoldCountsInEightTicksUnlessTheChangeIsSmall) {
    mine->setMyGold(10'000);
    data().setMyGold(10'100);
    mine->changeGoldEffect();
    EXPECT_EQ(goldShown(), "10,100") << "100 at once";
    EXPECT_EQ(floatText(), "");

    data().setMyGold(10'201);
    mine->changeGoldEffect();
    EXPECT_EQ(mine->countStep(), 12);
    EXPECT_EQ(floatText(), "ttz_num_my_gold_jia.png|101|");
    EXPECT_EQ(view_.count("effect ttz_my_gold"), 1u);
    step(0.35f);
    EXPECT_EQ(goldShown(), "10,136") << "three ticks of 12";
    step(1);
    EXPECT_EQ(mine->countTicks(), 8);
    EXPECT_EQ(goldShown(), "10,201") << "the eighth tick shows the gold itself";

    data().setMyGold(5'201);
    mine->changeGoldEffect();
    EXPECT_EQ(mine->countStep(), -625);
    EXPECT_EQ(floatText(), "ttz_num_my_xz_jian.png|5,000|");
    step(0.15f);
    EXPECT_EQ(goldShown(), "9,576");
    step(2);
    EXPECT_EQ(goldShown(), "5,201");
    EXPECT_EQ(floatText(), "") << "the difference floats away";
}

TEST_F(MyPanelTest, ChipsPastTheRoomForBetsAreCoveredAndTheChoiceDrops) {
    bettingWithRoom(5000);
    mine->XZStart();
    select->selectChipIndx(4, true);
    view_.calls.clear();
    bettingWithRoom(3000);
    select->checkCanSelectChip();
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(covered(slot), slot >= 2) << slot;
    EXPECT_EQ(select->getCurSlelectChipIndx(), 1);
    EXPECT_EQ(data().getSelectChipIndx(), 1);
    EXPECT_EQ(view_.count("effect game_p_select_card"), 0u) << "the drop is silent";

    // A covered chip may still be chosen by touch; the bet's own checks refuse it then.
    mine->onTouchBegan(chipPoint(3));
    EXPECT_EQ(select->getCurSlelectChipIndx(), 3);
    EXPECT_EQ(view_.count("effect game_p_select_card"), 1u);
    mine->onTouchMoved(chipPoint(0));
    EXPECT_EQ(select->getCurSlelectChipIndx(), 0) << "a slide chooses each chip it passes";
    mine->onTouchEnded(chipPoint(0));
    mine->onTouchMoved(chipPoint(2));
    EXPECT_EQ(select->getCurSlelectChipIndx(), 0) << "only while the touch goes on";

    bettingWithRoom(50);
    select->checkCanSelectChip();
    EXPECT_FALSE(select->isSelectMode()) << "no chip fits";
    mine->onTouchBegan(chipPoint(2));
    EXPECT_EQ(select->getCurSlelectChipIndx(), 0) << "and the chips take no touch";
}

TEST_F(MyPanelTest, TheChosenChipStandsOutAndTheOthersStepAside) {
    bettingWithRoom(1'000'000);
    mine->XZStart();
    select->selectChipIndx(2, false);
    step(0.3f);
    for (int slot = 0; slot < 5; ++slot) {
        const eng::Node* chip = select->getChildByTag(eng::toNumber(TTMyChipSelect::Tag::Chip) + slot);
        const float base = TTMyChipSelect::kSlotX + TTMyChipSelect::kSlotStep * float(slot);
        const float aside = slot < 2 ? -TTMyChipSelect::kAside : slot > 2 ? TTMyChipSelect::kAside : 0;
        EXPECT_FLOAT_EQ(chip->getPositionX(), base + aside) << slot;
        EXPECT_FLOAT_EQ(chip->getScale(), slot == 2 ? TTMyChipSelect::kSelectedScale : 1) << slot;
    }
    mine->XZStop();
    step(0.4f);
    EXPECT_FLOAT_EQ(select->getChildByTag(eng::toNumber(TTMyChipSelect::Tag::Chip))->getPositionX(),
                    TTMyChipSelect::kSlotX);
    EXPECT_FLOAT_EQ(select->getPositionX(), TTMyTable::kSelectorDownX);
}

TEST_F(MyPanelTest, TheVipBadgeOfALevel) {
    const struct {
        int level;
        const char* badge;
    } cases[] = {{0, ""}, {1, "lob_vip_v0.png"}, {11, "lob_vip_v10.png"}, {15, "lob_vip_v10.png"}, {-2, ""}};
    for (const auto& c : cases) {
        mine->setMyVipLv(c.level);
        EXPECT_EQ(shown(mine->getChildByTag(TTMyTable::Tag::Vip)), c.badge) << c.level;
    }
}

TEST_F(MyPanelTest, TheRepeatButtonWaitsForAnEarlierRoundsBets) {
    bettingWithRoom(1'000'000);
    mine->XZStart();
    EXPECT_FALSE(mine->isCanXYMode()) << "no earlier bets at this table";
    mine->menuXuYa();
    EXPECT_EQ(sentOf(Msg::kXZGold), 0u);

    MSG_SC_TTZ_KaiPai open = BankerLogicFixture::opening({1, 0, 0}, {600, 0, 300}, 0);
    open.myBets = {600, 0, 300};
    data().gameKaiPai(open);
    bettingWithRoom(1'000'000);
    mine->XZStart();
    EXPECT_TRUE(mine->isCanXYMode());
    mine->menuXuYa();
    EXPECT_EQ(sentOf(Msg::kXZGold), 1u);
    EXPECT_FALSE(mine->isCanXYMode()) << "one repeat a round";

    // A round without bets of mine keeps the last bets; too little room for them is refused with its text.
    data().gameKaiPai(BankerLogicFixture::opening({0, 0, 0}, {}, 0));
    bettingWithRoom(800);
    mine->XZStart();
    EXPECT_TRUE(mine->isCanXYMode());
    view_.calls.clear();
    mine->menuXuYa();
    EXPECT_EQ(view_.calls, std::vector<std::string>{"toast " + textFor("ttz_gold_xz_full_tip") + " 22"});
    EXPECT_EQ(sentOf(Msg::kXZGold), 1u);
}

} // namespace
} // namespace hall::banker::testing
