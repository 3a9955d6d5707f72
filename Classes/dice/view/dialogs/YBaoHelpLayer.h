// The dice table's rules page: a triple (three of a kind takes every bet on small and big) and the totals (the sum
// of the three dice), each with its heading and a pair of example dice. It closes at a tap beside its frame or on
// its close button.
#pragma once

#include "table/bets/widgets/RulesPage.h"

namespace hall::dice {

class YBaoHelpLayer : public bets::RulesPage {
public:
    static constexpr float kTextSize = 20;

    static eng::RefPtr<YBaoHelpLayer> create() { return eng::make<YBaoHelpLayer>(); }
    bool init() override;
};

} // namespace hall::dice
