// The first-recharge offer's layout and its payment.
#include "store/offers/FirstRecharge.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <cmath>

namespace hall {

namespace {

using namespace hall::anchor;

// Draws the first-recharge package and starts its payment. init lays the backing and the ground,
// then the title with its headline of two amounts, the close button, the goods, the row of awards
// and the buy button with its price. What is shown comes from initSessionRsp in UserData, which is
// read again when the buy button is pressed. The layer never removes itself: closing only calls
// the callback given through setSelector.
constexpr std::uint8_t kBackingAlpha = 150;
constexpr float kBackgroundRight = 54, kBackgroundScaleY = 0.83f;
constexpr float kTitleBelowTop = 23, kCloseX = 567;
// Centre of the goods icon; the plate below takes its x from here, so icon and plate stay in one
// column.
constexpr eng::Vec2 kGoodsAt{158, 193};
constexpr float kPlateY = 147, kGemAmountLeft = 13;
constexpr float kBuyY = 93;
constexpr float kAwardScale = 0.85f;
constexpr const char* kAwardFont = "lobFont/sc_zk_num.fnt";
constexpr const char* kHeadlineFont = "lobFont/sc_yb_anszx.fnt";
constexpr float kHeadlineGap = 2, kSunk = -3;

} // namespace

eng::RefPtr<FirstRecharge> FirstRecharge::create() { return eng::make<FirstRecharge>(); }

bool FirstRecharge::init() {
    store::loadStoreSheets();
    if (!Layer::init()) return false;
    coverWithBacking(*this, kBackingAlpha);
    initFirstRechargeLayer();
    return true;
}

// Passes the wish to close on to the opener, which has to set its callback beforehand; with none
// set the call has no effect.
void FirstRecharge::dismiss() {
    if (close_) close_();
}

void FirstRecharge::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == Close) dismiss();
    // Uses the record of this moment, which need not be the one the layer was drawn from.
    if (button->getTag() == Buy) startPayment(PayOrder::firstRecharge(UserData::getInstance()->initSessionRsp));
}

// Lays a number, its optional unit picture and its optional caption picture in one row and returns
// the row unattached, for the caller to anchor and add. The unit stays directly behind the digits
// in both orders; pictureFirst only moves the caption picture to the front.
eng::RefPtr<eng::Node> FirstRecharge::numberNode(int value, const std::string& font, const std::string& picture,
                                                 bool pictureFirst, const std::string& unit, bool money) {
    std::string text;
    bool withUnit = false;
    // Money is tested first, so hundredths are never cut to tens of thousands: 650 becomes "6.5",
    // and 150000 goes to moneyText like any other sum.
    if (money) {
        text = store::moneyText(value);
    } else if (value >= 100000) {
        // The whole division drops the rest: 125000 gives "12" before the unit picture, while
        // 99999 is still written in full.
        text = std::to_string(value / 10000);
        withUnit = !unit.empty();
    } else {
        text = std::to_string(value);
    }
    auto node = eng::Node::create();
    auto label = MyPixoUtils::addLabelBMFont(nullptr, text, font, {}, kMiddleLeft, 0, -1);
    auto unitSprite = withUnit ? eng::Sprite::createWithSpriteFrameName(unit) : nullptr;
    auto sprite = picture.empty() ? nullptr : eng::Sprite::createWithSpriteFrameName(picture);
    if (pictureFirst)
        store::layRow(*node, {sprite.get(), label.get(), unitSprite.get()});
    else
        store::layRow(*node, {label.get(), unitSprite.get(), sprite.get()});
    // The node takes the label's height and keeps the row's width, so a caller that anchors it at
    // its middle centres the digits, even beside a taller picture.
    if (label) node->setContentSize({node->getContentSize().width, label->getContentSize().height});
    return node;
}

void FirstRecharge::initFirstRechargeLayer() {
    const eng::Size win = getContentSize();
    auto background =
        MyPixoUtils::addHalfImageBg(this, "mrdl_db.png", {win.width / 2 + kBackgroundRight, win.height / 2}, kMiddle,
                                    100, Background, 1, kBackgroundScaleY);
    if (!background) return;
    eng::Node& bg = *background;
    const eng::Size size = bg.getContentSize();
    MyPixoUtils::addImageWithFrameName(&bg, "game_common_girl.png", {0, size.height / 2}, kMiddle, 100, -1);
    auto title = MyPixoUtils::addImageWithFrameName(&bg, "sc_yscz1.png", {size.width / 2, size.height - kTitleBelowTop},
                                                    kMiddle, 101, -1);
    // A missing title counts as height 0, which puts the headline's foot at the height where the
    // title's centre would have been.
    const float titleHeight = title ? title->getContentSize().height : 0;
    addHeadline(bg, {size.width / 2, size.height - kTitleBelowTop}, titleHeight);
    MyPixoUtils::addMenu(
        &bg, {kCloseX, size.height - kTitleBelowTop}, "dt_mrth_off_a.png", "dt_mrth_off_b.png",
        [this](eng::MenuItem* b) { menuCallback(b); }, Close, kMiddle, 101);
    const InitSessionRsp& offer = UserData::getInstance()->initSessionRsp;
    // The goods can only be drawn as gold or gems. For any other type the layer stops with title,
    // headline and close button, so it can still be closed but offers nothing to buy. The close
    // button therefore has to be added before this check.
    if (offer.GoodsType != store::kGold && offer.GoodsType != store::kGems) return;
    addGoods(bg, offer);
    MyPixoUtils::addHalfImageBg(&bg, "sc_zzd.png", {392, 188}, kMiddle, 101, -1, 1, 1);
    MyPixoUtils::addImageWithFrameName(&bg, "sc_zz.png", {251, 237}, kMiddle, 102, -1);
    addAwards(bg, offer);
    auto buy = MyPixoUtils::addMenu(
        &bg, {size.width / 2, kBuyY}, "sc_yb_bt_1a.png", "sc_yb_bt_1b.png",
        [this](eng::MenuItem* b) { menuCallback(b); }, Buy, kMiddle, 102);
    if (!buy) return;
    // The price hangs on the button itself, centred by the button's own size, and so moves with
    // it.
    auto price = store::atlasNumberNode(offer.FCAmount, "lobFont/sc_yb_ansz.png", "sc_yb_bt_2a.png", 16, 21, false);
    price->setAnchorPoint(kMiddle);
    price->setPosition(buy->getContentSize().width / 2, buy->getContentSize().height / 2);
    buy->addChild(price, 102);
}

// Sets words and amounts side by side in one row, which is then centred under the title. The
// widths are known only once the labels exist, so x runs along as the sum of what has been placed.
void FirstRecharge::addHeadline(eng::Node& bg, eng::Vec2 titleCentre, float titleHeight) {
    const InitSessionRsp& offer = UserData::getInstance()->initSessionRsp;
    auto row = eng::Node::create();
    auto piece = [](const char* frame) { return eng::Sprite::createWithSpriteFrameName(frame); };
    auto number = [](int value) {
        return MyPixoUtils::addLabelBMFont(nullptr, std::to_string(value), kHeadlineFont, {}, kBottomLeft, 0, -1);
    };
    // Held in a variable because its height becomes the row's height below. The second unit is a
    // sprite of its own, since one node cannot stand in the row twice.
    auto unit = piece("sc_yb_ansz3.png");
    // The words stand on the row's foot; the two amounts and their "元" sink 3 below it, and only the amounts keep
    // 2 from the word before them.
    struct Piece {
        eng::RefPtr<eng::Node> node;
        float gapBefore, y;
    };
    const Piece pieces[] = {{piece("sc_yscz2.png"), 0, 0},
                            {number(offer.FCAmount), kHeadlineGap, kSunk},
                            {unit, 0, kSunk},
                            {piece("sc_yscz3.png"), 0, 0},
                            {number(offer.GivePrice), kHeadlineGap, kSunk},
                            {piece("sc_yb_ansz3.png"), 0, kSunk},
                            {piece("sc_yscz4.png"), 0, 0}};
    float x = 0;
    for (const Piece& p : pieces) {
        // A piece that failed to load takes no room, and the next one closes up to the piece
        // before it.
        if (!p.node) continue;
        // Rounded down so that each piece starts on a whole coordinate: after a word 100.5 wide
        // the amount with its gap of 2 starts at 102, not 102.5.
        x = std::floor(x + p.gapBefore);
        p.node->setAnchorPoint(kBottomLeft);
        p.node->setPosition(x, p.y);
        row->addChild(p.node);
        x += p.node->getContentSize().width;
    }
    row->setContentSize({x, unit ? unit->getContentSize().height : 0});
    row->setAnchorPoint(kMiddleBottom);
    // The row's foot lies on the title's lower edge: for a centre at 400 and a height of 40 that
    // is 380.
    row->setPosition(titleCentre.x, titleCentre.y - titleHeight / 2);
    bg.addChild(row, 102, Headline);
}

// Expects gold or gems, which the caller has checked; what is not gold is drawn as gems. The
// amount is written in full here, however large.
void FirstRecharge::addGoods(eng::Node& bg, const InitSessionRsp& offer) {
    const bool gold = offer.GoodsType == store::kGold;
    if (auto goods = MyPixoUtils::addImageWithFrameName(&bg, gold ? "com_icon_big_gold.png" : "com_icon_more_gem.png",
                                                        kGoodsAt, kMiddle, 101, -1);
        goods && gold)
        goods->setScale(0.75f);
    const eng::Vec2 plateAt(kGoodsAt.x, kPlateY);
    MyPixoUtils::addImageWithFrameName(&bg, "dt_mrth_3.png", plateAt, kMiddle, 101, -1);
    const std::string amount = std::to_string(offer.GoodsNum);
    if (gold) {
        MyPixoUtils::addLabelBMFont(&bg, amount, "lobFont/cq_ansz_num.fnt", plateAt, kMiddle, 102, -1);
        return;
    }
    // The amount ends and the unit picture begins at this one point, x 145. A longer amount grows
    // to the left and never runs into the picture.
    const eng::Vec2 at(plateAt.x - kGemAmountLeft, plateAt.y);
    MyPixoUtils::addLabelBMFont(&bg, amount, "lobFont/cq_ansz_num.fnt", at, kMiddleRight, 102, -1);
    MyPixoUtils::addImageWithFrameName(&bg, "sc_yb_ansz4.png", at, kMiddleLeft, 102, -1);
}

// Puts award k at x 305 + 95 * k, so three awards stand at 305, 400 and 495, each with its icon
// above its count. An empty list draws nothing.
void FirstRecharge::addAwards(eng::Node& bg, const InitSessionRsp& offer) {
    const std::vector<AwardItem>& awards = offer.awardPackages;
    for (std::size_t k = 0; k < awards.size(); ++k) {
        const eng::Vec2 iconAt(kAwardX + kAwardStep * float(k), kAwardY);
        const store::AwardLook look = store::firstRechargeAward(awards[k].AwardType);
        if (!look.icon.empty())
            if (auto icon = MyPixoUtils::addImageWithFrameName(&bg, look.icon, iconAt, kMiddle, 102, -1))
                icon->setScale(kAwardScale);
        const eng::Vec2 amountAt(iconAt.x, kAwardAmountY);
        // An empty picture name covers both cases below. These counts bypass numberNode, so they
        // are written in full even from 100,000 up.
        if (look.amountPicture.empty()) {
            // Gold, or a type the offer does not know: the count alone.
            MyPixoUtils::addLabelBMFont(&bg, std::to_string(awards[k].AwardNum), kAwardFont, amountAt, kMiddle, 102,
                                        -1);
        } else {
            auto amount =
                numberNode(awards[k].AwardNum, kAwardFont, look.amountPicture, false, "mrdl_gold_wan.png", look.money);
            amount->setAnchorPoint(kMiddle);
            amount->setPosition(amountAt);
            bg.addChild(amount, 102);
        }
        // The joining picture stands 47 right of the icon, about half a step, and is left out
        // after the last award.
        if (k + 1 < awards.size())
            MyPixoUtils::addImageWithFrameName(&bg, "sc_zzjh.png", {iconAt.x + 47, iconAt.y}, kMiddle, 102, -1);
    }
}

} // namespace hall
