// What the tournament table shows of a hand beside the hands themselves: the opponent's last discard enlarged, the
// ting markers, the panel of my winning tiles (the two-player panel without fan values: each cell has its count
// alone) and the claim banners. Each is the two-player view, with the tournament's tiles where it draws one.
#pragma once

#include "mahjong/view/info/MJGamePlayOpTipManage.h"
#include "mahjong/view/info/MJGamePlayOutCardTip.h"
#include "mahjong/view/info/MJGamePlayTingCardInfo.h"
#include "mahjong/view/info/MJGamePlayTingStatus.h"
#include "tournament/view/MatchTiles.h"

namespace hall::tournament {

using MatchPlayOutCardTip = MatchTiles<mahjong::MJGamePlayOutCardTip>;
using MatchPlayTingStatus = mahjong::MJGamePlayTingStatus;
using MatchPlayOpTipManage = mahjong::MJGamePlayOpTipManage;

// Its cells show no fan values: the tournament's hand says so in its rules, which the panel reads.
using MatchPlayTingCardInfo = mahjong::MJGamePlayTingCardInfo;

} // namespace hall::tournament
