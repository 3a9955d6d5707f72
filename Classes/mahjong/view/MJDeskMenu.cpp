// The desk menu and the dragon banner.
#include "mahjong/view/MJDeskMenu.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "table/mahjong/view/MahjongTableLayer.h"
#include "table/shop/WealthMeter.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Right and Top values are distances inwards from the edge of the visible area, while the plain X
// and Y values count from the lower left corner.
constexpr float kCornerX = 8, kCornerTop = 12;
constexpr float kMarketRight = 21, kMarketY = 117;
constexpr float kWealthX = 75, kWealthBelowMiddle = 12;
constexpr float kOnlineRight = 18;
constexpr int kPlainTag = 0;
} // namespace

bool MJDeskMenu::init(Buttons buttons) {
    // Stored before the build, since initMenuCommon reads buttons_.wealth.
    buttons_ = buttons;
    initMenuCommon();
    return true;
}

// May be called again: it drops the former menu and measures the screen anew. A rebuilt wealth
// button starts hidden and disabled, so its state has to be set again through changeCSBtnState.
void MJDeskMenu::initMenuCommon() {
    removeAllChildren();
    visible_ = eng::Director::instance().getVisibleSize();
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    // With the menu at the origin, the positions of its items are positions in this node.
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ, Tag::Menu);
    // Makes one button, tags it and puts it in the menu. The anchor says which edge the position
    // refers to: {1, 0} places the lower right corner of the picture. The result is null when no
    // item could be made, so callers test it before changing it.
    auto add = [&](const char* picture, eng::Vec2 anchor, eng::Vec2 at, void (MJDeskMenu::*action)(), int tag) {
        eng::RefPtr<eng::MenuItem> item =
            MyPixoUtils::addMenuItemSprite(picture, anchor, at, [this, action](eng::MenuItem*) { (this->*action)(); });
        if (!item) return item;
        item->setTag(tag);
        menu->addItem(item);
        return item;
    };
    const float w = visible_.width, h = visible_.height;
    add("game_bt_back_1.png", {0, 1}, {kCornerX, h - kCornerTop}, &MJDeskMenu::menuBackCB, kPlainTag);
    // An offline table gets the back button and the way online and stops here, so it has neither
    // the store button nor the wealth button. The online button is built even when getisCheck()
    // holds, but stays hidden.
    if (GameData::getInstance()->getOffLine()) {
        if (eng::RefPtr<eng::MenuItem> online = add("game_bt_onlinegame.png", {1, 0.5f}, {w - kOnlineRight, h / 2},
                                                    &MJDeskMenu::menuOnlineGame, kPlainTag))
            online->setVisible(!UserData::getInstance()->getisCheck());
        return;
    }
    add("game_bt_hqjb_1.png", {1, 0}, {w - kMarketRight, kMarketY}, &MJDeskMenu::menuMarketCB, kPlainTag);
    if (!buttons_.wealth) return;
    if (eng::RefPtr<eng::MenuItem> wealth = add("game_bt_cs1.png", {0.5f, 0}, {kWealthX, h / 2 - kWealthBelowMiddle},
                                                &MJDeskMenu::menuCaiShen, static_cast<int>(Tag::WealthButton))) {
        wealth->setVisible(false);
        wealth->setEnabled(false);
    }
}

// Looked up by tag at each use, so a rebuilt menu leaves no stale pointer behind. The result is
// null at an offline table, or when the table asked for no wealth button.
eng::MenuItem* MJDeskMenu::wealthButton() const {
    eng::Node* menu = getChildByTag(Tag::Menu);
    return menu ? menu->getChildByTag<eng::MenuItem>(static_cast<int>(Tag::WealthButton)) : nullptr;
}

void MJDeskMenu::changeCSBtnState(bool on) { table::WealthMeter::changeCSBtnState(wealthButton(), on); }

eng::Sprite* MJDeskMenu::getCSSprite() const { return table::WealthMeter::buttonPicture(wealthButton()); }

void MJDeskMenu::menuBackCB() {
    // The parent is set after creation, so until setParentLayer is called a press does nothing.
    if (parent_) parent_->displayBackToLobbyConfirm();
}

void MJDeskMenu::menuMarketCB() {
    if (parent_) parent_->displayDialogQuickBuy(0);
}

void MJDeskMenu::menuCaiShen() {
    // Calling an empty std::function would throw, and the handler is empty until setWealthDraw is
    // called.
    if (wealthDraw_) wealthDraw_();
}

void MJDeskMenu::menuOnlineGame() { EventController::getInstance()->enterMJGameQuick(); }

// --- the dragon banner ---

bool MJDeskLong::init() {
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void MJDeskLong::display(int opacity) {
    // A banner that is still fading is used again; a new sprite is made only once the former one
    // has removed itself.
    auto* banner = getChildByTag<eng::Sprite>(kBannerTag);
    if (!banner) {
        eng::RefPtr<eng::Sprite> made = MyPixoUtils::addImageWithFrameName(
            this, "game_op_long.png", {visible_.width / 2, visible_.height / 2}, {0.5f, 0.5f}, 0, kBannerTag);
        banner = made.get();
    }
    if (!banner) return;
    // Without this the earlier sequence would go on and remove the banner in the middle of the new
    // fade: shown again after 0.5 s, it would vanish 0.35 s later instead of 0.85 s.
    banner->stopAllActions();
    // Clamped before the cast, because a byte wraps round: 300 would become 44 instead of 255.
    banner->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    banner->runAction(eng::Sequence::create(eng::FadeTo::create(kFadeSeconds, 0), eng::RemoveSelf::create()));
}

} // namespace hall::mahjong
