// The banker table as its widgets see it.
#include "banker/view/BankerTable.h"

#include <eng/action/Actions.h>

#include <memory>

#include "app/StartSettings.h"
#include "banker/logic/TTZGameLogic.h"
#include "mahjong/rules/RandomSource.h"

namespace hall::banker {

BankerTable::BankerTable(TTZGameLogic& logic_, eng::Size visible_) : logic(logic_), visible(visible_) {
    // The lambda goes into a std::function, which can be copied. Holding the source by shared_ptr
    // makes the copies draw from one sequence instead of each repeating it.
    auto source = std::make_shared<mahjong::RandomSource>(mahjong::RandomSource::fromSeed(startSettings().seed));
    random = [source] { return source->next(); };
}

TTZGameLogicData& BankerTable::data() const { return logic.getGameLogicData(); }

// The room view is tested first, so once it is null the widgets get no layer, and sound() and
// toast() quietly do nothing.
BankerTableView* BankerTable::view() const { return logic.getRoomView() ? logic.getParentLayer() : nullptr; }

void BankerTable::sound(const std::string& name) const {
    if (BankerTableView* shown = view()) shown->playEffect(name);
}

void BankerTable::toast(const std::string& text, int fontSize) const {
    if (BankerTableView* shown = view()) shown->toast(text, fontSize);
}

int BankerTable::chance(int below) const {
    if (below <= 0 || !random) return 0;
    // A draw of 8 with `below` 3 gives 2. The test above keeps out a division by zero and a
    // negative turned into a huge unsigned.
    return static_cast<int>(random() % static_cast<unsigned>(below));
}

void runLater(eng::Node& node, float seconds, std::function<void()> step) {
    node.runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))));
}

} // namespace hall::banker
