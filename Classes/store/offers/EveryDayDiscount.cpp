// The daily discount's layout and its payment.
#include "store/offers/EveryDayDiscount.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <cmath>

namespace hall {

namespace {

using namespace hall::anchor;

// Draws the day's discounted package over a dimmed backing and starts its payment. init loads the
// picture sheets, lays the backing and then builds title, counter, close button, tiles and buy
// button as children of one background node. Both buttons report to menuCallback, which tells them
// apart by tag. Amounts, types and prices come straight from dailyPreRsp in UserData, read while
// building and once more when the buy button is pressed, so the dialog keeps no copy of them. The
// opener's close callback, when there is one, is responsible for taking the dialog away.
constexpr std::uint8_t kBackingAlpha = 200;
constexpr const char* kNumberFont = "lobFont/dt_mrth_num_font.fnt";
constexpr const char* kPlateFont = "lobFont/lob_mrth_font1.fnt";
// Left middle of the goods tile and the origin of the whole row: the plus, the gift tile, both
// plates and the badge are placed from it, so changing it moves them together. The counter and the
// two buttons have positions of their own.
constexpr eng::Vec2 kGoodsTileAt{180, 224};
constexpr float kPlateBelowTile = 36, kBadgeAboveTile = 40;
constexpr eng::Vec2 kCloseAt{546, 314};
constexpr float kCounterTop = 140, kCounterGap = 4, kNumberDrop = 2;

} // namespace

eng::RefPtr<EveryDayDiscount> EveryDayDiscount::create(std::function<void()> close) {
    return store::build<EveryDayDiscount>(std::move(close));
}

bool EveryDayDiscount::init() {
    store::loadStoreSheets();
    if (!Layer::init()) return false;
    coverWithBacking(*this, kBackingAlpha);
    initDiscountLayer();
    return true;
}

void EveryDayDiscount::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == Close) dismiss();
    // The order is made from the record as it stands at this press, not from the figures drawn
    // when the dialog was built.
    if (button->getTag() == Buy) startPayment(PayOrder::dailyDiscount(UserData::getInstance()->dailyPreRsp));
}

// Both volumes are saved first, whichever way the dialog then goes. With a close callback the
// removal is left to it, and the return keeps removeFromParent from running as well; without one
// the layer takes itself off its parent.
void EveryDayDiscount::dismiss() {
    Audio::getInstance()->saveMusicVolume();
    Audio::getInstance()->saveEffectVolume();
    if (close_) return close_();
    removeFromParent();
}

void EveryDayDiscount::initDiscountLayer() {
    const eng::Size win = getContentSize();
    auto background = MyPixoUtils::addHalfImageBg(this, "dt_mrth_bg.png", {win.width / 2, win.height / 2}, kMiddle, 100,
                                                  Background, 1, 1);
    // The other pieces are placed from the ground's size and hang on it, so nothing more can be
    // laid out without it.
    if (!background) return;
    eng::Node& bg = *background;
    const eng::Size size = bg.getContentSize();
    MyPixoUtils::addImageWithFrameName(&bg, "dt_mrth_txt_1.png", {size.width / 2, size.height - 8}, kMiddleTop, 101,
                                       Title);
    addCounter(bg);
    MyPixoUtils::addMenu(
        &bg, kCloseAt, "dt_mrth_off_a.png", "dt_mrth_off_b.png", [this](eng::MenuItem* b) { menuCallback(b); }, Close,
        kMiddle, 101);
    initDiscountContent(bg);
    initBuyMenu(bg);
}

// The counter line ("仅剩 3 份", "已售 3 份"): the picture, the number 4 right of it and 2 lower, the end picture 4
// right of the number. 80 below the ground's top it would lie across both tiles, so it stands centred between their
// plates and the buy button.
void EveryDayDiscount::addCounter(eng::Node& bg) {
    const GetDailyPreRsp& offer = UserData::getInstance()->dailyPreRsp;
    // Mode 0 has no counter. Mode 1 shows what is left, and any other value falls to the bought
    // count.
    if (offer.dailyMode == 0) return;
    const bool left = offer.dailyMode == 1;
    auto picture = eng::Sprite::createWithSpriteFrameName(left ? "dt_mrth_4.png" : "dt_mrth_6.png");
    auto number = MyPixoUtils::addLabelBMFont(nullptr, std::to_string(left ? offer.leftNumber : offer.buyNumber),
                                              kNumberFont, {}, kTopLeft, 0, -1);
    auto end = eng::Sprite::createWithSpriteFrameName(left ? "dt_mrth_5.png" : "dt_mrth_7.png");
    // The three pieces are still unattached here, so giving up when one is missing leaves no
    // half-built line on the ground.
    if (!picture || !number || !end) return;
    // The whole line is measured before anything is placed, so that it can be centred. With pieces
    // 60, 20 and 30 wide the width is 118; on a ground 600 wide the line starts at 241, the number
    // at 305 and the end picture at 329, ending at 359.
    const float width = picture->getContentSize().width + kCounterGap + number->getContentSize().width + kCounterGap +
                        end->getContentSize().width;
    const eng::Vec2 at(std::floor(bg.getContentSize().width / 2 - width / 2), kCounterTop);
    const auto place = [&bg](const eng::RefPtr<eng::Node>& node, eng::Vec2 where, int z, int tag) {
        node->setAnchorPoint(kTopLeft);
        node->setPosition(where);
        bg.addChild(node, z, tag);
    };
    const float numberX = at.x + picture->getContentSize().width + kCounterGap;
    const float endX = numberX + number->getContentSize().width + kCounterGap;
    // Picture and number carry different tags in the two modes, while the end picture has the same
    // tag in both.
    place(picture, at, 101, left ? LeftPicture : BoughtPicture);
    place(number, {numberX, at.y - kNumberDrop}, 102, left ? LeftNumber : BoughtNumber);
    place(end, {endX, at.y}, 101, CounterEnd);
}

// Builds the row from left to right, each piece starting at the right edge of the one before it. A
// missing goods tile ends the row at once; a missing gift tile drops only the gift's plate, icon
// and text.
void EveryDayDiscount::initDiscountContent(eng::Node& bg) {
    const GetDailyPreRsp& offer = UserData::getInstance()->dailyPreRsp;
    auto goods = MyPixoUtils::addImageWithFrameName(&bg, "dt_mrth_1.png", kGoodsTileAt, kMiddleLeft, 101, GoodsTile);
    if (!goods) return;
    // The box is in the ground's coordinates, the same ones the plates and the plus are placed in,
    // so its edges and middle can be used unchanged.
    const eng::Rect goodsBox = goods->getBoundingBox();
    auto goodsPlate = MyPixoUtils::addImageWithFrameName(
        &bg, "dt_mrth_3.png", {goodsBox.midX(), kGoodsTileAt.y - kPlateBelowTile}, kMiddleTop, 102, Plate);
    auto plus = MyPixoUtils::addImageWithFrameName(&bg, "dt_mrth_txt_2.png", {goodsBox.maxX(), kGoodsTileAt.y},
                                                   kMiddleLeft, 101, Plus);
    // Without the plus picture the gift tile closes up against the goods tile.
    const float giftX = plus ? plus->getBoundingBox().maxX() : goodsBox.maxX();
    auto gift =
        MyPixoUtils::addImageWithFrameName(&bg, "dt_mrth_2.png", {giftX, kGoodsTileAt.y}, kMiddleLeft, 101, GiftTile);
    eng::RefPtr<eng::Sprite> giftPlate;
    if (gift)
        giftPlate = MyPixoUtils::addImageWithFrameName(
            &bg, "dt_mrth_3.png", {gift->getBoundingBox().midX(), kGoodsTileAt.y - kPlateBelowTile}, kMiddleTop, 102,
            Plate);
    auto badge = MyPixoUtils::addImageWithFrameName(
        &bg, "dt_mrth_txt_4.png", {kGoodsTileAt.x, kGoodsTileAt.y + kBadgeAboveTile}, kBottomLeft, 101, Badge);
    // The whole division drops the last digit: 80 and 85 both show "8". The digits are cut from
    // the atlas in cells of 19 by 24, starting with '0'.
    if (badge)
        MyPixoUtils::addLabelAtlas(badge.get(), std::to_string(offer.discount / 10), "lobFont/dt_mrth_txt_4a.png", 19,
                                   24, U'0', {4, badge->getContentSize().height / 2 - 2}, kMiddleLeft, 101,
                                   DiscountNumber);
    // The icons are children of their tiles, so half the tile's own size is its middle wherever
    // the tile stands on the ground.
    const eng::Size goodsSize = goods->getContentSize();
    MyPixoUtils::addImageWithFrameName(goods.get(), store::discountGoodsIcon(offer.goodsType),
                                       {goodsSize.width / 2, goodsSize.height / 2}, kMiddle, 101, GoodsIcon);
    if (gift)
        MyPixoUtils::addImageWithFrameName(gift.get(), store::discountGiftIcon(offer.giftType),
                                           {gift->getContentSize().width / 2, gift->getContentSize().height / 2},
                                           kMiddle, 101, GiftIcon);
    if (goodsPlate) addPlateText(*goodsPlate, offer.goodsType, offer.goodsNum, false);
    if (giftPlate) addPlateText(*giftPlate, offer.giftType, offer.giftNum, true);
}

// Writes one plate's line. Gold and gems put the amount first and the unit picture after it; other
// types put the card's caption first and the count after it, as in "*3". The finished row is
// centred with its foot 2 above the plate's bottom.
void EveryDayDiscount::addPlateText(eng::Node& plate, int type, int amount, bool gift) {
    auto row = eng::Node::create();
    eng::RefPtr<eng::Node> first, second;
    if (type == store::kGold || type == store::kGems) {
        // Only gems given as the gift are written in full: 20000 of them stand as "20000", while
        // the same number as goods, or any gold, goes through discountAmountText and is shortened
        // above 10,000.
        const std::string text =
            type == store::kGems && gift ? std::to_string(amount) : store::discountAmountText(amount);
        first = MyPixoUtils::addLabelBMFont(nullptr, text, kPlateFont, {}, kBottomLeft, 0, -1);
        second =
            eng::Sprite::createWithSpriteFrameName(type == store::kGold ? "dt_mrth_txt_6a.png" : "dt_mrth_txt_6b.png");
    } else {
        first = eng::Sprite::createWithSpriteFrameName(store::discountCardCaption(type));
        second = MyPixoUtils::addLabelBMFont(nullptr, "*" + std::to_string(amount), kPlateFont, {}, kBottomLeft, 0, -1);
    }
    store::layRow(*row, {first.get(), second.get()});
    row->setAnchorPoint(kMiddleBottom);
    row->setPosition(plate.getContentSize().width / 2, 2);
    plate.addChild(row, 1);
}

void EveryDayDiscount::initBuyMenu(eng::Node& bg) {
    const GetDailyPreRsp& offer = UserData::getInstance()->dailyPreRsp;
    // Called once for the normal and once for the pressed picture. Each gets its own tag, prices
    // and strike line, because a node can hang on only one parent and the prices must stay visible
    // while the button is down.
    auto decorated = [&offer](const char* frame) {
        auto sprite = eng::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return sprite;
        const eng::Size size = sprite->getContentSize();
        auto tag = MyPixoUtils::addImageWithFrameName(sprite.get(), "dt_mrth_bt_3.png",
                                                      {size.width - 40, size.height / 2}, kMiddleRight, 101, -1);
        // Right edge shared by both prices: 10 left of the tag picture, or 50 in from the button's
        // right edge when that picture is missing. The price to pay stands above the button's
        // middle and the full price below it, 8 apart.
        const float x = (tag ? tag->getBoundingBox().minX() : size.width - 40) - 10;
        MyPixoUtils::addLabelBMFont(sprite.get(), "Y" + std::to_string(offer.price), "lobFont/lob_mrth_font2.fnt",
                                    {x, size.height / 2 + 4}, kBottomRight, 101, -1);
        auto full =
            MyPixoUtils::addLabelBMFont(sprite.get(), "Y" + std::to_string(offer.oprice), "lobFont/lob_mrth_font3.fnt",
                                        {x, size.height / 2 - 4}, kTopRight, 101, -1);
        if (full) {
            // The line is stretched to the full price's width: a picture 40 wide over a price 120
            // wide gets scale 3. The lower bound of 1 keeps a picture of zero width from being a
            // divisor of zero.
            const eng::Rect box = full->getBoundingBox();
            if (auto strike = MyPixoUtils::addImageWithFrameName(sprite.get(), "dt_mrth_bt_6.png",
                                                                 {box.midX(), box.midY()}, kMiddle, 102, -1))
                strike->setScaleX(box.size.width / std::max(1.0f, strike->getContentSize().width));
        }
        return sprite;
    };
    MyPixoUtils::addMenu(
        &bg, {bg.getContentSize().width / 2, 30}, decorated("dt_mrth_bt_1.png"), decorated("dt_mrth_bt_2.png"),
        [this](eng::MenuItem* b) { menuCallback(b); }, Buy, kMiddleBottom, 101);
}

} // namespace hall
