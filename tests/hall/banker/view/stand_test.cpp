// The banker table's wall, shuffle and dice: the tiles standing for a dealt count, the point each hand is dealt
// from, the shuffle that ends in a wall, and the dice that come to rest beside the hand dealt first.
#include <gtest/gtest.h>

#include "banker/view/cards/TTPlayMJCardMange.h"
#include "banker/view/stand/TTPlayMJStand.h"
#include "banker/view/stand/TTPlayShaizi.h"
#include "hall/banker/view/BankerViewFixture.h"

namespace hall::banker::testing {
namespace {

// Checks the wall of 32 tiles and the dice by stepping the scene's time and looking up child nodes
// by tag. The wall tests set a dealt count and compare the tiles left and the dealing point with
// worked positions. The shuffle and dice tests feed a deal to the logic first, start the
// animation, and then look at it at chosen moments, so their steps add up and depend on their
// order.
class WallTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        stand = &add(TTPlayMJStand::create(*table_));
        table_->stand = stand;
    }
    // Counts by tag: tile i carries the base tag plus i, and a dealt tile has no node, so a
    // missing child means dealt.
    int tilesStanding() const {
        int standing = 0;
        for (int i = 0; i < TTPlayMJStand::kTiles; ++i)
            standing += stand->getChildByTag(eng::toNumber(TTPlayMJStand::Tag::Tile) + i) != nullptr;
        return standing;
    }
    float mid() const { return table_->visible.height / 2; }
    TTPlayMJStand* stand = nullptr;
};

TEST_F(WallTest, TheWallStandsWithTheTilesNotYetDealt) {
    // The dealt count is held within 0 to 32: 40 leaves no tile as 32 does, and -8 leaves the full
    // wall as 0 does. Tiles go from the low end, so after 8 are dealt tile 7 is gone and tile 8 is
    // the first standing.
    const struct {
        int dealt, standing, firstStanding;
    } cases[] = {{0, 32, 0}, {8, 24, 8}, {16, 16, 16}, {32, 0, 32}, {40, 0, 32}, {-8, 32, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dealt);
        stand->initCardStand(c.dealt);
        EXPECT_EQ(tilesStanding(), c.standing);
        if (c.firstStanding < 32) {
            EXPECT_EQ(stand->getChildByTag(eng::toNumber(TTPlayMJStand::Tag::Tile) + c.firstStanding - 1), nullptr);
            EXPECT_NE(stand->getChildByTag(eng::toNumber(TTPlayMJStand::Tag::Tile) + c.firstStanding), nullptr);
        }
    }
}

TEST_F(WallTest, EachHandIsDealtFromTheNextStackAndAnEmptyWallStaysEmpty) {
    // Two tiles make a stack, 19 apart, eight stacks to a row. For 24 dealt, 12 stacks are gone:
    // the upper row's eight and four of the lower, so x is 490 + 4 * 19 = 566 at the lower row's
    // 52. At 32 the point stays in the lower row, one stack past its end, at 642.
    const struct {
        int dealt;
        eng::Vec2 point;
    } cases[] = {{0, {490, 76}}, {2, {509, 76}}, {14, {623, 76}}, {16, {490, 52}}, {24, {566, 52}}, {32, {642, 52}}};
    for (const auto& c : cases) {
        stand->initCardStand(c.dealt);
        const eng::Vec2 point = stand->getCurSendCardPoint();
        EXPECT_FLOAT_EQ(point.x, c.point.x) << c.dealt;
        EXPECT_FLOAT_EQ(point.y, mid() + c.point.y) << c.dealt;
    }
    stand->initCardStand(30);
    stand->sendDoubleCard();
    EXPECT_EQ(stand->dealtCount(), 32);
    EXPECT_EQ(tilesStanding(), 0);
    stand->sendDoubleCard();
    EXPECT_EQ(stand->dealtCount(), 32) << "never past the wall";
    EXPECT_FLOAT_EQ(stand->getCurSendCardPoint().x, 490 + 19 * 8);
}

TEST_F(WallTest, TheShuffleEndsInTheRoundsWall) {
    MSG_SC_TTZ_FaPai deal = BankerLogicFixture::deal(10, 10, true, 1);
    data().gameStartFaPai(deal);
    // Starting from 24 dealt leaves 8 tiles standing, so the 32 found at the end must come from
    // the shuffle and not from this call.
    stand->initCardStand(24);
    stand->shuffleCardStart();
    step(0.1f);
    EXPECT_EQ(tilesStanding(), 0) << "the lines replace the wall";
    EXPECT_NE(stand->getChildByTag(eng::toNumber(TTPlayMJStand::Tag::Line) + 3), nullptr);
    step(1.9f); // about 1.5 s, and a frame for each chained step
    EXPECT_EQ(tilesStanding(), 32);
    EXPECT_EQ(stand->getChildByTag(eng::toNumber(TTPlayMJStand::Tag::Line)), nullptr);
    EXPECT_EQ(view_.count("effect ttz_card_shuffle"), 4u);
}

TEST_F(WallTest, TheDiceComeToRestBesideTheHandDealtFirstAndGo) {
    auto& cards = add(TTPlayMJCardMange::create(*table_));
    table_->cards = &cards;
    auto& dice = add(TTPlayShaizi::create(*table_));
    for (std::uint8_t hand : {std::uint8_t{1}, std::uint8_t{3}}) {
        // Cast to int because a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(int(hand));
        MSG_SC_TTZ_FaPai deal = BankerLogicFixture::deal();
        deal.diceHand = hand;
        deal.dice = {2, 6};
        data().gameStartFaPai(deal);
        dice.startRock();
        step(2.0f);
        EXPECT_EQ(dice.getChildByTag(TTPlayShaizi::Tag::Cup)->getChildrenCount(), 0u) << "the lid is off";
        const std::string face = shown(dice.getChildByTag(TTPlayShaizi::Tag::Die1));
        EXPECT_TRUE(face == "ttz_sezi_2.png" || face == "ttz_sezi_2_1.png") << face;
        step(1.2f);
        // The expected place is read from the hand itself, so the dice must lie 25 to each side of
        // its middle wherever that hand is laid out.
        const eng::Vec2 middle = cards.getMJCard(hand)->getMiddlePoint();
        const eng::Node* first = dice.getChildByTag(TTPlayShaizi::Tag::Die1);
        const eng::Node* second = dice.getChildByTag(TTPlayShaizi::Tag::Die2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(shown(second), "ttz_sezi_d_6.png");
        EXPECT_NEAR(first->getPositionX(), middle.x - 25, 0.01);
        EXPECT_NEAR(second->getPositionX(), middle.x + 25, 0.01);
        EXPECT_NEAR(first->getPositionY(), middle.y, 0.01);
        // About 4.5 s after the start nothing is left, which lets the next hand reuse the same
        // widget.
        step(1.3f);
        EXPECT_EQ(dice.getChildrenCount(), 0u) << "the dice clear themselves";
    }
}

} // namespace
} // namespace hall::banker::testing
