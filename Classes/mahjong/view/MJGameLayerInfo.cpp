// The two-player table layer's share of the table's display in the middle of the table: the turn clock and the
// information panel, the operation banners, the seat badges, the ting panel, the discard tip and the draw tip.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

void MJGameLayer::initInfoViews() {}
void MJGameLayer::clearInfoViews() {}

// Where a flower badge lands: beside the seat's head.
eng::Vec2 MJGameLayer::nextFlowerPoint(int view) const {
    return view == 0 ? eng::Vec2(60, 150) : eng::Vec2(visible_.width - 60, visible_.height - 150);
}

eng::RefPtr<eng::Node> MJGameLayer::createTingCardInfo(const tagTingHuCard&, float, float, bool) const {
    return nullptr;
}

void MJGameLayer::statusSetFlowers(int) {}
void MJGameLayer::infoSetRoomInfo(int) {}
void MJGameLayer::infoClearRoomFan() {}
void MJGameLayer::infoSetFanGold(std::int32_t) {}
void MJGameLayer::infoSetPlayerTime(int, int) {}
void MJGameLayer::infoClearPlayerTime() {}
void MJGameLayer::infoSetRemainCards(int) {}
void MJGameLayer::infoReduceCards(int) {}
void MJGameLayer::infoChangePos() {}
void MJGameLayer::statusSetDouble(int, std::int32_t) {}
void MJGameLayer::statusDisplayStreak() {}
void MJGameLayer::tingSetStatus(int) {}
void MJGameLayer::tingClear() {}
void MJGameLayer::outTipDisplay(int, std::uint8_t, bool) {}
void MJGameLayer::outTipClear() {}
void MJGameLayer::opTipStart(int, int, std::int32_t) {}
void MJGameLayer::playTipDrawnHand() {}

} // namespace hall::mahjong
