// The spinner layer. A layer made by getInstance but never shown is kept alive only by its caller's handle, which
// the "not yet on the scene" case keeps until display() puts it there.
#include "dialogs/shared/WaitingLayer.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

namespace hall {

namespace {

constexpr const char* kSpinner = "loading_circle.png";
constexpr int kSpinnerZ = 1000;
constexpr int kBackingZ = 100;

// A layer handed out before it is on the scene: held here until it is shown or replaced.
eng::RefPtr<WaitingLayer> pending;

} // namespace

WaitingLayer* WaitingLayer::getInstance() {
    eng::Scene* scene = runningScene();
    if (scene)
        if (auto* shown = scene->getChildByTag<WaitingLayer>(kTag)) return shown;
    if (!pending) pending = create(0);
    return pending.get();
}

bool WaitingLayer::init(int) {
    if (!Layer::init()) return false;
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    listenToTouches(true);
    return true;
}

bool WaitingLayer::onTouchBegan(eng::Touch&) { return true; }

void WaitingLayer::display() {
    removeChildByTag(Tag::Backing);
    loadDialogSheets();
    auto backing =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, kBoxBackingAlpha), visibleSize_.width, visibleSize_.height);
    backing->setPosition(visibleOrigin_);
    addChild(backing, kBackingZ, Tag::Backing);
    if (auto spinner = MyPixoUtils::addImageWithFrameName(backing.get(), kSpinner,
                                                          eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2),
                                                          anchor::kMiddle, kSpinnerZ, int(Tag::Spinner)))
        spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, 360)));
    eng::Scene* scene = runningScene();
    if (!scene || getParent() == scene) return;
    eng::RefPtr<WaitingLayer> self(this); // the handle that may be the last one is dropped below
    removeFromParent();
    scene->addChild(self, kZ, kTag);
    if (pending == self) pending.reset();
}

void WaitingLayer::dismiss() {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(kTag);
}

} // namespace hall
