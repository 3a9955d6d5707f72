// The tournament table's other hand views on their two-player designs: the opponent's hand, the discards, the panel
// of my winning tiles, the props bar and the claim show, each in the tournament's pictures and with its own bounds
// on what a record may name.
#include <gtest/gtest.h>

#include "hall/support/NodeFinders.h"
#include "hall/tournament/view/MatchViewFixture.h"
#include "tournament/view/anims/MatchAnims.h"
#include "tournament/view/desk/MatchPlayThrowCard.h"
#include "tournament/view/hand/MatchMyCardLayer.h"
#include "tournament/view/hand/MatchPlayerCardLayer.h"
#include "tournament/view/info/MatchPlayInfoViews.h"
#include "tournament/view/props/MatchPlayDJManage.h"

namespace hall::tournament {
namespace {

namespace Op = mahjong::Op;
namespace Prop = mahjong::Prop;
using testing::bodyOf;

class MatchTableViewsTest : public testing::MatchViewFixture {
protected:
    void TearDown() override {
        for (eng::Node* node : shown_) node->removeFromParent();
        shown_.clear();
        MatchViewFixture::TearDown();
    }
    template <class View>
    View& keep(View& view) {
        shown_.push_back(&view);
        return view;
    }
    std::vector<eng::Node*> shown_;
};

TEST_F(MatchTableViewsTest, TheOpponentsBacksFacesAndHeldTileGlowAreTheTournaments) {
    model().handCount[1] = 13;
    MatchPlayerCardLayer& other = keep(show(MatchPlayerCardLayer::create()));
    other.updateAllCard();
    ASSERT_NE(other.getCardByIndx(0), nullptr);
    EXPECT_EQ(bodyOf(other.getCardByIndx(0)), "match_mjx_bg4.png");
    other.gameSelectCard(3);
    EXPECT_NE(hall::testing::findShown(other.getCardByIndx(3), "match_mjx_bg_light.png"), nullptr);
    const std::array<std::uint8_t, 13> shownTiles{1, 2, 3, 4, 5, 6, 7, 8, 9, 0x11, 0x12, 0x13, 0x14};
    other.gamePlayDisplayCard(shownTiles);
    EXPECT_EQ(bodyOf(other.getCardByIndx(0)), "match_mjx_bg1.png");
    shoot();
}

TEST_F(MatchTableViewsTest, TheOpponentsTileListKeepsToItsFourteenTilesAndEightFlowers) {
    MatchPlayerCardLogic cards;
    cards.setDisplayMode(hall::mjtable::OpponentTiles::kShown);
    const std::array<std::uint8_t, 20> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
    cards.addCards(many.data(), static_cast<int>(many.size()));
    EXPECT_EQ(cards.getCurCardNum(), 14);
    cards.addCards(many.data(), 5); // a full hand takes no more
    EXPECT_EQ(cards.getCurCardNum(), 14);
    cards.setDisplayMode(0);
    cards.addCards(many.data(), 30); // a count alone is bounded as well
    EXPECT_EQ(cards.getCurCardNum(), 14);
    const mahjong::FlowerTiles flowers{0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};
    cards.addBuHuaData(flowers, 5);
    cards.addBuHuaData(flowers, 8); // thirteen asked for, eight kept
    EXPECT_EQ(cards.getBuHuaNum(), 8);
}

TEST_F(MatchTableViewsTest, DiscardsLieInTournamentTilesAndASnapshotKeepsToThirtyAPlayer) {
    MatchPlayThrowCard& desk = keep(show(MatchPlayThrowCard::create()));
    mahjong::MSG_GS_PLAY snapshot;
    snapshot.seats[0].discardCount = 200; // more than a player's thirty places
    for (auto& discard : snapshot.seats[0].discards) discard.tile = 0x05;
    snapshot.seats[1].discardCount = 2;
    snapshot.seats[1].discards[0] = {0x11, 0};
    snapshot.seats[1].discards[1] = {0x12, 1}; // taken by a claim: not shown
    desk.gameSecenPlayingData(snapshot);
    EXPECT_EQ(desk.getCount(0), 30);
    EXPECT_EQ(desk.getDisplayCardNum(0), 30);
    EXPECT_EQ(desk.getDisplayCardNum(1), 1);
    for (int j = 0; j < 30; ++j) EXPECT_EQ(bodyOf(desk.getChildByTag(20 + j)), "match_mjz_bg1.png") << j;
    EXPECT_EQ(desk.getChildByTag(70 + 1), nullptr);
    shoot();
}

TEST_F(MatchTableViewsTest, TheWinningTilePanelShowsCountsAloneForAtMostNineTiles) {
    MatchMyCardLayer& hand = keep(show(MatchMyCardLayer::create()));
    mahjong::tagTingHuCard record;
    record.count = 3;
    record.tiles = {0x02, 0x05, 0x13};
    record.fans = {8, 16, 24};
    record.remaining = {3, 0, 1};
    eng::RefPtr<MatchPlayTingCardInfo> panel = MatchPlayTingCardInfo::create(&hand, record, {400, 120}, true);
    ASSERT_NE(panel, nullptr);
    hand.addChild(panel, 15, 150);
    const eng::Node* frame = panel->frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 389);
    // One number a cell, the count, on the cell's middle line: no fan value anywhere.
    std::vector<std::string> numbers;
    for (const auto& child : frame->getChildren())
        if (auto* label = dynamic_cast<eng::AtlasLabel*>(child.get())) {
            numbers.push_back(label->describe());
            EXPECT_FLOAT_EQ(label->getPosition().y, 23);
        }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "0", "1"}));
    EXPECT_NE(hall::testing::findShown(panel.get(), "match_mjz_bg1.png"), nullptr);
    EXPECT_NE(hall::testing::findShown(panel.get(), "game_hp_txt_02.png"), nullptr); // the grey caption of none left
    shoot();

    record.count = 12; // a byte names more tiles than the record holds
    eng::RefPtr<MatchPlayTingCardInfo> wide = MatchPlayTingCardInfo::create(&hand, record, {400, 120}, false);
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->frame()->getContentSize().width, 165 + 112 * 8);
}

TEST_F(MatchTableViewsTest, ThePropsBarHasTheSeeThroughAndTheBlockButtonsOnly) {
    MatchPlayDJManage& bar = keep(show(MatchPlayDJManage::create()));
    for (int id : {Prop::kXRay, Prop::kBlock}) bar.addDJInfo({.id = id, .enabled = 1, .price = 1, .cards = {1, 1}});
    bar.addDJInfo({.id = Prop::kSwap, .enabled = 1, .price = 1, .cards = {1}});
    EXPECT_FALSE(bar.isDJExist(Prop::kSwap));
    EXPECT_EQ(bar.getDJIdByIndx(0), Prop::kXRay);
    EXPECT_EQ(bar.getDJIdByIndx(1), Prop::kBlock);
    EXPECT_EQ(bar.getDJIdByIndx(2), 0);
    EXPECT_FLOAT_EQ(bar.getDJRectByIndx(0).origin.x, 575);
    EXPECT_FLOAT_EQ(bar.getDJRectByIndx(1).origin.x, 645);
    EXPECT_NE(bar.getDJMenuByIndx(1), nullptr);
    EXPECT_EQ(bar.getDJMenuByIndx(2), nullptr);
    // A reconnection restores the two uses of this hand.
    mahjong::MSG_GS_PLAY snapshot;
    snapshot.propCounters[0] = 1;
    snapshot.morePropCounters[0] = 2;
    snapshot.morePropCounters[4] = 1;
    bar.gameSecenPlayingData(snapshot);
    EXPECT_EQ(bar.getDJUserdTime(Prop::kXRay), 1);
    EXPECT_EQ(bar.getDJUserdTime(Prop::kBlock), 2);
    EXPECT_TRUE(bar.getDJMenuByIndx(0)->isVisible());
    // Its panels draw the opponent's tiles in the tournament's bodies.
    mahjong::MSG_S_DJ_SuanPai counting;
    counting.drawsToTile = 3;
    counting.tile = 0x06;
    bar.djSuanPaiResult(counting);
    EXPECT_NE(hall::testing::findShown(&bar, "match_mjx_bg1.png"), nullptr);
    shoot();
}

TEST_F(MatchTableViewsTest, MyClaimShowsItsMeldInTheTournamentTiles) {
    MatchMyOpAnima& show_ = keep(show(MatchMyOpAnima::create()));
    mahjong::MSG_S_OperateResult record;
    record.operation = Op::kPeng;
    record.isPublic = true;
    record.tiles = {0x03, 0x03, 0x03, 0};
    show_.start(record);
    step(0.6f);
    const eng::Node* meld = show_.getChildByTag(mahjong::MJMyOpAnima::Meld);
    ASSERT_NE(meld, nullptr);
    EXPECT_NE(hall::testing::findShown(const_cast<eng::Node*>(meld), "match_mjx_bg2.png"), nullptr);
    step(1.6f);
    EXPECT_EQ(show_.getChildByTag(mahjong::MJMyOpAnima::Meld), nullptr);
}

} // namespace
} // namespace hall::tournament
