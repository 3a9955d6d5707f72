// The seats of the tournament table: hidden until the pairing screen hands the table over (at once in a running hand
// entered again), at their corners with the heads that effects aim at, seen from my chair whichever record comes
// first, hidden when their player leaves, with the banker's mark, and the touch areas that open a profile.
#include <gtest/gtest.h>

#include <eng/text/Label.h>

#include "hall/tournament/view/MatchTableFixture.h"
#include "net/hub/Protocol.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/info/MatchPlayInfo.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserInfoMenu.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament::testing {
namespace {

class MatchSeatsTest : public MatchTableTest {
protected:
    MatchUser& seatOf(int view) { return *table->getUserManage()->getUserByViewID(view); }
    std::string nameOf(int view) {
        auto* label = seatOf(view).getChildByTag<eng::Label>(table::SeatHead::kName);
        return label ? label->getText() : "<none>";
    }
};

TEST_F(MatchSeatsTest, PlayersTakeTheirSeatsHiddenAndSitDownWhenThePairingHandsTheTableOver) {
    makeTable();
    seatBoth();
    MatchUserManage& seats = *table->getUserManage();
    EXPECT_FALSE(seatOf(0).isVisible());
    EXPECT_FALSE(seatOf(1).isVisible());
    EXPECT_EQ(nameOf(0), "东风客");
    EXPECT_EQ(nameOf(1), "南山竹");
    EXPECT_EQ(seats.getUserByUserID(kOther)->getChairId(), 1);

    table->matchEntry();
    EXPECT_TRUE(seatOf(0).isVisible());
    EXPECT_TRUE(seatOf(1).isVisible());
    EXPECT_NE(table->getDeskMenu(), nullptr) << "the room's widgets come with the pairing's end";

    const eng::Size visible = director().getVisibleSize();
    EXPECT_EQ(seatOf(0).getHeadMiddlePos(), eng::Vec2(42 + 35, 122 + 39));
    EXPECT_EQ(seatOf(1).getHeadMiddlePos(), eng::Vec2(visible.width - 10 - 35, visible.height - 86 + 39));
    EXPECT_EQ(seatOf(1).getInfoMiddlePos(), eng::Vec2(visible.width - 10 - 75, visible.height - 86 + 39));
    auto* name = seatOf(0).getChildByTag<eng::Label>(table::SeatHead::kName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getColor(), MatchUser::kNameColor);
    // The touch areas follow the seats' names and numbers.
    EXPECT_EQ(table->getPlayerInfoMenu()->getArea(1)->getPosition(), seatOf(1).getInfoMiddlePos());
}

TEST_F(MatchSeatsTest, AnOpponentSeatedBeforeMeIsSeenFromMyChairOnceIArrive) {
    makeTable();
    loginAs(kMe);
    seat(player(kOther, 0, "南山竹"));
    seat(player(kMe, 1, "东风客"));
    EXPECT_EQ(nameOf(0), "东风客");
    EXPECT_EQ(seatOf(0).getChairId(), 1);
    EXPECT_EQ(nameOf(1), "南山竹");
    EXPECT_EQ(seatOf(1).getChairId(), 0);
}

TEST_F(MatchSeatsTest, ARunningHandEnteredAgainSeatsEveryoneAtOnceAndLaysTheMiddleOutForPlay) {
    makeTable();
    seatBoth();
    logic->setGameStatus(MatchGameStatus::kPlaying);
    table->seatsGameStart();
    EXPECT_TRUE(seatOf(0).isVisible());
    EXPECT_TRUE(seatOf(1).isVisible());
    EXPECT_NE(table->getDeskInfo()->getChildByTag(MatchDeskInfo::kPanel), nullptr);
    const eng::Node* plate = table->getPlayInfo()->getChildByTag(mahjong::MJGamePlayInfo::Tag::Room);
    EXPECT_LT(plate->getPositionX(), director().getVisibleSize().width / 2) << "the plate stands aside of the clock";
}

TEST_F(MatchSeatsTest, APlayerWhoLeavesIsHiddenButMySeatStaysWhileTheTableChangesByItself) {
    makeTable();
    seatBoth();
    table->matchEntry();
    table->seatChangeStatus(1, USER_STATUS::Left);
    EXPECT_FALSE(seatOf(1).isVisible());
    logic->setChangeDeskHide(true);
    table->seatChangeStatus(0, USER_STATUS::Left);
    EXPECT_TRUE(seatOf(0).isVisible());
    logic->setChangeDeskHide(false);
    table->seatChangeStatus(0, USER_STATUS::Left);
    EXPECT_FALSE(seatOf(0).isVisible());
}

TEST_F(MatchSeatsTest, TheBankerMarkFollowsTheChairAndTheHandsClearingTakesItOff) {
    makeTable();
    seatBoth(1);
    table->seatSetBanker(1);
    EXPECT_NE(seatOf(0).getChildByTag(MatchUser::kBanker), nullptr);
    EXPECT_EQ(seatOf(1).getChildByTag(MatchUser::kBanker), nullptr);
    table->clearGamePlayData();
    EXPECT_EQ(seatOf(0).getChildByTag(MatchUser::kBanker), nullptr);
}

TEST_F(MatchSeatsTest, AHeadPictureOfSomeoneElseChangesNoSeat) {
    makeTable();
    seatBoth();
    // Kept, so that a head put in their place cannot take their address.
    const eng::RefPtr<eng::Node> mine = seatOf(0).getChildByTag(table::SeatHead::kHead);
    const eng::RefPtr<eng::Node> theirs = seatOf(1).getChildByTag(table::SeatHead::kHead);
    eng::RefPtr<CCProtocol> stranger(new CCProtocol(kProtocolTyped, "httpImageDownRsp", 424242u), eng::adopt);
    table->getUserManage()->downUserHeadRsp(stranger.get());
    EXPECT_EQ(seatOf(0).getChildByTag(table::SeatHead::kHead), mine.get());
    EXPECT_EQ(seatOf(1).getChildByTag(table::SeatHead::kHead), theirs.get());
    eng::RefPtr<CCProtocol> opponent(new CCProtocol(kProtocolTyped, "httpImageDownRsp", std::uint32_t(kOther)),
                                     eng::adopt);
    table->getUserManage()->downUserHeadRsp(opponent.get());
    EXPECT_NE(seatOf(1).getChildByTag(table::SeatHead::kHead), theirs.get());
    EXPECT_EQ(seatOf(0).getChildByTag(table::SeatHead::kHead), mine.get());
    table->getUserManage()->downUserHeadRsp(nullptr);
}

TEST_F(MatchSeatsTest, TouchingASeatOpensItsPlayersProfileAndAnEmptySeatNothing) {
    makeTable();
    loginAs(kMe);
    seat(player(kMe, 0, "东风客"));
    MatchUserInfoMenu& areas = *table->getPlayerInfoMenu();
    const eng::Size visible = director().getVisibleSize();
    tap({visible.width - 90, visible.height - 48});
    EXPECT_TRUE(profiles.empty());
    tap(*areas.getArea(0));
    EXPECT_EQ(profiles, std::vector<int>{kMe});
    seat(player(kOther, 1, "南山竹"));
    tap(*areas.getArea(1));
    EXPECT_EQ(profiles, (std::vector<int>{kMe, kOther}));
    EXPECT_NE(table->getChildByTag(static_cast<int>(MatchTag::Profile)), nullptr);
}

TEST_F(MatchSeatsTest, OfflineTheSeatsHaveNoTouchAreas) {
    GameData::getInstance()->setOffLine(true);
    eng::RefPtr<MatchUserInfoMenu> areas = MatchUserInfoMenu::create();
    GameData::getInstance()->setOffLine(false);
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->getArea(0), nullptr);
    EXPECT_EQ(areas->getArea(1), nullptr);
}

} // namespace
} // namespace hall::tournament::testing
