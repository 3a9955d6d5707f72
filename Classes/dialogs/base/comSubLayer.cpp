// The sub-dialog's frame, close button and title.
#include "dialogs/base/comSubLayer.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

namespace hall {

namespace {

using anchor::kMiddle;

} // namespace

// Builds a modal sub-dialog: a dark backing over the window, a stretchable frame near its middle,
// and a close button and title that are children of the frame. create runs init, which measures
// the window and then lets showUI make the frame. The title setters and the resize find that frame
// again by its tag through getContextSprite, so they work after init and do nothing visible when
// the frame is absent.
eng::RefPtr<comSubLayer> comSubLayer::create(ViewType type, eng::Size frameSize) {
    eng::RefPtr<comSubLayer> dialog(new (std::nothrow) comSubLayer(type, frameSize), eng::adopt);
    if (!dialog || !dialog->init()) return nullptr;
    return dialog;
}

bool comSubLayer::init() {
    if (!Layer::init()) return false;
    loadDialogSheets();
    const eng::Director& director = eng::Director::instance();
    // Read before showUI, which centres the frame from this size.
    winSize_ = director.getWinSize();
    visibleOrigin_ = director.getVisibleOrigin();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kSubDialogBackingAlpha), winSize_.width, winSize_.height),
             Z::Backing);
    // The base's began handler accepts every touch, so nothing under the dialog is touched while it is shown.
    listenToTouches(true);
    showUI(viewType_);
    return true;
}

bool comSubLayer::onTouchBegan(eng::Touch&) { return true; }
void comSubLayer::onTouchMoved(eng::Touch&) {}
void comSubLayer::onTouchEnded(eng::Touch&) {}

void comSubLayer::exitCallback(eng::Ref*) { removeFromParent(); }

void comSubLayer::showUI(ViewType) {
    auto frame = eng::Scale9Sprite::createWithSpriteFrameName(kFramePicture, kFrameInsets);
    if (!frame) return;
    frame->setPreferredSize(frameSize_);
    frame->setAnchorPoint(kMiddle);
    frame->setPosition(winSize_.width / 2, winSize_.height / 2 - kFrameDrop);
    addChild(frame, Z::Frame, Tag::Frame);
    // The frame's far corner in its own coordinates is its top right, so on a 600 by 400 frame the
    // button is centred at (600, 400) and half of it overhangs. Menu and item both carry the Close
    // tag, which set9ImageComtentSize relies on.
    auto close = MyPixoUtils::addMenu(
        frame.get(), eng::Vec2(frameSize_.width, frameSize_.height), kCloseNormal, kClosePressed,
        [this](eng::MenuItem* sender) { exitCallback(sender); }, eng::toNumber(Tag::Close), kMiddle,
        eng::toNumber(Z::CloseButton));
    (void)close;
}

eng::Scale9Sprite* comSubLayer::getContextSprite() const { return getChildByTag<eng::Scale9Sprite>(Tag::Frame); }

void comSubLayer::setTitleSpriteName(const std::string& frame) {
    placeTitle(eng::Sprite::createWithSpriteFrameName(kTitleGround), frame);
}

void comSubLayer::set9ImageTitleSpriteName(eng::Size groundSize, const std::string& frame) {
    auto ground = eng::Scale9Sprite::createWithSpriteFrameName(kTitleGround, kTitleInsets);
    // Sized before placeTitle, which centres the title picture from the ground's content size.
    if (ground) ground->setPreferredSize(groundSize);
    placeTitle(ground, frame);
}

void comSubLayer::placeTitle(const eng::RefPtr<eng::Node>& ground, const std::string& frame) {
    eng::Scale9Sprite* body = getContextSprite();
    // A missing ground picture returns before the removal below, so the title shown until then
    // stays.
    if (!body || !ground) return;
    // Lets a title be set repeatedly, each new one replacing the last.
    body->removeChildByTag(Tag::Title);
    const eng::Size bodySize = body->getContentSize();
    ground->setAnchorPoint(kMiddle);
    ground->setPosition(bodySize.width / 2, bodySize.height + kTitleRaise);
    body->addChild(ground, 0, Tag::Title);
    ground->removeChildByTag(Tag::Title);
    const eng::Size groundSize = ground->getContentSize();
    MyPixoUtils::addImageWithFrameName(ground.get(), frame,
                                       eng::Vec2(groundSize.width / 2, groundSize.height / 2 + kTitleLift), kMiddle, 0,
                                       eng::toNumber(Tag::Title));
}

void comSubLayer::set9ImageComtentSize(eng::Size size) {
    // Remembered even when there is no frame to resize.
    frameSize_ = size;
    eng::Scale9Sprite* body = getContextSprite();
    if (!body) return;
    body->setPreferredSize(size);
    // Resizing the frame does not move its children, so close button and title are placed again by
    // hand. Going from 600 by 400 to 700 by 500 takes the button to (700, 500) and the title's
    // middle to x = 350. The item is moved and its menu left in place.
    if (eng::Node* menu = body->getChildByTag(Tag::Close))
        if (eng::Node* item = menu->getChildByTag(Tag::Close)) item->setPosition(size.width, size.height);
    if (eng::Node* title = body->getChildByTag(Tag::Title))
        title->setPosition(size.width / 2, size.height + kTitleRaise);
}

} // namespace hall
