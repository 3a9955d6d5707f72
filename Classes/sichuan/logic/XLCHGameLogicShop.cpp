// The Sichuan game logic's in-table shop: the offer lists the server sends, the purchase requests and the answers to
// them. A purchase changes nothing here until the server answers it: a refusal says why, and a request left
// unanswered says after a while that nothing was bought; either way the gold, gems and offers stay as they were.
#include "sichuan/logic/XLCHGameLogic.h"

#include "table/shop/PurchaseTexts.h"

namespace hall::sichuan {

namespace {

// The egg and swap props, besides the see-through one, as a prop pack's answer lists them.
constexpr std::int32_t kEggProp = 4;
constexpr std::int32_t kSwapProp = 5;

} // namespace

void XLCHGameLogic::gameQuickBuyGoldConfig(std::string_view json) {
    offers_.takeGold(json, feeRule_ ? feeRule_() : mjtable::FeeRule{});
}

void XLCHGameLogic::gameQuickBuyDJConfig(std::string_view json) {
    offers_.takePropPacks(json, feeRule_ ? feeRule_() : mjtable::FeeRule{});
}

void XLCHGameLogic::gameQuickBuySingleDJCongig(std::string_view json) {
    offers_.takeSingleProps(json, feeRule_ ? feeRule_() : mjtable::FeeRule{});
}

void XLCHGameLogic::buyGold(std::int32_t offerId) {
    msg_->sendQuickBuyGoldMsg(offerId);
    purchaseWait_.start();
}

void XLCHGameLogic::buySingleProp(std::int32_t offerId) {
    msg_->sendQuickBuyDJSingleMsg(offerId);
    purchaseWait_.start();
}

void XLCHGameLogic::quickBuyGoldSuc(const BuyGoldDone& record) {
    purchaseWait_.answered();
    view_->displayNotice(table::PurchaseTexts::goldBought(text_, record.value, myInfo_.gold, myInfo_.gems));
}

void XLCHGameLogic::quickBuyGoldFail(const BuyGoldFailed& record) {
    purchaseWait_.answered();
    view_->displayNotice(table::PurchaseTexts::goldRefused(text_, record.value));
}

void XLCHGameLogic::quickBuyDJSuc(const PropPackBought& record) {
    purchaseWait_.answered();
    view_->displayNotice(table::PurchaseTexts::packBought(text_, record.countOf(Prop::kSeeThrough),
                                                          record.countOf(kEggProp), record.countOf(kSwapProp)));
}

void XLCHGameLogic::quickBuyDJFail(const BuyFailed& record) {
    purchaseWait_.answered();
    view_->displayNotice(table::PurchaseTexts::packRefused(text_, record.value));
}

} // namespace hall::sichuan
