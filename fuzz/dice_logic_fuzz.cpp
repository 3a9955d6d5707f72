// Fuzzes the dice logic with streams of received messages (see AreaLogicFuzz.h). Beyond the shared checks: every roll
// of the history is three faces of a die, at most thirty of them.
#include "AreaLogicFuzz.h"
#include "hall/dice/logic/FakeDiceTable.h"

namespace {

using namespace hall;
using namespace hall::dice;

struct Dice {
    using Logic = YBaoLogic;
    using Table = dice::testing::FakeDiceTable;
    static constexpr std::uint32_t kLoginSuccess = Msg::kLoginSuccess;
    static bets::BetIdTable ids() { return idTable(); }

    static std::unique_ptr<YBaoLogic> make(Table& table, bets::RoomSetup setup) {
        auto draws = std::make_shared<std::uint32_t>(0);
        auto logic = std::make_unique<YBaoLogic>(table, std::move(setup),
                                                 [draws](std::uint32_t below) { return (*draws)++ % below; });
        logic->setIsInitYBaoFinish(true);
        return logic;
    }
    // What the layer calls: its start finishing, or its leave.
    static void widgets(YBaoLogic& logic, Table&, std::uint8_t which) {
        if (which % 8 == 0) logic.setIsInitYBaoFinish(!logic.getIsInitYBaoFinish());
    }
    static void check(const YBaoLogic& logic) {
        const auto& history = logic.getHistoryData();
        hall::fuzz::require(history.size() <= MSG_SC_YBao_History::kRolls);
        for (const Roll& roll : history)
            for (std::uint8_t die : roll) hall::fuzz::require(die >= kMinDie && die <= kMaxDie);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hall::fuzz::AreaLogicRun<Dice> run;
    run.feed(data, size);
    return 0;
}
