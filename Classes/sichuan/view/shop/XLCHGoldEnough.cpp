// The gold-short panel: its content, the buy button's lights, the countdown, giving up and the one purchase.
#include "sichuan/view/shop/XLCHGoldEnough.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/ui/MenuItem.h>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "lobby/common/QuickStartLight.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/shop/XLCHBankrupt.h"
#include "table/mahjong/view/MahjongShopOffers.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;
} // namespace

// Runs the panel from its opening to one of three ends: the purchase, the give-up button or the
// end of the countdown, each of which goes through close(). init() builds the content, reads the
// offer and the turn time once and starts a one-second tick. The buttons arrive in menuCallback()
// and are told apart by tag. A purchase goes through purchase_, whose callbacks either buy through
// the logic or let the table hold the offer before the payment starts. The table is held weakly,
// so it is looked up and checked at each use.
XLCHGoldEnough::XLCHGoldEnough()
    : purchase_(table::ShopPurchase::Seller{
          .buy =
              [this](table::BuyType, std::int32_t offerId) {
                  if (XLCHGameLogic* game = logic()) game->buyGold(offerId);
              },
          // No question here: the payment starts at once, and the table keeps the offer for the payment's push.
          .askToPay =
              [this](table::BuyType type, const std::function<void()>& pay) {
                  if (XLCHGameLayer* table = table_.get())
                      table->holdPurchaseForPayment(static_cast<int>(type), purchase_.getShopPropID());
                  pay();
              }}) {}

bool XLCHGoldEnough::init(int kind, XLCHGameLayer& table) {
    if (!eng::Layer::init()) return false;
    // Must be set before initContent(), which reaches the logic through table_ for the offer and
    // the turn time.
    table_ = &table;
    visible_ = eng::Director::instance().getVisibleSize();
    listenToTouches(true);
    initContent(kind);
    return true;
}

XLCHGameLogic* XLCHGoldEnough::logic() const {
    XLCHGameLayer* table = table_.get();
    return table ? table->getGameLogic() : nullptr;
}

// Only the first entry of the converted list is sold. An empty list gives nullopt, and front() is
// not touched.
std::optional<table::ShopOffer> XLCHGoldEnough::offerOf(const XLCHGameLogic& logic) {
    const std::vector<table::ShopOffer> offers = mjtable::shopOffersOf(logic.getQuickBuyGoldInfo());
    if (offers.empty()) return std::nullopt;
    return offers.front();
}

// The division drops the remainder, so the text rounds down: 9999 stays "9999", 10000 becomes "1W"
// and 19999 is still "1W".
std::string XLCHGoldEnough::goldText(std::int64_t gold) {
    if (gold < kTenThousand) return std::to_string(gold);
    return std::to_string(gold / kTenThousand) + "W";
}

void XLCHGoldEnough::initContent(int kind) {
    const float w = visible_.width, h = visible_.height;
    MyPixoUtils::addColorLayer(this, {0, 0, w, h}, {0, 0, 0, kVeil});
    eng::RefPtr<eng::Sprite> background = MyPixoUtils::addImageWithFrameName(this, kBackgroundPicture, {w / 2, h / 2},
                                                                             kMiddle, kBackgroundZ, kBackground);
    if (!background) return;
    const eng::Size b = background->getContentSize();

    if (kind == kWon) {
        MyPixoUtils::addImageWithFrameName(this, kTing, {kTingX, kButtonY}, kMiddle, kButtonZ, -1);
        // The light lies on the same spot as the picture under it. One cycle lasts a second: 0.35
        // s out, 0.15 s dark, 0.317 s in and 0.183 s lit. It comes back to opacity 153, so only
        // the very first fade starts from the sprite's own opacity.
        if (eng::RefPtr<eng::Sprite> light =
                MyPixoUtils::addImageWithFrameName(this, kTingLight, {kTingX, kButtonY}, kMiddle, kButtonZ, -1))
            light->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::FadeTo::create(kTingFadeOut, 0), eng::DelayTime::create(kTingDark),
                eng::FadeTo::create(kTingFadeIn, kTingLitOpacity), eng::DelayTime::create(kTingLit))));
    }
    MyPixoUtils::addImageWithFrameName(background.get(), kind == kWon ? kWonCaption : kNotWonCaption, kTextAt,
                                       kBottomLeft, kBackgroundZ, -1);
    MyPixoUtils::addImageWithFrameName(background.get(), kIcon, kIconAt, kBottomLeft, kBackgroundZ, -1);
    MyPixoUtils::addMenu(
        background.get(), {b.width - kCloseInset, b.height - kCloseDrop}, kGiveUpNormal, kGiveUpPressed,
        [this](eng::MenuItem* button) { menuCallback(button); }, kGiveUp, kMiddle, kButtonZ);

    // Both values are copied here once, so the offer shown is the one buy() sells later. Without a
    // logic the wait stays 0 and the first tick just stops the countdown.
    if (XLCHGameLogic* game = logic()) {
        offer_ = offerOf(*game);
        waitTime_ = game->getGameLogicData().turnTime;
    }
    if (offer_) addBuyButton(*offer_, *background);
    showWaitTime();
    schedule([this](float dt) { disWaitTime(dt); }, 1.0f, kTickKey);
}

// The gem picture ends 5 left of the centre and the price starts at the centre, so the pair keeps
// its place whatever the number's length. The price stands one z step above the button; the gold
// amount belongs to the background instead.
void XLCHGoldEnough::addBuyButton(const table::ShopOffer& offer, eng::Node& background) {
    const float centre = visible_.width / 2;
    eng::RefPtr<eng::MenuItemSprite> button = MyPixoUtils::addMenu(
        this, {centre, kButtonY}, kBuyNormal, kBuyPressed, [this](eng::MenuItem* item) { menuCallback(item); }, kBuy,
        kMiddle, kButtonZ);
    if (button) setMenuAction(*button);
    MyPixoUtils::addImageWithFrameName(this, kGem, {centre - kPriceGap, kButtonY}, kMiddleRight, kPriceZ, -1);
    MyPixoUtils::addLabelBMFont(this, std::to_string(offer.gems), kPriceFont, {centre, kButtonY}, kMiddleLeft, kPriceZ,
                                -1);
    MyPixoUtils::addLabelBMFont(&background, goldText(offer.gold), kGoldFont,
                                {background.getContentSize().width / 2, kGoldY}, kMiddle, kButtonZ, -1);
}

// The sweep's way depends on the button's width: a button 200 wide gives a span of 220, starting
// 100 left of the screen's centre. The lights' z of 103 puts them above the button and its price.
void XLCHGoldEnough::setMenuAction(eng::Node& button) {
    const float sweepFrom = visible_.width / 2 - kSweepLeftOfCentre;
    addQuickStartLight(*this, {.pulseAt = button.getPosition(),
                               .pulseSize = kPulseSize,
                               .sweepFrom = {sweepFrom, kSweepY},
                               .sweepAnchor = kMiddleLeft,
                               .sweepSpan = button.getContentSize().width + kSweepOvershoot,
                               .pulseZ = kLightZ,
                               .sweepZ = kLightZ,
                               .pulsePicture = kPulse,
                               .sweepPicture = kSweep});
}

void XLCHGoldEnough::showWaitTime() {
    // The old label goes first, because each tick adds a new one under the same tag and they would
    // otherwise pile up.
    removeChildByTag(kCountdown);
    MyPixoUtils::addLabel(this, {visible_.width - kCountdownRight, kCountdownY},
                          printed(textFor(kCountdownText), waitTime_), kCountdownSize, kCountdownColor, kMiddleRight,
                          kCountdown, kCountdownZ);
}

// A wait of N seconds shows N, N - 1, ..., 0 and gives the hand up on the N-th tick; a wait of 0 stops at once.
void XLCHGoldEnough::disWaitTime(float) {
    const int left = waitTime_;
    if (left < 1) return unschedule(kTickKey);
    waitTime_ = left - 1;
    showWaitTime();
    if (left != 1) return;
    unschedule(kTickKey);
    // Running out of time gives the hand up directly, without the relief offer that the give-up
    // button may bring.
    if (XLCHGameLogic* game = logic()) game->getGameMsg()->sendGiveUpMsg(game->getMyChairID());
    close();
}

void XLCHGoldEnough::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == kGiveUp) giveUp();
    if (button->getTag() == kBuy) buy();
}

// When the record allows a relief, no give-up message is sent from here: the relief dialog of type
// 1 takes that over and sends it when it closes or times out. With 0 reliefs allowed the message
// goes out at once.
void XLCHGoldEnough::giveUp() {
    unschedule(kTickKey);
    // Holds the panel until the method ends, since close() takes it from its parent and that may
    // release the last other reference.
    eng::RefPtr<eng::Node> keep(this);
    XLCHGameLayer* table = table_.get();
    XLCHGameLogic* game = logic();
    if (table && game && game->getBankruptInfo().reliefsAllowed != 0)
        table->displayBankrupt(XLCHBankrupt::kInHand);
    else if (game)
        game->getGameMsg()->sendGiveUpMsg(game->getMyChairID());
    close();
}

void XLCHGoldEnough::buy() {
    eng::RefPtr<eng::Node> keep(this);
    // The gems are read at the press, so a balance that changed while the panel was open counts.
    // Without an offer the press only closes the panel.
    if (offer_) purchase_.choose(table::BuyType::Gold, *offer_, UserData::getInstance()->getGem());
    close();
}

void XLCHGoldEnough::close() {
    // buy() relies on this line to stop the tick, as it does not do so itself.
    unschedule(kTickKey);
    eng::RefPtr<eng::Node> keep(this);
    if (XLCHGameLayer* table = table_.get()) table->cleanGameLayer(static_cast<int>(TableTag::GoldEnough));
    removeFromParent();
}

} // namespace hall::sichuan
