// The rate-me dialog's body and buttons.
#include "dialogs/lobby/RateMeLayer.h"

#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "java/VelkUtils.h"
#include "utils/ui/Anchors.h"

#include <eng/scene/Director.h>

namespace hall {

namespace {

// Shows a centred picture with two buttons, both of which report to menuCallback and are told
// apart by tag. Either answer closes the dialog through dismiss; the type set with setType matters
// only to the no button, which in the leaving mode also exits the game.
constexpr const char* kBody = "rate_us_bg.png";
constexpr int kBodyZ = 100;
struct Button {
    RateMeLayer::Tag tag;
    const char* normal;
    const char* pressed;
    eng::Vec2 place;
};
constexpr Button kButtons[] = {
    {RateMeLayer::Tag::No, "rate_us_no_1.png", "rate_us_no_2.png", {44, 16}},
    {RateMeLayer::Tag::Yes, "rate_us_yes_1.png", "rate_us_yes_2.png", {247, 16}},
};

} // namespace

bool RateMeLayer::init() {
    if (!Layer::init()) return false;
    winSize_ = coverWithBacking(*this, kBoxBackingAlpha);
    visibleOrigin_ = eng::Director::instance().getVisibleOrigin();
    auto body = eng::Sprite::createWithSpriteFrameName(kBody);
    // Without the picture the dialog is a bare backing with no buttons, yet init still succeeds.
    if (!body) return true;
    const eng::Size size = body->getContentSize();
    body->setAnchorPoint(anchor::kBottomLeft);
    body->setPosition((winSize_.width - size.width) / 2, (winSize_.height - size.height) / 2);
    addChild(body, kBodyZ, Tag::Body);
    // The buttons are children of the picture, so their places count from its lower left corner.
    for (const Button& button : kButtons)
        MyPixoUtils::addMenu(
            body.get(), button.place, button.normal, button.pressed,
            [this](eng::MenuItem* sender) { menuCallback(sender); }, int(button.tag), {0, 0}, 0);
    return true;
}

bool RateMeLayer::onTouchBegan(eng::Touch&) { return true; }

void RateMeLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (Tag(node->getTag())) {
    case Tag::No: {
        // Read before dismiss, which may destroy this object; type_ must not be touched
        // afterwards.
        const bool leaving = type_ == kLeaving;
        dismiss();
        if (leaving) VelkUtils::getInstance()->exitGame();
        break;
    }
    case Tag::Yes:
        dismiss();
        break;
    default:
        break;
    }
}

void RateMeLayer::dismiss() {
    eng::RefPtr<RateMeLayer> self(this); // removal may drop the last handle before this returns
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(kLobbyTag);
    removeFromParent();
}

} // namespace hall
