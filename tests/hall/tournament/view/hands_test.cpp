// The hand views on the tournament table layer, driven by the tournament logic's records as the server sends them:
// each view under its tag in the tournament's pictures and rules, and a hand played by touch from the deal through
// my discard and a peng of mine to the opponent's ting. With HALL_TEST_SHOTS naming a folder every frame is kept.
#include <gtest/gtest.h>

#include <cmath>

#include "hall/tournament/view/MatchTableFixture.h"
#include "tournament/view/anims/MatchAnims.h"
#include "tournament/view/desk/MatchPlayThrowCard.h"
#include "tournament/view/hand/MatchMyCardLayer.h"
#include "tournament/view/hand/MatchPlayerCardLayer.h"
#include "tournament/view/info/MatchPlayInfoViews.h"
#include "tournament/view/props/MatchPlayDJManage.h"

namespace hall::tournament::testing {
namespace {

namespace Op = mahjong::Op;
using mahjong::GameRequestId::kOperate;
using mahjong::GameRequestId::kOutCard;

class MatchHandViews : public MatchTableTest {
protected:
    void game(const net::Bytes& record) { top(Msg::kGame, record); }
    // At the table in a hand, me the banker in chair 0, the deal shown to its end and play begun.
    void playing() {
        makeTable();
        seatBoth();
        table->matchEntry();
        MSG_S_SendHandCard deal{.dice = {2, 5}, .wallCount = 45, .banker = 0};
        deal.hand = {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x15, 0x17};
        game(deal.write());
        for (int frame = 0; frame < 600 && mine().getMyCardLogic().getCurCardNum() < 14; ++frame) step(0.05f);
        step(1.0f);
        game(MSG_S_GameStart{.chair = 0, .turnSeconds = 15}.write());
        step(0.5f);
    }
    MatchMyCardLayer& mine() { return *dynamic_cast<MatchMyCardLayer*>(table->getMyCardLayer()); }
    mahjong::MJPlayerCardLayer& other() { return *table->getPlayerCardLayer(); }
    mahjong::MJGameThrowCard& desk() { return *table->getThrowCardOnDesk(); }
    // The middle of my hand's tile i as it now lies.
    eng::Vec2 tileAt(int i) { return mine().getMyCardPoint(i) + eng::Vec2(26, 39); }
};

TEST_F(MatchHandViews, EachViewStandsUnderItsTagAsTheTournamentsOwn) {
    makeTable();
    EXPECT_NE(dynamic_cast<MatchMyCardLayer*>(table->getChildByTag(16)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayerCardLayer*>(table->getChildByTag(18)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayThrowCard*>(table->getChildByTag(14)), nullptr);
    EXPECT_NE(dynamic_cast<MatchMyOpAnima*>(table->getChildByTag(17)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayOpTipManage*>(table->getChildByTag(7)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayOutCardTip*>(table->getChildByTag(8)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayTingStatus*>(table->getChildByTag(15)), nullptr);
    EXPECT_NE(dynamic_cast<MatchHuAnima*>(table->getChildByTag(25)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayDJManage*>(table->getChildByTag(11)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayDJTS*>(table->getChildByTag(12)), nullptr);
    EXPECT_NE(dynamic_cast<MatchPlayDJZD*>(table->getChildByTag(13)), nullptr);
    EXPECT_EQ(table->getChildByTag(17)->getLocalZOrder(), 17);
    EXPECT_EQ(table->getChildByTag(16)->getLocalZOrder(), 13);
    EXPECT_EQ(&mine().tileSet(), &kMatchTiles);
    EXPECT_FALSE(mine().getHandRules().tingOverTable);
    EXPECT_FALSE(mine().getMyCardOperate()->getRules().doubleBesideWin);
    // The winning-tile panel the table makes for my hand has the count alone in each cell.
    mahjong::tagTingHuCard winning;
    winning.count = 1;
    winning.tiles[0] = 0x05;
    winning.remaining[0] = 2;
    eng::RefPtr<eng::Node> panel = table->createTingCardInfo(winning, 400, 120, false);
    auto* info = dynamic_cast<MatchPlayTingCardInfo*>(panel.get());
    ASSERT_NE(info, nullptr);
    int numbers = 0;
    for (const auto& child : info->frame()->getChildren())
        numbers += dynamic_cast<eng::AtlasLabel*>(child.get()) != nullptr;
    EXPECT_EQ(numbers, 1);
}

TEST_F(MatchHandViews, AHandByTouchFromTheDealThroughMyDiscardAndMyPengToTheOpponentsTing) {
    playing();
    ASSERT_EQ(mine().getMyCardLogic().getCurCardNum(), 14);
    EXPECT_EQ(other().getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_EQ(frameOf(mine().getMyCardByIndx(0)), "match_mjd_bg1.png");
    EXPECT_EQ(frameOf(other().getCardByIndx(0)), "match_mjx_bg4.png");
    shoot();

    // My discard: a tap raises the white dragon, a second one throws it to the desk before the server answers.
    sent.clear();
    tap(tileAt(13));
    tap(tileAt(13));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), kOutCard), 1);
    step(0.5f);
    EXPECT_EQ(desk().getDisplayCardNum(0), 1);
    game(MSG_S_OutCardResult{.tile = 0x17, .chair = 0, .actingChair = 1, .mask = 0, .turnSeconds = 15}.write());
    step(0.2f);
    EXPECT_EQ(desk().getDisplayCardNum(0), 1) << "the confirmed discard stays where it landed";
    EXPECT_EQ(mine().getMyCardLogic().getCurCardNum(), 13);

    // The opponent draws and throws a character one, which I may peng.
    game(MSG_S_SendCard{.tile = 0, .chair = 1, .turnSeconds = 15}.write());
    step(0.5f);
    EXPECT_EQ(other().getPlayerCardLogic().getCurCardNum(), 14);
    game(MSG_S_OutCardResult{.tile = 0x01, .chair = 1, .actingChair = 0, .mask = Op::kPeng, .turnSeconds = 15}.write());
    step(0.5f);
    EXPECT_EQ(desk().getDisplayCardNum(1), 1);
    mahjong::MJMyCardOprate& panel = *mine().getMyCardOperate();
    ASSERT_EQ(panel.getOpItemNum(), 2);
    EXPECT_EQ(panel.getOpCode(1), Op::kPeng);
    EXPECT_FALSE(table->getMJGamePlayOutCardTip()->getChildren().empty()) << "the offered tile stays enlarged";
    shoot();
    sent.clear();
    tap(panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(40, 55)));
    EXPECT_EQ(sent, std::vector<std::uint32_t>{kOperate});

    // The server carries the peng out: my meld shows, the claimed discard leaves the desk, my hand holds eleven.
    MSG_S_OperateResult peng{.chair = 0, .provider = 1, .operation = Op::kPeng, .isPublic = true};
    peng.tiles = {0x01, 0x01, 0x01, 0};
    peng.turnSeconds = 15;
    peng.mustDiscard = true;
    game(peng.write());
    step(2.5f); // the claim banner and my claim show
    EXPECT_EQ(mine().getMyStandCard()->getCurStandNum(), 1);
    EXPECT_EQ(desk().getDisplayCardNum(1), 0);
    EXPECT_EQ(mine().getMyCardLogic().getCurCardNum(), 11);
    EXPECT_FLOAT_EQ(mine().getMyCardPoint(0).x, 30 + 81 + 30) << "the hand starts past the meld";
    shoot();

    // I discard again; the opponent draws and declares ting with its discard: its marker shows by its seat.
    tap(tileAt(10));
    tap(tileAt(10));
    game(MSG_S_OutCardResult{.tile = 0x15, .chair = 0, .actingChair = 1, .mask = 0, .turnSeconds = 15}.write());
    game(MSG_S_SendCard{.tile = 0, .chair = 1, .turnSeconds = 15}.write());
    MSG_S_TingCardResult ting{.chair = 1, .tile = 0x12, .actingChair = 0, .otherCount = 13};
    game(ting.write());
    step(1.5f);
    EXPECT_NE(table->getGameTingStatus()->getChildByTag(7), nullptr);
    EXPECT_EQ(desk().getDisplayCardNum(1), 1);
    shoot();
}

TEST_F(MatchHandViews, MyWinLaysTheOpponentsHandFaceUpFromTheEndRecord) {
    playing();
    MSG_S_MatchEnd end;
    end.winner = 0;
    end.winKind = Op::kZiMo;
    end.winningTile = 0x17;
    end.winnerHand.count = 13;
    end.winnerHand.tiles = {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x15};
    end.loserHand.count = 13;
    end.loserHand.tiles = {0x12, 0x12, 0x12, 0x13, 0x13, 0x13, 0x14, 0x14, 0x14, 0x16, 0x16, 0x16, 0x02};
    game(end.write());
    for (int frame = 0; frame < 200 && !table->getHuAnima()->getChildByTag(mahjong::MJHuAnima::Veil); ++frame)
        step(0.05f);
    ASSERT_EQ(other().getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_EQ(other().getPlayerCardLogic().getDisplayMode(), hall::mjtable::OpponentTiles::kShown);
    EXPECT_EQ(other().getCardByIndx(0)->getCardData(), 0x02);
    EXPECT_EQ(frameOf(other().getCardByIndx(0)), "match_mjx_bg1.png");
    shoot();
}

} // namespace
} // namespace hall::tournament::testing
