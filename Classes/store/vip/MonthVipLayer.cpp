// The card-package offer's content and payment.
#include "store/vip/MonthVipLayer.h"

#include "dialogs/base/DialogParts.h"
#include "net/records/shop/VipCards.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/vip/CardFace.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall {

namespace {

using namespace hall::anchor;
constexpr eng::Size kBaseSize{300, 332};
constexpr float kBuyY = 45;
} // namespace

eng::RefPtr<MonthVipLayer> MonthVipLayer::create() { return eng::make<MonthVipLayer>(); }

bool MonthVipLayer::init() {
    // Loaded before anything is built, because the face's pictures are looked up by frame name.
    store::loadStoreSheets();
    return comSubLayer::init();
}

// The payment values are stored before the frame is looked up, so they are set even when nothing
// can be drawn.
void MonthVipLayer::initContent(const LFCardPackageItem& item, int) {
    setVipType(item.type);
    setVipId(item.ID);
    setVipAmount(item.price);
    setFeedId(item.cp);
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    // Base holds the whole face and the buy button, so removing it lets a second call replace the
    // offer instead of drawing over it.
    frame->removeChildByTag(Base);
    auto base = MyPixoUtils::add9ImageWithFrameName(frame, kDialogPanel, {kFrameSize.width / 2, kFrameSize.height / 2},
                                                    kBaseSize, {50, 50, 16, 16}, kMiddle, 0, Base);
    if (!base) return;
    drawCardFace(*base, item, CardVariant::Offer, 0);
    // Level 106 puts the button above every piece of the face, whose highest on the base is the
    // badge caption at 103.
    auto buy = MyPixoUtils::addMenu(base.get(), {kBaseSize.width / 2, kBuyY}, kRightButton, kRightButtonPressed,
                                    store::weakCall(this, &MonthVipLayer::menuCallback), Buy, kMiddle, 106);
    if (buy)
        MyPixoUtils::addLabelBMFont(buy.get(), "Y" + std::to_string(item.price), "lobFont/com_lobby_font_3.fnt",
                                    {buy->getContentSize().width / 2, buy->getContentSize().height / 2 + 2}, kMiddle,
                                    102, -1);
}

// The layer does not remove itself: until setSelector has given an operation, the close button has
// no effect.
void MonthVipLayer::dismiss() {
    if (close_) close_();
}

void MonthVipLayer::menuCallback(eng::MenuItem* button) {
    if (!button || button->getTag() != Buy) return;
    startPayment({getVipAmount(), getVipType(), getVipId(), getFeedId()});
}

} // namespace hall
