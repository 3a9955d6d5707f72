// The ting record turned into the winning-tiles panel's cells.
#include "mahjong/view/info/MJGamePlayTingCardInfo.h"

#include <algorithm>

#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

// Builds the panel from one ting record: init keeps the hand pointer and a copy of the record,
// makes a cell for each winning tile up to the panel's limit, and passes the cells to the base
// panel. Without a hand, the cells use the two-player pictures and show fans as well as counts.
eng::RefPtr<MJGamePlayTingCardInfo> MJGamePlayTingCardInfo::create(MJMyCardLayer* hand, const tagTingHuCard& record,
                                                                   eng::Vec2 point, bool /*choosing*/) {
    return eng::make<MJGamePlayTingCardInfo>(hand, record, point);
}

bool MJGamePlayTingCardInfo::init(MJMyCardLayer* hand, const tagTingHuCard& record, eng::Vec2 point) {
    hand_ = hand;
    record_ = record;
    const std::size_t count = std::min<std::size_t>(record.count, kMaxWinningTiles);
    std::vector<WinningTile> tiles;
    const TilePictureSet& set = hand_ ? hand_->tileSet() : kTwoPlayerTiles;
    for (std::size_t i = 0; i < count; ++i)
        tiles.push_back({tileNode(TileFamily::OnDesk, record.tiles[i], set), static_cast<long>(record.fans[i]),
                         record.remaining[i]});
    const bool fans = !hand_ || hand_->getHandRules().tingFans;
    if (!TingCardPanel::init(std::move(tiles), point, fans ? Lines::FansAndCount : Lines::CountOnly)) return false;
    // Comes after the base init because frameLeft describes the panel set up there. A left edge at
    // 250 or more passes true.
    if (hand_) hand_->changeTingCanclePos(frameLeft() >= kCancelSideEdge);
    return true;
}

} // namespace hall::mahjong
