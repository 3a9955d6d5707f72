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

class MatchPlayTingCardInfo : public mahjong::MJGamePlayTingCardInfo {
public:
    // Null when the panel cannot be built. The flag changes nothing on the panel.
    static eng::RefPtr<MatchPlayTingCardInfo> create(mahjong::MJMyCardLayer* hand, const mahjong::tagTingHuCard& record,
                                                     eng::Vec2 point, bool /*choosing*/) {
        return eng::make<MatchPlayTingCardInfo>(hand, record, point);
    }

protected:
    Lines cellLines() const override { return Lines::CountsOnly; }
};

} // namespace hall::tournament
