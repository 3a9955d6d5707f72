// The tournament table's props bar and prop effects: the two-player ones, the bar with two buttons (the see-through
// and the block prop, no swap slot) and the tournament's tiles in its panels.
#pragma once

#include "mahjong/view/props/MJGamePlayDJEffects.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"

namespace hall::tournament {

using MatchPlayDJ = mahjong::MJGamePlayDJ;
using MatchPlayDJQT = mahjong::MJGamePlayDJQT;
using MatchPlayDJSP = mahjong::MJGamePlayDJSP;
using MatchPlayDJTS = mahjong::MJGamePlayDJTS;
using MatchPlayDJZD = mahjong::MJGamePlayDJZD;
using MatchPlayDJZDEffect = mahjong::MJGamePlayDJZDEffect;

class MatchPlayDJManage : public mahjong::MJGamePlayDJManage {
public:
    static eng::RefPtr<MatchPlayDJManage> create() { return eng::make<MatchPlayDJManage>(); }
    MatchPlayDJManage();
    bool init() override;
};

} // namespace hall::tournament
