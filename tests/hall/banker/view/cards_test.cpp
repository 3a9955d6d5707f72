// The banker table's hands: the deal that starts at the dice's hand and goes round, the opening (banker first, then
// the areas) and the time it takes, the labels a hand shows, and the chip and tile pictures.
#include <gtest/gtest.h>

#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/cards/TTAdaa.h"
#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "hall/banker/view/BankerViewFixture.h"

namespace hall::banker::testing {
namespace {

using CardTag = TTPlayMJCard::Tag;

// The hands are numbered in two ways here. The widget has the areas as 0 to 2 and the banker as 3,
// while the records put the banker first, so record hand 1 is widget hand 0 and record hand 0 is
// widget hand 3.
class HandsTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        stand = &add(TTPlayMJStand::create(*table_));
        table_->stand = stand;
        areas = &add(TTPlayXZRectMange::create(*table_));
        table_->areas = areas;
        cards = &add(TTPlayMJCardMange::create(*table_));
        table_->cards = cards;
    }
    // Two bytes a hand, the banker's pair first; 0 leaves a tile face down, so the default deals
    // all eight that way. The wall is set up again on each call, which is why its count of dealt
    // tiles starts from none in every round.
    void dealt(std::uint8_t diceHand, std::array<std::uint8_t, kHandTiles> tiles = {}) {
        MSG_SC_TTZ_FaPai deal = BankerLogicFixture::deal(10, 10, false, 1);
        deal.diceHand = diceHand;
        deal.tiles = tiles;
        data().gameStartFaPai(deal);
        stand->initCardStand();
    }
    // The opening's record: each hand's tiles and kinds (the banker's first), the areas' results, my results.
    void opened(std::array<OpenedHand, kHands> hands, PerArea<std::int32_t> results, PerArea<std::int32_t> mine = {},
                PerArea<std::int32_t> myBets = {}) {
        // The helper's record serves as a base, and the fields a test cares about are replaced
        // below. This fills the data alone; the hands move when openCardStart is called.
        MSG_SC_TTZ_KaiPai open = BankerLogicFixture::opening(results, {1000, 1000, 1000}, -500);
        open.hands = hands;
        open.myWinLoss = mine;
        open.myBets = myBets;
        open.bankerMultiple = 2;
        data().gameKaiPai(open);
    }
    bool hasTiles(int hand) const { return cards->getMJCard(hand)->getChildByTag(CardTag::First) != nullptr; }
    // One digit a hand, the areas from the left and the banker last: "0011" means that area 2 and
    // the banker have their tiles.
    std::string dealtHands() const {
        std::string shown;
        for (int hand = 0; hand < TTPlayMJCardMange::kHands; ++hand) shown += hasTiles(hand) ? '1' : '0';
        return shown;
    }

    TTPlayMJStand* stand = nullptr;
    TTPlayXZRectMange* areas = nullptr;
    TTPlayMJCardMange* cards = nullptr;
};

// Each hand is dealt 0.35 s after the one before it, from the hand the dice named, and takes two tiles off the wall.
TEST_F(HandsTest, TheDealStartsAtTheDiceHandAndGoesRound) {
    // After hand 3 the deal wraps to hand 0: a dice hand of 2 gives the order 2, 3, 0, 1.
    const struct {
        std::uint8_t diceHand;
        const char* steps[4];
    } cases[] = {
        {2, {"0010", "0011", "1011", "1111"}},
        {0, {"1000", "1100", "1110", "1111"}},
        {3, {"0001", "1001", "1101", "1111"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.diceHand));
        cards->clear();
        dealt(c.diceHand);
        cards->sendCardStart();
        // Half a pause puts the looks at about 0.175, 0.525, 0.875 and 1.225 s, well away from the
        // deals at 0, 0.35, 0.7 and 1.05 s.
        step(TTPlayMJCardMange::kDealPause / 2); // between two deals (each chained call takes a frame)
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(dealtHands(), c.steps[k]) << "after " << k << " pauses";
            step(TTPlayMJCardMange::kDealPause);
        }
        EXPECT_EQ(cards->dealtHands(), 4);
        EXPECT_EQ(stand->dealtCount(), 8) << "two wall tiles a hand";
    }
}

TEST_F(HandsTest, AFaceUpFirstTileIsTurnedAfterItArrivesAndTheSecondStaysDown) {
    dealt(0, {0, 0, 7, 0, 0, 0, 0, 0}); // area 0's first tile is dealt face up
    cards->sendCardStart();
    // The last hand is dealt at about 1.05 s, so this also leaves time for the tile to arrive and
    // be turned.
    step(2.5f);
    EXPECT_EQ(cards->getMJCard(0)->getOpenedCardNum(), 1);
    EXPECT_EQ(shown(cards->getMJCard(0)->getChildByTag(CardTag::Second)), TTAdaa::kTileBack);
    EXPECT_EQ(cards->getMJCard(1)->getOpenedCardNum(), 0);
    EXPECT_EQ(cards->getMJCard(3)->getOpenedCardNum(), 0);
}

// The banker's hand opens first, then areas 0, 1 and 2; a hand that already shows a tile takes 1.8 s, one that
// shows none 2.2 s, and the sequencer waits four times the banker's pause.
TEST_F(HandsTest, TheOpeningGoesBankerThenAreasAndTakesFourPauses) {
    for (const bool bankerShowsOne : {true, false}) {
        SCOPED_TRACE(bankerShowsOne);
        cards->clear();
        // The first byte is the banker's first tile, so the banker alone starts with a tile
        // showing, or nobody does.
        dealt(0, {std::uint8_t(bankerShowsOne ? 1 : 0), 0, 0, 0, 0, 0, 0, 0});
        // Puts the four hands on the table without the deal, so that the clock below measures the
        // opening alone.
        cards->displayAllCard();
        opened({OpenedHand{{1, 2}, {1, 3}}, OpenedHand{{3, 4}, {1, 7}}, OpenedHand{{5, 6}, {1, 1}},
                OpenedHand{{7, 8}, {2, 10}}},
               {1, 0, 3});
        cards->openCardStart();
        const float pause = bankerShowsOne ? TTPlayMJCardMange::kOpenPauseOneUp : TTPlayMJCardMange::kOpenPauseNoneUp;
        // That is 7.2 s when the banker shows a tile and 8.8 s when not; the areas' own tiles do
        // not enter into it.
        EXPECT_FLOAT_EQ(cards->getOpenAllCardTime(), 4 * pause);
        step(pause - 0.1f);
        EXPECT_EQ(cards->getMJCard(3)->getOpenedCardNum(), 2) << "the banker's hand is up before the next";
        EXPECT_EQ(cards->getMJCard(0)->getOpenedCardNum(), 0);
        // From 0.1 s before the end of the banker's pause to 0.1 s after it. openedHands counts a
        // hand as soon as its opening begins, so area 0 is already the second.
        step(0.2f);
        EXPECT_EQ(cards->openedHands(), 2) << "area 0 next";
        EXPECT_EQ(cards->getMJCard(1)->getOpenedCardNum(), 0);
        // Three areas without a tile showing need 3 × 2.2 = 6.6 s, and the 0.1 s already gone by
        // is the margin.
        step(2 * TTPlayMJCardMange::kOpenPauseNoneUp + 2.2f);
        for (int hand = 0; hand < 4; ++hand) EXPECT_EQ(cards->getMJCard(hand)->getOpenedCardNum(), 2) << hand;
    }
}

TEST_F(HandsTest, TheLabelsOfAnOpenedRound) {
    dealt(0);
    areas->getXZRect(0)->setMyXZ(300);
    areas->getXZRect(1)->setMyXZ(200);
    // Area 0 beats the banker ×2 and I won 1,200 there; area 1 loses and I lost nothing (no bet); area 2's second
    // tile never came.
    opened({OpenedHand{{1, 2}, {1, 9}}, OpenedHand{{3, 4}, {2, 10}}, OpenedHand{{5, 6}, {1, 4}},
            OpenedHand{{7, 0}, {1, 5}}},
           {2, 0, 1}, {1200, 0, 0}, {300, 200, 0});
    // The sounds are counted at the end, so calls made while the round was set up must not be
    // among them.
    view_.calls.clear();
    cards->openCardStart();
    // Longer than the longest opening, 4 × 2.2 = 8.8 s, so every label has had its time to appear.
    step(12);
    TTPlayMJCard* banker = cards->getMJCard(3);
    EXPECT_EQ(shown(banker->getChildByTag(CardTag::Type)), "ttz_dian_9.png");
    EXPECT_EQ(banker->getChildByTag(CardTag::Multiplier), nullptr) << "the banker shows no multiplier";
    EXPECT_EQ(banker->getChildByTag(CardTag::MyResult), nullptr);

    TTPlayMJCard* won = cards->getMJCard(0);
    EXPECT_EQ(shown(won->getChildByTag(CardTag::Type)), "ttz_dian_b.png") << "the top pair";
    ASSERT_NE(won->getChildByTag(CardTag::Multiplier), nullptr);
    ASSERT_NE(won->getChildByTag(CardTag::MyResult), nullptr);
    EXPECT_FALSE(areas->getXZRect(0)->getChildByTag(TTPlayXZRect::Tag::Mine)->isVisible())
        << "my result takes the place of my bet";

    TTPlayMJCard* lost = cards->getMJCard(1);
    EXPECT_EQ(lost->getChildByTag(CardTag::Multiplier), nullptr) << "a result of 0 shows no multiplier";
    EXPECT_EQ(lost->getChildByTag(CardTag::MyResult), nullptr);
    EXPECT_TRUE(areas->getXZRect(1)->getChildByTag(TTPlayXZRect::Tag::Mine)->isVisible())
        << "no result of mine: my bet stays";

    TTPlayMJCard* short_ = cards->getMJCard(2);
    EXPECT_EQ(short_->getOpenedCardNum(), 1) << "a second byte of 0 stops the hand after its first tile";
    // The record does carry a kind for this hand, but the type waits for both tiles to be up.
    EXPECT_EQ(short_->getChildByTag(CardTag::Type), nullptr);

    EXPECT_EQ(view_.count("effect ttz_xj_win_2"), 1u);
    EXPECT_EQ(view_.count("effect ttz_xj_lose"), 1u) << "only the hands that showed their type";
    // Area 2 has a result of 1, yet it stays silent because its type was not shown.
    EXPECT_EQ(view_.count("effect ttz_xj_win"), 0u);
}

TEST_F(HandsTest, MyWinningsFlyToMyGoldAndThenTheGoldCounts) {
    dealt(0);
    opened({OpenedHand{{1, 2}, {1, 9}}, OpenedHand{{3, 4}, {1, 3}}, OpenedHand{{5, 6}, {1, 4}},
            OpenedHand{{7, 8}, {1, 5}}},
           {2, 1, 1}, {0, -400, 0}, {0, 400, 0});
    cards->openCardStart();
    step(12);
    // A loss of 400 gets its label as well, and that label is collected in the same way as a
    // win's.
    ASSERT_NE(cards->getMJCard(1)->getChildByTag(CardTag::MyResult), nullptr);
    // Cleared after the opening, so the one gold effect counted below belongs to the collection.
    view_.calls.clear();
    cards->collectMyWLGold();
    step(TTPlayMJCardMange::kCollectEnd + 0.1f);
    EXPECT_EQ(cards->getMJCard(1)->getChildByTag(CardTag::MyResult), nullptr) << "it reached the gold and went";
    EXPECT_EQ(view_.count("myGoldEffect"), 1u);
}

// These are static lookups and need no table, surface or scene, hence a plain TEST.
TEST(ChipPictures, ByGoldTheLargestNotAboveAndByIndexAtMostTheLast) {
    const struct {
        std::int64_t gold;
        const char* small;
    } byGold[] = {{50, "ttz_chip_x_01.png"},      {100, "ttz_chip_x_01.png"},         {499, "ttz_chip_x_01.png"},
                  {500, "ttz_chip_x_02.png"},     {199999, "ttz_chip_x_07.png"},      {1000000, "ttz_chip_x_10.png"},
                  {3000000, "ttz_chip_x_10.png"}, {5000000000LL, "ttz_chip_x_10.png"}};
    // An amount below the smallest chip still gets the first picture (50 shows as 100's), and one
    // above the largest keeps the last.
    for (const auto& c : byGold) EXPECT_EQ(TTAdaa::getSmallChipPngByGold(c.gold), c.small) << c.gold;
    EXPECT_EQ(TTAdaa::getSmallChipPngByIndx(12), "ttz_chip_x_10.png");
    // Past the end the two lookups differ: the picture falls back to the last chip, while the
    // value is 0.
    EXPECT_EQ(TTAdaa::getChipGold(10), 0);
    EXPECT_EQ(TTAdaa::splitGold(2600), (std::vector<int>{3, 1, 0})) << "2000, 500, 100";
    // What is left below 100 is dropped, so an amount under the smallest chip gives no chips at
    // all.
    EXPECT_EQ(TTAdaa::splitGold(50), std::vector<int>{});
    // Uncut, this would be at least 5,000 chips, as none is worth more than 1,000,000.
    EXPECT_EQ(TTAdaa::splitGold(5'000'000'000LL).size(), TTAdaa::kSplitLimit) << "a huge amount is cut";
}

} // namespace
} // namespace hall::banker::testing
