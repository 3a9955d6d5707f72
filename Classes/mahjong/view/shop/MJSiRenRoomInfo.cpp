// The private-room panel: its pieces by owner and guest, its labels and the dissolve button.
#include "mahjong/view/shop/MJSiRenRoomInfo.h"

#include <eng/scene/Director.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/Label.h>
#include <eng/ui/Menu.h>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
using anchor::kMiddle;
using anchor::kMiddleLeft;
// Builds the private-room panel piece by piece as its values arrive. Each public setter for a
// value first checks that this is a private room, then has setSiRenRoomInfo add the ground,
// captions and owner's button that are still missing, and then creates or updates its own label.
// Child tags are the panel's only memory of what has been built, so clear() is enough to make the
// next setter start afresh.
constexpr int kZ = 1;

bool inPrivateRoom() { return GameData::getInstance()->getIsSiRenRoom(); }
} // namespace

bool MJSiRenRoomInfo::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    winLoss_ = 0;
    return true;
}

MJGameLogic* MJSiRenRoomInfo::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

// Without a logic nobody counts as owner, so the guest layout is used and no dissolve button is
// made.
bool MJSiRenRoomInfo::isOwner() const {
    MJGameLogic* game = logic();
    return game && static_cast<std::int64_t>(UserData::getInstance()->getId()) == game->getPrivateGameData().ownerId;
}

std::int32_t MJSiRenRoomInfo::roomIdOfRecord() const {
    MJGameLogic* game = logic();
    return game ? game->getPrivateGameData().roomId : 0;
}

// The sign is split off first, so the formatter gets only the size: -25000 asks for the text of
// 25000 and puts "-" before it, whatever plusSign says.
std::string MJSiRenRoomInfo::signedText(std::int64_t gold, bool plusSign) {
    std::string size = UserData::getStringDisplayByWanOrYi(static_cast<long long>(gold < 0 ? -gold : gold));
    if (gold < 0) return "-" + size;
    if (gold > 0 && plusSign) return "+" + size;
    return size;
}

// Each piece is made once, when its tag is missing.
void MJSiRenRoomInfo::setSiRenRoomInfo() {
    const bool owner = isOwner();
    // The layout follows the ownership known now. Pieces already made are not moved, so a change
    // of owner shows fully only after clear().
    const Layout& place = layout();
    if (!getChildByTag(Tag::Ground))
        MyPixoUtils::add9ImageWithFrameName(this, kGround, at({kGroundX, kGroundBelow}),
                                            {kGroundWidth, place.groundHeight}, kGroundInsets, kMiddle, 0,
                                            eng::toNumber(Tag::Ground));
    if (owner && !getChildByTag(Tag::Dissolve)) {
        auto normal = eng::Sprite::createWithSpriteFrameName(kDissolveNormal);
        auto pressed = eng::Sprite::createWithSpriteFrameName(kDissolveOff);
        auto disabled = eng::Sprite::createWithSpriteFrameName(kDissolveOff);
        // The button is made without a parent and put into a menu of its own. If it cannot be
        // made, no menu is added, the tag stays missing and the next call tries again.
        if (eng::RefPtr<eng::MenuItemSprite> button = MyPixoUtils::addMenu(
                nullptr, at(kDissolve), normal, pressed, disabled, [this](eng::MenuItem*) { menuCallback(); },
                eng::toNumber(Tag::Dissolve), kMiddleLeft, kZ)) {
            eng::RefPtr<eng::Menu> menu = eng::Menu::create();
            menu->setPosition(0, 0);
            menu->addItem(button);
            // The menu carries the same tag as its button: the check above finds the menu, and
            // enabling looks up first the menu, then the button inside it.
            addChild(menu, kZ, eng::toNumber(Tag::Dissolve));
        }
    }
    const std::pair<Tag, std::pair<const char*, Place>> captions[] = {
        {Tag::RoomCaption, {kRoomCaption, place.roomCaption}},
        {Tag::WinLossCaption, {kWinLossCaption, place.winLossCaption}},
        {Tag::CapCaption, {kCapCaption, place.capCaption}},
    };
    for (const auto& [tag, picture] : captions)
        if (!getChildByTag(tag))
            MyPixoUtils::addImageWithFrameName(this, picture.first, at(picture.second), kMiddleLeft, kZ,
                                               eng::toNumber(tag));
}

void MJSiRenRoomInfo::showText(Tag tag, const std::string& text, Place place) {
    // An existing label only gets new text; the place counts just for the first call.
    if (auto* label = getChildByTag<eng::Label>(tag)) return label->setText(text);
    MyPixoUtils::addLabel(this, at(place), text, kTextSize, kTextColor, kMiddleLeft, eng::toNumber(tag), kZ);
}

void MJSiRenRoomInfo::setSiRenRoomInfoId(std::int32_t roomId) {
    if (!inPrivateRoom()) return;
    setSiRenRoomInfo();
    // The logic's record decides, not the argument: while it holds no room, the captions stand
    // without a number.
    if (roomIdOfRecord() == 0) return;
    const std::string text = std::to_string(roomId);
    if (auto* label = getChildByTag<eng::BitmapLabel>(Tag::RoomId)) return label->setText(text);
    MyPixoUtils::addLabelBMFont(this, text, kRoomIdFont, at(layout().roomId), kMiddleLeft, kZ,
                                eng::toNumber(Tag::RoomId));
}

void MJSiRenRoomInfo::setSiRenRoomInfoLWGold(std::int64_t total) {
    if (!inPrivateRoom()) return;
    setSiRenRoomInfo();
    // A total back at 0 is a total too: the player who is even again must not see the old gain or loss.
    setLWGold(total);
    // The total has been stored by now, so getLWGold returns it even when no label is drawn.
    if (roomIdOfRecord() == 0) return;
    showText(Tag::WinLoss, signedText(winLoss_, true), layout().winLoss);
}

void MJSiRenRoomInfo::setSiRenRoomInfoLWSXGold(std::int64_t cap) {
    if (!inPrivateRoom()) return;
    setSiRenRoomInfo();
    showText(Tag::Cap, signedText(cap, false), layout().cap);
}

// Does nothing for a guest or before the panel is built, and the wish is not remembered for a
// button made later.
void MJSiRenRoomInfo::setSiRenRoomInfoJieSanMenuEnable(bool enabled) {
    eng::Node* menu = getChildByTag(Tag::Dissolve);
    auto* button = menu ? menu->getChildByTag<eng::MenuItem>(eng::toNumber(Tag::Dissolve)) : nullptr;
    if (button) button->setEnabled(enabled);
}

void MJSiRenRoomInfo::menuCallback() {
    if (!parent_) return;
    // The answer captures the table instead of this panel, so it still works if the panel is gone
    // by the time the player answers.
    MJGameLayer* table = parent_;
    table->displayDialog(
        textFor(kDissolveText), nullptr,
        [table](eng::MenuItem*) {
            MJGameLayer* owner = table; // the dialog and this callback go first
            owner->dialogDismiss();
            owner->jieSanPrivateRoom();
        },
        true);
}

} // namespace hall::mahjong
