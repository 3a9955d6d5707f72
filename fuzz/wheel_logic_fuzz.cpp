// Fuzzes the wheel logic with streams of received messages (see AreaLogicFuzz.h). Beyond the shared checks: the ring
// holds no slot or all 28, the history never passes ten entries and holds no empty one.
#include "AreaLogicFuzz.h"
#include "hall/wheel/logic/FakeWheelTable.h"

namespace {

using namespace hall;
using namespace hall::wheel;

struct Wheel {
    using Logic = BenzLogic;
    using Table = wheel::testing::FakeWheelTable;
    static constexpr std::uint32_t kLoginSuccess = Msg::kLoginSuccess;
    static bets::BetIdTable ids() { return idTable(); }

    static std::unique_ptr<BenzLogic> make(Table& table, bets::RoomSetup setup) {
        return std::make_unique<BenzLogic>(table, std::move(setup));
    }
    // What the ring and the banner call: the run, the run's end with the slot it stands on, the history entry.
    static void widgets(BenzLogic& logic, Table& table, std::uint8_t which) {
        table.standingKind = which / 4;
        switch (which % 4) {
        case 0:
            logic.carRunFinished();
            break;
        case 1:
            logic.addHistoryData();
            break;
        case 2:
            logic.runLightCars(static_cast<int>(which) - 100);
            break;
        default:
            logic.setBeiLv("[1, 2, 3]");
            break;
        }
    }
    static void check(const BenzLogic& logic) {
        hall::fuzz::require(logic.getCars().empty() || logic.getCars().size() == kSlots);
        const auto history = logic.getHistoryList();
        hall::fuzz::require(history.size() <= BenzLogic::kHistoryItems);
        for (std::int32_t kind : history) hall::fuzz::require(kind != 0);
        hall::fuzz::require(logic.getKPData().valid());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hall::fuzz::AreaLogicRun<Wheel> run;
    run.feed(data, size);
    return 0;
}
