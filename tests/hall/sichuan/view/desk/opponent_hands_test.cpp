// The opponents' hand views: the side seats' slot tables and the centring of a hand with its drawn tile apart, the
// opposite seat's row left of its melds, melds and won tiles by operation, a robbed added kong, discards leaving for
// the discard area, the final hand face up from the hand model, same-tile marks, and the table layer's desk area
// building its children under their tags.
#include <gtest/gtest.h>

#include <cmath>

#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"

namespace hall::sichuan {
namespace {

using testing::faceOf;
using testing::frameOf;

// Fixture that puts a table layer on the running scene and shares one game logic between the model
// the tests write and the views they check. A test changes the model first and then sends the view
// a message or a refresh. The helpers below keep those two steps in that order.
class OpponentHands : public testing::SichuanLogicTest {
protected:
    // The table must be on the scene and initDeskViews() must have run before the getters below
    // are used, because their results are dereferenced at once.
    void SetUp() override {
        SichuanLogicTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so it has
        // to be checked here before anything is built on logic_ and scene_.
        if (IsSkipped() || HasFatalFailure()) return;
        table_ = XLCHGameLayer::create();
        ASSERT_NE(table_, nullptr);
        scene_->addChild(table_);
        table_->initDeskViews();
        table_->getThrowCardOnDesk()->setGameLogic(logic_.get());
        for (int view = 1; view <= 3; ++view) table_->getOpponentCardLayer(view)->setGameLogic(logic_.get());
    }
    // The views hold the raw logic_ pointer, so they leave the scene before the base fixture tears
    // down. table_ is still null when SetUp() returned early, hence the check.
    void TearDown() override {
        for (auto& view : alone_) view->removeFromParent();
        alone_.clear();
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        SichuanLogicTest::TearDown();
    }
    // Valid for views 1 to 3 only: getOpponentCardLayer() gives null for 0 and 4, and the result
    // is dereferenced here unchecked.
    XLCHOpponentCardLayer& hand(int view) { return *table_->getOpponentCardLayer(view); }
    // A view of its own on the running scene, for what runs on its timers: the table layer binds its children to
    // its own logic once it has loaded.
    XLCHOpponentCardLayer& alone(int view, int count) {
        // Any view other than 1, 2 or 3 leaves this pointer null, and it is dereferenced right
        // after the three cases.
        eng::RefPtr<XLCHOpponentCardLayer> made;
        if (view == 1) made = XLCHPlayerCardLayer::create();
        if (view == 2) made = XLCHPlayerCardLayer2::create();
        if (view == 3) made = XLCHPlayerCardLayer3::create();
        made->setGameLogic(logic_.get());
        scene_->addChild(made);
        // Keeps the view referenced until TearDown(), so the plain reference returned to the test
        // stays valid for the whole test.
        alone_.push_back(made);
        model().handCount[view] = static_cast<std::uint8_t>(count);
        made->setDealtCount(count);
        return *made;
    }
    // The model and the view agree on a dealt hand of `count` backs.
    XLCHOpponentCardLayer& dealt(int view, int count, bool itsTurn = false) {
        // The model is written before the view is told. The turn fields are overwritten as well,
        // so a turn left by an earlier call in the same test does not carry over: without itsTurn
        // the current view goes back to 0 and nobody may discard.
        model().handCount[view] = static_cast<std::uint8_t>(count);
        model().currentView = itsTurn ? view : 0;
        model().mayDiscard = itsTurn;
        table_->oppSetCount(view, count);
        return hand(view);
    }
    // Builds the result message for one acting seat. Only that seat's entry is set, and the view
    // number can serve as the chair index only while my own chair is 0.
    XLCH_MSG_SC_OperateResult operation(int view, std::uint32_t op, std::uint8_t tile) {
        XLCH_MSG_SC_OperateResult record;
        record.acting[static_cast<std::size_t>(view)] = 1; // my chair is 0: chair = view
        record.operation = op;
        record.tile = tile;
        return record;
    }
    // Expected points are written to two decimals, so they can be off by 0.005 from rounding
    // alone; 0.006 just covers that. Scales are written to four decimals and get a tighter limit,
    // and the z order must match exactly.
    static void expectSlot(const XLCHHandSlot& slot, eng::Vec2 point, float scale, int z) {
        EXPECT_NEAR(slot.point.x, point.x, 0.006);
        EXPECT_NEAR(slot.point.y, point.y, 0.006);
        EXPECT_NEAR(slot.scale, scale, 1e-4);
        EXPECT_EQ(slot.z, z);
    }

    eng::RefPtr<XLCHGameLayer> table_;
    std::vector<eng::RefPtr<XLCHOpponentCardLayer>> alone_;
};

TEST_F(OpponentHands, TheTableLayerBuildsTheDeskChildrenUnderTheirTagsOnce) {
    const std::tuple<TableTag, TableZ, eng::Node*> children[] = {
        {TableTag::ThrowCard, TableZ::ThrowCard, table_->getThrowCardOnDesk()},
        {TableTag::PlayerCard1, TableZ::PlayerCard1, table_->getPlayerCardLayer()},
        {TableTag::PlayerCard2, TableZ::PlayerCard2, table_->getPlayerCardLayer2()},
        {TableTag::PlayerCard3, TableZ::PlayerCard3, table_->getPlayerCardLayer3()},
    };
    // The null check is fatal because the node is dereferenced two lines further on; the tag
    // printed with it tells which of the four children is absent.
    for (const auto& [tag, z, node] : children) {
        ASSERT_NE(node, nullptr) << static_cast<int>(tag);
        EXPECT_EQ(table_->getChildByTag(static_cast<int>(tag)), node);
        EXPECT_EQ(node->getLocalZOrder(), static_cast<int>(z));
    }
    // A second call must find the children already there. Counting them shows that no duplicate
    // was added under the same tag.
    const std::size_t before = table_->getChildrenCount();
    table_->initDeskViews();
    EXPECT_EQ(table_->getChildrenCount(), before);
    // View 0 is my own seat and 4 lies past the last one; both give null, not a neighbouring view.
    EXPECT_EQ(table_->getOpponentCardLayer(0), nullptr);
    EXPECT_EQ(table_->getOpponentCardLayer(4), nullptr);
    // Seat numbers outside the table must be ignored by the forwarding calls. These two lines pass
    // by not crashing, as there is no view whose state could be checked.
    table_->oppSetCount(7, 13); // no view: nothing
    table_->oppThrowOutCard(-1, 0x01);
}

TEST_F(OpponentHands, AFullSideRowFillsTheBaseSlots) {
    XLCHOpponentCardLayer& right = dealt(1, 14);
    // dealt() left the model saying that nobody may discard, so the drawn tile is recognised here
    // from the count of fourteen alone.
    EXPECT_TRUE(right.getHaveCatchCard()); // fourteen: the last is apart
    right.setHaveCatchCard(false);
    right.updateAllCard();
    right.setHaveCatchCard(false);
    // Fourteen tiles without a drawn one fill every base slot.
    model().mayDiscard = false;
    right.updateAllCard();
    // Slot i has scale 1 - 0.0183i, and the step to the next slot is (-7.2, +26) times the scale
    // of slot i. Slot 1 is therefore 692 - 7.2 = 684.80 and 101 + 26 = 127. Over thirteen steps
    // the scales add up to 11.5726, which gives 692 - 83.32 = 608.68 and 101 + 300.89 = 401.89.
    // The z order falls with the index, since slot 0 is nearest the viewer and must cover the
    // next.
    expectSlot(right.getStandingSlot(0), {692, 101}, 1, 14);
    expectSlot(right.getStandingSlot(1), {684.80f, 127}, 0.9817f, 13);
    expectSlot(right.getStandingSlot(13), {608.68f, 401.89f}, 0.7621f, 1);
    XLCHOpponentCardLayer& left = dealt(3, 14);
    model().mayDiscard = false;
    // The drawn-tile flag is not cleared by hand here: with mayDiscard false, the refresh itself
    // must put the fourteenth tile back into base slot 13.
    left.updateAllCard();
    // The left column runs the other way: slot 0 is the farthest and smallest, 1 - 0.0183 * 13 =
    // 0.7621, and both scale and z order grow towards slot 13. Each step is (-7.2, -26) times the
    // scale of the slot it starts from, so slot 1 is at 180 - 5.49 and 402 - 19.81.
    expectSlot(left.getStandingSlot(0), {180, 402}, 0.7621f, 0);
    expectSlot(left.getStandingSlot(1), {174.51f, 382.19f}, 0.7804f, 1);
    expectSlot(left.getStandingSlot(13), {98.39f, 107.30f}, 1, 13);
    // The view takes its display mode from the model on a refresh, so the mode is set there and
    // not on the view.
    model().viewMode[3] = XLCHPlayerCardLogic::kLaidDown;
    left.updateAllCard();
    // Lying slots have a table of their own with a gentler perspective: the scale changes by 0.014
    // a slot, from 1 - 0.014 * 13 = 0.818 up to 1.
    expectSlot(left.getLyingSlot(0), {175, 388}, 0.818f, 0);
    expectSlot(left.getLyingSlot(1), {169.61f, 368.64f}, 0.832f, 1);
    expectSlot(left.getLyingSlot(13), {97.73f, 110.45f}, 1, 13);
    ASSERT_NE(left.getCardByIndx(0), nullptr);
    EXPECT_EQ(left.getCardByIndx(0)->getKind(), XLCHPlayerCard::kLying);
    // The left seat draws its tiles mirrored, so losing the flip would show them leaning the wrong
    // way.
    EXPECT_TRUE(left.getCardByIndx(0)->isFlippedX());
    EXPECT_NEAR(left.getCardByIndx(13)->getPositionX(), 97.73f, 0.006);
    EXPECT_NEAR(left.getCardByIndx(13)->getPositionY(), 110.45f, 0.006);
}

TEST_F(OpponentHands, ADrawnTileStandsApartFromTheCentredHand) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    EXPECT_FALSE(right.getHaveCatchCard());
    // A hand of n tiles starts at base slot (14 - n) / 2, rounded down. Thirteen tiles start at 0,
    // so the first one stands on the very first base slot.
    EXPECT_EQ(right.getStandingSlot(0).point, eng::Vec2(692, 101)); // 13 tiles: base slots 0-12
    const eng::Vec2 twelve = right.getStandingSlot(12).point;
    const float s12 = right.getStandingSlot(12).scale;
    // The count in the model already includes the drawn tile when the message reaches the view;
    // the other draws in these tests keep the same order.
    model().handCount[1] = 14;
    XLCH_MSG_SC_SendCard draw;
    draw.chair = 1;
    right.gameSendCard(draw);
    // The draw must not move the rest of the hand: centring counts only the thirteen tiles beside
    // the drawn one.
    EXPECT_EQ(right.getStandingSlot(12).point, twelve);
    // The gap is scaled by the drawn tile's own index, 13 here: d = 0.7621, so the tile stands
    // about 9.15 left of slot 12 and 27.44 above it. Its size is still that of slot 12, 0.7804,
    // and not d.
    const float d = 1 - 0.0183f * 13;
    const XLCHHandSlot drawn = right.getStandingSlot(13);
    EXPECT_NEAR(drawn.point.x, twelve.x - 12 * d, 1e-3);
    EXPECT_NEAR(drawn.point.y, twelve.y + 36 * d, 1e-3);
    EXPECT_FLOAT_EQ(drawn.scale, s12);
    // One lower in z order than its neighbour, because on the right side a tile farther up lies
    // behind the one before it.
    EXPECT_EQ(drawn.z, right.getStandingSlot(12).z - 1);
    ASSERT_NE(right.getCardByIndx(13), nullptr);
    step(0.5f); // the drop ends on the drawn slot
    EXPECT_EQ(right.getCardByIndx(13)->getPosition(), drawn.point);
    EXPECT_EQ(right.getCardByIndx(13)->getResourceName(), "four_mj_cf_05.png");
}

TEST_F(OpponentHands, APengTakesTwoTilesAndTheRestRecentres) {
    XLCHOpponentCardLayer& left = dealt(3, 14);
    model().mayDiscard = false;
    left.updateAllCard();
    // Two base positions are noted while fourteen tiles fill the row, to be compared with the
    // shorter hand after the claim.
    const eng::Vec2 base2 = left.getStandingSlot(2).point, base9 = left.getStandingSlot(9).point;
    left.setHaveCatchCard(false);
    dealt(3, 13);
    // A peng takes two tiles, 13 - 2 = 11, and the model must say so before the message arrives.
    // gameOpResult() compares its own count with the model's, and a mismatch would rebuild the
    // seat from a model that holds no melds, losing the new peng.
    model().handCount[3] = 11;
    model().currentView = 3;
    // The claimer now has to discard, so one of its eleven tiles counts as drawn and ten are
    // centred.
    model().mayDiscard = true;
    left.gameOpResult(operation(3, Op::kPeng, 0x15));
    EXPECT_EQ(left.getPlayerCardLogic().getCurCardNum(), 11);
    EXPECT_TRUE(left.getHaveCatchCard());
    // Ten tiles in base slots 2-11, the last apart from slot 9.
    EXPECT_EQ(left.getStandingSlot(0).point, base2);
    // With ten tiles the row starts at (14 - 10) / 2 = 2, so hand slot 7 lands on base slot 9.
    EXPECT_EQ(left.getStandingSlot(7).point, base9);
    // The drawn tile has index 10, so d = 0.817 and the gap is about (-9.80, -29.41). The vertical
    // sign is the reverse of the right seat's, as the left column runs downwards.
    const float d = 1 - 0.0183f * 10;
    EXPECT_NEAR(left.getStandingSlot(10).point.x, left.getStandingSlot(9).point.x - 12 * d, 1e-3);
    EXPECT_NEAR(left.getStandingSlot(10).point.y, left.getStandingSlot(9).point.y - 36 * d, 1e-3);
    const XLCHOpponentCardStand& melds = *left.getStandCard();
    ASSERT_EQ(melds.getCurStandNum(), 1);
    const XLCHCardStand* peng = melds.standAt(0);
    ASSERT_NE(peng, nullptr);
    EXPECT_EQ(peng->getStandType(), StandType::kPeng);
    EXPECT_EQ(peng->getPosition(), eng::Vec2(64, 225 - 52));
    // Anchored at its bottom right corner, so the meld extends to the left of the given point.
    EXPECT_EQ(peng->getAnchorPoint(), eng::Vec2(1, 0));
    // Hidden until the weave effect shows the row.
    EXPECT_FALSE(peng->getChildByTag(XLCHCardStand::kFirstTileTag)->isVisible());
    left.getStandCard()->displayAllStand();
    EXPECT_TRUE(peng->getChildByTag(XLCHCardStand::kFirstTileTag)->isVisible());
    // A model that disagrees after the operation wins: the hand is rebuilt from it.
    model().handCount[3] = 5;
    // The view would reach 11 - 2 = 9 tiles by itself, which is not the model's 5, so the mismatch
    // branch is taken.
    left.gameOpResult(operation(3, Op::kPeng, 0x16));
    EXPECT_EQ(left.getPlayerCardLogic().getCurCardNum(), 5);
    EXPECT_EQ(left.getStandCard()->getCurStandNum(), 0); // the model holds no melds
}

TEST_F(OpponentHands, KongsTakeTheirTilesAndAnAddedKongCompletesThePeng) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    // The counts follow what each claim takes from the hand: a peng 2 (11), an added kong 1 (10),
    // a concealed kong 4 (6) and a direct kong 3 (3). Each is set beforehand, so no call falls
    // back to a rebuild.
    model().handCount[1] = 11;
    right.gameOpResult(operation(1, Op::kPeng, 0x22));
    model().handCount[1] = 10;
    right.gameOpResult(operation(1, Op::kAddedKong, 0x22));
    model().handCount[1] = 6;
    right.gameOpResult(operation(1, Op::kConcealedKong, 0x08));
    model().handCount[1] = 3;
    right.gameOpResult(operation(1, Op::kDirectKong, 0x13));
    EXPECT_EQ(right.getPlayerCardLogic().getCurCardNum(), 3);
    const XLCHOpponentCardStand& melds = *right.getStandCard();
    // Four operations give three melds, because the added kong turns the existing peng of 0x22
    // into a kong and opens no new place.
    ASSERT_EQ(melds.getCurStandNum(), 3);
    EXPECT_EQ(melds.standAt(0)->getStandType(), StandType::kAddedKong);
    EXPECT_NE(melds.standAt(0)->getChildByTag(XLCHCardStand::kTopTileTag), nullptr);
    EXPECT_EQ(melds.standAt(1)->getStandType(), StandType::kConcealedKong);
    // A concealed kong lies on tiles without a face; only the tile on top, under tag 14, shows
    // which kong it is.
    EXPECT_EQ(frameOf(melds.standAt(1)->getChildByTag(10)), "four_mj_1_com_b00.png");
    EXPECT_EQ(frameOf(faceOf(*melds.standAt(1)->getChildByTag(14))), "four_mj_m08.png");
    EXPECT_EQ(melds.standAt(2)->getStandType(), StandType::kExposedKong);
    // Meld k: scaled 1 - 0.07k, x = 736 - the sum of 21 (1 - 0.07i), y the sum of 67 (1 - 0.07i) up.
    EXPECT_NEAR(melds.standAt(2)->getScaleX(), 0.86f, 1e-5);
    // Meld 2 worked through: the scale is 1 - 0.14 = 0.86, x is 736 - 21 - 19.53 = 695.47 and y is
    // 173 + 67 + 62.31 = 302.31. Each meld is shifted by the scaled sizes of those before it.
    EXPECT_NEAR(melds.standAt(2)->getPositionX(), 736 - 21 - 21 * 0.93f, 1e-3);
    EXPECT_NEAR(melds.standAt(2)->getPositionY(), 225 - 52 + 67 + 67 * 0.93f, 1e-3);
    EXPECT_EQ(melds.standAt(2)->getLocalZOrder(), 8);
    // Robbing the kong takes back only the fourth tile, so the meld must keep the three tiles of
    // the peng.
    table_->opponentDelRobbedKong(1, 0x22);
    EXPECT_EQ(melds.standAt(0)->getChildByTag(XLCHCardStand::kTopTileTag), nullptr);
    EXPECT_EQ(melds.standAt(0)->getChildrenCount(), 3u);
}

TEST_F(OpponentHands, AnOperationThatNamesNoMeldOrWinLeavesTheSeatAlone) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    // Besides the named operations that lay nothing down, unknown values are tried. 0xFFFFFFFF has
    // the bits of any operation set, so a view that tested single bits and did not compare the
    // whole value would take tiles here.
    for (std::uint32_t op : {Op::kPass, Op::kChow, Op::kTing, 3u, 0x200u, 0xFFFFFFFFu})
        right.gameOpResult(operation(1, op, 0x05));
    EXPECT_EQ(right.getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_EQ(right.getStandCard()->getCurStandNum(), 0);
    EXPECT_EQ(right.getHuCard()->getCurHuNum(), 0);
    // A fifth meld has no slot: the row keeps four.
    for (int k = 0; k < 5; ++k) right.getStandCard()->addStand(StandType::kPeng, 0x01, true);
    EXPECT_EQ(right.getStandCard()->getCurStandNum(), 4);
}

TEST_F(OpponentHands, TheOppositeRowStartsLeftOfItsMelds) {
    XLCHOpponentCardLayer& top = dealt(2, 13);
    EXPECT_EQ(top.getStandingSlot(0).point, eng::Vec2(586, 225 + 186));
    // Neighbouring tiles of the opposite row are 23 apart and run to the left at one height.
    EXPECT_EQ(top.getStandingSlot(1).point, eng::Vec2(563, 225 + 186));
    model().handCount[2] = 11;
    top.gameOpResult(operation(2, Op::kPeng, 0x05));
    EXPECT_EQ(top.getStandCard()->standAt(0)->getPosition(), eng::Vec2(506, 225 + 188));
    // The first meld moves the start of the hand from 586 to 486, which is 20 left of the meld's
    // own position at 506.
    EXPECT_EQ(top.getStandingSlot(0).point, eng::Vec2(486, 225 + 186));
    model().handCount[2] = 9;
    top.gameOpResult(operation(2, Op::kPeng, 0x06));
    // The second meld pushes the row another 69, three tile widths of 23.
    EXPECT_EQ(top.getStandingSlot(0).point, eng::Vec2(417, 225 + 186));
    // On the opposite seat the piece drawn depends on the meld's place in the row, here the second
    // one; the side seats use one picture and scale it.
    EXPECT_EQ(frameOf(top.getStandCard()->standAt(1)->getChildByTag(10)), "four_mj_2_com_a10.png");
}

TEST_F(OpponentHands, WonTilesLieInGroupsOfFourWithLightsUnderTheFirstFour) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    const std::uint8_t tiles[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    for (std::uint8_t tile : tiles) {
        // A win on a discard takes nothing from the hand, so the count stays at 13 and no rebuild
        // interferes with the growing row.
        model().handCount[1] = 13;
        right.gameOpResult(operation(1, Op::kWinOnDiscard, tile));
        // Hidden until the win show drops it in.
        EXPECT_FALSE(right.getHuCard()->getLastCard()->isVisible());
        // The drop has to finish before the next tile is added, because the light under a tile
        // appears when it lands; 0.35 seconds is long enough.
        right.getHuCard()->lastCardDown(false);
        step(0.35f);
    }
    const XLCHOpponentCardHu& won = *right.getHuCard();
    ASSERT_EQ(won.getCurHuNum(), 5);
    // Won tile k has tag 20 + k and the light under it has tag 10 + k.
    const auto* first = won.getChildByTag<eng::Sprite>(20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), eng::Vec2(587, 225 + 145));
    EXPECT_EQ(first->getResourceName(), "four_mj_1_hu_a0.png");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(won.getChildByTag(24)->getPosition(), eng::Vec2(591, 225 + 156)); // the second group: 4 right, 11 up
    for (int k = 0; k < 4; ++k) EXPECT_NE(won.getChildByTag(10 + k), nullptr) << k;
    // The fifth tile belongs to the second group, which lies on the first and gets no light of its
    // own.
    EXPECT_EQ(won.getChildByTag(14), nullptr);
    // The aim point is the last tile's position plus (15, 12), so it moves along as the row grows.
    EXPECT_EQ(won.getLastCardPoint(), eng::Vec2(591 + 15, 225 + 156 + 12));

    XLCHOpponentCardLayer& left = dealt(3, 13);
    for (std::uint8_t tile : tiles) {
        model().handCount[3] = 12;
        left.gameOpResult(operation(3, Op::kSelfDrawn, tile));
    }
    // These tiles were never dropped in, yet their places are already final: a won tile gets its
    // position when it is added, and only its visibility waits.
    EXPECT_EQ(left.getHuCard()->getChildByTag(20)->getPosition(), eng::Vec2(127, 225 - 80));
    EXPECT_EQ(left.getHuCard()->getChildByTag(24)->getPosition(), eng::Vec2(124, 225 - 79));
    EXPECT_EQ(left.getPlayerCardLogic().getCurCardNum(), 12);
    // An empty row aims at its fallback point.
    EXPECT_EQ(hand(2).getHuCard()->getLastCardPoint(), eng::Vec2(232 + 13, 225 + 138 + 15));
}

TEST_F(OpponentHands, ADiscardLeavesTheLastSlotForTheDiscardArea) {
    XLCHOpponentCardLayer& top = dealt(2, 14, true);
    // Read before the discard, since the throw empties this slot and the point cannot be asked for
    // afterwards.
    const eng::Vec2 from = top.getStandingSlot(13).point + XLCHOpponentCardLayer::kThrowOffset;
    model().handCount[2] = 13;
    model().mayDiscard = false;
    // The discard goes into the model before the view throws it, as the desk area works from the
    // same logic.
    model().addDiscardOnDesk(2, 0x19);
    table_->oppThrowOutCard(2, 0x19);
    EXPECT_EQ(top.getPlayerCardLogic().getCurCardNum(), 13);
    EXPECT_EQ(top.getCardByIndx(13), nullptr);
    EXPECT_FALSE(top.getHaveCatchCard());
    XLCHGameThrowCard& desk = *table_->getThrowCardOnDesk();
    const auto* flying = desk.getChildByTag<eng::Sprite>(12);
    ASSERT_NE(flying, nullptr);
    // The flying tile must start exactly where the hand tile stood, or it would be seen to jump.
    EXPECT_EQ(flying->getPosition(), from);
    step(0.3f);
    // The tile is counted and shown on the desk once the flight is over.
    EXPECT_EQ(desk.getDisplayCardNum(2), 1);
    EXPECT_TRUE(desk.getChildByTag(desk.getNextCardTag(2, 0))->isVisible());
}

TEST_F(OpponentHands, TheEndShowsTheFinalHandFaceUpWhenTheModelHasIt) {
    XLCHOpponentCardLayer& right = dealt(1, 4);
    table_->opponentsEndDisplay(); // no tiles in the model: the backs stay
    EXPECT_EQ(right.getCardByIndx(0)->getKind(), XLCHPlayerCard::kStanding);
    // Given out of order on purpose: the view is expected to sort the tiles before showing them.
    model().hand[1] = {0x23, 0x05, 0x05, 0x11};
    model().handCount[1] = 4;
    table_->opponentsEndDisplay();
    // Fatal, because the loop below dereferences all four cards.
    ASSERT_NE(right.getCardByIndx(3), nullptr);
    EXPECT_EQ(right.getPlayerCardLogic().getDisplayMode(), mjtable::OpponentTiles::kShown);
    const std::uint8_t sorted[] = {0x05, 0x05, 0x11, 0x23};
    for (int i = 0; i < 4; ++i) {
        const XLCHPlayerCard* card = right.getCardByIndx(i);
        EXPECT_EQ(card->getKind(), XLCHPlayerCard::kFaceUp);
        EXPECT_EQ(card->getCardData(), sorted[i]);
        // Face-up tiles use the lying slots, not the standing ones the backs were in a moment
        // before.
        EXPECT_EQ(card->getPosition(), right.getLyingSlot(i).point);
    }
    EXPECT_EQ(frameOf(faceOf(*right.getCardByIndx(3))), "four_mj_m23.png");

    XLCHOpponentCardLayer& top = dealt(2, 2);
    model().hand[2] = {0x01, 0x29};
    table_->opponentsEndDisplay();
    // Two tiles laid down end at slot 12: slots 11 and 12.
    const eng::Sprite* laid = top.getChildByTag<eng::Sprite>(8);
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->getResourceName(), "four_mj_2_com_a10.png");
    EXPECT_EQ(laid->getPosition(), eng::Vec2(287, 225 + 188));
    EXPECT_TRUE(laid->isFlippedX());
    EXPECT_EQ(frameOf(faceOf(*laid)), "four_mj_m01.png");
}

TEST_F(OpponentHands, SameTilesAreMarkedAmongMeldsAndWonTiles) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    model().handCount[1] = 11;
    right.gameOpResult(operation(1, Op::kPeng, 0x17));
    model().handCount[1] = 11;
    right.gameOpResult(operation(1, Op::kWinOnDiscard, 0x17));
    right.updateSelCardSameCard(0x17, true);
    const XLCHCardStand* peng = right.getStandCard()->standAt(0);
    // Melds and won tiles are marked differently: a meld tile's shade exists throughout and
    // changes its opacity, while a won tile's overlay is shown or hidden.
    EXPECT_EQ(peng->getChildByTag(11)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity(), 127);
    // The won tile has not been dropped in and is still hidden itself; the check reads the
    // overlay's own flag, so the mark is set regardless of its parent.
    EXPECT_TRUE(right.getHuCard()->getChildByTag(20)->getChildByTag(XLCHOpponentCardHu::kOverlayTag)->isVisible());
    right.updateSelCardSameCard(0x17, false);
    EXPECT_EQ(peng->getChildByTag(11)->getChildByTag(XLCHCardStand::kShadeTag)->getOpacity(), 0);
    EXPECT_FALSE(right.getHuCard()->getChildByTag(20)->getChildByTag(XLCHOpponentCardHu::kOverlayTag)->isVisible());
}

// A tile picked anywhere lights its copies on the whole table: the opponents' melds and won tiles as well.
TEST_F(OpponentHands, TheTablesSameTileMarkReachesEveryOpponent) {
    for (int view = 1; view <= 3; ++view) {
        dealt(view, 13);
        model().handCount[static_cast<std::size_t>(view)] = 11;
        hand(view).gameOpResult(operation(view, Op::kPeng, 0x17));
    }
    // The winning tile comes from a discard, so the count stays at the 11 left after the peng.
    model().handCount[2] = 11;
    hand(2).gameOpResult(operation(2, Op::kWinOnDiscard, 0x17));
    // Gives -1 when the meld, the tile or its shade is absent, a value that fails both the lit
    // check (127) and the dark check (0).
    auto shade = [&](int view) {
        const XLCHCardStand* peng = hand(view).getStandCard()->standAt(0);
        const eng::Node* piece = peng ? peng->getChildByTag(XLCHCardStand::kFirstTileTag + 1) : nullptr;
        const eng::Node* mark = piece ? piece->getChildByTag(XLCHCardStand::kShadeTag) : nullptr;
        return mark ? static_cast<int>(mark->getOpacity()) : -1;
    };
    const eng::Node* wonTile = hand(2).getHuCard()->getChildByTag(20);
    ASSERT_NE(wonTile, nullptr);
    const eng::Node* won = wonTile->getChildByTag(XLCHOpponentCardHu::kOverlayTag);
    ASSERT_NE(won, nullptr);
    table_->changeAllDeskSameCard(0x17, true);
    for (int view = 1; view <= 3; ++view) EXPECT_EQ(shade(view), 127) << view;
    EXPECT_TRUE(won->isVisible());
    // Clearing names tile 0 and not the tile that was lit, so switching off must reach marks of
    // any tile.
    table_->changeAllDeskSameCard(0, false);
    for (int view = 1; view <= 3; ++view) EXPECT_EQ(shade(view), 0) << view;
    EXPECT_FALSE(won->isVisible());
}

TEST_F(OpponentHands, AKongsLowerTilesAreMarkedAndItsTopTileStaysUnlit) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    model().handCount[1] = 10;
    right.gameOpResult(operation(1, Op::kDirectKong, 0x13));
    ASSERT_NE(right.getStandCard()->standAt(0), nullptr);
    const XLCHCardStand& kong = *right.getStandCard()->standAt(0);
    // An absent tile or shade counts as 0 here, the same as an unlit one. That is why the top tile
    // and its shade are asserted to exist before the check that it stays dark.
    auto shadeOf = [&](int tag) {
        const eng::Node* piece = kong.getChildByTag(tag);
        const eng::Node* shade = piece ? piece->getChildByTag(XLCHCardStand::kShadeTag) : nullptr;
        return shade ? static_cast<int>(shade->getOpacity()) : 0;
    };
    ASSERT_NE(kong.getChildByTag(XLCHCardStand::kTopTileTag), nullptr);
    // The top tile has a shade of its own, which the marking must leave dark.
    ASSERT_NE(kong.getChildByTag(XLCHCardStand::kTopTileTag)->getChildByTag(XLCHCardStand::kShadeTag), nullptr);
    right.updateSelCardSameCard(0x13, true);
    for (int tag = XLCHCardStand::kFirstTileTag; tag < XLCHCardStand::kFirstTileTag + 3; ++tag)
        EXPECT_EQ(shadeOf(tag), 127) << tag;
    EXPECT_EQ(shadeOf(XLCHCardStand::kTopTileTag), 0);
    // Marking a new tile also has to clear the marks of the previous one, without a separate call
    // to switch them off.
    right.updateSelCardSameCard(0x14, true); // another tile lights none
    EXPECT_EQ(shadeOf(XLCHCardStand::kFirstTileTag), 0);
}

TEST_F(OpponentHands, MySeeThroughPropShowsTheSeatsTilesUntilItsTimeIsUp) {
    XLCHOpponentCardLayer& right = alone(1, 13);
    XLCH_MSG_SC_LookCard record{.chair = 0, .seconds = 3};
    record.counts[1] = 99; // beyond the hand: taken as its fourteen slots
    // Only four tiles are filled in. The zeros after them are not tiles, so four are displayed
    // although the count claims far more.
    record.hands[1] = {0x23, 0x05, 0x05, 0x17};
    // The model takes the record first, because the view reads the seen tiles and the mode from
    // it.
    model().gamePlayDJTouShi(record);
    right.gameDJToushiResult(record);
    EXPECT_EQ(right.getPlayerCardLogic().getDisplayMode(), mjtable::OpponentTiles::kSeenThrough);
    EXPECT_EQ(right.getPlayerCardLogic().getDisplayCardNum(), 4);
    // Seeing four tiles does not shorten the hand: it still holds thirteen.
    EXPECT_EQ(right.getPlayerCardLogic().getCurCardNum(), 13);
    ASSERT_NE(right.getCardByIndx(0), nullptr);
    EXPECT_EQ(right.getCardByIndx(0)->getCardData(), 0x05);
    EXPECT_EQ(right.getCardByIndx(0)->getKind(), XLCHPlayerCard::kFaceUp);

    step(2.9f); // still seen through
    EXPECT_EQ(right.getCardByIndx(0)->getKind(), XLCHPlayerCard::kFaceUp);
    step(0.2f); // the prop's time is up: the view's own timer ends it
    EXPECT_EQ(model().viewMode[1], ViewMode::kHidden);
    EXPECT_EQ(right.getPlayerCardLogic().getDisplayMode(), 0);
    ASSERT_NE(right.getCardByIndx(12), nullptr);
    EXPECT_EQ(right.getCardByIndx(12)->getKind(), XLCHPlayerCard::kStanding);
    // The known tile value must be wiped along with the face, or the hand would still carry what
    // the prop revealed.
    EXPECT_EQ(right.getCardByIndx(0)->getCardData(), 0);
}

TEST_F(OpponentHands, AReconnectionRebuildsMeldsWonTilesAndTheHandFromTheModel) {
    model().handCount[3] = 7;
    model().weaveCount[3] = 2;
    model().weaves[3][0] = {static_cast<std::uint8_t>(Op::kPeng), 0x12, 0};
    model().weaves[3][1] = {static_cast<std::uint8_t>(Op::kAddedKong), 0x25, 0}; // drawn as an exposed kong
    model().wonCount[3] = 1;
    model().wonTiles[3][0] = {static_cast<std::uint8_t>(Op::kSelfDrawn), 0x09, 0};
    model().viewMode[3] = XLCHPlayerCardLogic::kLaidDown;
    // One call must rebuild melds, won tiles and hand from the model. The display mode was set
    // beforehand, so the hand comes up lying at once.
    table_->opponentSnapshot(3);
    XLCHOpponentCardLayer& left = hand(3);
    EXPECT_EQ(left.getStandCard()->getCurStandNum(), 2);
    EXPECT_EQ(left.getStandCard()->standAt(1)->getStandType(), StandType::kExposedKong);
    EXPECT_EQ(left.getHuCard()->getCurHuNum(), 1);
    EXPECT_EQ(left.getPlayerCardLogic().getCurCardNum(), 7);
    EXPECT_EQ(left.getCardByIndx(6)->getKind(), XLCHPlayerCard::kLying);
    // A model whose counts lie past its arrays builds no more than they hold.
    model().handCount[1] = 200;
    model().weaveCount[1] = 9;
    model().wonCount[1] = 99;
    table_->opponentSnapshot(1);
    EXPECT_EQ(hand(1).getPlayerCardLogic().getCurCardNum(), 14);
    EXPECT_LE(hand(1).getStandCard()->getCurStandNum(), 4);
    EXPECT_EQ(hand(1).getHuCard()->getCurHuNum(), 20);
    table_->clearDeskViews();
    EXPECT_EQ(hand(1).getHuCard()->getCurHuNum(), 0);
    EXPECT_EQ(hand(1).getCardByIndx(0), nullptr);
}

TEST_F(OpponentHands, EachSeatsMeldCreatorsBuildItsOwnPieces) {
    struct Case {
        eng::RefPtr<XLCHCardStand> stand;
        const char* lowerFrame;
        eng::Vec2 anchor;
    };
    // The third argument is 2 for both the right and the opposite seat, but only the opposite
    // seat's picture name changes with it. The left seat uses the right seat's picture, anchored
    // at the other corner.
    const Case cases[] = {
        {XLCHCardStand1::createFromOpType(Op::kPeng, 0x05, 2, true), "four_mj_1_com_a00.png", {0, 0}},
        {XLCHCardStand3::createFromOpType(Op::kDirectKong, 0x05, 0, true), "four_mj_1_com_a00.png", {1, 0}},
        {XLCHCardStand2::createFromOpType(Op::kConcealedKong, 0x05, 2, true), "four_mj_2_com_b20.png", {0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.stand, nullptr);
        SCOPED_TRACE(c.lowerFrame);
        EXPECT_EQ(frameOf(c.stand->getChildByTag(XLCHCardStand::kFirstTileTag)), c.lowerFrame);
        EXPECT_EQ(c.stand->getChildByTag(XLCHCardStand::kFirstTileTag)->getAnchorPoint(), c.anchor);
    }
    // The creator must return the seat's own class; a plain base stand would pass the frame check
    // and still lay out its tiles wrongly.
    EXPECT_NE(dynamic_cast<XLCHCardStand3*>(cases[1].stand.get()), nullptr);
    EXPECT_EQ(cases[0].stand->getStandType(), StandType::kPeng);
    EXPECT_EQ(cases[1].stand->getStandType(), StandType::kExposedKong);
    EXPECT_EQ(cases[2].stand->getChildByTag(XLCHCardStand::kTopTileTag) != nullptr, true); // its face on top
    EXPECT_EQ(cases[0].stand->getContentSize(), XLCHCardStand1::kSize);
    // A concealed kong of the opposite seat has a size of its own, different in name and use from
    // the one the side seats take.
    EXPECT_EQ(cases[2].stand->getContentSize(), XLCHCardStand2::kLaidSize);
}

// A second claim before the first one's effect ends (or two wins in one show) must not leave the first unseen.
TEST_F(OpponentHands, AMeldOrWonTileStillHiddenIsShownWhenTheNextComes) {
    XLCHOpponentCardLayer& top = dealt(2, 13);
    model().handCount[2] = 11;
    top.gameOpResult(operation(2, Op::kPeng, 0x03));
    model().handCount[2] = 9;
    top.gameOpResult(operation(2, Op::kPeng, 0x04));
    const XLCHOpponentCardStand& melds = *top.getStandCard();
    // The second peng makes the first one visible, and only the newest meld waits for its effect.
    EXPECT_TRUE(melds.standAt(0)->getChildByTag(XLCHCardStand::kFirstTileTag)->isVisible());
    EXPECT_FALSE(melds.standAt(1)->getChildByTag(XLCHCardStand::kFirstTileTag)->isVisible());
    // An added kong is laid on at once, shown.
    model().handCount[2] = 8;
    // The added kong goes onto the first peng, which is not the newest meld, so it has to be found
    // by its tile.
    top.gameOpResult(operation(2, Op::kAddedKong, 0x03));
    EXPECT_TRUE(melds.standAt(0)->getChildByTag(XLCHCardStand::kTopTileTag)->isVisible());

    model().handCount[2] = 8;
    top.gameOpResult(operation(2, Op::kWinOnDiscard, 0x07));
    const XLCHOpponentCardHu& won = *top.getHuCard();
    EXPECT_FALSE(won.getChildByTag(20)->isVisible());
    EXPECT_EQ(won.getChildByTag(10), nullptr); // no light under a tile not yet in
    model().handCount[2] = 8;
    top.gameOpResult(operation(2, Op::kWinOnDiscard, 0x08));
    // The second win puts the first tile in place at once, light included, since its own drop will
    // no longer come.
    EXPECT_TRUE(won.getChildByTag(20)->isVisible());
    EXPECT_NE(won.getChildByTag(10), nullptr);
    EXPECT_FALSE(won.getChildByTag(21)->isVisible());
}

TEST_F(OpponentHands, TheLastWonTileDropsInWithItsMarkForALaterWinner) {
    struct Case {
        int view;
        float drop;
        float rise;
        bool mark;
    };
    for (const Case& c : {Case{1, 40, 10, false}, Case{3, 50, 16, true}}) {
        SCOPED_TRACE(c.view);
        XLCHOpponentCardHu& won = *dealt(c.view, 13).getHuCard();
        won.lastCardDown(true); // an empty row: nothing
        EXPECT_EQ(won.getChildrenCount(), 0u);
        won.addHuCard(Op::kWinOnDiscard, 0x21, false);
        // Taken while the tile is still hidden: this is its resting place, and the drop must end
        // exactly here.
        const eng::Vec2 at = won.getLastCard()->getPosition();
        won.lastCardDown(c.mark);
        EXPECT_TRUE(won.getLastCard()->isVisible());
        // The tile appears above its place, by 40 on the right and 50 on the left, and stays there
        // for a short pause.
        EXPECT_EQ(won.getLastCard()->getPosition(), at + eng::Vec2(0, c.drop));
        EXPECT_EQ(won.getLastCardZZ_1()->isVisible(), c.mark);
        step(0.2f); // after the pause it rises
        EXPECT_GT(won.getLastCard()->getPositionY(), at.y + c.drop);
        // The light must not come on while the tile is still in the air.
        EXPECT_EQ(won.getChildByTag(10), nullptr);
        step(0.15f);
        EXPECT_EQ(won.getLastCard()->getPosition(), at);
        EXPECT_NE(won.getChildByTag(10), nullptr); // landed: its base light
    }
}

TEST_F(OpponentHands, TheDealTurnsBacksUpInPassesUntilTheSeatsTarget) {
    for (int view : {1, 2, 3}) {
        SCOPED_TRACE(view);
        XLCHOpponentCardLayer& seat = hand(view);
        seat.clear();
        seat.getPlayerCardLogic().setSendCardNum(view == 1 ? 14 : 13); // the banker's view takes fourteen
        int dealt = 0, passes = 0;
        // The loop ends on the call that turns up nothing. Fourteen tiles come as 4 + 4 + 4 + 2
        // and thirteen as 4 + 4 + 4 + 1, so both take four passes.
        while (const int n = seat.sendCard(view, 4, 0.2f)) {
            dealt += n;
            ++passes;
            // Stops the test if sendCard() never reports zero, which would otherwise loop for
            // ever.
            ASSERT_LE(passes, 4);
        }
        EXPECT_EQ(dealt, view == 1 ? 14 : 13);
        EXPECT_EQ(passes, 4);
        // Only the fourteen-tile hand has a drawn tile after the deal; a hand of thirteen must not
        // set one apart.
        EXPECT_EQ(seat.getHaveCatchCard(), view == 1);
        const XLCHPlayerCard* last = seat.getCardByIndx(dealt - 1);
        ASSERT_NE(last, nullptr);
        step(0.5f);
        // Each ends as a standing back at its standing slot.
        EXPECT_EQ(last->getPosition(), seat.getStandingSlot(dealt - 1).point);
        EXPECT_EQ(last->getResourceName(), view == 2 ? "four_mj_turnover_other_04.png" : "four_mj_cf_05.png");
    }
    // A side seat's tile starts lying at its lying slot and keeps that slot's scale.
    XLCHOpponentCardLayer& left = hand(3);
    left.clear();
    left.getPlayerCardLogic().setSendCardNum(13);
    left.sendCard(3, 4, 0.2f);
    const XLCHPlayerCard* first = left.getCardByIndx(0);
    EXPECT_EQ(first->getPosition(), left.getLyingSlot(0).point);
    // The tile keeps the lying scale, 0.818 at slot 0 in a full row, while the standing table
    // would give 0.7621.
    EXPECT_FLOAT_EQ(first->getScaleX(), left.getLyingSlot(0).scale);
}

TEST_F(OpponentHands, TheSwapTakesTheLastThreeAndFillsTheFirstFreeSlots) {
    XLCHOpponentCardLayer& top = dealt(2, 13);
    top.changeHandCardDelSwapCard();
    EXPECT_EQ(top.getPlayerCardLogic().getCurCardNum(), 10);
    // Slots 10 to 12 are emptied and 9 is the last one still filled, so the tiles go from the end
    // of the row.
    EXPECT_EQ(top.getHandSprite(10), nullptr);
    EXPECT_NE(top.getHandSprite(9), nullptr);
    top.addSwapCard();
    EXPECT_EQ(top.getPlayerCardLogic().getCurCardNum(), 13);
    // The positions are compared as well as the count, because the three new tiles must fill the
    // gaps and the row must be centred for thirteen again.
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(top.getCardByIndx(i), nullptr) << i;
        EXPECT_EQ(top.getCardByIndx(i)->getPosition(), top.getStandingSlot(i).point) << i;
    }
    EXPECT_EQ(top.getHandSprite(13), nullptr);
}

TEST_F(OpponentHands, AWinLaysTheHandDownOnceAndASeenHandWhenThePropEnds) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    // The win is recorded in the model before the view is asked to lay the hand down.
    model().won[1] = 1;
    right.gameHuHandCardDown();
    EXPECT_EQ(right.getPlayerCardLogic().getDisplayMode(), XLCHPlayerCardLogic::kLaidDown);
    EXPECT_EQ(right.getCardByIndx(0)->getKind(), XLCHPlayerCard::kLying);
    EXPECT_EQ(right.getCardByIndx(0)->getPosition(), right.getLyingSlot(0).point);
    // A tile drawn onto the laid hand stands at its lying slot; its discard leaves from the standing slot.
    model().handCount[1] = 14;
    XLCH_MSG_SC_SendCard draw;
    draw.chair = 1;
    right.gameSendCard(draw);
    step(0.5f);
    // The drawn tile is a standing piece at a lying slot; the tiles laid down earlier must not be
    // stood up again by the draw.
    EXPECT_EQ(right.getCardByIndx(13)->getKind(), XLCHPlayerCard::kStanding);
    EXPECT_EQ(right.getCardByIndx(13)->getPosition(), right.getLyingSlot(13).point);
    EXPECT_EQ(right.getCardByIndx(12)->getKind(), XLCHPlayerCard::kLying);

    // The opposite seat seen through when it wins: its tiles stay face up until the prop ends, then lie face down.
    XLCHOpponentCardLayer& top = alone(2, 13);
    XLCH_MSG_SC_LookCard record{.chair = 0, .seconds = 2};
    record.counts[2] = 13;
    record.hands[2] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x14};
    model().gamePlayDJTouShi(record);
    top.gameDJToushiResult(record);
    model().won[2] = 1;
    top.gameHuHandCardDown();
    // Still a face-up piece: the win must not cut the prop short.
    EXPECT_EQ(frameOf(top.getHandSprite(0)), "four_mj_2_com_a01.png");
    // A tile drawn meanwhile stands beside the laid hand.
    model().handCount[2] = 14;
    draw.chair = 2;
    top.gameSendCard(draw);
    step(0.5f);
    EXPECT_EQ(top.getCardByIndx(13)->getPosition(), eng::Vec2(232, 225 + 192));
    // Together with the half second above this passes the prop's 2 seconds, so the view's own
    // timer fires in this step.
    step(1.6f);
    // When the prop ends for a seat that has won, the mode becomes laid down and not hidden, which
    // is where a seat without a win returns to.
    EXPECT_EQ(model().viewMode[2], ViewMode::kLaidDown);
    EXPECT_EQ(top.getPlayerCardLogic().getDisplayMode(), XLCHPlayerCardLogic::kLaidDown);
    EXPECT_EQ(frameOf(top.getHandSprite(0)), "four_mj_2_com_b01.png"); // fourteen: from the first place
    EXPECT_EQ(frameOf(top.getHandSprite(13)), "four_mj_2_com_b01.png");
    EXPECT_TRUE(top.getPushDownCard());
}

TEST_F(OpponentHands, ADrawnTileDropsInAndHopsUntilItLeaves) {
    XLCHOpponentCardLayer& right = dealt(1, 13);
    model().handCount[1] = 14;
    XLCH_MSG_SC_SendCard draw;
    draw.chair = 1;
    right.gameSendCard(draw);
    XLCHPlayerCard& drawn = *right.getCardByIndx(13);
    const eng::Vec2 at = right.getStandingSlot(13).point;
    // Checked before any step, while the tile is still at the top of its drop.
    EXPECT_EQ(drawn.getPosition(), at + eng::Vec2(0, XLCHPlayerCard::kDropHeight));
    step(0.5f);
    EXPECT_EQ(drawn.getPosition(), at);
    // The tile is at rest after the drop and hops by itself later; this step ends during a hop and
    // the next one after it.
    step(2.6f); // 3.08 s: mid-hop
    EXPECT_GT(drawn.getPositionY(), at.y + 10);
    step(0.4f);
    EXPECT_NEAR(drawn.getPositionY(), at.y, 1e-3);
    drawn.setSelect(true);
    // Selecting multiplies the slot's scale and does not replace it: 1.15 * 0.7804 is about 0.897
    // for this drawn tile.
    EXPECT_NEAR(drawn.getScaleX(), 1.15f * right.getStandingSlot(13).scale, 1e-5);
    ASSERT_NE(drawn.getChildByTag(XLCHPlayerCard::kSelectTag), nullptr);
    drawn.setSelect(false);
    // Deselecting hides the marker and keeps the node, so it can be looked up again here.
    EXPECT_FALSE(drawn.getChildByTag(XLCHPlayerCard::kSelectTag)->isVisible());
    EXPECT_NEAR(drawn.getScaleX(), right.getStandingSlot(13).scale, 1e-5);
}

TEST_F(OpponentHands, TheOppositeHandLaidDownEndsAtTheLastPlaceButOne) {
    struct Case {
        int count;
        float firstX; // the first tile's place
        float lastX;
    };
    // With n tiles the first place is 13 - n, but not below 0. Eleven tiles take places 2 to 12
    // (478 to 266) and thirteen take 0 to 12. Fourteen do not fit that way, so they run from 0 to
    // the very last place, 13, at 244.
    for (const Case& c : {Case{11, 478, 266}, Case{13, 519, 266}, Case{14, 519, 244}}) {
        SCOPED_TRACE(c.count);
        XLCHOpponentCardLayer& top = dealt(2, c.count);
        model().viewMode[2] = XLCHPlayerCardLogic::kLaidDown;
        top.updateAllCard();
        ASSERT_NE(top.getHandSprite(0), nullptr);
        EXPECT_EQ(top.getHandSprite(0)->getPosition(), eng::Vec2(c.firstX, 225 + 188));
        EXPECT_EQ(top.getHandSprite(c.count - 1)->getPosition(), eng::Vec2(c.lastX, 225 + 188));
        EXPECT_EQ(frameOf(top.getHandSprite(c.count - 1)),
                  c.count == 14 ? "four_mj_2_com_b01.png" : "four_mj_2_com_b02.png");
        // The z order is 14 less the place: 2 at place 12 and 1 at place 13.
        EXPECT_EQ(top.getHandSprite(c.count - 1)->getLocalZOrder(), c.count == 14 ? 1 : 2);
        // The cases share one seat, so the mode is put back before the next hand is dealt.
        model().viewMode[2] = ViewMode::kHidden;
    }
}

} // namespace
} // namespace hall::sichuan
