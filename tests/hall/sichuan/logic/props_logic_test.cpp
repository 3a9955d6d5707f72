// The Sichuan logic's prop messages through its message node, with a fake table recording the calls: the
// configuration and my counts reach the bar, a refusal names its reason, only my own accepted use is counted (and
// starts the cool-down only while the button stays usable), and the see-through result plays at the user's seat
// with my cost rising only for my use.
#include <gtest/gtest.h>

#include "hall/sichuan/logic/FakeXLCHView.h"

namespace hall::sichuan {
namespace {

using testing::FakeXLCHView;

constexpr std::int32_t kMe = 8001;
constexpr std::int32_t kRight = 9002; // seated at my right: I am in chair 1
constexpr std::int32_t kStranger = 7777;

struct SichuanProps : ::testing::Test {
    eng::Scheduler scheduler;
    FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<XLCHGameLogic> logic;

    void SetUp() override {
        logic = testing::fakeLogic(view, scheduler, sent, kMe);
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo record;
            record.userId = chair == 1 ? kMe : 9000 + chair;
            record.chair = chair;
            record.status = USER_STATUS::Seated;
            top(Msg::kUserEnterDesk, record.write());
        }
        view.calls.clear();
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void text(std::uint32_t id, std::string_view json) {
        top(id, net::Bytes(reinterpret_cast<const std::uint8_t*>(json.data()),
                           reinterpret_cast<const std::uint8_t*>(json.data()) + json.size()));
    }
    void inPlay() {
        logic->setGameStatus(XLCHGameStatus::kPlaying);
        logic->getGameLogicData().phase = HandPhase::kPlayFrom;
    }
};

TEST_F(SichuanProps, TheConfigurationAndMyCountsReachTheBar) {
    text(Msg::kPropConfig,
         R"([{"id":1,"enabled":1,"price":2,"tt":3,"cards":[1,2,3]},{"id":4,"enabled":1,"cards":[1]}])");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"propConfig 1 3", "propConfig 4 1"}));
    view.calls.clear();
    text(Msg::kOwnedProps, R"({"1":7,"4":2})");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"propCountsClear", "propCount 1 7"}));
    // A count that does not read leaves the bar's counts cleared.
    view.calls.clear();
    text(Msg::kOwnedProps, "not json");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"propCountsClear"}));
}

TEST_F(SichuanProps, ARefusalReChecksThePropAndNamesItsReason) {
    const struct {
        std::int32_t reason;
        std::string toast;
    } cases[] = {{1, "game_dj_fail_1 20"},
                 {3, "game_dj_fail_3 20"},
                 {5, "game_dj_fail_5 20"},
                 {0, " 20"},
                 {6, " 20"},
                 {7, " 20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        view.calls.clear();
        top(Msg::kPropFailed, PropFailed{c.reason, 1}.write());
        EXPECT_EQ(view.calls, (std::vector<std::string>{"propCheck 1", "toast " + c.toast}));
    }
}

// Only my own user id counts a use; the cool-down starts only for the see-through prop and only while the button
// stays usable (not after the last use of the hand, not after my win).
TEST_F(SichuanProps, OnlyMyOwnAcceptedUseIsCountedAndMayStartTheCoolDown) {
    const struct {
        const char* name;
        std::int32_t user, prop;
        bool usable;
        std::vector<std::string> calls;
    } cases[] = {
        {"mine, still usable", kMe, 1, true, {"propUsed 1", "propCheck 1", "propCooldown"}},
        {"mine, the last use", kMe, 1, false, {"propUsed 1", "propCheck 1"}},
        {"mine, another prop", kMe, 4, true, {"propUsed 4", "propCheck 4"}},
        {"a seated opponent's", kRight, 1, true, {}},
        {"an unseated user's", kStranger, 1, true, {}},
        {"user id 0", 0, 1, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        view.propsUsable = c.usable;
        top(Msg::kPropUsed, PropUsed{c.user, c.prop}.write());
        EXPECT_EQ(view.calls, c.calls);
    }
}

TEST_F(SichuanProps, TheSeeThroughPlaysAtTheUsersSeatAndMyCostRisesOnlyForMine) {
    inPlay();
    XLCH_MSG_SC_LookCard mine{.chair = 1, .seconds = 5};
    top(Msg::kGame, mine.write());
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"oppSeeThrough 5", "hideSpeaker", "seeThroughEffect 0 5", "propCost"}));
    view.calls.clear();
    // The player across (chair 3 is view 2) used it: the effect at that seat, no hands shown, no cost of mine.
    top(Msg::kGame, XLCH_MSG_SC_LookCard{.chair = 3, .seconds = 4}.write());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"seeThroughEffect 2 4"}));
    // Out of a hand the result is dropped.
    view.calls.clear();
    logic->setGameStatus(XLCHGameStatus::kWaiting);
    top(Msg::kGame, mine.write());
    EXPECT_TRUE(view.calls.empty());
}

} // namespace
} // namespace hall::sichuan
