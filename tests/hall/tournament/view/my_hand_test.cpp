// My hand at the tournament table: what differs from the two-player hand it is built on. Its tiles and choice cards
// are the tournament's, a win offer is the win button alone and is pressed under auto-play too, the kong choice
// keeps to its three places whatever count the offer names, in ting only the hand shows my winning tiles, and the
// auto-play bar and the finished hand look as the tournament has them.
#include <gtest/gtest.h>

#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "hall/tournament/view/MatchViewFixture.h"
#include "tournament/view/hand/MatchMyCardLayer.h"

namespace hall::tournament {
namespace {

namespace Op = mahjong::Op;
using mahjong::GameRequestId::kOperate;

constexpr mahjong::HandTiles kHand{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x11, 0x14, 0x15};

class MatchMyHandTest : public testing::MatchViewFixture {
protected:
    void TearDown() override {
        if (hand_) hand_->removeFromParent();
        hand_ = nullptr;
        GameData::getInstance()->setIsSiRenRoom(false);
        Settings::getInstance()->setClickMode(false);
        MatchViewFixture::TearDown();
    }
    MatchMyCardLayer& deal(int count, bool mayDiscard = true) {
        model().hands[0] = {};
        std::copy_n(kHand.begin(), count, model().hands[0].begin());
        model().handCount[0] = static_cast<std::uint8_t>(count);
        model().mustDiscard = mayDiscard;
        model().currentView = mayDiscard ? 0 : 1;
        hand_ = &show(MatchMyCardLayer::create());
        hand_->updateAllCard();
        hand_->setCanTouch(true);
        hand_->setCurOutCardMode(mahjong::kOutNormal);
        step();
        return *hand_;
    }
    // The codes of the claim panel's buttons, from the left.
    static std::vector<int> buttons(const MatchMyCardOprate& panel) {
        std::vector<int> codes;
        for (int i = panel.getOpItemNum() - 1; i >= 0; --i) codes.push_back(panel.getOpCode(i));
        return codes;
    }
    static eng::Vec2 tile(int i) {
        return {mahjong::MJMyCardLayer::kSlotX + mahjong::MJMyCardLayer::kStep * i + 26, 39};
    }

    MatchMyCardLayer* hand_ = nullptr;
};

TEST_F(MatchMyHandTest, TilesAndTheMeldsRowDrawWithTheTournamentBodies) {
    model().meldCount[0] = 1;
    model().melds[0][0] =
        mahjong::tagWeaveItem{.kind = Op::kPeng, .centre = 0x07, .isPublic = 1, .tiles = {7, 7, 7, 0}};
    MatchMyCardLayer& hand = deal(11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(testing::bodyOf(hand.getMyCardByIndx(i)), "match_mjd_bg1.png") << i;
    const mahjong::MJCardStand* meld = hand.getMyStandCard()->getStandCard(0);
    ASSERT_NE(meld, nullptr);
    ASSERT_FALSE(meld->getChildren().empty());
    EXPECT_EQ(testing::bodyOf(meld->getChildren().front().get()), "match_mjx_bg2.png");
    shoot();
    model().meldCount[0] = 0;
}

TEST_F(MatchMyHandTest, AWinOfferIsTheWinButtonAloneAndItIsPressedUnderAutoPlayToo) {
    struct Case {
        std::uint32_t mask;
        int button;
    };
    for (const Case& c : {Case{Op::kChiHu | Op::kPeng, Op::kChiHu}, Case{Op::kZiMo | Op::kGang, Op::kZiMo}}) {
        SCOPED_TRACE(c.mask);
        MatchMyCardLayer& hand = deal(14);
        // Auto-play is on in a room where the two-player panel refuses a press with a word to the player.
        GameData::getInstance()->setIsSiRenRoom(true);
        logic_->setTrustStatus(true);
        model().currentTile = 0x11;
        MatchMyCardOprate& panel = *hand.getMyCardOperate();
        panel.setOpAction(c.mask);
        EXPECT_EQ(buttons(panel), std::vector<int>{c.button});
        EXPECT_EQ(panel.getCurActionOnly(), 0);
        auto* win = dynamic_cast<MatchMyCardOpItem*>(panel.getChildByTag(10));
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(win->isOpVisable());
        EXPECT_EQ(win->getNumber(), 0);
        sent_.clear();
        tap(panel.convertToWorldSpace(panel.getOpRect(0).origin + eng::Vec2(40, 55)));
        EXPECT_EQ(sent_, std::vector<std::uint32_t>{kOperate});
        EXPECT_FALSE(panel.getCanOprate());
        logic_->setTrustStatus(false);
        GameData::getInstance()->setIsSiRenRoom(false);
        hand.removeFromParent();
        hand_ = nullptr;
    }
}

TEST_F(MatchMyHandTest, AKongOfferNamingMoreTilesThanPlacesShowsThreeTournamentChoiceCards) {
    MatchMyCardLayer& hand = deal(14);
    model().gangOptions.count = 200; // more than the record's three tiles and the panel's three places
    model().gangOptions.tiles = {0x01, 0x11, 0x05};
    MatchMyCardOprate& panel = *hand.getMyCardOperate();
    panel.setOpAction(Op::kGang);
    ASSERT_EQ(buttons(panel), (std::vector<int>{Op::kGang, Op::kPass}));
    tap(panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(40, 55)));
    ASSERT_TRUE(panel.getCGChooseMode());
    ASSERT_EQ(panel.getChoiceNum(), 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(panel.getChoiceRect(j).midX(), 90 + 200 * j);
        EXPECT_EQ(testing::bodyOf(panel.getChildByTag(20 + j)), "match_mjd_bg4.png") << j;
    }
    shoot();
    sent_.clear();
    tap(panel.convertToWorldSpace({490, 55})); // the third tile's card
    EXPECT_EQ(sent_, std::vector<std::uint32_t>{kOperate});
    model().gangOptions = {};
}

TEST_F(MatchMyHandTest, InTingOnlyTheHandTakesATouch) {
    MatchMyCardLayer& hand = deal(13, false);
    logic_->setGameStatus(mahjong::kPlaying);
    model().tingFlag[0] = 1;
    model().winningTiles.count = 2;
    model().winningTiles.tiles = {0x03, 0x06};
    // Over the table's lower middle, where the two-player hand also listens for my winning tiles, the touch goes on
    // to what lies below.
    const int beneath = heardBeneath_;
    events().touchesBegan(1, {400, 150});
    step();
    EXPECT_FALSE(hand.getPressing());
    EXPECT_EQ(heardBeneath_, beneath + 1);
    events().touchesEnded(1, {400, 150});
    // On the hand it is taken, while no tile can be picked any more.
    events().touchesBegan(1, tile(4));
    step();
    EXPECT_TRUE(hand.getPressing());
    EXPECT_EQ(hand.getSelectedIndex(), -1);
    events().touchesEnded(1, tile(4));
    step();
    EXPECT_FALSE(hand.getPressing());
    model().tingFlag[0] = 0;
    logic_->setGameStatus(mahjong::kWaiting);
}

TEST_F(MatchMyHandTest, TheAutoPlayBarOutlivesTheHandAndIsNotRedrawnAtTheStartOfPlay) {
    using Tag = mahjong::MJMyCardLayer::Tag;
    GameData::getInstance()->setIsSiRenRoom(true); // the tournament's bar has no room look, wherever the player was
    MatchMyCardLayer& hand = deal(14);
    hand.gameTrustResult(true, 1);
    EXPECT_FALSE(hand.getCanTouch());
    EXPECT_NE(hand.getChildByTag(Tag::TrustBar), nullptr);
    EXPECT_NE(hand.getChildByTag(Tag::TrustOff), nullptr);
    EXPECT_EQ(hand.getChildByTag(Tag::TrustPlate), nullptr);
    EXPECT_EQ(hand.getChildByTag(Tag::TrustOn), nullptr);
    hand.gameEnd();
    EXPECT_NE(hand.getChildByTag(Tag::TrustBar), nullptr); // the next clear takes it
    hand.clear();
    EXPECT_EQ(hand.getChildByTag(Tag::TrustBar), nullptr);
    logic_->setTrustStatus(true);
    hand.gameStart();
    EXPECT_EQ(hand.getChildByTag(Tag::TrustBar), nullptr);
    logic_->setTrustStatus(false);
}

TEST_F(MatchMyHandTest, TheFinishedHandIsLaidOpenUndimmed) {
    MatchMyCardLayer& hand = deal(14);
    model().winnerView = 0;
    hand.gameEndDisplayCard();
    EXPECT_FALSE(hand.getCanTouch());
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(13).x, 724); // my winning tile apart
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getGreyOpcity(), 0) << i;
    }
    shoot();
}

} // namespace
} // namespace hall::tournament
