// The Sichuan logic around the seats: players' status and gold changes reaching the seats and the waiting panel, the
// change of table from its acceptance to its end or failure (after which a freed table offers its start again), the
// answers to the request to keep waiting, and a freed table after the hand's end, which shows its own notice in
// place of the start button.
#include <gtest/gtest.h>

#include "hall/sichuan/logic/SichuanLogicFixture.h"

namespace hall::sichuan {
namespace {

using testing::kMe;

// Each case of a table starts again at a fresh table.
struct SichuanSeatsLogic : testing::FedSichuanLogic {
    void again() {
        sent.clear();
        view.calls.clear();
        SetUp();
    }
};

// The position of a call in the log, or the log's length when it was not made.
std::size_t placeOf(const std::vector<std::string>& calls, const std::string& line) {
    return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), line) - calls.begin());
}

TEST_F(SichuanSeatsLogic, StatusChangesReachTheWaitingPanelAndTheSeatsByTheHandsState) {
    struct Case {
        const char* what;
        bool handRunning;
        std::int32_t user;
        int chair;
        USER_STATUS status;
        std::uint8_t reason;
        std::vector<std::string> calls; // in their order
        bool stillSeated;
    };
    // I sit in chair 1: chair 2 is view 1, chair 0 view 3.
    const Case cases[] = {
        {"ready: the mark first, then the seat",
         false,
         9002,
         2,
         USER_STATUS::Ready,
         0,
         {"waitReady 1", "seatStatus 2 3"},
         true},
        {"playing", false, 9000, 0, USER_STATUS::Playing, 0, {"seatStatus 0 4"}, true},
        {"left between hands", false, 9000, 0, USER_STATUS::Left, 0, {"seatStatus 0 0"}, false},
        {"left during a hand keeps the seat", true, 9000, 0, USER_STATUS::Left, 0, {}, true},
        {"I am sent away for not getting ready",
         false,
         kMe,
         1,
         USER_STATUS::Left,
         5,
         {"seatStatus 1 0", "backDialog game_long_time_zhunbei_tips"},
         false},
        {"and so during a hand too",
         true,
         kMe,
         1,
         USER_STATUS::Left,
         5,
         {"backDialog game_long_time_zhunbei_tips"},
         true},
        {"another's removal for the same reason is only a removal",
         false,
         9003,
         3,
         USER_STATUS::Left,
         5,
         {"seatStatus 3 0"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        seatAll(1);
        logic->setGameStatus(c.handRunning ? XLCHGameStatus::kPlaying : XLCHGameStatus::kWaiting);
        view.calls.clear();
        top(Msg::kUserStatus,
            UserStatusChange{.userId = c.user, .chair = c.chair, .status = c.status, .reason = c.reason}.write());
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(logic->isUserOnDesk(c.user), c.stillSeated);
        EXPECT_EQ(logic->getGameMsg()->getLeaveFlag(), c.reason == 5 && c.user == kMe);
    }
}

TEST_F(SichuanSeatsLogic, AGoldChangeReachesTheSeatWithTheWinStreakAndMineReachesMyInfo) {
    seatAll(2);
    std::vector<std::pair<std::int64_t, std::int32_t>> mine;
    view.calls.clear();
    top(Msg::kUserGold, UserGoldChange{.userId = 9001, .chair = 1, .gems = 3, .gold = 45000, .winStreak = 2}.write());
    top(Msg::kUserGold, UserGoldChange{.userId = kMe, .chair = 2, .gems = 12, .gold = 880, .winStreak = 0}.write());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"seatGold 9001 45000 3 2", "seatGold 8001 880 12 0"}));
    EXPECT_EQ(logic->getMyGameInfo().gold, 880);
    EXPECT_EQ(logic->getMyGameInfo().gems, 12);
    EXPECT_EQ(logic->getUserInfoByChairId(1)->gold, 45000);
    // The seat copies that seat everyone at once (the start show, a snapshot) carry the new gold.
    view.calls.clear();
    logic->showAllPlayerEnter();
    EXPECT_TRUE(view.called("seatGold 9001 45000 3 0"));
}

TEST_F(SichuanSeatsLogic, AChangeOfTableClearsTheOldPlayersAndGetsReadyOnlyWhenItWasAccepted) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> answers;
        bool readySent, matching, seatsCleared;
        bool freed = false; // asked from a freed table, whose notice comes back when the change fails
    };
    const Case cases[] = {
        {"accepted, then done", {Msg::kChangeDeskStarted, Msg::kChangeDeskFinished}, true, true, true},
        {"done without being accepted", {Msg::kChangeDeskFinished}, false, true, false},
        {"accepted, then failed", {Msg::kChangeDeskStarted, Msg::kChangeDeskFailed}, false, false, true},
        {"failed", {Msg::kChangeDeskFailed}, false, false, false},
        {"failed from a freed table", {Msg::kChangeDeskFailed}, false, false, false, true},
        {"done from a freed table", {Msg::kChangeDeskStarted, Msg::kChangeDeskFinished}, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        seatAll(0);
        logic->getGameLogicData().tableFreed = c.freed;
        view.calls.clear();
        for (std::uint32_t answer : c.answers) {
            top(answer, {});
            if (answer == Msg::kChangeDeskStarted) {
                EXPECT_TRUE(logic->getChangeDeskHide()) << "under way";
            }
        }
        EXPECT_FALSE(logic->getChangeDeskHide());
        EXPECT_EQ(std::count(sent.begin(), sent.end(), Msg::kReady), c.readySent ? 1 : 0);
        EXPECT_TRUE(view.called("loadingDismiss"));
        EXPECT_EQ(view.called("clearGameDesk"), c.seatsCleared);
        EXPECT_EQ(logic->isUserOnDesk(9002), !c.seatsCleared) << "the old table's players are forgotten";
        // The new table is matched with the default wait, my seat waiting behind the matching figures.
        for (const char* line : {"wait 2 0", "matchingStart", "seatClearMine"})
            EXPECT_EQ(view.called(line), c.matching) << line;
        EXPECT_EQ(view.called("wait 1 0"), c.freed && !c.matching);
    }
}

TEST_F(SichuanSeatsLogic, TheAnswersToKeepingOnWaitingOfferAChangeOfTableOrMoreWaiting) {
    for (auto [answer, dialog] :
         {std::pair{Msg::kWaitReadyDone, "matchingTimeOut 1"}, std::pair{Msg::kWaitReadyFailed, "matchingTimeOut 0"}}) {
        view.calls.clear();
        top(answer, {});
        EXPECT_EQ(view.calls, (std::vector<std::string>{dialog, "startAnimaClear"}));
    }
    EXPECT_TRUE(sent.empty()) << "the dialog's buttons decide";
}

TEST_F(SichuanSeatsLogic, AFreedTableShowsItsNoticeAfterTheEndPanelInPlaceOfTheStartButton) {
    for (bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "not freed");
        again();
        playing();
        XLCH_MSG_SC_GameEnd end;
        end.ready = {1, 1, 1, 1};
        game(end.write());
        if (freed) game(XLCH_MSG_SC_TableFree{}.write());
        EXPECT_EQ(logic->getGameLogicData().tableFreed, freed);
        advance(10);
        const std::size_t panel = placeOf(view.calls, "displayGameEnd");
        ASSERT_LT(panel, view.calls.size());
        EXPECT_EQ(view.called("wait 5 0"), !freed) << "the start button between hands";
        EXPECT_EQ(view.called("wait 1 0"), freed);
        if (!freed) continue;
        // The others' seats go, the missing-suit marks with them, and the notice offers a new table.
        EXPECT_LT(panel, placeOf(view.calls, "seatsClearOthers"));
        EXPECT_LT(placeOf(view.calls, "seatsClearOthers"), placeOf(view.calls, "wait 1 0"));
        EXPECT_TRUE(view.called("dqClean"));
        EXPECT_FALSE(view.called("seatClearMine"));
        EXPECT_TRUE(logic->isUserOnDesk(kMe));
    }
}

} // namespace
} // namespace hall::sichuan
