// The two-player table layer's share of the table's display for money and tasks: the in-table shop and its quick
// purchases, the bankruptcy relief, the God-of-Wealth counter, the hand task banner and the private-room panel.
#include "mahjong/view/MJGameLayer.h"

#include "app/Texts.h"
#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

namespace {
const char* const kNotReady = "lobby_coming_soon";
} // namespace

void MJGameLayer::initShopViews() {}
void MJGameLayer::clearShopViews() {}

void MJGameLayer::displayDialogQuickBuy(int /*type*/) { toast(textFor(kNotReady)); }
void MJGameLayer::displayBCSLayer() { toast(textFor(kNotReady)); }

void MJGameLayer::taskSetInfo(const MSG_S_TempTask&) {}
void MJGameLayer::taskSetFinished(int) {}
void MJGameLayer::roomSetId(std::int32_t) {}
void MJGameLayer::roomSetWinLoss(std::int64_t) {}
void MJGameLayer::roomSetCap(std::int64_t) {}
void MJGameLayer::roomSetDissolveEnabled(bool) {}

} // namespace hall::mahjong
