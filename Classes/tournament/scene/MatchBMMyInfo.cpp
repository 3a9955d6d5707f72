// My gold and gems on the registration hall.
#include "tournament/scene/MatchBMMyInfo.h"

#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "app/data/UserData.h"
#include "tournament/scene/MatchBMLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kTopRight;

// Each box's top-right corner from the screen's right and top edges, where its label's middle stands in it, and
// its buy button's top-right corner.
constexpr float kGoldRight = 158, kGemRight = 10, kBoxTop = 18, kButtonTop = 19;
constexpr float kGoldLabelX = 60, kGemLabelX = 63, kLabelY = 18;
constexpr eng::Vec2 kIconAt{2, 4};
// The touch areas round the boxes, wider than the boxes, from the screen's right edge and top.
constexpr eng::Size kTouchArea{150, 50};
constexpr float kGoldTouchRight = 156, kGemTouchLeft = 152, kTouchBottom = 56;

std::string amountText(long long amount) { return UserData::getFormatDisplayByWanOrYi(amount, true); }
} // namespace

eng::RefPtr<MatchBMMyInfo> MatchBMMyInfo::create(MatchBMLayer* hall) {
    eng::RefPtr<MatchBMMyInfo> panel(new MatchBMMyInfo(), eng::adopt);
    panel->setParentLayer(hall);
    return panel->init() ? panel : nullptr;
}

bool MatchBMMyInfo::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    addBox(kGoldBox, kGoldRight, kGoldIcon, kGoldLabelX);
    addBox(kGemBox, kGemRight, kGemIcon, kGemLabelX);
    addButtons();
    refreashMyInfo();
    return true;
}

void MatchBMMyInfo::addBox(Tag tag, float right, const char* icon, float labelX) {
    eng::RefPtr<eng::Sprite> box = MyPixoUtils::addImageWithFrameName(
        this, kBox, {visible_.width - right, visible_.height - kBoxTop}, kTopRight, kBoxes, tag);
    if (!box) return;
    MyPixoUtils::addImageWithFrameName(box.get(), icon, kIconAt, kMiddleBottom, 1, kIcon);
    MyPixoUtils::addLabelBMFont(box.get(), "", kFont, {labelX, kLabelY}, kMiddle, 2, kAmount);
}

// The gold's touch area stands left of its right edge's mark, the gems' right of its left edge's mark; each button
// at its box's top-right corner.
void MatchBMMyInfo::addButtons() {
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kButtons, kMenu);
    const float w = visible_.width, h = visible_.height;
    const eng::MenuItem::Callback gold = [this](eng::MenuItem*) { menuBuyGold(); };
    const eng::MenuItem::Callback gem = [this](eng::MenuItem*) { menuBuyGem(); };
    const eng::Rect goldArea{w - kGoldTouchRight - kTouchArea.width, h - kTouchBottom, kTouchArea.width,
                             kTouchArea.height};
    const eng::Rect gemArea{w - kGemTouchLeft, h - kTouchBottom, kTouchArea.width, kTouchArea.height};
    menu->addItem(MyPixoUtils::addMenuItemRect(goldArea, gold));
    menu->addItem(MyPixoUtils::addMenuItemSprite(kAdd, kAddPressed, kTopRight, {w - kGoldRight, h - kButtonTop}, gold));
    menu->addItem(MyPixoUtils::addMenuItemRect(gemArea, gem));
    menu->addItem(MyPixoUtils::addMenuItemSprite(kAdd, kAddPressed, kTopRight, {w - kGemRight, h - kButtonTop}, gem));
}

eng::BitmapLabel* MatchBMMyInfo::amountLabel(Tag box) const {
    eng::Node* plate = getChildByTag(box);
    return plate ? plate->getChildByTag<eng::BitmapLabel>(kAmount) : nullptr;
}

void MatchBMMyInfo::refreashMyInfo() {
    UserData& me = *UserData::getInstance();
    if (eng::BitmapLabel* gold = amountLabel(kGoldBox)) gold->setText(amountText(me.getGold()));
    if (eng::BitmapLabel* gems = amountLabel(kGemBox)) gems->setText(amountText(me.getGem()));
}

void MatchBMMyInfo::menuBuyGold() {
    if (hall_) hall_->displayDialogShopLayer(MatchBMLayer::kGoldPage);
}

void MatchBMMyInfo::menuBuyGem() {
    if (hall_) hall_->displayDialogShopLayer(MatchBMLayer::kGemPage);
}

} // namespace hall::tournament
