// The Sichuan logic's God-of-Wealth records (the menu flag, the tier list, the meter going up, the draw's answers,
// the meter of the room's level) and the hand task, fed through the message node to a table that records its calls.
#include <gtest/gtest.h>

#include "hall/sichuan/logic/FakeXLCHView.h"

namespace hall::sichuan {
namespace {

using testing::FakeTransport;
using testing::FakeXLCHView;

// Feeds serialised records into a real game logic through its message node, then checks both the
// state the logic keeps and the calls it makes on a fake view. The fixture builds a fresh logic
// for each test and wraps the message ids it uses most in short helpers. Order matters: the meter
// reads 0 until the login record has come, and the buttons are held until the menu flag lets them
// go. Where a test must tell new calls from old ones, it clears the view's record first.
constexpr std::int32_t kMe = 8001;

// A tier list of one tier: its number, how much is used and the limit.
std::string tierList(int tier, int used, int limit) {
    // The tier number is both an array entry and the key of the three maps: tierList(2, 3, 7)
    // gives {"type":[2],"limit":{"2":7},"value":{"2":3},"item":{"2":[]}}.
    const std::string n = std::to_string(tier);
    return R"({"type":[)" + n + R"(],"limit":{")" + n + R"(":)" + std::to_string(limit) + R"(},"value":{")" + n +
           R"(":)" + std::to_string(used) + R"(},"item":{")" + n + R"(":[]}})";
}

struct SichuanWealth : ::testing::Test {
    // The scheduler, the view and the sent list stand before the logic because members are
    // destroyed in reverse order, and the logic is given their addresses.
    eng::Scheduler scheduler;
    FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<XLCHGameLogic> logic;
    std::optional<int> level = 2;

    void SetUp() override {
        XLCHGameLogic::Setup setup;
        setup.view = &view;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<FakeTransport>(sent);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        // Reads the member at the time of the call, so a test can change the room's level, or
        // empty it, without building a new logic.
        setup.roomLevel = [this] { return level; };
        logic = std::make_unique<XLCHGameLogic>(std::move(setup));
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void game(const net::Bytes& record) { top(Msg::kGame, record); }
    // The list travels as bare text bytes, with no record around it, so a test can also send text
    // that is no JSON.
    void list(const std::string& text) { top(Msg::kWealthList, net::Bytes(text.begin(), text.end())); }
    void config(bool inDraw) { top(Msg::kRoomConfig, RoomConfig{.inWealthDraw = inDraw}.write()); }
    void flag(int value) { top(Msg::kNewPlayerFlag, NewPlayerFlag{value}.write()); }
    void loggedIn() { top(Msg::kLoginFinished, LoginFinished{10}.write()); }
};

TEST_F(SichuanWealth, TheMeterIsThePercentOfTheRoomLevelsTierOnlyAfterTheLogin) {
    list(tierList(2, 3, 7));
    EXPECT_EQ(logic->getCSNumProgress(), 0) << "before the login";
    loggedIn();
    struct Case {
        std::optional<int> level;
        std::string list;
        int percent;
    };
    // The percent is used * 100 / limit, cut down and not rounded: 3 of 7 is 42.86 and must read
    // 42.
    const Case cases[] = {
        {2, tierList(2, 3, 7), 42}, // integer arithmetic
        {2, tierList(2, 99, 100), 99},
        {2, tierList(2, 7, 7), 100},
        {1, tierList(2, 3, 7), 0}, // no tier of that level
        {std::nullopt, tierList(2, 3, 7), 0},
        {2, tierList(2, 3, 0), 0}, // a limit of 0 gives no percentage
    };
    for (const Case& c : cases) {
        level = c.level;
        list(c.list);
        EXPECT_EQ(logic->getCSNumProgress(), c.percent) << c.list;
    }
    // The list kept is the last case's, whose limit is 0, so the meter stays at 0; the one config
    // left shows that unreadable text does not clear it.
    list("not json");
    EXPECT_EQ(logic->getCSNumProgress(), 0) << "the kept list stays";
    EXPECT_EQ(logic->getBCSListInfo().configs.size(), 1u);
}

TEST_F(SichuanWealth, TheButtonsFollowTheRoomOnlyOnceTheMenuFlagLetsThem) {
    config(true);
    list(tierList(2, 1, 4));
    EXPECT_EQ(logic->getisDisCSMenu(), 1);
    EXPECT_FALSE(view.called("wealthMenu 1")) << "a new player's flag holds the buttons";
    // The room's state came before the flag and is not sent again, so the logic must have kept it
    // and apply it now.
    flag(0);
    EXPECT_TRUE(view.called("wealthPressed 1"));
    EXPECT_TRUE(view.called("wealthMenu 1"));
    view.calls.clear();
    config(false);
    EXPECT_TRUE(view.called("wealthPressed 0"));
    EXPECT_TRUE(view.called("wealthMenu 0"));
    view.calls.clear();
    list(tierList(2, 2, 4));
    EXPECT_TRUE(view.called("wealthBadge")) << "a list redraws the meter";
    // The fake now says that an add is playing, which turns the answer to the next list from a
    // redraw into the end of that wait.
    view.wealthAdding = true;
    view.calls.clear();
    list(tierList(2, 3, 4));
    EXPECT_TRUE(view.called("wealthEndAdding")) << "or ends the wait of an add";
    EXPECT_FALSE(view.called("wealthBadge"));
}

TEST_F(SichuanWealth, TheMeterGoingUpPlaysAndFreesTheButtonAndTheDrawsAnswersReachTheWindow) {
    // A record with raised 0 must change nothing: no view call, and the menu mark stays at its
    // starting 1. Raised 1 clears it to 0.
    game(XLCH_MSG_SC_BCS{.raised = 0}.write());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(logic->getisDisCSMenu(), 1);
    game(XLCH_MSG_SC_BCS{.raised = 1}.write());
    EXPECT_TRUE(view.called("wealthAdd"));
    EXPECT_TRUE(view.called("wealthMenu 1"));
    EXPECT_EQ(logic->getisDisCSMenu(), 0);

    top(Msg::kWealthDrawFailed, WealthDrawFailed{3}.write());
    EXPECT_EQ(logic->getBCSResult().succ, 3);
    EXPECT_TRUE(view.called("wealthDraw 0"));
    top(Msg::kWealthDrawDone, WealthDrawDone{12}.write());
    EXPECT_EQ(logic->getBCSResult().rewardID, 12);
    EXPECT_TRUE(view.called("wealthDraw 1"));
}

TEST_F(SichuanWealth, TheHandTaskAndItsDoneMarkGoToTheBannerByView) {
    for (int chair = 0; chair < kSeats; ++chair) {
        MSG_GC_XLCHUserBaseInfo seat;
        seat.userId = chair == 1 ? kMe : 9000 + chair;
        seat.chair = chair;
        seat.status = USER_STATUS::Seated;
        top(Msg::kUserEnterDesk, seat.write());
    }
    view.calls.clear();
    game(MSG_S_TempTask{.kind = 2, .number = 1, .rewardLevel = 4}.write());
    EXPECT_TRUE(view.called("task 2 4"));
    game(XLCH_MSG_SC_TaskFinish{.chair = 1}.write());
    game(XLCH_MSG_SC_TaskFinish{.chair = 3}.write());
    game(XLCH_MSG_SC_TaskFinish{.chair = 4}.write()); // no such chair: dropped
    EXPECT_TRUE(view.called("taskDone 0"));
    EXPECT_TRUE(view.called("taskDone 2"));
    // Exactly two calls for three records shows that chair 4 reached no view at all.
    EXPECT_EQ(view.count("taskDone"), 2u);
}

} // namespace
} // namespace hall::sichuan
