// The Sichuan discard area: the four views' place tables with their layers, the arrow, the flights landing, the
// lists following the hand model (claims, my discard before and after the server has it), the same-tile marks and
// a reconnection snapshot whose counts lie.
#include <gtest/gtest.h>

#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"

namespace hall::sichuan {
namespace {

// Checks the Sichuan desk's discards at two levels. The plain tests read the place table, which
// turns a view and a place number into point, scale, z and variant. The fixture tests put a live
// desk node in a scene, feed it through throws, snapshots or reloads, and advance time with step()
// so that flights land. The desk's own lists and the hand model are separate records of the same
// discards, so most fixture tests change one, then the other, and compare. A tile is looked up by
// its entry in the list, while its position comes from the places still occupied.
struct PlaceCase {
    int view, place;
    eng::Vec2 point;
    float scale;
    int z;
    int variant;
};

// One layer is 18 places in three rows of six, so places 0, 6 and 12 start a row and 5, 11 and 17
// end it. For my seat and the opposite one the variant is the position within the row (place 14 is
// 12 + 2, variant 2); for the side seats it is the row's own number, 0 to 2.
TEST(SichuanDiscardPlaces, FirstAndLastPlaceOfEveryRowOfEveryView) {
    const mjtable::DiscardPlaces places = XLCHGameThrowCard::placesFor(450);
    ASSERT_EQ(places.viewCount(), 4);
    const PlaceCase cases[] = {
        // mine: the first row nearest the middle, highest
        {0, 0, {311.16f, 182.35f}, 0.96f, 61, 0},
        {0, 5, {453.23f, 182.35f}, 0.96f, 61, 5},
        {0, 6, {309.1f, 150.5f}, 0.98f, 67, 0},
        {0, 11, {454.6f, 150.5f}, 0.98f, 67, 5},
        {0, 12, {307, 118}, 1, 73, 0},
        {0, 14, {366.5f, 118}, 1, 75, 2},
        {0, 17, {456, 118}, 1, 73, 5},
        // the right seat: vertical lines moving outwards
        {1, 0, {480, 213}, 1, 48, 0},
        {1, 5, {471.84f, 323.4f}, 0.9f, 43, 0},
        {1, 6, {517, 213}, 1, 42, 1},
        {1, 11, {505, 323.4f}, 0.9f, 37, 1},
        {1, 12, {554, 213}, 1, 36, 2},
        {1, 17, {538.16f, 323.4f}, 0.9f, 31, 2},
        // the opposite seat: its first discard at the right end of its first row
        {2, 0, {446, 338}, 1, 13, 0},
        {2, 5, {326, 338}, 1, 18, 5},
        {2, 6, {444.2f, 360}, 0.98f, 7, 0},
        {2, 11, {327.2f, 360}, 0.98f, 12, 5},
        {2, 12, {442.44f, 381.56f}, 0.96f, 1, 0},
        {2, 17, {328.38f, 381.56f}, 0.96f, 6, 5},
        // the left seat: rows from the top down
        {3, 0, {328.16f, 323.4f}, 0.9f, 42, 0},
        {3, 5, {320, 213}, 1, 47, 0},
        {3, 6, {295, 323.4f}, 0.9f, 36, 1},
        {3, 11, {283, 213}, 1, 41, 1},
        {3, 12, {261.84f, 323.4f}, 0.9f, 30, 2},
        {3, 17, {246, 213}, 1, 35, 2},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.view << " place " << c.place);
        const mjtable::DeskPlace place = places.at(c.view, c.place);
        // The expected coordinates are written with two decimals at most, so the tolerance is just
        // over half a hundredth; the scales are held far tighter.
        EXPECT_NEAR(place.point.x, c.point.x, 0.006);
        EXPECT_NEAR(place.point.y, c.point.y, 0.006);
        EXPECT_NEAR(place.scale, c.scale, 1e-5);
        EXPECT_EQ(place.z, c.z);
        EXPECT_EQ(place.variant, c.variant);
    }
}

// Place 18 starts the second layer, and 29 is 18 + 11, so it must sit over place 11. Points keep
// their x and gain only the view's lift in y.
TEST(SichuanDiscardPlaces, TheNineteenthDiscardLiesOnTheFirstOneLayerHigher) {
    const mjtable::DiscardPlaces places = XLCHGameThrowCard::placesFor(450);
    const float lifts[4] = {11, 9, 7, 9};
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE(view);
        const mjtable::DeskPlace first = places.at(view, 0), again = places.at(view, 18), third = places.at(view, 29);
        EXPECT_FLOAT_EQ(again.point.x, first.point.x);
        EXPECT_FLOAT_EQ(again.point.y, first.point.y + lifts[view]);
        // Adding 18 puts the whole second layer in front of the first: the right seat's listed z
        // values run from 31 to 48, and its second layer therefore starts at 49.
        EXPECT_EQ(again.z, first.z + 18);
        EXPECT_EQ(again.variant, first.variant);
        EXPECT_FLOAT_EQ(third.point.y, places.at(view, 11).point.y + lifts[view]);
    }
    // Out of the table: nothing to draw at, not a crash.
    EXPECT_EQ(places.at(4, 0).point, eng::Vec2());
    EXPECT_EQ(places.at(-1, 3).point, eng::Vec2());
    EXPECT_EQ(places.at(1, -2).point, eng::Vec2());
}

// Places move with the middle of the visible height, not its top: 50 units more height lift each
// view's place 7 by 25.
TEST(SichuanDiscardPlaces, TheTablesFollowTheVisibleHeight) {
    const mjtable::DiscardPlaces tall = XLCHGameThrowCard::placesFor(500), design = XLCHGameThrowCard::placesFor(450);
    for (int view = 0; view < 4; ++view)
        EXPECT_FLOAT_EQ(tall.at(view, 7).point.y - design.at(view, 7).point.y, 25) << view;
}

class SichuanDiscardArea : public testing::SichuanLogicTest {
protected:
    void SetUp() override {
        SichuanLogicTest::SetUp();
        // An ASSERT or a skip inside the base SetUp leaves only that function, so the result has
        // to be tested here before logic_ and scene_ are used.
        if (IsSkipped() || HasFatalFailure()) return;
        desk_ = XLCHGameThrowCard::create();
        ASSERT_NE(desk_, nullptr);
        desk_->setGameLogic(logic_.get());
        scene_->addChild(desk_);
    }
    void TearDown() override {
        // googletest calls TearDown even after a failed or skipped SetUp, so desk_ may still be
        // null. The desk was given a raw pointer to the logic, hence it leaves the scene and is
        // released before the base class tears down.
        if (desk_) desk_->removeFromParent();
        desk_ = nullptr;
        SichuanLogicTest::TearDown();
    }
    // The entry is an index into the view's list, counting claimed discards too, so it can differ
    // from the place where the tile lies. The result is null once the tile has been taken.
    XLCHCardOnDesk* tileAt(int view, int entry) const {
        return desk_->getChildByTag<XLCHCardOnDesk>(desk_->getNextCardTag(view, entry));
    }
    const eng::Node* arrow() const { return desk_->getChildByTag(XLCHGameThrowCard::Tag::Arrow); }
    // The model learns a discard of a view, then the view throws it.
    void discard(int view, std::uint8_t tile) {
        // The model goes first so that both lists have equal length after the throw; a desk ahead
        // of its model makes checkPlayerOutCard return -1.
        model().addDiscardOnDesk(view, tile);
        // Only the opponents' views throw here. View 0 would change the model alone, so tests of
        // my discards call throwMyCardToDesk themselves.
        if (view == 1) desk_->throwPlayerCardToDesk(tile, {700, 220});
        if (view == 2) desk_->throwPlayer2CardToDesk(tile, {400, 420});
        if (view == 3) desk_->throwPlayer3CardToDesk(tile, {100, 220});
    }

    eng::RefPtr<XLCHGameThrowCard> desk_;
};

TEST_F(SichuanDiscardArea, AnOpponentsDiscardFliesInWithTheArrowOverItsPlace) {
    discard(2, 0x13);
    // Two sprites exist during a flight: the hidden one already at its place under the entry's
    // tag, and a moving one under a tag of its own, 12 for view 2 and 10 for mine.
    const XLCHCardOnDesk* landing = tileAt(2, 0);
    ASSERT_NE(landing, nullptr);
    EXPECT_FALSE(landing->isVisible()); // until the flight lands
    const auto* flying = desk_->getChildByTag<XLCHCardOnDesk>(12);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getResourceName(), "four_mj_2_desk_a0.png");
    ASSERT_NE(arrow(), nullptr);
    EXPECT_TRUE(arrow()->isVisible()); // at once for another seat
    // Place 0 of view 2 is (446, 338); the arrow stands 14 to the right of it and 27 above.
    EXPECT_EQ(arrow()->getPosition(), eng::Vec2(446 + 14, 338 + 27));
    EXPECT_FLOAT_EQ(arrow()->getScaleX(), 0.83f);
    EXPECT_EQ(arrow()->getLocalZOrder(), 100);
    step(0.3f);
    EXPECT_EQ(desk_->getChildByTag(12), nullptr);
    EXPECT_TRUE(landing->isVisible());
    EXPECT_EQ(landing->getPosition(), eng::Vec2(446, 338));
    // The landed tile takes its z from the place table, well below the arrow's 100.
    EXPECT_EQ(landing->getLocalZOrder(), 13);
    EXPECT_EQ(desk_->getDisplayCardNum(2), 1);
    EXPECT_EQ(desk_->checkPlayerOutCard(2), 1);
}

TEST_F(SichuanDiscardArea, MyDiscardIsShownBeforeTheServerReportsIt) {
    desk_->throwMyCardToDesk(0x05, {400, 40});
    EXPECT_EQ(desk_->getCount(0), 1);
    // The check compares the desk's list with the model's: -1 when the desk is ahead, 1 when they
    // agree, 0 when the model is ahead. The lines below pass through all three as the model
    // receives first this discard, then another.
    EXPECT_EQ(desk_->checkPlayerOutCard(0), -1); // the local list is longer than the model's
    const auto* flying = desk_->getChildByTag<eng::Sprite>(10);
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getResourceName(), "four_mj_my_hand.png");
    EXPECT_FALSE(arrow()->isVisible()); // mine shows when it lands
    step(0.5f);
    EXPECT_TRUE(arrow()->isVisible());
    EXPECT_TRUE(tileAt(0, 0)->isVisible());
    EXPECT_NEAR(tileAt(0, 0)->getScaleX(), 0.96f, 1e-5);
    model().addDiscardOnDesk(0, 0x05);
    EXPECT_EQ(desk_->checkPlayerOutCard(0), 1);
    model().addDiscardOnDesk(0, 0x06);
    EXPECT_EQ(desk_->checkPlayerOutCard(0), 0); // the model holds one not shown yet
}

TEST_F(SichuanDiscardArea, APengOnTheLatestDiscardTakesItAndTheNextOneFillsTheFreedPlace) {
    discard(2, 0x11);
    discard(2, 0x17);
    step(0.3f);
    ASSERT_EQ(desk_->getDisplayCardNum(2), 2);
    model().setDiscardBeOperate(2, Op::kConcealedKong, 0x17);
    // Both kongs are made without the latest discard, so neither call may remove the tile or hide
    // the arrow, even though the model has just been given an operation on 0x17.
    desk_->deleteOperateCard(2, Op::kConcealedKong); // a self-drawn kong takes no discard
    desk_->deleteOperateCard(2, Op::kAddedKong);
    EXPECT_NE(tileAt(2, 1), nullptr);
    EXPECT_TRUE(arrow()->isVisible());
    model().setDiscardBeOperate(2, Op::kPeng, 0x17);
    desk_->deleteOperateCard(2, Op::kPeng);
    EXPECT_EQ(tileAt(2, 1), nullptr);
    EXPECT_FALSE(arrow()->isVisible());
    // The claimed entry stays in the list and only drops out of the displayed count, which is why
    // the next discard becomes entry 2 and not entry 1.
    EXPECT_EQ(desk_->getDisplayCardNum(2), 1);
    discard(2, 0x21);
    step(0.3f);
    ASSERT_NE(tileAt(2, 2), nullptr);
    // Entry 2 lies at place 1, the second tile still shown, so a claim leaves no gap in the row.
    EXPECT_EQ(tileAt(2, 2)->getPosition(), desk_->getNextCardPoint(2, 1));
    // The middle is the tile's place plus an offset fixed per view: (13, 18) here, (-22, 22) for
    // view 3 in the next test.
    EXPECT_EQ(desk_->getLastCardMiddlePoint(2), desk_->getNextCardPoint(2, 1) + eng::Vec2(13, 18));
}

TEST_F(SichuanDiscardArea, AWinOnADiscardTakesItToo) {
    discard(3, 0x29);
    step(0.3f);
    model().setDiscardBeOperate(3, Op::kWinOnDiscard, 0x29);
    desk_->deleteDPCard(3);
    EXPECT_EQ(desk_->getDisplayCardNum(3), 0);
    EXPECT_EQ(tileAt(3, 0), nullptr);
    // Without a discard the win aims at place 0.
    EXPECT_EQ(desk_->getLastCardMiddlePoint(3), desk_->getNextCardPoint(3, 0) + eng::Vec2(-22, 22));
    // A view outside 0 to 3 yields a default vector instead of a table lookup.
    EXPECT_EQ(desk_->getLastCardMiddlePoint(7), eng::Vec2());
}

TEST_F(SichuanDiscardArea, SameTilesAreMarkedInEveryView) {
    XLCH_MSG_GS_PLAY snapshot;
    snapshot.discardCount = {2, 1, 1, 1};
    snapshot.discards[0][0] = 0x12;
    snapshot.discards[0][1] = 0x13;
    snapshot.discards[1][0] = 0x12;
    snapshot.discards[2][0] = 0x14;
    snapshot.discards[3][0] = 0x12;
    // A snapshot fills all four lists without flights, so the tiles can be examined with no
    // step().
    desk_->gameSecenPlayingData(snapshot);
    desk_->updateSelCardSameCard(0x12, true);
    EXPECT_TRUE(tileAt(0, 0)->isMarked());
    EXPECT_FALSE(tileAt(0, 1)->isMarked());
    EXPECT_TRUE(tileAt(1, 0)->isMarked());
    EXPECT_FALSE(tileAt(2, 0)->isMarked());
    EXPECT_TRUE(tileAt(3, 0)->isMarked());
    desk_->updateSelCardSameCard(0x12, false);
    // View 2 is left out because its 0x14 never matched and was never marked.
    for (int view : {0, 1, 3}) EXPECT_FALSE(tileAt(view, 0)->isMarked()) << view;
}

TEST_F(SichuanDiscardArea, ASnapshotCountPastTheListIsClampedToIt) {
    XLCH_MSG_GS_PLAY snapshot;
    // Two counts exceed the 30 entries a list holds, one by far and one by a single entry; both
    // must end at 30.
    snapshot.discardCount = {255, 31, 0, 3};
    for (std::size_t i = 0; i < kMaxDiscards; ++i) {
        snapshot.discards[0][i] = tileOf(Suit::kDots, static_cast<int>(i % 9) + 1);
        snapshot.discards[1][i] = 0x01;
    }
    snapshot.discards[3] = {0x02, 0x00, 0x03}; // an empty entry inside the count is skipped
    desk_->gameSecenPlayingData(snapshot);
    EXPECT_EQ(desk_->getCount(0), 30);
    EXPECT_EQ(desk_->getCount(1), 30);
    EXPECT_EQ(desk_->getDisplayCardNum(0), 30);
    EXPECT_NE(tileAt(0, 29), nullptr);
    EXPECT_EQ(tileAt(0, 29)->getPosition(), desk_->getNextCardPoint(0, 29));
    EXPECT_EQ(desk_->getChildByTag(desk_->getNextCardTag(0, 30)), nullptr);
    EXPECT_EQ(desk_->getDisplayCardNum(3), 2);
    // The empty entry uses up an index but no place: 0x03 is entry 2 and lies at place 1.
    EXPECT_EQ(tileAt(3, 2)->getPosition(), desk_->getNextCardPoint(3, 1));
    // The total also shows that a snapshot alone adds no arrow node; the children are the tiles
    // and nothing else.
    EXPECT_EQ(desk_->getChildrenCount(), 30u + 30u + 2u);
    // A list already full takes no further discard of mine.
    model().discardCount[0] = 30;
    desk_->throwMyCardToDesk(0x05, {400, 40});
    EXPECT_EQ(desk_->getCount(0), 30);
    step(0.5f);
    // Still 62 after the time a flight would need: the refused throw left neither a tile, nor a
    // moving sprite, nor an arrow.
    EXPECT_EQ(desk_->getChildrenCount(), 62u);
    desk_->clear();
    EXPECT_EQ(desk_->getChildrenCount(), 0u);
    EXPECT_EQ(desk_->getCount(0), 0);
}

TEST_F(SichuanDiscardArea, ACodeThatIsNoTileLiesAsABlankTileAndAViewOutOfRangeIsDropped) {
    XLCH_MSG_GS_PLAY snapshot;
    snapshot.discardCount = {1, 0, 0, 0};
    snapshot.discards[0][0] = 0x3A;
    desk_->gameSecenPlayingData(snapshot);
    ASSERT_NE(tileAt(0, 0), nullptr);
    // The tile itself is created, so the entry keeps its place; only the face child is absent.
    EXPECT_EQ(tileAt(0, 0)->getChildByTag(mjtable::kFaceTag), nullptr);
    const std::size_t children = desk_->getChildrenCount();
    desk_->throwToDesk(4, 0x01, {0, 0});
    desk_->throwToDesk(-1, 0x01, {0, 0});
    desk_->deleteOperateCard(9, Op::kPeng);
    desk_->updatePlayerOutCard(5, true);
    EXPECT_EQ(desk_->getChildrenCount(), children);
    // For a view out of range -1 means no such list, the same value as for a desk ahead of its
    // model.
    EXPECT_EQ(desk_->checkPlayerOutCard(6), -1);
    EXPECT_EQ(desk_->getDisplayCardNum(-3), 0);
}

TEST_F(SichuanDiscardArea, ReloadingFromTheModelRedrawsAView) {
    for (std::uint8_t tile : {0x01, 0x02, 0x03}) model().addDiscardOnDesk(1, tile);
    desk_->updatePlayerOutCard(1, true);
    EXPECT_EQ(desk_->getDisplayCardNum(1), 3);
    // Along the right seat's line each step is 0.02 shorter than the one before. Two steps make 1
    // + 0.98 = 1.98, giving (476.634, 258.54); five make 4.8, which is where place 5 gets its
    // 323.4 = 213 + 23 * 4.8.
    EXPECT_EQ(tileAt(1, 2)->getPosition(), eng::Vec2(480 - 1.7f * (1 + 0.98f), 213 + 23 * (1 + 0.98f)));
    EXPECT_EQ(tileAt(1, 2)->getResourceName(), "four_mj_1_desk_a0.png");
    // A reload leaves out entries the model marks as taken, so the tile vanishes without
    // deleteOperateCard being called.
    model().discards[1][2].taken = 1;
    desk_->updatePlayerOutCard(1, true);
    EXPECT_EQ(tileAt(1, 2), nullptr);
    EXPECT_EQ(desk_->getDisplayCardNum(1), 2);
}

} // namespace
} // namespace hall::sichuan
