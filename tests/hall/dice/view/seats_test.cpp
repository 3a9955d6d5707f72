// The dice table's people: its places, the real players it seats, and when a new banker is greeted: whenever he is
// not the banker shown last, with the toast that my turn is over once when I am replaced.
#include "dice/view/seats/YBaoPlayerLayer.h"
#include "hall/dice/logic/DiceLogicFixture.h"
#include "hall/table/bets/SlotSeatFixture.h"

namespace hall::dice {
namespace {

using bets::testing::betPlayer;

class YBaoSeatsTest : public bets::testing::SlotSeatTest {
protected:
    YBaoPlayerLayer& make() { return place(YBaoPlayerLayer::create(hooks(), services())); }
};

TEST_F(YBaoSeatsTest, ThePlacesAndAPlayerBankersLook) {
    YBaoPlayerLayer& seats = make();
    EXPECT_EQ(seats.place(YBaoPlayerLayer::kBankerSlot), (eng::Vec2{519, 450 - 32}));
    seats.showChairPlayer({betPlayer(50), betPlayer(5001), betPlayer(100), betPlayer(5002)});
    EXPECT_EQ(seated(), (std::vector<std::int32_t>{5001, 5002, 0, 0, 0, 0, 0, 0})) << "the house's ids sit nowhere";
    EXPECT_EQ(seats.seatOfChair(3)->getUserId(), 5002);

    bets::BetPlayer player = betPlayer(5100);
    player.vipLevel = 3;
    banker = player;
    seats.createZJ();
    bets::SlotSeat* zj = seats.getZJ();
    eng::Node* name = zj->getChildByTag(bets::SlotSeat::Tag::Name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPositionX(), 60 / 2 + 36 + 7) << "beside the head, past the VIP badge";
    EXPECT_EQ(zj->getChildByTag(bets::SlotSeat::Tag::Plate), nullptr);
    EXPECT_FLOAT_EQ(zj->getChildByTag(bets::SlotSeat::Tag::Head)->getScale() /
                        seats.slot(0)->getChildByTag(bets::SlotSeat::Tag::Head)->getScale(),
                    0.75f)
        << "a player banker's head is drawn smaller";
}

TEST_F(YBaoSeatsTest, WhenTheBankerIsGreeted) {
    YBaoPlayerLayer& seats = make();
    me = 5001;
    enum Figure { None, Mine, Others };
    const struct {
        std::int32_t banker;
        Figure figure;
        std::size_t toasts;
    } steps[] = {
        {5100, Others, 0},                    // joining a table whose banker is another player
        {5100, None, 0},                      // the same banker again
        {5001, Mine, 0},                      // my turn
        {5001, None, 0},   {5200, Others, 1}, // I am replaced: told once, then the new banker's greeting
        {5200, None, 1},   {50, None, 1},     // the house banker
        {5001, Mine, 1},   {60, None, 2},     // replaced by the house
    };
    for (const auto& s : steps) {
        banker = betPlayer(s.banker);
        seats.showZJ();
        bets::SlotSeat* flying = figure();
        EXPECT_EQ(flying != nullptr, s.figure != None) << s.banker;
        if (flying && s.figure == Mine) {
            EXPECT_EQ(flying->getPosition(), seats.place(YBaoPlayerLayer::kOwnSlot));
        }
        EXPECT_EQ(toasts.size(), s.toasts) << s.banker;
        EXPECT_EQ(seats.applyButton()->isVisible(), s.banker != me);
        EXPECT_EQ(seats.bankerButton()->isVisible(), s.banker == me);
        step(2);
        ASSERT_NE(seats.getZJ(), nullptr);
        EXPECT_EQ(seats.getZJ()->getUserId(), s.banker);
        EXPECT_EQ(seats.lastBanker().userId, s.banker);
    }
}

TEST_F(YBaoSeatsTest, TheBigDealersRollHidesTheSeats) {
    YBaoPlayerLayer& seats = make();
    seats.showChairPlayer({betPlayer(5001), betPlayer(5002)});
    seats.showMySelf(betPlayer(5003));
    seats.setChairPlayerVisible(false);
    EXPECT_FALSE(seats.slot(0)->isVisible());
    EXPECT_FALSE(seats.slot(1)->isVisible());
    EXPECT_TRUE(seats.getOwn()->isVisible()) << "my corner stays";
    tap(seats.place(0));
    EXPECT_TRUE(profiles.empty()) << "a hidden seat takes no tap";
    seats.setChairPlayerVisible(true);
    tap(seats.place(0));
    EXPECT_EQ(profiles.size(), 1u);
}

// The seat list as the logic keeps it from the server's seated players: a player who stays keeps his slot and
// takes the chair of the newest list, so the seat-bet rows of a chair come from the right seat.
TEST_F(YBaoSeatsTest, EverySeatListMovesTheChairsOfTheLogicsPlayers) {
    testing::FakeDiceTable table;
    hall::testing::RecordingRoom room;
    eng::Scheduler scheduler;
    YBaoLogic logic(table, room.roomSetup(scheduler, nullptr, hall::testing::kAreaMe, hall::testing::kAreaLobbyRoom),
                    [](std::uint32_t) { return 0u; });
    logic.setIsInitYBaoFinish(true);
    logic.getGameMsg().receive(
        Msg::kLoginSuccess,
        MSG_SC_YBao_UserGameInfo{.userId = hall::testing::kAreaMe, .nickname = "我", .gold = 50'000}.write());
    logic.getGameMsg().receive(Msg::kLoginFinish, bets::WordAt<0>{77}.write());
    YBaoPlayerLayer& seats = place(YBaoPlayerLayer::create(logic, {}, services()));
    seats.showMySelf();
    ASSERT_NE(seats.getOwn(), nullptr);
    EXPECT_EQ(seats.getOwn()->getGold(), 50'000);
    EXPECT_EQ(seats.getOwn()->getNickName(), "我");

    using Fixture = testing::DiceLogicFixture;
    logic.getGameMsg().receive(Msg::kDeskPlayers, Fixture::playerList<BZWUserData>({7001, 7002, 7003}));
    seats.showChairPlayer();
    EXPECT_EQ(seated(), (std::vector<std::int32_t>{7001, 7002, 7003, 0, 0, 0, 0, 0}));
    logic.getGameMsg().receive(Msg::kDeskPlayers, Fixture::playerList<BZWUserData>({7003, 7004, 7001}));
    seats.showChairPlayer();
    EXPECT_EQ(seated(), (std::vector<std::int32_t>{7001, 7004, 7003, 0, 0, 0, 0, 0}));
    for (int chair = 0; chair < 3; ++chair) {
        ASSERT_NE(seats.seatOfChair(chair), nullptr) << chair;
        EXPECT_EQ(seats.seatOfChair(chair)->getUserId(),
                  logic.getDeskPlayers()[static_cast<std::size_t>(chair)]->userId)
            << "chair " << chair;
    }
}

} // namespace
} // namespace hall::dice
