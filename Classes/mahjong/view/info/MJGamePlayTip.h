// The two-player table's play tip: the drawn-hand tip every table shares.
#pragma once

#include "table/info/PlayTip.h"

namespace hall::mahjong {

class MJGamePlayTip : public table::PlayTip {
public:
    static eng::RefPtr<MJGamePlayTip> create() { return eng::make<MJGamePlayTip>(); }
};

} // namespace hall::mahjong
