// The banker table's seats as its logic fills them: twelve seats for the desk players, a thirteenth player left
// unseated, a newcomer in the lowest free view, and the banker of the round in the banker's seat.
#include <gtest/gtest.h>

#include "banker/view/seats/TTPlayerManage.h"
#include "hall/banker/view/BankerViewFixture.h"

namespace hall::banker::testing {
namespace {

// Drives the seat manager through the table's logic and checks who sits where afterwards. SetUp
// hangs the manager on the table with a head request hook that only records ids; a test then hands
// player lists or deals to the logic, asks the manager to refresh, and reads its views back.
// Changing the data and refreshing the seats are separate steps, and the refresh has to come
// second to show the change.
class BankerSeatsTest : public BankerViewFixture {
protected:
    void SetUp() override {
        BankerViewFixture::SetUp();
        // A skip or failure in the base SetUp does not stop this one by itself; after the early
        // return, seats stays null.
        if (IsSkipped() || HasFatalFailure()) return;
        bets::SeatServices services;
        services.headRequest = [this](std::int32_t id) { heads.push_back(id); };
        services.headIdle = [] { return false; };
        services.listenForHeads = false;
        seats = &add(eng::make<TTPlayerManage>(*table_, services));
        table_->seats = seats;
        atTable();
    }
    void desk(const std::vector<std::int32_t>& ids) {
        std::vector<MSG_SC_TTZ_DeskPlayer> players;
        players.reserve(ids.size());
        for (std::int32_t id : ids) players.push_back(BankerLogicFixture::deskPlayer(id));
        seatPlayers(players);
        seats->playerRefreash();
    }
    // Index k of the result is the id in view k. Each view's user is dereferenced, so call this
    // only with twelve players seated.
    std::vector<std::int32_t> seated() const {
        std::vector<std::int32_t> ids;
        ids.reserve(12);
        for (int view = 0; view < 12; ++view) ids.push_back(seats->getUserByViewID(view)->getUserId());
        return ids;
    }
    TTPlayerManage* seats = nullptr;
    std::vector<std::int32_t> heads;
};

TEST_F(BankerSeatsTest, TwelveSeatsAndTheRestUnseated) {
    std::vector<std::int32_t> thirteen;
    thirteen.reserve(13);
    for (int k = 0; k < 13; ++k) thirteen.push_back(6001 + k);
    desk(thirteen);
    EXPECT_EQ(seated().front(), 6001);
    EXPECT_EQ(seated().back(), 6012);
    EXPECT_EQ(seats->getUserByUserID(6013), nullptr) << "the thirteenth stays unseated";
    EXPECT_EQ(logic_->getViewIdByUserId(6013), -1);

    // 6003 (view 2) and 6008 (view 7) leave; 6013 and a newcomer take the lowest free views.
    std::vector<std::int32_t> next = thirteen;
    // Thirteen less two plus one is twelve, so nobody is left over. 6013 stands before 6020 in the
    // list, which is why it gets view 2 and the newcomer view 7.
    next.erase(std::find(next.begin(), next.end(), 6003));
    next.erase(std::find(next.begin(), next.end(), 6008));
    next.push_back(6020);
    desk(next);
    EXPECT_EQ(seated()[2], 6013);
    EXPECT_EQ(seated()[7], 6020);
    EXPECT_EQ(seated()[0], 6001) << "the others keep their seats";
    EXPECT_EQ(seated()[11], 6012);
}

TEST_F(BankerSeatsTest, TheRoundsBankerSitsInTheBankersSeat) {
    MSG_SC_TTZ_FaPai deal = BankerLogicFixture::deal(10, 10, false, 1, 6100);
    data().gameStartFaPai(deal);
    EXPECT_TRUE(seats->isNextNewZJ());
    seats->zjRefreash(false);
    EXPECT_EQ(seats->getZJ()->getUserId(), 6100);
    EXPECT_EQ(heads, std::vector<std::int32_t>{6100});
    // The refresh settles the pending change of banker, so the same deal does not count as new
    // twice.
    EXPECT_FALSE(seats->isNextNewZJ());

    data().gameStartFaPai(BankerLogicFixture::deal(10, 10, false, 1, kMe));
    seats->zjRefreash(true);
    EXPECT_EQ(view_.calls.back(), "toast " + textFor("ttz_sz_suc_2") + " 20") << "I am the banker";
}

} // namespace
} // namespace hall::banker::testing
