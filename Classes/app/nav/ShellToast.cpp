// The toast: a label on a nine-slice ground, centred over the running scene, fading out after a while.
#include "app/nav/ShellToast.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/base/Named.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

namespace hall {

namespace {

// Shows a short text over the running scene and lets it remove itself. The label is measured
// first, the ground is sized around it, and the finished toast is added to the scene with a fixed
// tag. That tag lets the next call find and replace a toast that is still showing.
enum class Tag { Toast = 2026 };
constexpr int kToastZ = 1000;
constexpr const char* kCommonSheet = "com_res.plist";
constexpr const char* kToastGround = "com_toast_bg.png";
constexpr float kToastY = 250;
constexpr eng::Size kToastPadding{48, 24};
constexpr eng::Rect kToastInsets{20, 20, 8, 8}; // the rounded corners of the 48 x 48 ground stay whole
constexpr float kToastSeconds = 2.5f;
constexpr float kToastFadeSeconds = 0.4f;

} // namespace

void showShellToast(const std::string& text, float fontSize) {
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = director.getRunningScene();
    // Without a running scene there is nothing to attach to, and the text is dropped.
    if (!scene) return;
    scene->removeChildByTag(Tag::Toast);
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kCommonSheet);
    auto toast = eng::Scale9Sprite::createWithSpriteFrameName(kToastGround, kToastInsets);
    if (!toast) return;
    auto label = eng::Label::create(text, eng::Label::kDefaultFontName, fontSize);
    const eng::Size textSize = label->getContentSize();
    // The padding is the total for both sides: a 200 x 26 text gets a 248 x 50 ground.
    toast->setPreferredSize({textSize.width + kToastPadding.width, textSize.height + kToastPadding.height});
    label->setPosition(toast->getContentSize().width / 2, toast->getContentSize().height / 2);
    toast->addChild(label);
    toast->setPosition(director.getVisibleOrigin().x + director.getVisibleSize().width / 2, kToastY);
    // Lets the fade on the ground reach the label, its child.
    toast->setCascadeOpacityEnabled(true);
    // The toast is gone after about 2.9 s: 2.5 shown, 0.4 fading.
    toast->runAction(eng::Sequence::create(eng::DelayTime::create(kToastSeconds),
                                           eng::FadeOut::create(kToastFadeSeconds), eng::RemoveSelf::create()));
    scene->addChild(toast, kToastZ, Tag::Toast);
}

} // namespace hall
