// The tournament table's views are the two-player table's, drawn with the tournament's tile bodies: each one that
// draws tiles takes the jade set when it is built. One template for all of them, so a tournament view class is an
// alias of it over the two-player view.
#pragma once

#include <eng/base/Ref.h>

#include "tournament/view/MatchCard.h"

namespace hall::tournament {

template <class View>
class MatchTiles : public View {
public:
    static eng::RefPtr<MatchTiles> create() { return eng::make<MatchTiles>(); }
    bool init() override {
        if (!View::init()) return false;
        this->setTileSet(kMatchTiles);
        return true;
    }
};

} // namespace hall::tournament
