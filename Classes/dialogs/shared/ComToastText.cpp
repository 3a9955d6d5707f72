// The toast, and its place as the shell's toast: the navigator's "not built yet" and every other shell notice
// appear in it.
#include "dialogs/shared/ComToastText.h"

#include "app/nav/Seams.h"
#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>
#include <eng/text/Label.h>

#include <memory>

namespace hall {

namespace {

// Shows one short notice at a time on the running scene and lets it remove itself. display drops
// the toast found by tag, sizes a ground around the new label and runs the same fade on both; the
// ground's fade ends by calling dismiss. A static initialiser hooks display into the shell's
// services, so notices sent there arrive here as well.
constexpr eng::Color3B kToastTextColor{152, 231, 231};
constexpr const char* kToastGround = "com_toast_bg.png";
constexpr eng::Rect kToastInsets{14, 14, 20, 20};
constexpr float kMargin = 14;

std::unique_ptr<ComToastText> instance;

// The steps add up to 0.5 + 1.5 + 1.0 = 3 s. An optional last step runs once the fade-out is over.
eng::RefPtr<eng::Sequence> fading(eng::RefPtr<eng::FiniteTimeAction> last = nullptr) {
    eng::Sequence::Steps steps{eng::FadeIn::create(ComToastText::kFadeIn), eng::DelayTime::create(ComToastText::kStay),
                               eng::FadeOut::create(ComToastText::kFadeOut)};
    if (last) steps.push_back(std::move(last));
    return eng::Sequence::create(std::move(steps));
}

// The shell shows its notices in this toast.
const bool registered = [] {
    // The shell's font size is a float and is cut to a whole number here.
    seams().services.showToast = [](const std::string& text, float fontSize) {
        ComToastText::getInstance()->display(text, int(fontSize));
    };
    return true;
}();

} // namespace

ComToastText* ComToastText::getInstance() {
    if (!instance) instance = std::make_unique<ComToastText>();
    return instance.get();
}

void ComToastText::desInstance() { instance.reset(); }

void ComToastText::display(const std::string& text, int fontSize) {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // The old toast goes first, so it disappears even when the new ground cannot be made.
    scene->removeChildByTag(kTag);
    loadDialogSheets();
    auto label = eng::Label::create(text, eng::Label::kDefaultFontName, float(fontSize));
    label->setColor(kToastTextColor);
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setPosition(kMargin, kMargin);
    auto ground = eng::Scale9Sprite::createWithSpriteFrameName(kToastGround, kToastInsets);
    if (!ground) return;
    const eng::Size textSize = label->getContentSize();
    // The margin counts on both sides: a text of 200 by 24 gets a ground of 228 by 52, with the
    // label 14 in from the bottom left corner.
    ground->setPreferredSize({textSize.width + 2 * kMargin, textSize.height + 2 * kMargin});
    ground->addChild(label, 1);
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    ground->setAnchorPoint(anchor::kMiddle);
    ground->setPosition(director.getVisibleOrigin() + eng::Vec2(visible.width / 2, visible.height / 2 - kDrop));
    scene->addChild(ground, kZ, kTag);
    // The label fades by its own action, since nothing here makes the ground's opacity cascade to
    // it; both use the same times and so stay in step.
    label->runAction(fading());
    // The end callback belongs to this ground: a newer toast removes the ground, and with it this action.
    ground->runAction(fading(eng::CallFunc::create([] { ComToastText::getInstance()->dismiss(); })));
}

void ComToastText::dismiss() {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(kTag);
}

} // namespace hall
