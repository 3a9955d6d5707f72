// My hand at the two-player table, on the offscreen surface with the built pictures: where the slots lie for each
// shape of hand, how touches select and discard in each click mode, and the claim panel's buttons and choices.
#include <gtest/gtest.h>

#include "app/config/Settings.h"
#include "hall/mahjong/view/TableFixture.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJMyCardOprate.h"

namespace hall::mahjong {
namespace {

// Thirteen tiles and a drawn one, sorted as the model keeps them.
constexpr HandTiles kHand{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x14, 0x15};

// Deals a known hand into the shared game data, builds the real hand layer on it and drives that
// layer with touches. What the player did is then read from three places: the slots and selection
// of the layer, the tiles left in its model, and the requests collected in sent_. One hand lives
// at a time, so a test that deals in a loop removes the old hand and clears hand_ before the next
// deal.
class MyHandTest : public testing::TableFixture {
protected:
    void TearDown() override {
        // Empty when a looping test has already removed its last hand.
        if (hand_) hand_->removeFromParent();
        hand_ = nullptr;
        // The settings are shared by all tests, so a tap mode left on would change how the next
        // one reads its touches.
        Settings::getInstance()->setClickMode(false);
        TableFixture::TearDown();
    }

    // A hand of `count` tiles from kHand; my turn to discard when `mayDiscard`.
    MJMyCardLayer& deal(int count, bool mayDiscard = true, bool tapMode = false) {
        // Written before the layer is made, so that the hand meets the right mode from its first
        // moment.
        Settings::getInstance()->setClickMode(tapMode);
        MJGameLogicData& data = logic_->getGameLogicData();
        // Emptied first, so that a shorter hand is not followed by tiles of a longer one dealt
        // before. `count` may be 14 at most, the number of tiles in kHand, since the copy does not
        // check.
        data.hands[0] = {};
        std::copy_n(kHand.begin(), count, data.hands[0].begin());
        data.handCount[0] = static_cast<std::uint8_t>(count);
        data.mustDiscard = mayDiscard;
        data.currentView = 0;
        eng::RefPtr<MJMyCardLayer> hand = MJMyCardLayer::create();
        hand->setGameLogic(logic_.get());
        scene_->addChild(hand);
        hand_ = hand.get();
        // The tiles are built from the data, so this has to come after the data is filled and the
        // logic handed over.
        hand_->updateAllCard();
        hand_->setCanTouch(true);
        // Touch and the plain discard mode are switched on last, on a hand that is already laid
        // out.
        hand_->setCurOutCardMode(kOutNormal);
        step();
        return *hand_;
    }
    // The centre of tile i as the hand first lays it out (no melds, nothing raised).
    static eng::Vec2 tile(int i) { return {MJMyCardLayer::kSlotX + MJMyCardLayer::kStep * i + 26, 39}; }

    // Owns nothing: the scene keeps the layer alive once deal() has returned.
    MJMyCardLayer* hand_ = nullptr;
};

// One shape of hand and the numbers expected for it; `selected` is -1 when no tile is raised, and
// `selectedY` is then not looked at.
struct LayoutCase {
    const char* name;
    int count;
    bool drawnApart;
    int melds; // chi melds in the row
    int selected;
    float firstX, lastX, selectedY, width;
    float rectY; // the hand rectangle stands on the first slot
};

TEST_F(MyHandTest, SlotsAndTheHandRectangleFollowMeldsSelectionAndTheDrawnTile) {
    // Slots are 52 apart: 13 tiles run from 30 to 30 + 12 * 52 = 654 and are 676 wide. The drawn
    // tile stands 18 further off, at 706 + 18 = 724. A raised tile pushes those after it 16 more,
    // to 740. One chi moves the first slot to 141, so the eleventh tile lies at 141 + 520 + 18 =
    // 679.
    const LayoutCase cases[] = {
        {"13 tiles", 13, false, 0, -1, 30, 654, 0, 676, 0},
        {"13 and the drawn one apart", 14, true, 0, -1, 30, 724, 0, 746, 0},
        {"the fourth raised", 14, true, 0, 3, 30, 740, 10, 762, 0},
        {"the first raised", 14, true, 0, 0, 30, 740, 10, 762, 10},
        {"after one chi", 11, true, 1, -1, 141, 679, 0, 590, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        MJGameLogicData& data = logic_->getGameLogicData();
        // deal() leaves the melds alone, so they are set before it and are in place when the hand
        // is laid out. The meld itself is written for each case and counts only where meldCount is
        // 1.
        data.meldCount[0] = static_cast<std::uint8_t>(c.melds);
        data.melds[0][0] = tagWeaveItem{.kind = Op::kLeftChi, .centre = 0x01, .isPublic = 1, .tiles = {1, 2, 3, 0}};
        MJMyCardLayer& hand = deal(c.count, c.drawnApart);
        if (c.selected >= 0) hand.setCardSelect(c.selected, false);
        EXPECT_FLOAT_EQ(hand.getMyCardPoint(0).x, c.firstX);
        EXPECT_FLOAT_EQ(hand.getMyCardPoint(c.count - 1).x, c.lastX);
        if (c.selected >= 0) {
            EXPECT_FLOAT_EQ(hand.getMyCardPoint(c.selected).y, c.selectedY);
            // Reads the slot after the raised one, so a case may not select the last tile.
            EXPECT_FLOAT_EQ(hand.getMyCardPoint(c.selected + 1).x - hand.getMyCardPoint(c.selected).x,
                            MJMyCardLayer::kRaisedStep);
        }
        EXPECT_FLOAT_EQ(hand.getMyCardRect().size.width, c.width);
        // The rectangle takes its height from the first slot alone: raising the fourth tile leaves
        // it at 0, raising the first lifts it to 10.
        EXPECT_FLOAT_EQ(hand.getMyCardRect().origin.y, c.rectY);
        EXPECT_FLOAT_EQ(hand.getMyCardRect().origin.x, c.firstX);
        // Every tile stands on its slot under its tag.
        for (int i = 0; i < c.count; ++i) {
            ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
            // The slots above are computed points; this ties the tiles on screen to them.
            EXPECT_EQ(hand.getMyCardByIndx(i)->getPosition(), hand.getMyCardPoint(i)) << i;
        }
        hand.removeFromParent();
        hand_ = nullptr;
        data.meldCount[0] = 0;
    }
}

TEST_F(MyHandTest, ATapOnTheSpaceBesideARaisedTileHitsNothing) {
    MJMyCardLayer& hand = deal(14);
    hand.setCardSelect(3, false);
    // Tile 3 starts at 186 and ends at 238, and tile 4 starts at 254. So 246 falls into the gap of
    // 16 and hits nothing, while 258 is on tile 4.
    const float raisedEnd = hand.getMyCardPoint(3).x + MJMyCardLayer::kStep;
    EXPECT_EQ(hand.hitCard({raisedEnd + 8, 39}), -1);
    EXPECT_EQ(hand.hitCard({raisedEnd + 20, 39}), 4);
}

// One gesture: a finger goes down, moves or lifts at a point.
struct Touch {
    enum Kind { Down, Move, Up } kind;
    eng::Vec2 at;
    // Named in a case only where a second finger takes part.
    int finger = 1;
};

struct ClickCase {
    const char* name;
    bool tapMode;
    bool mayDiscard;
    std::vector<Touch> gesture;
    bool discards;
    int selectedAfter; // when nothing is discarded
};

TEST_F(MyHandTest, TouchesSelectAndDiscardByTheClickMode) {
    // The point back in the hand lies over tile 10, not over tile 2 where the drag began. The case
    // that uses it so shows that the dragged tile stays selected and the one under the finger is
    // not taken.
    const eng::Vec2 aboveHand{400, 250}, backInHand{600, 40};
    // In confirm mode a tile goes out by a second tap on it or by being let go above the hand. In
    // tap mode one tap is enough, and sliding out gives the tile up without selecting it.
    const ClickCase cases[] = {
        {"confirm: one tap raises", false, true, {{Touch::Down, tile(2)}, {Touch::Up, tile(2)}}, false, 2},
        {"confirm: a second tap discards",
         false,
         true,
         {{Touch::Down, tile(2)}, {Touch::Up, tile(2)}, {Touch::Down, tile(2)}, {Touch::Up, tile(2)}},
         true,
         -1},
        {"confirm: another tile moves the selection",
         false,
         true,
         {{Touch::Down, tile(2)}, {Touch::Up, tile(2)}, {Touch::Down, tile(6)}, {Touch::Up, tile(6)}},
         false,
         6},
        {"confirm: dragged out and released above the hand",
         false,
         true,
         {{Touch::Down, tile(2)}, {Touch::Move, aboveHand}, {Touch::Up, aboveHand}},
         true,
         -1},
        {"confirm: dragged out and back in",
         false,
         true,
         {{Touch::Down, tile(2)}, {Touch::Move, aboveHand}, {Touch::Move, backInHand}, {Touch::Up, backInHand}},
         false,
         2},
        {"tap: one tap discards", true, true, {{Touch::Down, tile(2)}, {Touch::Up, tile(2)}}, true, -1},
        {"tap: sliding out discards nothing",
         true,
         true,
         {{Touch::Down, tile(2)}, {Touch::Move, aboveHand}, {Touch::Up, aboveHand}},
         false,
         -1},
        {"not my turn: taps only select",
         false,
         false,
         {{Touch::Down, tile(2)}, {Touch::Up, tile(2)}, {Touch::Down, tile(2)}, {Touch::Up, tile(2)}},
         false,
         2},
        {"a second finger is ignored",
         false,
         true,
         {{Touch::Down, tile(2)}, {Touch::Down, tile(6), 2}, {Touch::Up, tile(6), 2}, {Touch::Up, tile(2)}},
         false,
         2},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are counted for each case on its own.
        sent_.clear();
        MJMyCardLayer& hand = deal(14, c.mayDiscard, c.tapMode);
        EXPECT_EQ(hand.getDoublePressMode(), !c.tapMode);
        for (const Touch& t : c.gesture) {
            if (t.kind == Touch::Down) events().touchesBegan(t.finger, t.at);
            if (t.kind == Touch::Move) events().touchesMoved(t.finger, t.at);
            if (t.kind == Touch::Up) events().touchesEnded(t.finger, t.at);
            // A step after each touch, so that the hand has caught up before the next one comes.
            step();
        }
        EXPECT_EQ(sentOf(GameRequestId::kOutCard), c.discards ? 1u : 0u);
        EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), c.discards ? 13 : 14);
        if (c.discards) {
            EXPECT_EQ(hand.getCurOutCardMode(), kOutNone); // until the next turn
            // Each discarding gesture throws tile 2, so the next tile must have closed up into its
            // slot.
            EXPECT_EQ(hand.getMyCardLogic().getCardData(2), kHand[3]);
        } else {
            EXPECT_EQ(hand.getSelectedIndex(), c.selectedAfter);
        }
        // A lower bound rather than an exact number: a gesture that ends in a selection or a
        // discard has to report the selected tile at least once.
        EXPECT_GE(sentOf(GameRequestId::kSelectCard), c.selectedAfter >= 0 || c.discards ? 1u : 0u);
        hand.removeFromParent();
        hand_ = nullptr;
    }
}

TEST_F(MyHandTest, TheDrawnTileFindsItsPlaceWhenAnotherIsDiscarded) {
    MJMyCardLayer& hand = deal(13);
    // Dealt 13 tiles, the hand receives the fourteenth by drawing, the way play does, and not from
    // deal().
    hand.catchCard(0x05); // a second five, drawn: it stands apart
    step(0.5f);
    EXPECT_FLOAT_EQ(hand.getMyLastCard()->getPosition().x, 724);
    EXPECT_TRUE(hand.getMyLastCard()->getCatchCard());
    hand.selectCardThrowOut(0, tile(0));
    // Long enough for the tiles to come to rest; positions are compared with the slots below.
    // Without 0x01 the row begins 2, 3, 4, 5, 5, so index 4 is the second five.
    step(1.5f);
    // The drawn five now stands beside the first, at the slot its value gives it.
    EXPECT_EQ(hand.getMyCardLogic().getCardData(4), 0x05);
    EXPECT_EQ(hand.getMyCardByIndx(4)->getCardData(), 0x05);
    EXPECT_EQ(hand.getMyCardByIndx(4)->getPosition(), hand.getMyCardPoint(4));
    EXPECT_FALSE(hand.getHaveCatchCard());
}

// Left to right on screen, the codes of the panel's buttons.
std::vector<int> buttonsLeftToRight(const MJMyCardOprate& panel) {
    // The panel numbers its buttons from the right: index 0 is the rightmost. Sorting by x gives
    // the order a player sees.
    std::vector<std::pair<float, int>> placed;
    // A negative count turned into an unsigned size would ask for an enormous reserve, hence the
    // floor of 0.
    placed.reserve(std::size_t(std::max(0, panel.getOpItemNum())));
    for (int i = 0; i < panel.getOpItemNum(); ++i) placed.emplace_back(panel.getOpRect(i).origin.x, panel.getOpCode(i));
    std::sort(placed.begin(), placed.end());
    std::vector<int> codes;
    codes.reserve(placed.size());
    for (const auto& p : placed) codes.push_back(p.second);
    return codes;
}

TEST_F(MyHandTest, TheClaimPanelLaysOutItsButtonsAndChoices) {
    MJMyCardLayer& hand = deal(13, false);
    MJMyCardOprate& panel = *hand.getMyCardOperate();
    // The tile being claimed is set before the panel opens, since the chi choices are built around
    // it.
    logic_->getGameLogicData().currentTile = 0x05;
    // Claims are bits joined in one number. Two of them give two buttons and a pass, which the
    // panel adds itself.
    panel.setOpAction(Op::kPeng | Op::kLeftChi);
    EXPECT_EQ(buttonsLeftToRight(panel), (std::vector<int>{Op::kLeftChi, Op::kPeng, Op::kPass}));
    EXPECT_EQ(panel.getCurActionOnly(), 0); // two claims
    shoot();

    // The three kinds of chi share one button; which of them is meant is asked only after it is
    // pressed.
    panel.setOpAction(Op::kLeftChi | Op::kMiddleChi | Op::kRightChi);
    EXPECT_EQ(buttonsLeftToRight(panel), (std::vector<int>{Op::kLeftChi, Op::kPass}));
    sent_.clear();
    // Index 1 is the button just left of the pass. The rectangles are in the panel's own space and
    // tap() takes world points, hence the conversion.
    tap(panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(50, 55))); // the chi button
    ASSERT_TRUE(panel.getCGChooseMode());
    ASSERT_EQ(panel.getChoiceNum(), 3);
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(panel.getChoiceRect(j).midX(), 90 + 200 * j);
    // Opening the choices is not yet a claim.
    EXPECT_TRUE(sent_.empty());
    shoot();
    // The middle choice is the middle chi: it claims the five as the meld's centre.
    tap(panel.convertToWorldSpace({290, 55}));
    // Exactly one request goes out, and the panel then takes no further operation until it is
    // offered a new one.
    EXPECT_EQ(sent_, (std::vector<std::uint32_t>{GameRequestId::kOperate}));
    EXPECT_FALSE(panel.getCanOprate());

    // Pressing a button and sliding off it before release sends nothing.
    panel.setOpAction(Op::kPeng);
    sent_.clear();
    const eng::Vec2 peng = panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(50, 55));
    events().touchesBegan(1, peng);
    // 200 up is well clear of the button, so the release lands outside it.
    events().touchesMoved(1, peng + eng::Vec2(0, 200));
    events().touchesEnded(1, peng + eng::Vec2(0, 200));
    step();
    EXPECT_TRUE(sent_.empty());
    // The claim is still on offer after the slip; with a single claim this names it, where two
    // gave 0.
    EXPECT_EQ(panel.getCurActionOnly(), Op::kPeng);
}

TEST_F(MyHandTest, AWinBelowTheLeastFansOffersTheDoubleAndAWinButtonThatDoesNothing) {
    MJMyCardLayer& hand = deal(14);
    MJGameLogicData& data = logic_->getGameLogicData();
    // One fan short of the least. Both values are set before setOpAction, which reads them when it
    // chooses and numbers the buttons.
    data.previewFans = data.config().minFans - 1;
    data.doubleMultiplier[0] = 4;
    MJMyCardOprate& panel = *hand.getMyCardOperate();
    panel.setOpAction(Op::kZiMo);
    ASSERT_EQ(buttonsLeftToRight(panel), (std::vector<int>{Op::kZiMo, MJMyCardOpItem::kDouble}));
    // A button's tag is 10 plus its index, so 11 is the win on the left and 10 the double on the
    // right. There is no pass here.
    auto* win = dynamic_cast<MJMyCardOpItem*>(panel.getChildByTag(11));
    auto* twice = dynamic_cast<MJMyCardOpItem*>(panel.getChildByTag(10));
    ASSERT_TRUE(win && twice);
    // The win button is on the panel but disabled, and its number is the fans a win needs, not the
    // fans the hand has.
    EXPECT_FALSE(win->isOpVisable());
    EXPECT_EQ(win->getNumber(), data.config().minFans);
    EXPECT_TRUE(twice->isOpVisable());
    // The number offered is the multiplier after doubling: the factor times the 4 already in
    // force.
    EXPECT_EQ(twice->getNumber(), data.config().doubleFactor * 4);
    shoot();
    sent_.clear();
    tap(panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(50, 55)));
    EXPECT_TRUE(sent_.empty());
}

TEST_F(MyHandTest, TheTingButtonLeavesOnlyTheReadyDiscardsToChooseAndDeclaresWithOne) {
    MJMyCardLayer& hand = deal(14);
    MJGameLogicData& data = logic_->getGameLogicData();
    // One discard leaves the hand ready: the tile at index 6. The table is filled before the
    // button is pressed, as the hand locks the other tiles by it.
    data.tingTable.count = 1;
    data.tingTable.discards[0] = kHand[6];
    MJMyCardOprate& panel = *hand.getMyCardOperate();
    panel.setOpAction(Op::kTing);
    ASSERT_EQ(buttonsLeftToRight(panel), (std::vector<int>{Op::kTing, Op::kPass}));
    tap(panel.convertToWorldSpace(panel.getOpRect(1).origin + eng::Vec2(50, 55)));
    // Pressing the button changes what a discard means and declares nothing yet.
    ASSERT_EQ(hand.getCurOutCardMode(), kOutTing);
    EXPECT_TRUE(hand.getMyCardByIndx(2)->getUnTouchMode());
    EXPECT_FALSE(hand.getMyCardByIndx(6)->getUnTouchMode());
    EXPECT_NE(hand.getChildByTag(MJMyCardLayer::Tag::TingCancel), nullptr);
    shoot();
    // Another tile cannot be chosen; the ready discard is raised, then declared.
    sent_.clear();
    tap(tile(2));
    EXPECT_EQ(hand.getSelectedIndex(), -1);
    // The hand was dealt in confirm mode, so the first tap raises the tile and the second
    // declares.
    tap(tile(6));
    tap(tile(6));
    // The declaration carries the discard: one ting request goes out, no separate discard request,
    // and the hand is still one tile shorter.
    EXPECT_EQ(sentOf(GameRequestId::kTing), 1u);
    EXPECT_EQ(sentOf(GameRequestId::kOutCard), 0u);
    EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TingCancel), nullptr);
    EXPECT_EQ(hand.getMyCardLogic().getCurCardNum(), 13);
}

TEST_F(MyHandTest, CancellingTheTingChoiceRestoresThePlainDiscard) {
    MJMyCardLayer& hand = deal(14);
    logic_->getGameLogicData().tingTable.count = 1;
    logic_->getGameLogicData().tingTable.discards[0] = kHand[6];
    // Enters the choice directly, without the panel, so this test rests on the hand alone.
    hand.changeToTingSelectMode();
    tap(eng::Vec2(120, 250)); // the cancel button, above my seat's plate
    EXPECT_EQ(hand.getCurOutCardMode(), kOutNormal);
    EXPECT_FALSE(hand.getMyCardByIndx(2)->getUnTouchMode());
    // Tile 2 was locked during the choice; that it can now be thrown shows the lock is gone and
    // not just the mode changed. sent_ is not cleared here, so the count of 1 covers the whole
    // test.
    tap(tile(2));
    tap(tile(2));
    EXPECT_EQ(sentOf(GameRequestId::kOutCard), 1u);
}

TEST_F(MyHandTest, AutoPlayCoversTheHandWithABarWhoseButtonCancelsIt) {
    MJMyCardLayer& hand = deal(14);
    hand.gameTrustResult(true, 1);
    EXPECT_FALSE(hand.getCanTouch());
    ASSERT_NE(hand.getChildByTag(MJMyCardLayer::Tag::TrustBar), nullptr);
    ASSERT_NE(hand.getChildByTag(MJMyCardLayer::Tag::TrustOff), nullptr);
    EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TrustPlate), nullptr); // outside private rooms
    shoot();
    // The tile lies under the bar, and the tap must not reach it.
    tap(tile(2));
    EXPECT_EQ(hand.getSelectedIndex(), -1);
    sent_.clear();
    // The button sends its request and ends the local auto-play status. The bar goes and touch
    // returns with the result, which the test delivers by hand just below.
    tap(eng::Vec2(400, 30)); // the cancel button on the bar
    EXPECT_EQ(sent_, (std::vector<std::uint32_t>{Msg::kTrust}));
    EXPECT_FALSE(logic_->getTrustStatus());
    hand.gameTrustResult(false, 1);
    EXPECT_TRUE(hand.getCanTouch());
    EXPECT_EQ(hand.getChildByTag(MJMyCardLayer::Tag::TrustBar), nullptr);
}

TEST_F(MyHandTest, TheFinishedHandStaysOnItsSlotsDimmedAndOutOfTouch) {
    MJMyCardLayer& hand = deal(14);
    // Set before the hand is displayed: with me as the winner the fourteenth tile keeps its 18 of
    // distance, 706 + 18 = 724.
    logic_->getGameLogicData().winnerView = 0;
    hand.gameEndDisplayCard();
    EXPECT_FALSE(hand.getCanTouch());
    EXPECT_FLOAT_EQ(hand.getMyCardPoint(13).x, 724); // my winning tile apart
    // Goes through all fourteen, the winning tile included: each must still be found under its
    // index, on its slot, and dimmed.
    for (int i = 0; i < 14; ++i) {
        ASSERT_NE(hand.getMyCardByIndx(i), nullptr) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getPosition(), hand.getMyCardPoint(i)) << i;
        EXPECT_EQ(hand.getMyCardByIndx(i)->getGreyOpcity(), MJMyCard::kDimmed) << i;
    }
    shoot();
}

} // namespace
} // namespace hall::mahjong
