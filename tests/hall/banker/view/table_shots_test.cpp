// The banker table's widgets together on the felt, as a player sees a round: the seats and the banker, the dice and
// the deal, the betting with chips flying onto the areas, the opening with the hands' kinds and multipliers, and
// the chips going to the banker and back. With HALL_TEST_SHOTS naming a folder every frame is kept to look at; the
// checks read pixels where the widgets must have drawn.
#include <gtest/gtest.h>

#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/bets/TTPlayXZStackMange.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/mine/TTMyTable.h"
#include "banker/view/seats/TTPlayerManage.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "banker/view/stand/TTPlayShaizi.h"
#include "hall/banker/view/BankerViewFixture.h"

namespace hall::banker::testing {
namespace {

class BankerTableShots : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        addFelt();
        table_->stand = &add(TTPlayMJStand::create(*table_), 1);
        table_->cards = &add(TTPlayMJCardMange::create(*table_), 2);
        table_->areas = &add(TTPlayXZRectMange::create(*table_), 3);
        table_->piles = &add(TTPlayXZStackMange::create(*table_), 4);
        bets::SeatServices quiet;
        quiet.headRequest = [](std::int32_t) {};
        quiet.headIdle = [] { return true; };
        quiet.listenForHeads = false;
        table_->seats = &add(eng::make<TTPlayerManage>(*table_, quiet), 5);
        table_->dice = &add(TTPlayShaizi::create(*table_), 6);
        table_->mine = &add(TTMyTable::create(*table_), 7);
        atTable();
        table_->mine->getChipSelect()->refreashChipGold(data().getSelectChipGoldList());
        table_->mine->setMyBaseInfo("我的昵称", 3, 36, 250'000, 2);
        std::vector<MSG_SC_TTZ_DeskPlayer> players;
        const char* names[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰",
                               "貔貅", "金蟾", "锦鲤", "如意", "福星", "寿星"};
        for (int k = 0; k < 12; ++k) {
            MSG_SC_TTZ_DeskPlayer p;
            p.player = user(6001 + k, 20'000 + 137'000LL * k * k, names[k]);
            p.player.gender = std::uint8_t(k % 2);
            p.player.faceId = k % 3;
            p.player.tag = std::uint8_t(k == 4 ? 1 : k == 9 ? 2 : 0);
            players.push_back(p);
        }
        seatPlayers(players);
        table_->seats->playerRefreash();
        step(0.3f);
    }
    MSG_SC_TTZ_FaPai theDeal() const {
        MSG_SC_TTZ_FaPai deal = BankerLogicFixture::deal(10, 10, false, 2, 6100);
        deal.banker = user(6100, 3'200'000'000LL, "庄家阿福");
        deal.diceHand = 2;
        deal.dice = {5, 2};
        deal.tiles = {3, 0, 8, 0, 0, 0, 1, 0};
        return deal;
    }
    int litIn(eng::Rect box) {
        int bright = 0;
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                const eng::Color4B c = pixel(int(box.origin.x + box.size.width * float(i) / 5),
                                             int(box.origin.y + box.size.height * float(j) / 5));
                bright += c.r + c.g + c.b > 450;
            }
        return bright;
    }
};

TEST_F(BankerTableShots, ARoundAsAPlayerSeesIt) {
    // The deal: a new banker, the dice, then four hands off the wall.
    data().gameStartFaPai(theDeal());
    table_->stand->initCardStand();
    table_->seats->zjRefreash(true);
    table_->mine->XZSelectStart();
    step(0.6f);
    shoot(); // the banker arriving
    step(0.8f);
    table_->dice->startRock();
    step(2.2f);
    shoot(); // the dice out of the cup
    table_->cards->sendCardStart();
    step(2.6f);
    shoot();
    EXPECT_GT(litIn({192, 135, 32, 40}), 8) << "area 0's hand shows its first tile face up";
    EXPECT_LT(litIn({360, 135, 32, 40}), 3) << "area 1's is face down";

    // The betting: bets on the table already, then mine and a seat's flying in.
    MSG_SC_TTZ_StartXZ betting = BankerLogicFixture::betting(18, 20, 6100);
    betting.banker = theDeal().banker;
    betting.tiles = theDeal().tiles;
    betting.areaTotals = {186'000, 1'250'000, 57'300};
    betting.myBets = {0, 6000, 0};
    data().gameStartXZ(betting, {});
    table_->mine->XZStart();
    table_->areas->gameXZInfoInit();
    table_->areas->gameXZStartTip();
    table_->piles->gameXZStart();
    step(1.5f);
    table_->piles->myXZResult({.area = 0, .amount = 11'000, .totals = {197'000, 1'250'000, 57'300}});
    table_->piles->playerXZResult({.area = 2, .amount = 2600, .totals = {197'000, 1'250'000, 59'900}},
                                  table_->seats->getUserByViewID(8)->getHeadMiddlePos());
    table_->seats->getUserByViewID(8)->throwChipMove(2);
    table_->areas->refreashXZInfo();
    step(0.15f);
    shoot(); // chips in the air
    step(1.5f);
    shoot();
    EXPECT_GT(litIn({360, 90, 80, 60}), 2) << "chips on area 1";

    // The opening: kinds, multipliers and my results.
    MSG_SC_TTZ_KaiPai open = BankerLogicFixture::opening({2, -1, 1}, {197'000, 1'250'000, 59'900}, -150'000);
    open.banker = theDeal().banker;
    open.hands = {OpenedHand{{3, 4}, {1, 7}}, OpenedHand{{8, 8}, {2, 10}}, OpenedHand{{2, 9}, {1, 1}},
                  OpenedHand{{1, 5}, {1, 6}}};
    open.myBets = {11'000, 6000, 0};
    open.myWinLoss = {22'000, -6000, 0};
    open.myTotalWinLoss = 16'000;
    open.bankerMultiple = 1;
    data().gameKaiPai(open);
    table_->areas->gameXZStop();
    table_->mine->XZStop();
    table_->cards->openCardStart();
    step(4 * TTPlayMJCardMange::kOpenPauseOneUp + 1.5f);
    table_->areas->gameEndWinLight();
    step(0.4f);
    shoot();
    EXPECT_NE(table_->cards->getMJCard(0)->getChildByTag(TTPlayMJCard::Tag::Multiplier), nullptr);

    // The banker takes area 1, areas 0 and 2 pay their bettors, my winnings fly to my gold.
    table_->piles->zjCollectChip();
    step(0.3f);
    shoot();
    step(1.0f);
    table_->piles->playerCollectChip();
    table_->cards->collectMyWLGold();
    step(0.35f);
    shoot();
    data().setMyGold(266'000);
    step(1.2f);
    step(0.3f);
    shoot();
}

} // namespace
} // namespace hall::banker::testing
