// The table rules that the two-player views take as data, each turned to the other way a table may want it: the claim
// panel's double beside a win and its refusal under auto-play, my hand's ting touch over the table and its auto-play
// bar at the start and the end of a hand, a props bar of two slots, the winning-tiles panel without fan values, and
// a table's tile set drawn by the static tile builders.
#include <gtest/gtest.h>

#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJMyCardOprate.h"
#include "mahjong/view/MJTileArt.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"
#include "table/info/TingCardPanel.h"

namespace hall::mahjong {
namespace {

// Fourteen tiles, a hand that has just drawn and must discard. Without its last tile, 0x15, it
// becomes the waiting hand of thirteen used further down, with 0x15 as the tile it waits for.
constexpr HandTiles kHand{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x14, 0x15};

// Tests the hand layer alone in the scene, without a table around it. The pointer to the hand
// doesn't own it; the scene keeps it alive until it is removed.
class ClaimRulesOnTheHand : public testing::TableFixture {
protected:
    // The private-room flag is put back here and not at the end of a test, so it is cleared even
    // when an assertion stops the test halfway.
    void TearDown() override {
        if (hand_) hand_->removeFromParent();
        hand_ = nullptr;
        GameData::getInstance()->setIsSiRenRoom(false);
        TableFixture::TearDown();
    }
    // The tiles and the rules are in place before updateAllCard, which draws from them. A test
    // that deals twice has to remove the first hand itself, since this adds a new one each time.
    MJMyCardLayer& deal(const MyHandRules& rules) {
        MJGameLogicData& data = logic_->getGameLogicData();
        data.hands[0] = kHand;
        data.handCount[0] = 14;
        data.mustDiscard = true;
        data.currentView = 0;
        data.currentTile = 0x05;
        eng::RefPtr<MJMyCardLayer> hand = MJMyCardLayer::create();
        hand->setGameLogic(logic_.get());
        hand->setHandRules(rules);
        scene_->addChild(hand);
        hand_ = hand.get();
        hand_->updateAllCard();
        step();
        return *hand_;
    }
    // Finds a button by its rectangle in the panel and taps a point inside it, converted from the
    // panel's coordinates to the world's.
    void press(MJMyCardOprate& panel, int button) {
        tap(panel.convertToWorldSpace(panel.getOpRect(button).origin + eng::Vec2(40, 55)));
    }
    MJMyCardLayer* hand_ = nullptr;
};

TEST_F(ClaimRulesOnTheHand, AWinOfferWithoutTheDoubleShowsTheWinAloneAndSendsIt) {
    MyHandRules rules;
    rules.claims.doubleBesideWin = false;
    MJMyCardOprate& panel = *deal(rules).getMyCardOperate();
    // The offers are bits combined in one value. With both the win and the peng offered, the win
    // alone is left on the panel.
    panel.setOpAction(Op::kChiHu | Op::kPeng);
    ASSERT_EQ(panel.getOpItemNum(), 1);
    EXPECT_EQ(panel.getOpCode(0), Op::kChiHu);
    press(panel, 0);
    // Comparing the whole list shows that the press sent this one request and nothing besides.
    EXPECT_EQ(sent_, (std::vector<std::uint32_t>{GameRequestId::kOperate}));
}

TEST_F(ClaimRulesOnTheHand, APressUnderAutoPlayInAPrivateRoomIsRefusedOnlyWhereTheTableSaysSo) {
    GameData::getInstance()->setIsSiRenRoom(true);
    logic_->setTrustStatus(true);
    for (bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused" : "taken");
        // In the second round the first hand is still in the scene and would lie under the new
        // one; in the first round there is none yet.
        if (hand_) hand_->removeFromParent();
        MyHandRules rules;
        rules.claims.refuseUnderTrust = refuse;
        MJMyCardOprate& panel = *deal(rules).getMyCardOperate();
        panel.setOpAction(Op::kPeng);
        // Emptied after the offer is set, so only what the press sends is counted.
        sent_.clear();
        press(panel, 1); // the peng, left of pass
        EXPECT_EQ(sentOf(GameRequestId::kOperate), refuse ? 0u : 1u);
    }
}

// My hand on a built table, whose layer gives it the winning-tiles panel.
class HandRulesOnTheTable : public testing::OfflineTableFixture {
protected:
    void SetUp() override {
        OfflineTableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Clears the progress queue and takes away the offline service and player, so nothing but
        // the test moves the hand. The play data is cleared last.
        MJGameLogic::getInstance()->getGameProgress()->clear();
        table_->removeChildByTag(TableTag::OfflineService);
        table_->removeChildByTag(TableTag::OfflinePlayer);
        table_->clearGamePlayData();
    }
    // Makes my hand a ready one that waits for 0x15 with three of them left, then applies the
    // rules under test. Both rounds of a test use the table's one hand layer, so each call sets
    // all the data again.
    MJMyCardLayer& ready(const MyHandRules& rules) {
        MJGameLogic& logic = *MJGameLogic::getInstance();
        MJGameLogicData& data = logic.getGameLogicData();
        data.hands[0] = kHand;
        data.handCount[0] = 13;
        // The count is already 13, but the copy left 0x15 in the fourteenth slot; zero there means
        // no tile.
        data.hands[0][13] = 0;
        data.tingFlag[0] = 1;
        data.winningTiles.count = 1;
        data.winningTiles.tiles[0] = 0x15;
        data.winningTiles.remaining[0] = 3;
        logic.setGameStatus(kPlaying);
        MJMyCardLayer& hand = *table_->getMyCardLayer();
        hand.setHandRules(rules);
        hand.updateAllCard();
        step();
        return hand;
    }
};

TEST_F(HandRulesOnTheTable, InTingATouchOverTheTableShowsMyWinningTilesOnlyWhereTheTableWatchesThere) {
    for (bool overTable : {true, false}) {
        SCOPED_TRACE(overTable ? "watched" : "the hand only");
        MyHandRules rules;
        rules.tingOverTable = overTable;
        MJMyCardLayer& hand = ready(rules);
        // The hand's own handlers, as the table's touch dispatch hands them a finger.
        eng::Touch aboveTheHand(1, {400, 150});
        hand.onTouchBegan(aboveTheHand);
        // Whether the panel came up is what the rule decides, so the handler's return value isn't
        // checked for this touch.
        EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TingInfo) != nullptr, overTable);
        hand.onTouchEnded(aboveTheHand);
        // The offset lands on the face of tile 3. A touch there shows the panel under either rule,
        // and lifting the finger takes it away.
        eng::Touch onTheHand(1, hand.getMyCardPoint(3) + eng::Vec2(26, 39));
        EXPECT_TRUE(hand.onTouchBegan(onTheHand));
        EXPECT_NE(hand.getChildByTag(MJMyCardLayer::Tag::TingInfo), nullptr);
        hand.onTouchEnded(onTheHand);
        EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TingInfo), nullptr);
    }
}

TEST_F(HandRulesOnTheTable, TheAutoPlayBarFollowsTheStartAndTheEndOfAHandAsTheTableSays) {
    MJGameLogic::getInstance()->setTrustStatus(true);
    for (bool twoPlayer : {true, false}) {
        SCOPED_TRACE(twoPlayer ? "two-player" : "left to the next clear");
        MyHandRules rules;
        rules.trustBarAtStart = twoPlayer;
        rules.trustBarGoesAtEnd = twoPlayer;
        MJMyCardLayer& hand = ready(rules);
        // Auto-play is already on, so the hand is cleared first; a bar found after gameStart was
        // then put up by gameStart.
        hand.clear();
        hand.gameStart();
        EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TrustBar) != nullptr, twoPlayer);
        // Brings the bar up in the round that started without it as well, so gameEnd has one to
        // remove or to leave.
        hand.gameTrustResult(true, 1);
        hand.gameEnd();
        // True means the bar is gone. Under the other rule it outlives the end of the hand and
        // goes with the clear that follows.
        EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TrustBar) == nullptr, twoPlayer);
        hand.clear();
        EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TrustBar), nullptr);
    }
}

TEST_F(HandRulesOnTheTable, TheWinningTilesPanelLeavesOutTheFansWhereTheTableShowsNone) {
    for (bool fans : {true, false}) {
        SCOPED_TRACE(fans ? "with fans" : "counts alone");
        MyHandRules rules;
        rules.tingFans = fans;
        MJMyCardLayer& hand = ready(rules);
        hand.displayTingCardOverInfo();
        auto* panel = hand.getChildByTag<table::TingCardPanel>(MJMyCardLayer::Tag::TingInfo);
        ASSERT_NE(panel, nullptr);
        std::vector<float> labelRows;
        // Collects the height of each number in the order of the frame's children, which is also
        // the order compared. With fans there are two rows, at 35 and 11; the count alone sits
        // midway between them, at 23.
        for (const auto& child : panel->frame()->getChildren())
            if (dynamic_cast<eng::AtlasLabel*>(child.get())) labelRows.push_back(child->getPositionY());
        EXPECT_EQ(labelRows, fans ? (std::vector<float>{35, 11}) : (std::vector<float>{23}));
        hand.clearTingCardInfo();
    }
}

// A bar of the x-ray and block props only.
class TwoPropBar : public MJGamePlayDJManage {
public:
    TwoPropBar() : MJGamePlayDJManage(table::PropSlots{{Prop::kXRay, Prop::kBlock}, {Prop::kXRay, Prop::kBlock}}) {}
};

TEST_F(ClaimRulesOnTheHand, ABarOfTwoSlotsKnowsNoThirdPropAndTakesTwoUsesFromTheSnapshot) {
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("game_props.plist");
    eng::RefPtr<TwoPropBar> bar = eng::make<TwoPropBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->slotCount(), 2);
    EXPECT_EQ(bar->getDJIdByIndx(1), Prop::kBlock);
    // An index past the last slot gives prop 0 and a null menu instead of reading outside the two
    // slots.
    EXPECT_EQ(bar->getDJIdByIndx(2), 0);
    EXPECT_FALSE(bar->isDJExist(Prop::kSwap));
    EXPECT_NE(bar->getDJMenuByIndx(1), nullptr);
    EXPECT_EQ(bar->getDJMenuByIndx(2), nullptr);
    MSG_GS_PLAY snapshot;
    // The bar's use counts come from two arrays: the first slot's from propCounters, here 2, and
    // the second's from the start of morePropCounters, here 1. The 7 further along must not show
    // up in either.
    snapshot.propCounters[0] = 2;
    snapshot.morePropCounters[0] = 1;
    snapshot.morePropCounters[4] = 7; // a third slot's count, which this bar has no slot for
    bar->gameSecenPlayingData(snapshot);
    EXPECT_EQ(bar->getDJUserdTime(Prop::kXRay), 2);
    EXPECT_EQ(bar->getDJUserdTime(Prop::kBlock), 1);
}

// The two-player set as static builders: what each family shows of a flower and of tile 0.
using TwoPlayerCard = TileFactory<kTwoPlayerTiles>;

TEST_F(ClaimRulesOnTheHand, TheStaticBuildersDrawEachFamilyOfTheirSet) {
    // The body is the tile's own sprite and the face, if there is one, its only child. So a flower
    // in my hand has one child, while a flower in a meld or on the table is a bare body.
    struct Case {
        const char* name;
        eng::RefPtr<eng::Sprite> tile;
        const char* body;
        bool face;
    };
    const Case cases[] = {
        {"my flower", TwoPlayerCard::getCardNormal(0x21), "game_mjd_bg1.png", true},
        {"my blank", TwoPlayerCard::getCardNormal(0), "game_mjd_bg1.png", false},
        {"a highlighted tile", TwoPlayerCard::getCardNormalHu(0x05), "game_mjd_bg3.png", true},
        {"a meld's flower", TwoPlayerCard::getCardStand(0x21), "game_mjx_bg2.png", false},
        {"a meld's back", TwoPlayerCard::getCardStand(0), "game_mjx_bg3.png", false},
        {"the opponent's flower", TwoPlayerCard::getCardPlayer(0x21), "game_mjx_bg1.png", true},
        {"the opponent's back", TwoPlayerCard::getCardPlayerBack(), "game_mjx_bg4.png", false},
        {"a discarded flower", TwoPlayerCard::getCardOnDesk(0x22), "game_mjz_bg1.png", false},
        {"the deal's back", TwoPlayerCard::getCardNormalBackFP(), "game_mjd_fp.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.tile, nullptr);
        EXPECT_EQ(c.tile->getResourceName(), c.body);
        EXPECT_EQ(c.tile->getChildrenCount(), c.face ? 1u : 0u);
    }
    EXPECT_FLOAT_EQ(TwoPlayerCard::getCardNormalBack()->getScaleX(), 1.92f);
}

} // namespace
} // namespace hall::mahjong
