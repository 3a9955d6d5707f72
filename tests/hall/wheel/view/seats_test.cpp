// The wheel table's people: where its places stand, and when a new banker is greeted by the flying figure, mine
// once for my turn, another player's at every betting message, the house banker never, with the toast that my turn
// is over whichever message first shows another banker.
#include "hall/table/bets/SlotSeatFixture.h"
#include "wheel/view/seats/BenzSeatLayer.h"

namespace hall::wheel {
namespace {

using bets::testing::betPlayer;

class BenzSeatsTest : public bets::testing::SlotSeatTest {
protected:
    BenzSeatLayer& make() { return place(BenzSeatLayer::create(hooks(), services())); }
};

TEST_F(BenzSeatsTest, ThePlacesOfTheWheelTable) {
    BenzSeatLayer& seats = make();
    EXPECT_EQ(seats.place(0), (eng::Vec2{66, 225 + 135}));
    EXPECT_EQ(seats.place(7), (eng::Vec2{754, 225 - 111}));
    EXPECT_EQ(seats.place(BenzSeatLayer::kBankerSlot), (eng::Vec2{376, 225 + 118}));
    EXPECT_EQ(seats.place(BenzSeatLayer::kOwnSlot), (eng::Vec2{73, 32}));
    seats.showMySelf(betPlayer(5001));
    EXPECT_FLOAT_EQ(seats.getOwn()->getScale(), 0.85f);
    EXPECT_EQ(seats.getOwn()->getChairId(), BenzSeatLayer::kOwnSlot);
    banker = betPlayer(50);
    seats.createZJ();
    EXPECT_EQ(seats.getZJ()->getLocalZOrder(), -1) << "the banker stands under the areas' labels";
    eng::Node* head = seats.getZJ()->getChildByTag(bets::SlotSeat::Tag::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(bets::testing::shown(head->getChildren()[0].get()), "sgj_sz_sxjj.png");
}

TEST_F(BenzSeatsTest, WhenTheBankerIsGreeted) {
    BenzSeatLayer& seats = make();
    me = 5001;
    enum Figure { None, Mine, Others };
    const struct {
        std::int32_t banker;
        bool waiting;
        Figure figure;
        std::size_t toasts;
    } steps[] = {
        {5100, false, Others, 0},                         // another player becomes banker
        {5100, false, Others, 0},                         // and is greeted again at the next betting message
        {5100, true, None, 0},                            // the waiting message only seats him
        {5001, false, Mine, 0},                           // my turn: my figure flies from my corner
        {5001, false, None, 0},                           // still mine
        {5001, true, None, 0},    {5001, false, None, 0}, // a waiting message between does not greet me again
        {5100, true, None, 1},                            // my turn is over, seen first on a waiting message
        {5100, false, Others, 1},                         // then he is greeted as any other
        {50, false, None, 1},                             // the house banker just takes the place
    };
    for (const auto& s : steps) {
        banker = betPlayer(s.banker);
        seats.showZJPlayer(s.waiting);
        bets::SlotSeat* flying = figure();
        EXPECT_EQ(flying != nullptr, s.figure != None) << s.banker << (s.waiting ? " waiting" : " betting");
        if (flying && s.figure == Mine) {
            EXPECT_EQ(flying->getPosition(), seats.place(BenzSeatLayer::kOwnSlot));
        }
        if (flying && s.figure == Others) {
            EXPECT_EQ(flying->getPosition(), seats.place(BenzSeatLayer::kBankerSlot) + eng::Vec2(0, 20));
        }
        EXPECT_EQ(toasts.size(), s.toasts) << s.banker;
        step(2); // the figure has sat down and gone
        EXPECT_EQ(figure(), nullptr);
        ASSERT_NE(seats.getZJ(), nullptr);
        EXPECT_EQ(seats.getZJ()->getUserId(), s.banker);
    }
    EXPECT_EQ(toasts, std::vector<std::string>{"您已下庄"});
}

TEST_F(BenzSeatsTest, TheFiguresSoundsAndItsSeat) {
    BenzSeatLayer& seats = make();
    banker = betPlayer(5100);
    seats.showZJPlayer(false);
    step();
    EXPECT_EQ(sounds, std::vector<std::string>{"ttz_player_voice_1"}) << "another's voice at once";
    EXPECT_EQ(seats.getZJ(), nullptr) << "the place waits for the figure";
    step(0.75f);
    EXPECT_EQ(sounds.back(), "game_p_sitdown");
    ASSERT_NE(seats.getZJ(), nullptr);
    EXPECT_EQ(seats.getZJ()->getUserId(), 5100);
    EXPECT_EQ(heads, std::vector<std::int32_t>{5100});
}

TEST_F(BenzSeatsTest, TheBankerButtons) {
    BenzSeatLayer& seats = make();
    me = 5001;
    banker = betPlayer(5100);
    seats.showSZItem(false);
    seats.showSZIngItem();
    ASSERT_NE(seats.applyButton(), nullptr);
    EXPECT_FALSE(seats.applyButton()->isEnabled()) << "applying is switched off";
    EXPECT_TRUE(seats.applyButton()->isVisible());
    EXPECT_FALSE(seats.bankerButton()->isVisible());
    EXPECT_EQ(seats.applyButton()->getPosition(), (eng::Vec2{453, 225 + 88}));
    banker = betPlayer(5001);
    seats.showSZItem(true);
    seats.showSZIngItem();
    EXPECT_TRUE(seats.applyButton()->isEnabled());
    EXPECT_FALSE(seats.applyButton()->isVisible());
    EXPECT_TRUE(seats.bankerButton()->isVisible());
    tap(*seats.bankerButton());
    EXPECT_EQ(queueOpened, 1);
}

} // namespace
} // namespace hall::wheel
