// The winning-tile record turned into the panel's cells.
#include "sichuan/view/info/XLCHGamePlayTingCardInfo.h"

#include <algorithm>

#include "sichuan/view/card/XLCHCard.h"

namespace hall::sichuan {

eng::RefPtr<XLCHGamePlayTingCardInfo> XLCHGamePlayTingCardInfo::create(XLCHMyCardLayer* hand,
                                                                       const XLCH_tagTingHuCard& record,
                                                                       eng::Vec2 point, bool /*choosing*/) {
    return eng::make<XLCHGamePlayTingCardInfo>(hand, record, point);
}

bool XLCHGamePlayTingCardInfo::init(XLCHMyCardLayer* hand, const XLCH_tagTingHuCard& record, eng::Vec2 point) {
    hand_ = hand;
    record_ = record;
    // A count past the record's nine slots reads only those.
    const std::size_t count = std::min<std::size_t>(record.count, record.tiles.size());
    std::vector<WinningTile> tiles;
    for (std::size_t i = 0; i < count; ++i)
        tiles.push_back(
            {XLCHCard::getTingCard(record.tiles[i]), static_cast<long>(record.multiples[i]), record.unseen[i]});
    return TingCardPanel::init(std::move(tiles), point);
}

} // namespace hall::sichuan
