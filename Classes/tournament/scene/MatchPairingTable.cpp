// How the tournament table gets its pairing screen: the table's screen hooks make the screen with a way to the
// table that made it, and hand the opponent's arrival to the screen shown.
#include <eng/base/Ref.h>

#include "tournament/scene/MatchBMPZLayer.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/MatchScreens.h"

namespace hall::tournament {

namespace {

// The table as the pairing screen asks of it; the screen is the table's child, so the table outlives it, but the
// way to it is weak all the same.
class TablePairingHost : public MatchPairingHost {
public:
    explicit TablePairingHost(MatchGameLayer& table) : table_(&table) {}

    const MatchGameLogic* pairingLogic() const override { return table() ? table()->getGameLogic() : nullptr; }
    bool pairingViewsBuilt() const override { return table() && table()->getInitFinish(); }
    eng::Vec2 pairingSeatHead(int view) const override { return table() ? table()->propHeadPoint(view) : eng::Vec2{}; }
    void matchEntry() override {
        if (MatchGameLayer* t = table()) t->matchEntry();
    }
    void pairingConfirmLeave(const std::string& text) override {
        if (MatchGameLayer* t = table()) t->displayBackToLobbyConfirm(text);
    }
    void pairingBorrowSheet(const std::string& sheet) override {
        if (MatchGameLayer* t = table()) t->loadAreaSheet(sheet);
    }

private:
    MatchGameLayer* table() const { return table_.get(); }
    eng::WeakRef<MatchGameLayer> table_;
};

const bool kHooked = [] {
    MatchScreenHooks& hooks = matchScreenHooks();
    hooks.pairing = [](MatchGameLayer& table) -> MatchScreenHooks::Screen {
        return MatchBMPZLayer::create(std::make_unique<TablePairingHost>(table));
    };
    hooks.pairingFoundOpponent = [](eng::Node& screen) {
        if (auto* pairing = dynamic_cast<MatchBMPZLayer*>(&screen)) pairing->findUserHe();
    };
    return true;
}();

} // namespace

} // namespace hall::tournament
