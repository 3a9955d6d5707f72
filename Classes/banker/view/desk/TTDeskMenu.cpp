// The desk's buttons and what each does.
#include "banker/view/desk/TTDeskMenu.h"

#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

namespace {
constexpr const char* kPlaceDigits = "fonts/ttz_num_sz_pm.png";
constexpr int kPlaceCellWidth = 12, kPlaceCellHeight = 13;
} // namespace

bool TTDeskMenu::init(BankerTable& table, Actions actions) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    actions_ = std::move(actions);
    const float w = table.visible.width, h = table.visible.height;
    // All the items share this one handler, and menuCallBack tells them apart by tag, so an item
    // without its tag would do nothing.
    auto pressed = [this](eng::MenuItem* item) { menuCallBack(item); };
    struct Button {
        Tag tag;
        const char* normal;
        const char* selected;
        eng::Vec2 anchor;
        eng::Vec2 at;
        bool shown;
    };
    // Apply, Queued and Banker stand on the same spot, so at most one may be visible. Apply is the
    // one shown until refreashSZMenuStatus reads my status.
    const Button buttons[] = {
        // First, as the one button of another sheet: the table's own buttons are then drawn in one go with the
        // desk's clock and plates above them.
        {Tag::BuyGold, "game_bt_hqjb_1.png", "", anchor::kTopRight, {w - kBuyRight, h - kBuyTop}, true},
        {Tag::Back, "ttz_bt_back.png", "", anchor::kTopLeft, {kBackX, h - kBackTop}, true},
        {Tag::Apply, "ttz_bt_sz.png", "ttz_bt_sz0.png", anchor::kMiddleTop, {w / 2 + kQueueDx, h / 2 + kQueueDy}, true},
        {Tag::Queued,
         "ttz_bt_sz1.png",
         "ttz_bt_sz2.png",
         anchor::kMiddleTop,
         {w / 2 + kQueueDx, h / 2 + kQueueDy},
         false},
        {Tag::Banker, "ttz_bt_sz4.png", "", anchor::kMiddleTop, {w / 2 + kQueueDx, h / 2 + kQueueDy}, false},
        {Tag::History, "ttz_bt_lz.png", "", anchor::kMiddleBottom, {w - kHistoryRight, kBottomY}, true},
        {Tag::Help, "ttz_bt_help.png", "", anchor::kMiddleBottom, {w - kHelpRight, kBottomY}, true},
    };
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    // With the menu at the origin, the positions worked out from the visible size hold unchanged
    // for its items.
    menu->setPosition(0, 0);
    // The area's y is counted from the middle of the screen: with a visible height of 480 the
    // rectangle is x 340, y 240 + 120 = 360, 120 wide and 75 high.
    if (eng::RefPtr<eng::MenuItem> area = MyPixoUtils::addMenuItemRect(
            {kBankerAreaX, h / 2 + kBankerAreaDy, kBankerArea.width, kBankerArea.height}, pressed)) {
        area->setTag(eng::toNumber(Tag::BankerArea));
        menu->addItem(area);
    }
    for (const Button& button : buttons) {
        // The test reads the first character of the name, so a button without a pressed picture
        // needs an empty string here, never null.
        eng::RefPtr<eng::MenuItem> made =
            *button.selected
                ? MyPixoUtils::addMenuItemSprite(button.normal, button.selected, button.anchor, button.at, pressed)
                : MyPixoUtils::addMenuItemSprite(button.normal, button.anchor, button.at, pressed);
        // A button that cannot be made is left out and the rest still work; item() then returns
        // null for its tag, which refreashSZMenuStatus checks.
        if (!made) continue;
        made->setTag(eng::toNumber(button.tag));
        made->setVisible(button.shown);
        menu->addItem(made);
    }
    // The place number is a child of the queued button, so it shows and hides with it. It reads 0
    // until the first refresh.
    if (eng::MenuItem* queued = menu->getChildByTag<eng::MenuItem>(eng::toNumber(Tag::Queued)))
        MyPixoUtils::addLabelAtlas(queued, "0", kPlaceDigits, kPlaceCellWidth, kPlaceCellHeight, U'0',
                                   {kPlaceX, kPlaceY}, anchor::kMiddle, 1, eng::toNumber(Tag::QueuePlace));
    addChild(menu, eng::toNumber(Z::Menu), eng::toNumber(Tag::Menu));
    return true;
}

// Two lookups are needed because the buttons are children of the menu, not of this node. Null
// comes back when either is absent.
eng::MenuItem* TTDeskMenu::item(Tag tag) const {
    eng::Node* menu = getChildByTag(eng::toNumber(Tag::Menu));
    return menu ? menu->getChildByTag<eng::MenuItem>(eng::toNumber(tag)) : nullptr;
}

void TTDeskMenu::refreashSZMenuStatus() {
    const TTZ_MY_SZ_STATUS status = table_->data().getMySZStatus();
    if (eng::MenuItem* banker = item(Tag::Banker)) banker->setVisible(status == TTZ_MY_SZ_STATUS::Banker);
    if (eng::MenuItem* queued = item(Tag::Queued)) {
        queued->setVisible(status == TTZ_MY_SZ_STATUS::Queued);
        // The number is written whatever my status is, so it is already current when the button
        // becomes visible.
        if (auto* place = queued->getChildByTag<eng::AtlasLabel>(eng::toNumber(Tag::QueuePlace)))
            place->setText(std::to_string(table_->data().getMySZPM()));
    }
    // Apply is the fallback for each status other than Banker and Queued, so exactly one of the
    // three is meant to show after a refresh.
    if (eng::MenuItem* apply = item(Tag::Apply))
        apply->setVisible(status != TTZ_MY_SZ_STATUS::Banker && status != TTZ_MY_SZ_STATUS::Queued);
}

void TTDeskMenu::menuCallBack(eng::MenuItem* pressed) {
    if (!pressed) return;
    // Calling an empty std::function throws, so an action the table did not supply is skipped and
    // its button does nothing.
    auto run = [](const std::function<void()>& action) {
        if (action) action();
    };
    switch (static_cast<Tag>(pressed->getTag())) {
    case Tag::Back:
        return run(actions_.back);
    // The banker is looked up at the moment of the press. The system as banker leads to the queue,
    // a player to the profile of that id, and with neither the press is ignored. The profile
    // action takes an argument, so it is checked here instead of going through run.
    case Tag::BankerArea: {
        const TTZGameLogicData& data = table_->data();
        if (data.isSystemZJ()) return run(actions_.queue);
        if (data.isPlayerZJ() && actions_.profile) actions_.profile(data.getZJId());
        return;
    }
    // The three looks of the queue button share one action; my status changes the picture, not
    // what the press does.
    case Tag::Apply:
    case Tag::Queued:
    case Tag::Banker:
        return run(actions_.queue);
    case Tag::History:
        return run(actions_.history);
    case Tag::Help:
        return run(actions_.help);
    case Tag::BuyGold:
        return run(actions_.buyGold);
    case Tag::Chat:
        return run(actions_.chat);
    default:
        return;
    }
}

} // namespace hall::banker
