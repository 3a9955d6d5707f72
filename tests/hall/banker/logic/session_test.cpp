// The banker logic's session: the login, the receive gate, the failures and their dialogs, the heartbeat, and the
// logic's life beside its successor's.
#include "hall/banker/logic/BankerLogicFixture.h"
#include "net/hub/MsgControl.h"
#include "net/hub/Protocol.h"

namespace hall::banker::testing {
namespace {

using BankerSession = BankerLogicFixture;

// The order matters: the hook sends the login, the answer fills in my data and opens the gate, and
// only the finish record readies the table and starts the heartbeat and the history request.
TEST_F(BankerSession, LogsInThroughTheConnectionHookAndReadiesTheTable) {
    loginSlot();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, Msg::kLogin);
    EXPECT_EQ(requests[0].channel, 0u);
    EXPECT_EQ(requests[0].body, TTZRequests::login("session-text", kLobbyRoom).body);

    // Three billion does not fit a signed 32-bit integer, so this also checks that gold stays
    // 64-bit up to the hall.
    loginAs(kMe, 3'000'000'000LL, 20);
    EXPECT_TRUE(table.called("myBaseInfo 我 3 20 3000000000 2"));
    EXPECT_EQ(hallGold, 3'000'000'000LL);
    EXPECT_EQ(hallGems, 20);
    EXPECT_TRUE(logic->getGameMsg().getLoginSucess());

    // Empties the requests as well as the table calls, so the login request does not appear among
    // the ids checked below.
    clearCalls();
    loginFinished();
    EXPECT_EQ(table.calls,
              (std::vector<std::string>{"loadingDismiss", "music ttz_bg.mp3", "roomBoard 娱乐场一", "wallInit"}));
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kHeart, Msg::kHistory}));
    EXPECT_EQ(logic->getCurRoomId(), 77);
    EXPECT_EQ(logic->getCurRoomName(), "娱乐场一");
    EXPECT_TRUE(logic->getLoginFinish());
}

// The first configuration may pick the chip, here index 2 counted from zero. An update replaces
// the chip values but keeps the index, so the selected chip goes from 1000 to 800.
TEST_F(BankerSession, RoomConfigurationSetsLimitsChipsAndTheFirstChip) {
    loginAs();
    MSG_SC_TTZ_RoomConfig config;
    config.betCap = 5000;
    config.betMinGold = 1000;
    config.multiplier = 3;
    config.chips = {100, 500, 1000, 5000, 10000};
    config.startOnThirdChip = true;
    send(Msg::kRoomConfig, config);
    EXPECT_TRUE(table.called("chips 100 500 1000 5000 10000"));
    EXPECT_EQ(data().getSelectChipIndx(), 2);
    EXPECT_EQ(data().getMultiplier(), 3u);

    MSG_SC_TTZ_RoomConfigUpdate update;
    update.betCap = 8000;
    update.multiplier = 2;
    update.chips = {200, 400, 800, 1600, 3200};
    update.roomName = "新房间";
    table.calls.clear();
    send(Msg::kRoomConfigUpdate, update);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"roomBoard 新房间", "chips 200 400 800 1600 3200"}));
    EXPECT_EQ(data().getBetCap(), 8000);
    EXPECT_EQ(data().getSelectChipIndx(), 2); // the selection stays
    EXPECT_EQ(logic->getGameRoomConfig().chips[4], 3200u);
}

// The login answer is deliberately left out. Without it even the finish record has no effect, and
// the empty request list shows that no heartbeat starts.
TEST_F(BankerSession, RecordsOfTheRoundWaitForTheLoginAnswer) {
    send(Msg::kFaPai, deal());
    roomConfig();
    loginFinished();
    seat({kOther});
    EXPECT_TRUE(table.calls.empty());
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(data().getStatus(), Phase::None);
    EXPECT_FALSE(logic->isUserOnDesk(kOther));
}

// Three separate reasons to drop a record: an empty payload, having left, and having no view. The
// connection error is sent in the last two because it would otherwise open a dialog even before
// the login.
TEST_F(BankerSession, GateDropsEverythingOnceLeftOrUnboundAndEmptyPayloads) {
    atTable();
    top(Msg::kNoBanker, {});
    EXPECT_TRUE(table.calls.empty()); // the banker's node takes an empty payload for no message

    logic->getGameMsg().sendLeftMsg();
    EXPECT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kLeave});
    send(Msg::kConnectError, bets::ConnectError{1});
    send(Msg::kFaPai, deal());
    // One byte this time, so it is the leaving that stops the record and not an empty payload.
    top(Msg::kNoBanker, {0});
    EXPECT_TRUE(table.calls.empty());

    SetUp(); // a fresh logic, unbound from its layer
    atTable();
    logic->unbindView();
    send(Msg::kConnectError, bets::ConnectError{1});
    EXPECT_TRUE(table.calls.empty());
}

// Until the login is answered there is no place at the table to give up, so nothing is sent, but
// the game still counts as left.
TEST_F(BankerSession, LeavingBeforeTheLoginAnswerSendsNoLeaveRequest) {
    logic->getGameMsg().sendLeftMsg();
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(logic->getGameMsg().getLeftGame());
}

struct FailureCase {
    std::uint32_t id;
    // Travels as the first word of the payload for both kinds of failure, which lets one record
    // type serve every case.
    std::int32_t code;
    std::string call;
};

// The same code means different things under the two ids. Codes without a text of their own, such
// as 42 and 9, end in the back dialog with the number in brackets; 5 shows its number too but
// offers a new login.
TEST_F(BankerSession, FailureCodesEndInTheirDialogs) {
    const FailureCase cases[] = {
        {Msg::kLoginFailed, 100, "reloginDialog game_network_account_not_found_tip"},
        {Msg::kLoginFailed, 106, "backDialog game_login_fail_gold_little"},
        {Msg::kLoginFailed, 110, "reloginDialog game_network_bind_room_tip"},
        {Msg::kLoginFailed, 111, "backDialog game_network_fail_tip"},
        {Msg::kLoginFailed, 42, "backDialog game_login_fail(42)"},
        {Msg::kConnectError, 1, "backDialog game_network_fail_tip"},
        {Msg::kConnectError, 2, "backDialog game_network_room_closed_tip"},
        {Msg::kConnectError, 3, "backDialog game_timeout_tips"},
        {Msg::kConnectError, 4, "reloginDialog game_network_account_not_found_tip"},
        {Msg::kConnectError, 5, "reloginDialog game_network_connect_fial_tip(5)"},
        {Msg::kConnectError, 9, "backDialog game_network_connect_fial_tip(9)"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.call);
        // No login is made here: failures have to pass the gate before the login answer, since a
        // refused login never gets one.
        SetUp();
        table.calls.clear();
        send(c.id, bets::WordAt<0>{c.code});
        EXPECT_EQ(table.calls, (std::vector<std::string>{"loadingDismiss", c.call}));
    }
}

// A heart left running would go on counting the silence and put up its own failure dialog on top
// of this one.
TEST_F(BankerSession, AConnectionErrorStopsTheHeart) {
    atTable();
    ASSERT_TRUE(logic->getGameHeart()->isTicking());
    send(Msg::kConnectError, bets::ConnectError{1});
    EXPECT_FALSE(logic->getGameHeart()->isTicking());
}

// The notice about another login counts only when it carries my id, and its text is shown as the
// server sent it. For the unfinished game only the name is put into our own sentence, while kind
// and id are kept for later use.
TEST_F(BankerSession, AnotherLoginOfMyAccountAndAnUnfinishedGame) {
    atTable();
    send(Msg::kLoginOtherPlace, bets::LoginOtherPlace{.userId = kOther, .text = "别人"});
    EXPECT_TRUE(table.calls.empty());
    send(Msg::kLoginOtherPlace, bets::LoginOtherPlace{.userId = kMe, .text = "您的账号在别处登录"});
    EXPECT_TRUE(table.called("quitDialog 您的账号在别处登录"));

    send(Msg::kUserInOtherGame, bets::UserInOtherGame{.kind = 6, .gameId = 12, .name = "血战"});
    EXPECT_TRUE(table.called("otherGameDialog 您的血战游戏未结束，快去看看吧"));
    EXPECT_EQ(logic->getUserInOtherGameInfo().kind, 6);
    EXPECT_EQ(logic->getUserInOtherGameInfo().gameId, 12);
}

// One tick per second. The steps add up to 30, 31, 60 and 61 ticks: the beat goes out on the 31st
// and the dialog comes on the 61st. The heart then stops, so another 60 ticks bring neither a beat
// nor a second dialog.
TEST_F(BankerSession, HeartbeatEvery31TicksAndTheFailureDialogOnceAfter61Silent) {
    atTable(); // the login finished: the first heartbeat went out
    // Counts only beats since atTable, which has already cleared the one sent when the login
    // finished.
    auto hearts = [this] {
        const std::vector<std::uint32_t> ids = sentIds();
        return std::count(ids.begin(), ids.end(), Msg::kHeart);
    };
    advance(30);
    EXPECT_EQ(hearts(), 0);
    advance(1);
    EXPECT_EQ(hearts(), 1);
    advance(29);
    EXPECT_EQ(table.count("backDialog"), 0u);
    advance(1); // 61 ticks without an answer
    EXPECT_EQ(table.calls, std::vector<std::string>{"backDialog game_network_fail_tip"});
    advance(60);
    EXPECT_EQ(hearts(), 1);
    EXPECT_EQ(table.count("backDialog"), 1u);
}

// The answer at tick 50 sets the silence back to zero. The next 50 ticks stay under the limit
// although 100 have passed in all, and 11 more make 61.
TEST_F(BankerSession, AnAnswerKeepsTheHeartAlive) {
    atTable();
    advance(50);
    // The payload holds a byte because an empty one would be dropped and would not count as an
    // answer.
    top(Msg::kHeart, {0});
    advance(50);
    EXPECT_EQ(table.count("backDialog"), 0u);
    advance(11);
    EXPECT_EQ(table.count("backDialog"), 1u);
}

// Both logics register with the same hub and the same login hook, the newer one last. Freeing the
// older must not take away the registrations that now belong to its successor.
TEST_F(BankerSession, ALogicFreedAfterItsSuccessorLeavesTheSuccessorBound) {
    MsgControl hub(scheduler);
    auto older = std::make_unique<TTZGameLogic>(table, setup(&hub));
    FakeBankerTable newer;
    // Declared before the successor, so it outlives the transport that writes into it even if an
    // assertion ends the test early.
    std::vector<bets::GameRequest> newerRequests;
    TTZGameLogic::Setup s = setup(&hub);
    s.transport = std::make_unique<FakeTransport>(newerRequests);
    auto successor = std::make_unique<TTZGameLogic>(newer, std::move(s));
    older.reset(); // the old layer goes after the new one was built

    loginSlot();
    ASSERT_EQ(newerRequests.size(), 1u);
    EXPECT_EQ(newerRequests[0].id, Msg::kLogin);

    const net::Bytes no = bets::LoginRefused{106}.write();
    // The new protocol object starts with one reference, and adopt hands that one to the pointer
    // instead of adding another, which would leak it.
    eng::RefPtr<CCProtocol> envelope(new CCProtocol(kProtocolBinary, 0, Msg::kLoginFailed,
                                                    reinterpret_cast<const char*>(no.data()),
                                                    static_cast<std::uint32_t>(no.size())),
                                     eng::adopt);
    // Goes through the hub rather than straight to the logic, because the hub's registration is
    // what the older logic could have removed.
    hub.handoutProtocol(Msg::kLoginFailed, envelope.get());
    EXPECT_TRUE(newer.called("backDialog game_login_fail_gold_little"));
    EXPECT_TRUE(table.calls.empty());

    successor.reset();
    loginSlot(); // a hook of a logic that is gone does nothing
    EXPECT_EQ(newerRequests.size(), 1u);
}

} // namespace
} // namespace hall::banker::testing
