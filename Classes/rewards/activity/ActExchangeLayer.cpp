// The exchange-code form.
#include "rewards/activity/ActExchangeLayer.h"

#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/root/LobbyLayer.h"
#include "rewards/activity/ActivityDetails.h"
#include "rewards/common/RewardParts.h"

#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// Lets the player type an exchange code and passes it to the activity dialog that opened the form.
// Creation stores the lobby and that dialog before init builds the panel, the two buttons and the
// field; the buttons then report by tag to one callback. Confirming checks the text, hands it over
// and closes the form, while cancelling just closes it. Closing goes through the lobby as long as
// there is one.
constexpr eng::Size kInner{474, 276}, kBand{474, 108};
constexpr eng::Rect kInnerInsets{50, 50, 16, 16}, kBandInsets{50, 10, 16, 16};
constexpr eng::Vec2 kTextAt{106, 218};
constexpr eng::Size kFieldSize{290, 48};
constexpr float kButtonY = 35, kButtonGap = 20;

} // namespace

eng::RefPtr<ActExchangeLayer> ActExchangeLayer::create(LobbyLayer* lobby, eng::Node* details) {
    eng::RefPtr<ActExchangeLayer> layer(new ActExchangeLayer(), eng::adopt);
    layer->lobby_ = lobby;
    // A node of another class, or null, leaves this empty; confirming then sends nothing and the
    // form stays open.
    layer->details_ = dynamic_cast<ActivityDetails*>(details);
    return layer->init() ? layer : nullptr;
}

bool ActExchangeLayer::init() {
    // Loaded before the panel, buttons and caption below are looked up by frame name.
    for (const char* sheet : {"reward_new_texture.plist", "login_new_texture.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    if (!comSubLayer::init()) return false;
    eng::Scale9Sprite* frame = getContextSprite();
    // initActExchangeLayer uses the frame without a check of its own and relies on this one.
    if (!frame) return false;
    const eng::Size size = frame->getContentSize();
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogPanel, {size.width / 2, size.height / 2}, kInner, kInnerInsets,
                                        kMiddle, 0, eng::kInvalidTag);
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogBand, {size.width / 2, 55}, kBand, kBandInsets, kMiddle, 1,
                                        eng::kInvalidTag);
    initActExchangeLayer();
    return true;
}

void ActExchangeLayer::initActExchangeLayer() {
    eng::Scale9Sprite* frame = getContextSprite();
    const float middle = frame->getContentSize().width / 2;
    auto pressed = [this](eng::MenuItem* item) { menuCallback(item); };
    // The buttons are anchored at their facing corners, 20 to each side of the middle, which
    // leaves 40 between them whatever their widths: in a frame 500 wide they meet 230 and 270.
    addLookButton(frame, {kRightButton, kRightButtonPressed, kConfirmCaption, kConfirmCaption},
                  {middle - kButtonGap, kButtonY}, kBottomRight, pressed, kConfirm, 101);
    addLookButton(frame, {kLeftButton, kLeftButtonPressed, kCancelCaption, kCancelCaption},
                  {middle + kButtonGap, kButtonY}, kBottomLeft, pressed, kCancel, 101);
    auto text = MyPixoUtils::addImageWithFrameName(frame, "mfjb_s_bt_13b.png", kTextAt, kMiddleLeft, 101, kText);
    // Without the caption picture the height counts as 0 and the field moves up to y 214; with a
    // caption 24 high it is centred at 166.
    const float textHeight = text ? text->getContentSize().height : 0;
    const FieldLook look{
        "dl_editor_bg.png", {10, 7, 1, 5}, eng::InputMode::Any, textFor("act_exchange_tips"), 20, {178, 163, 151}, 20,
        {148, 76, 33}};
    addField(frame, look, kFieldSize, {kTextAt.x, kTextAt.y - 2 * textHeight - 4}, kMiddleLeft, kCodeField, 101, this);
}

void ActExchangeLayer::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == kConfirm) commitExchangeNum();
    if (button->getTag() == kCancel) dismiss();
}

void ActExchangeLayer::commitExchangeNum() {
    eng::Scale9Sprite* frame = getContextSprite();
    auto* field = frame ? frame->getChildByTag<eng::EditBox>(kCodeField) : nullptr;
    if (!field || closing_) return;
    // Only a text of length zero is refused; spaces count as a code. The form stays open for
    // another try.
    if (field->getText().empty()) return toast(textFor("hfdh_no_null"));
    exchangeNum_ = field->getText();
    ActivityDetails* details = details_.get();
    // Tested before closing_ is set, so that a form without its activity dialog can still be used
    // and cancelled.
    if (!details) return;
    // A second press before the form is gone sends nothing more.
    closing_ = true;
    details->commitExchangeNum(exchangeNum_);
    // Kept last, since closing may release this layer and no member may be touched afterwards.
    dismiss();
}

void ActExchangeLayer::exitCallback(eng::Ref*) { dismiss(); }

void ActExchangeLayer::dismiss() {
    // The lobby closes its own form; the early return keeps the layer from also removing itself.
    // Without a lobby it leaves its parent directly.
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closeActExchangeLayer();
    removeFromParent();
}

} // namespace hall::rewards
