// How the tournament table gets its result screen: the table's screen hooks make the screen with a way to the table
// that made it.
#include <eng/base/Ref.h>

#include "tournament/scene/MatchGameResultLayer.h"
#include "tournament/scene/MatchScene.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/MatchScreens.h"

namespace hall::tournament {

namespace {

// The table as the result screen asks of it; the screen is the table's child, but the way to it is weak all the
// same.
class TableResultHost : public MatchResultHost {
public:
    explicit TableResultHost(MatchGameLayer& table) : table_(&table) {}

    MatchGameLogic* resultLogic() const override { return table() ? table()->getGameLogic() : nullptr; }
    void resultNextPairing() override {
        if (MatchGameLayer* t = table()) {
            t->clearGameDesk();
            t->entryPZLayer(false);
        }
    }
    void resultOpenDraw() override {
        if (MatchGameLayer* t = table()) t->displayBCSLayer();
    }
    void resultGoldShort(const std::string& text) override {
        if (MatchGameLayer* t = table()) t->displayGoldNotEnoughDialog(text);
    }
    void resultGemShort(const std::string& text) override {
        if (MatchGameLayer* t = table()) t->displayGemNotEnoghDialog(text);
    }
    void resultDialog(const std::string& text) override {
        if (MatchGameLayer* t = table()) t->displayDialog(text, nullptr, true);
    }
    // The hall replaces the table. The table goes at once, before the hall takes its sheets, so that the sheets the
    // table frees as it goes are not the hall's; the screen keeps itself alive through the call.
    void resultBackToHall() override {
        MatchScene* scene = table() ? table()->getParentScene() : nullptr;
        if (scene) scene->enterMatchBM();
    }

    void resultBorrowSheet(const std::string& sheet) override {
        if (MatchGameLayer* t = table()) t->loadAreaSheet(sheet);
    }

private:
    MatchGameLayer* table() const { return table_.get(); }
    eng::WeakRef<MatchGameLayer> table_;
};

const bool kHooked = [] {
    matchScreenHooks().matchResult = [](MatchGameLayer& table) -> MatchScreenHooks::Screen {
        return MatchGameResultLayer::create(std::make_unique<TableResultHost>(table));
    };
    return true;
}();

} // namespace

} // namespace hall::tournament
