// My hand at the Sichuan table, on the offscreen surface with the built pictures and a game logic whose requests a
// connection keeps whole: the slots, the swap pick of three tiles of one suit, the missing suit dimmed and sorted
// last, discards by touch in both click modes, the discard that goes by itself after my win, the deal in passes, the
// meld and won rows and the hand laid down at the end. With HALL_TEST_SHOTS naming a folder the frames are kept.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>

#include "../../dialogs/DialogFixture.h"
#include "app/config/Settings.h"
#include "hall/sichuan/logic/FakeXLCHView.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::sichuan {
namespace {

// Short names for the tile bytes, so that a hand in a test reads as a list of tiles. They are
// constexpr because kHand is built from them at compile time. Inside deal() a local variable d
// hides the last one.
constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

using testing::KeptTransport;

// Thirteen tiles of three suits and a drawn one, sorted.
constexpr HandTiles kHand{w(1), w(2), w(3), w(5), t(2), t(3), t(4), t(7), t(7), d(1), d(4), d(6), d(9), w(9)};

// Fixture that runs the real hand layer on a real game logic, with a fake table view and a
// transport that puts requests into sent_. A test fills the model, calls deal(), acts by touch or
// by calling the layer, then reads the tiles and sent_. The model outlives a hand, so a test that
// deals more than once takes the old hand out itself and resets fields such as won, which deal()
// leaves alone.
class SichuanHandTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or a failure in the base set-up only returns from that method, so without this
        // check the loading below would go on for a test that is already over.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_majiang.plist", "four_mj.plist", "xlch_game.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kTurning);
        XLCHGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        // The transport writes into this test's sent_, which therefore has to outlive the logic.
        // It is declared before logic_, and TearDown destroys the logic while sent_ is still
        // there.
        setup.transport = std::make_unique<KeptTransport>(sent_);
        setup.text = [](const std::string& key) { return key; };
        logic_ = std::make_unique<XLCHGameLogic>(std::move(setup));
        logic_->setGameStatus(XLCHGameStatus::kPlaying);
    }
    void TearDown() override {
        // The hand leaves first because it was given the plain pointer logic_.get(), which would
        // dangle if the logic went while the layer was still in the scene. After an early return
        // from SetUp hand_ is null and is passed over.
        if (hand_) hand_->removeFromParent();
        hand_ = nullptr;
        // The settings are one shared object, so a click mode set by deal() would otherwise carry
        // over into the next test.
        Settings::getInstance()->setClickMode(false);
        logic_.reset();
        AnimatePacker::getInstance()->freeAnimations(kTurning);
        DialogTest::TearDown();
    }

    static constexpr const char* kTurning = "action/xlchAnim/xlch_anim.xml";
    XLCHGameLogicData& model() { return logic_->getGameLogicData(); }
    static float visibleHeight() { return director().getVisibleSize().height; }

    // My hand of the first `count` tiles of `tiles`, in the phase; my turn to discard when `myTurn`.
    XLCHMyCardLayer& deal(int count, std::uint8_t phase = HandPhase::kPlay, bool myTurn = true, bool tapMode = false,
                          const HandTiles& tiles = kHand) {
        // The model is filled before the layer is made, since the layer's tiles are built from it.
        // myTurn switches three things together: the current view, the right to discard and the
        // layer's discard mode.
        Settings::getInstance()->setClickMode(tapMode);
        XLCHGameLogicData& d = model();
        d.phase = phase;
        // Emptied first, or a deal of 10 tiles after one of 14 would leave four old tiles behind
        // the new ones.
        d.hand[0] = {};
        std::copy_n(tiles.begin(), count, d.hand[0].begin());
        d.handCount[0] = static_cast<std::uint8_t>(count);
        d.currentView = myTurn ? 0 : 1;
        d.mayDiscard = myTurn;
        // The RefPtr keeps the layer alive until addChild() takes it into the scene. After that
        // hand_ is a plain pointer, good only while the layer stays there, so tests that remove
        // the hand in a loop also set hand_ to null.
        eng::RefPtr<XLCHMyCardLayer> hand = XLCHMyCardLayer::create();
        hand->setGameLogic(logic_.get());
        scene_->addChild(hand);
        hand_ = hand.get();
        hand_->updateAllCard();
        hand_->setCanTouch(true);
        if (myTurn) hand_->setCurOutCardMode(kOutNormal);
        step();
        return *hand_;
    }
    // The middle of tile i as the hand lays it out without melds and with nothing raised.
    static eng::Vec2 middle(int i) { return {60 + 49.0f * static_cast<float>(i) + 24, 38}; }
    // Equal points send no move and make a tap; different points make a drag with a single move.
    // The step at the end lets the layer react before the test looks at it.
    void touch(eng::Vec2 from, eng::Vec2 to) {
        events().touchesBegan(1, from);
        if (to != from) events().touchesMoved(1, to);
        events().touchesEnded(1, to);
        step();
    }
    std::vector<std::uint8_t> discardsSent() const {
        std::vector<std::uint8_t> tiles;
        // sent_ can hold requests of other kinds; a body that does not read as a discard gives an
        // empty result and is passed over.
        for (const GameRequest& request : sent_)
            if (auto discard = OutCardRequest::read(net::ByteReader(request.body))) tiles.push_back(discard->tile);
        return tiles;
    }
    // The index must be that of a tile standing in the current hand, because the tile is used
    // without a null check.
    int greyOf(int index) const { return hand_->getMyCardByIndx(index)->getGreyOpcity(); }

    testing::FakeXLCHView view_;
    std::vector<GameRequest> sent_;
    std::unique_ptr<XLCHGameLogic> logic_;
    XLCHMyCardLayer* hand_ = nullptr;
};

TEST_F(SichuanHandTest, SlotsStartAt60AndTheDrawnTileStandsApart) {
    XLCHMyCardLayer& hand = deal(14);
    EXPECT_TRUE(hand.getHaveCatchCard());
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(0).x, 60);
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(12).x, 60 + 12 * 49);
    // The drawn tile gets a gap of 18: slot 13 starts at 60 + 637 + 18 = 715 and not at 697.
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(13).x, 60 + 13 * 49 + 18);
    EXPECT_FLOAT_EQ(hand.getMyCardRect().size.height, 92);
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getPosition(), hand.getMyCardPoint(i)) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getCardData(), kHand[i]) << i;
        EXPECT_NE(hand.getMyCardByIndx(i)->getCardTxt(), nullptr) << i;
    }
    hand.setCardSelect(3, false);
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(3).y, 10);
    EXPECT_FLOAT_EQ(hand.getMyCardByIndx(3)->getScale(), 1.3f);
    // The selected tile is drawn at 1.3 and takes 64 in place of 49, so the slot after it moves
    // from 256 to 271. Code that looks for a tile by its position has to allow for this shift.
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(4).x, 60 + 3 * 49 + 64);
    EXPECT_EQ(hand.getHoldPoint(), hand.getMyCardPoint(3) + eng::Vec2(24, 38));
    shoot();
}

TEST_F(SichuanHandTest, TouchesDiscardByTheClickModeAndOnlyOnMyTurn) {
    struct Case {
        const char* name;
        bool tapMode, myTurn;
        int taps; // taps on tile 4
        std::vector<std::uint8_t> sent;
    };
    const Case cases[] = {
        {"tap mode: one tap discards", true, true, 1, {kHand[4]}},
        {"double press: the first tap only selects", false, true, 1, {}},
        {"double press: the second tap discards", false, true, 2, {kHand[4]}},
        {"not my turn: a tap only selects", true, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent_.clear();
        XLCHMyCardLayer& hand = deal(14, HandPhase::kPlay, c.myTurn, c.tapMode);
        // The second tap uses the same point although the first one selected the tile, which now
        // stands 10 higher and larger; the point still lies on it.
        for (int i = 0; i < c.taps; ++i) touch(middle(4), middle(4));
        EXPECT_EQ(discardsSent(), c.sent);
        // The tile leaves the list with the tap itself: no answer from a server reaches the layer
        // in this test, yet 13 are left.
        EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), c.sent.empty() ? 14 : 13);
        if (c.sent.empty()) {
            EXPECT_EQ(hand.getSelectedIndex(), 4);
        } else {
            EXPECT_EQ(hand.getCurOutCardMode(), kOutNone);
        }
        hand.removeFromParent();
        hand_ = nullptr;
    }
}

TEST_F(SichuanHandTest, ADragOutOfTheHandDiscardsAndADragBackKeepsTheTile) {
    XLCHMyCardLayer& hand = deal(14);
    // The hand is 92 high, so 300 is well outside it.
    const eng::Vec2 above{middle(2).x, 300};
    events().touchesBegan(1, middle(2));
    events().touchesMoved(1, above);
    step();
    EXPECT_EQ(hand.getCardSelectStatus(), kSelectDragging);
    ASSERT_NE(hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::DragCopy)), nullptr);
    // Back at height 43 the finger is inside the hand again, and the release there must neither
    // discard nor leave the copy behind.
    events().touchesMoved(1, middle(2) + eng::Vec2(0, 5));
    events().touchesEnded(1, middle(2) + eng::Vec2(0, 5));
    step();
    EXPECT_TRUE(discardsSent().empty());
    EXPECT_EQ(hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::DragCopy)), nullptr);
    // Starts from the tile's present slot and not from middle(2), which holds only while nothing
    // is raised; the first drag may have left the tile selected.
    touch(hand.getMyCardPoint(2) + eng::Vec2(24, 38), above);
    EXPECT_EQ(discardsSent(), (std::vector<std::uint8_t>{kHand[2]}));
}

TEST_F(SichuanHandTest, SwapPicksAreThreeTilesOfOneSuitWithTheServersPickShown) {
    std::vector<bool> button;
    XLCHMyCardLayer& hand = deal(13, HandPhase::kSwap, false);
    // Set before the server's pick is shown, so that its call is caught as well. The list must
    // then hold exactly one true.
    hand.setSwapButtonListener([&](bool on) { button.push_back(on); });
    hand.showDefaultSwapCard({t(2), t(3), t(4)}, 3);
    EXPECT_EQ(hand.getSwapPicks(), (std::array<int, 3>{4, 5, 6}));
    EXPECT_FLOAT_EQ(hand.getMyCardByIndx(5)->getPosition().y, 15);
    EXPECT_FLOAT_EQ(hand.getMyCardByIndx(3)->getPosition().y, 0);
    EXPECT_EQ(button, (std::vector<bool>{true}));

    struct Tap {
        const char* name;
        int index;
        std::array<int, 3> picks;
        bool enabled;
    };
    // The rows build on each other, each starting from the picks the row before left; -1 marks a
    // free place. Three picks of one suit refuse a fourth of that suit but give way to a tile of
    // another. Two picks take a third of either kind, and three mixed ones take no more until one
    // is dropped.
    const Tap taps[] = {
        {"a fourth of the same suit changes nothing", 7, {4, 5, 6}, true},
        {"one of another suit is left alone as the only pick", 0, {0, -1, -1}, false},
        {"picks of mixed suits", 1, {0, 1, -1}, false},
        {"three of mixed suits", 9, {0, 1, 9}, false},
        {"with three mixed picks a fourth changes nothing", 10, {0, 1, 9}, false},
        {"a pick tapped again is dropped", 9, {0, 1, -1}, false},
        {"three characters", 2, {0, 1, 2}, true},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.name);
        hand.setCardSelect(tap.index, false);
        EXPECT_EQ(hand.getSwapPicks(), tap.picks);
        // Only the last value is compared, so a tap that changes nothing may repeat the call or
        // leave it out.
        EXPECT_EQ(button.back(), tap.enabled);
        for (int p : tap.picks) {
            if (p >= 0) {
                EXPECT_FLOAT_EQ(hand.getMyCardByIndx(p)->getPosition().y, 15);
            }
        }
    }
    hand.setCardSelect(5, true); // a slide over the hand picks nothing
    EXPECT_EQ(hand.getSwapPicks(), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(hand.getSwapCardPoint(), hand.getMyCardPoint(1) + eng::Vec2(49, 0));
    shoot();

    // The three tiles leave the hand on confirming, before any answer, so w(5) moves up from index
    // 3 to 0. Touch stays closed from here until addSwapCard() opens it, as the test of the
    // received tiles shows.
    ASSERT_TRUE(hand.confirmSwap());
    ASSERT_EQ(sent_.size(), 1u);
    auto swap = SwapCardsRequest::read(net::ByteReader(sent_[0].body));
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->tiles, (std::array<std::uint8_t, 3>{w(1), w(2), w(3)}));
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 10);
    EXPECT_EQ(hand.getMyCardLogic().getCardData(0), w(5));
    EXPECT_FALSE(hand.getCanTouch());
    // w(5) and t(2) are still in the hand, so an unchanged count of 10 proves that this call takes
    // nothing once my own swap has gone out.
    hand.changeHandCardDelSwapCard({w(5), w(9), t(2)}); // the server's own pick after mine: the tiles are gone
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 10);
}

TEST_F(SichuanHandTest, ASwapConfirmWithoutThreeOfOneSuitSendsNothing) {
    XLCHMyCardLayer& hand = deal(13, HandPhase::kSwap, false);
    // The number of picks is right here and only the suits are wrong; after the drop below, two
    // picks are left and the number is wrong too. Either way the confirm must return false and
    // leave all 13 tiles in place.
    hand.showDefaultSwapCard({w(1), t(2), d(1)}, 3);
    EXPECT_FALSE(hand.confirmSwap());
    hand.setCardSelect(0, false); // drops a pick
    EXPECT_FALSE(hand.confirmSwap());
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 13);
}

TEST_F(SichuanHandTest, TheReceivedTilesJoinTheHandSortedAndStandRaisedAMoment) {
    XLCHMyCardLayer& hand = deal(13, HandPhase::kSwap, false);
    hand.showDefaultSwapCard({t(2), t(3), t(4)}, 3);
    // The confirm has to come first, since it makes room for the tiles received: 13 - 3 + 3 = 13.
    ASSERT_TRUE(hand.confirmSwap());
    model().tilesReceived = {d(2), d(3), w(4)};
    hand.addSwapCard();
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 13);
    EXPECT_TRUE(hand.getCanTouch());
    const XLCHMyCardLogic& list = hand.getMyCardLogic();
    // The range ends at 13 because the fourteenth place holds no tile.
    EXPECT_TRUE(std::is_sorted(list.cards().begin(), list.cards().begin() + 13));
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getCardData(), list.getCardData(i)) << i;
    }
    const int four = 3; // w(1) w(2) w(3) w(4)
    EXPECT_FLOAT_EQ(hand.getMyCardByIndx(four)->getPosition().y, 15);
    step(1.1f);
    EXPECT_FLOAT_EQ(hand.getMyCardByIndx(four)->getPosition().y, 0);
}

TEST_F(SichuanHandTest, TheMissingSuitIsSortedLastAndDimsTheOthersUntilItIsGoneYetTheyStillDiscard) {
    XLCHMyCardLayer& hand = deal(14, HandPhase::kPlay, true, true);
    model().missingSuit[0] = Suit::kBamboo;
    // Sorting with a missing suit puts its tiles last whatever their value: the nine others take 0
    // to 8 and the five bamboo tiles 9 to 13. The loop also compares each tile shown with the
    // list, as the two could drift apart after a sort.
    hand.getMyCardLogic().sortCardData(model());
    hand.setCardSelectNone(false);
    hand.handCardGrayAllByQueSe();
    const XLCHMyCardLogic& list = hand.getMyCardLogic();
    for (int i = 0; i < 14; ++i) {
        const bool bamboo = suitOf(list.getCardData(i)) == Suit::kBamboo;
        EXPECT_EQ(bamboo, i >= 9) << i;
        EXPECT_EQ(greyOf(i), bamboo ? 0 : 200) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getCardData(), list.getCardData(i)) << i;
    }
    touch(middle(0), middle(0)); // a dimmed tile goes all the same: the server decides
    EXPECT_EQ(discardsSent(), (std::vector<std::uint8_t>{w(1)}));

    const HandTiles noBamboo{w(1), w(2), w(3), d(1), d(2), d(3), d(4), d(5), d(6), d(7), d(8), w(4), w(5), 0};
    // Taken out here because deal() overwrites hand_, and TearDown removes only the hand that
    // hand_ names.
    hand.removeFromParent();
    XLCHMyCardLayer& other = deal(13, HandPhase::kPlay, true, true, noBamboo);
    model().missingSuit[0] = Suit::kBamboo;
    other.handCardGrayAllByQueSe();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(greyOf(i), 0) << i;
}

TEST_F(SichuanHandTest, AfterMyWinADrawnTileGoesByItselfUnlessAKongOrWinIsOffered) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        bool goes;
    };
    const Case cases[] = {
        {"nothing offered", 0, true},
        {"a concealed kong offered", Op::kConcealedKong, false},
        {"a self-drawn win offered", Op::kSelfDrawn, false},
        {"an added kong offered", Op::kAddedKong, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent_.clear();
        // Set before the deal, so the layer is built with the win already in the model and its
        // tiles have the after-win look from the start.
        model().won[0] = 1;
        XLCHMyCardLayer& hand = deal(13, HandPhase::kPlay, false);
        EXPECT_TRUE(hand.getMyCardByIndx(0)->getUnTouchMode()); // the after-win look
        // The message alone does not change the model, so the turn, the mask and the fourteenth
        // tile are written there before the layer hears of the draw.
        model().currentView = 0;
        model().mayDiscard = true;
        model().actionMask = c.mask;
        model().hand[0][13] = d(8);
        model().handCount[0] = 14;
        XLCH_MSG_SC_SendCard draw;
        draw.tile = d(8);
        draw.mask = c.mask;
        hand.gameSendCard(draw);
        EXPECT_TRUE(hand.getHaveCatchCard());
        // The two steps bracket the delay: nothing may go by 0.9 seconds, and the tile must be
        // gone by 1.1. A change of the delay has to stay within these bounds or move them.
        step(0.9f);
        EXPECT_TRUE(discardsSent().empty());
        step(0.2f);
        EXPECT_EQ(discardsSent(), c.goes ? std::vector<std::uint8_t>{d(8)} : std::vector<std::uint8_t>{});
        EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), c.goes ? 13 : 14);
        hand.removeFromParent();
        hand_ = nullptr;
        model().won[0] = 0;
    }
}

TEST_F(SichuanHandTest, ADrawBeforeMyWinWaitsForMeAndMarksTheReadyDiscards) {
    XLCHMyCardLayer& hand = deal(13, HandPhase::kPlay, false);
    model().currentView = 0;
    model().mayDiscard = true;
    model().tingTable.count = 1;
    // The table names a tile and not a position, so this one entry marks both t(7) tiles, at 7 and
    // 8, while t(4) at 6 stays unmarked.
    model().tingTable.discards[0] = t(7);
    XLCH_MSG_SC_SendCard draw;
    draw.tile = d(8);
    hand.gameSendCard(draw);
    EXPECT_EQ(hand.getCurOutCardMode(), kOutNormal);
    // Longer than the 1.1 seconds by which a tile goes by itself after a win, so an empty list
    // means the hand really waits for me.
    step(1.5f);
    EXPECT_TRUE(discardsSent().empty());
    const auto arrow = [&](int i) {
        const eng::Node* mark = hand.getMyCardByIndx(i)->getChildByTag(static_cast<int>(XLCHMyCard::Tag::TingArrow));
        return mark && mark->isVisible();
    };
    EXPECT_TRUE(arrow(7));
    EXPECT_TRUE(arrow(8));
    EXPECT_FALSE(arrow(6));
}

TEST_F(SichuanHandTest, MeldsMoveTheHandRightAndWinsFillTheWonRowInBlocksOfFour) {
    XLCHMyCardLayer& hand = deal(13, HandPhase::kPlay, false);
    XLCH_MSG_SC_OperateResult peng;
    peng.operation = Op::kPeng;
    peng.tile = t(7);
    model().currentView = 0;
    model().mayDiscard = true;
    // A peng takes two tiles from the hand, the third being the one discarded: 13 - 2 = 11. With
    // the turn mine, the last of the 11 stands apart like a drawn tile.
    hand.gameOpResult(peng);
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 11);
    EXPECT_TRUE(hand.getHaveCatchCard());           // I must discard now
    EXPECT_LE(hand.getMyCardPoint(10).x + 52, 800); // the hand still fits the screen
    hand.getMyStandCard()->displayAllStand();       // the seat effects reveal it
    XLCHMyCardStand* stand = hand.getMyStandCard();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->getCurStandNum(), 1);
    EXPECT_EQ(stand->getLastStandPos(), eng::Vec2(100, visibleHeight() / 2 - 219));
    // With a meld the first slot no longer starts at 60 but 15 past the melds, so the positions
    // middle() gives do not hold here.
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(0).x, stand->getAllStandWidth() + 15);
    EXPECT_EQ(hand.getCurOutCardMode(), kOutNormal);

    XLCHMyCardHu* won = hand.getMyHuCard();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->getLastCardPoint(), eng::Vec2(615, visibleHeight() / 2 - 116));
    // Five tiles are one more than a block holds. Tile 4 starts the second block, 4.5 to the right
    // of tile 0 and 13 above it, and is drawn over it.
    for (int i = 0; i < 5; ++i) won->addHuCard(Op::kWinOnDiscard, d(1 + i), true);
    const float y = visibleHeight() / 2 - 139;
    EXPECT_EQ(won->huCardPoint(0), eng::Vec2(582, y));
    EXPECT_EQ(won->huCardPoint(3), eng::Vec2(582 + 23.5f, y + 35));
    EXPECT_EQ(won->huCardPoint(4), eng::Vec2(582 + 4.5f, y + 13));
    EXPECT_GT(XLCHMyCardHu::huCardZ(4), XLCHMyCardHu::huCardZ(0));
    EXPECT_NE(won->getChildByTag(10 + 3), nullptr); // the lowest block has its lights
    EXPECT_EQ(won->getChildByTag(10 + 4), nullptr);
    // With nothing won this point was at 615 across; now it follows the newest tile: 582 + 4.5 +
    // 20 = 606.5.
    EXPECT_EQ(won->getLastCardPoint(), won->huCardPoint(4) + eng::Vec2(20, 23));
    // getMyCardPoint() gives the new slot at once while the tiles are still sliding, so the two
    // are compared only after this step.
    step(0.5f); // the hand slides right past the meld
    EXPECT_EQ(hand.getMyCardByIndx(0)->getPosition(), hand.getMyCardPoint(0));
    shoot();
}

TEST_F(SichuanHandTest, TheDealLaysInUpToFourTilesAPassAndTheDealersFourteenthApart) {
    XLCHMyCardLayer& hand = deal(0, HandPhase::kDealt, false);
    std::array<std::uint8_t, 14> dealt = kHand;
    // The fourteen tiles wait in the list, and each sendCard() returns how many it laid: 4 + 4 + 4
    // + 2, then 0 when none are left.
    hand.getMyCardLogic().addSendCards(dealt);
    EXPECT_EQ(hand.sendCard(4, 0.2f), 4);
    EXPECT_NE(hand.getChildByTag(50), nullptr); // the first new tile turning over
    // While the turning picture plays, the real tile is in its place but hidden; it shows once the
    // 0.2 seconds are over and the picture is removed.
    EXPECT_FALSE(hand.getMyCardByIndx(0)->isVisible());
    step(0.3f);
    EXPECT_EQ(hand.getChildByTag(50), nullptr);
    EXPECT_TRUE(hand.getMyCardByIndx(0)->isVisible());
    EXPECT_EQ(hand.sendCard(4, 0.2f), 4);
    EXPECT_EQ(hand.sendCard(4, 0.2f), 4);
    EXPECT_FALSE(hand.getHaveCatchCard());
    EXPECT_EQ(hand.sendCard(4, 0.2f), 2);
    EXPECT_TRUE(hand.getHaveCatchCard());
    EXPECT_EQ(hand.sendCard(4, 0.2f), 0);
    step(0.3f);
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 14);
    for (int i = 0; i < 14; ++i) ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
    shoot();
}

TEST_F(SichuanHandTest, EachOperationOfMineTakesItsTilesAndFillsItsRow) {
    struct Case {
        const char* name;
        std::uint32_t operation;
        std::uint8_t tile;
        int left, melds, won;
        bool drawnApart, touchAfter;
    };
    // The tiles left follow from what each operation takes out of 13: peng 2, direct kong 3,
    // concealed kong 4, a win on another's discard none, a self-drawn win 1. Only the peng leaves
    // a tile standing apart, and the wins alone close the hand to touch.
    const Case cases[] = {
        {"peng: I must discard", Op::kPeng, t(7), 11, 1, 0, true, true},
        {"direct kong", Op::kDirectKong, t(7), 10, 1, 0, false, true},
        {"concealed kong", Op::kConcealedKong, t(7), 9, 1, 0, false, true},
        {"win on a discard: play goes on out of touch", Op::kWinOnDiscard, d(5), 13, 0, 1, false, false},
        {"self-drawn win", Op::kSelfDrawn, w(1), 12, 0, 1, false, false},
    };
    // Four t(7) let the same hand serve the peng and both kongs. The w(9) at the end fills the
    // array and is not dealt.
    const HandTiles kongs{w(1), w(2), w(3), w(5), t(2), t(3), t(4), t(7), t(7), t(7), t(7), d(1), d(4), w(9)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XLCHMyCardLayer& hand = deal(13, HandPhase::kPlay, false, false, kongs);
        XLCH_MSG_SC_OperateResult record;
        record.operation = c.operation;
        record.tile = c.tile;
        const bool win = (c.operation & Op::kWins) != 0;
        // The hand was dealt before the win, so here the change to the after-win state has to come
        // from gameOpResult() and not from the building of the layer.
        if (win) model().won[0] = 1;
        hand.gameOpResult(record);
        EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), c.left);
        EXPECT_EQ(hand.getMyStandCard()->getCurStandNum(), c.melds);
        EXPECT_EQ(hand.getMyHuCard()->getCurHuNum(), c.won);
        EXPECT_EQ(hand.getHaveCatchCard(), c.drawnApart);
        EXPECT_EQ(hand.getCanTouch(), c.touchAfter);
        if (c.won) {
            EXPECT_FALSE(hand.getMyHuCard()->getLastCard()->isVisible()); // until the win show reveals it
        }
        EXPECT_EQ(hand.getCurOutCardMode(), kOutNone); // not my turn to discard
        // While it is not my turn the whole hand is dimmed, whatever the operation was.
        for (int i = 0; i < c.left; ++i) EXPECT_EQ(greyOf(i), 200) << i;
        hand.removeFromParent();
        hand_ = nullptr;
        model().won[0] = 0;
    }
}

TEST_F(SichuanHandTest, AReconnectRebuildsMeldsWonTilesAndTouchByThePhase) {
    struct Case {
        const char* name;
        std::uint8_t phase;
        bool won, touch;
    };
    const Case cases[] = {
        {"choosing the swap: no touch", HandPhase::kSwap, false, false},
        {"play", HandPhase::kPlay, false, true},
        {"play after my win", HandPhase::kPlay, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten tiles and one meld of three make up a hand of 13. deal() leaves touch on, so where
        // touch is off afterwards, the rebuild has turned it off.
        XLCHMyCardLayer& hand = deal(10, c.phase, false);
        model().weaveCount[0] = 1;
        model().weaves[0][0] = XLCH_StuCardGroup{.operation = Op::kPeng, .tile = t(9)};
        model().won[0] = c.won ? 1 : 0;
        model().wonCount[0] = c.won ? 1 : 0;
        // Written in each case, but it counts only when wonCount is 1.
        model().wonTiles[0][0] = XLCH_WonTile{.operation = Op::kSelfDrawn, .tile = d(7)};
        hand.gameSecenPlayingData();
        EXPECT_EQ(hand.getCanTouch(), c.touch);
        EXPECT_EQ(hand.getMyStandCard()->getCurStandNum(), 1);
        EXPECT_EQ(hand.getMyHuCard()->getCurHuNum(), c.won ? 1 : 0);
        EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 10);
        EXPECT_FLOAT_EQ(hand.getMyCardPoint(0).x, hand.getMyStandCard()->getAllStandWidth() + 15);
        // The after-win look goes with the win and not with touch: in the swap phase touch is off
        // and the tiles look as usual.
        EXPECT_EQ(hand.getMyCardByIndx(0)->getUnTouchMode(), c.won);
        hand.removeFromParent();
        hand_ = nullptr;
        model().won[0] = 0;
        model().wonCount[0] = 0;
        model().weaveCount[0] = 0;
    }
}

TEST_F(SichuanHandTest, AutoPlayShowsItsBannerAndItsButtonTurnsItOff) {
    XLCHMyCardLayer& hand = deal(14);
    logic_->setTrustStatus(true);
    hand.gameTrustResult(true, 0);
    EXPECT_FALSE(hand.getCanTouch());
    const eng::Node* bar = hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::TrustBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 11);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, 130);
    ASSERT_NE(hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::TrustButton)), nullptr);
    shoot();
    tap(eng::Vec2(director().getVisibleSize().width / 2, 48));
    EXPECT_FALSE(logic_->getTrustStatus());
    // One request in all: setting the status above sent none, and the tap on the button did not
    // reach a tile and discard it.
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].id, Msg::kTrust);
    // This call stands for the server's answer, which gives touch back and takes away the banner
    // and the button.
    hand.gameTrustResult(false, 0);
    EXPECT_TRUE(hand.getCanTouch());
    EXPECT_EQ(hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::TrustBar)), nullptr);
    EXPECT_EQ(hand.getChildByTag(static_cast<int>(XLCHMyCardLayer::Tag::TrustButton)), nullptr);
}

TEST_F(SichuanHandTest, TheEndLaysTheHandDownRightAligned) {
    struct Case {
        int count;
        int firstSlot;
    };
    // Up to 13 tiles end at slot 12, so the first slot is 13 - count: 10 tiles fill slots 3 to 12,
    // from 273 to 583. Slot 13 at 618 is used only by a fourteenth tile.
    for (const Case c : {Case{14, 0}, Case{13, 0}, Case{10, 3}}) {
        SCOPED_TRACE(c.count);
        XLCHMyCardLayer& hand = deal(c.count, HandPhase::kPlay, false);
        hand.gameEndDisplayCard();
        // The gaps differ, from 33 to 36, so the positions are listed and not worked out from a
        // step.
        const float x[] = {168, 203, 238, 273, 309, 345, 381, 415, 450, 483, 516, 549, 583, 618};
        for (int k = 0; k < c.count; ++k) {
            const eng::Node* tile = hand.getChildByTag(10 + k);
            ASSERT_NE(tile, nullptr) << k;
            EXPECT_FLOAT_EQ(tile->getPosition().x, x[c.firstSlot + k]) << k;
        }
        if (c.count == 13) shoot();
        // The next hand's clear takes the laid-down tiles away with the hand.
        hand.clear();
        // All fourteen tags are tried whatever the count, so a tile laid beyond it would be
        // noticed too.
        for (int k = 0; k < 14; ++k) EXPECT_EQ(hand.getChildByTag(10 + k), nullptr) << k;
        hand.removeFromParent();
        hand_ = nullptr;
    }
}

} // namespace
} // namespace hall::sichuan
