// The prop popup's timeline: the light and the prop appear at 0.5 s, the amount at 0.7 s, the stars between 0.7 and
// 1.3 s; all of it on the backing, which is removed 3 s after it opened.
#include "dialogs/shared/ComGetProp.h"

#include "dialogs/base/DialogParts.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/text/AtlasLabel.h>

#include <array>
#include <memory>
#include <string>

namespace hall {

namespace {

// Plays a short prize celebration on the running scene and clears it away again. display first
// dismisses any older popup, then lays a touch-swallowing backing, hangs the animated pieces on
// it, sets the closing timer and starts the sound. A touch, the timer and the next display all end
// in dismiss, which stops the sound and removes the backing with everything on it. The object
// itself keeps just the sound id; the popup is found again by its tag on the running scene.
std::unique_ptr<ComGetProp> instance;

constexpr const char* kDismissKey = "ComGetProp.dismiss";
using anchor::kMiddle;
using anchor::kMiddleLeft;

// The light, the prop and the amount share one level, so just the order in which display adds them
// ranks them; the stars sit one level above.
enum class Z : int { Light = 101, Prop = 101, Amount = 101, Stars = 102 };

constexpr const char* kLight = "cq_dh_05.png";
constexpr float kLightTurnSeconds = 5;
constexpr float kAppear = 0.5f, kGrow = 0.2f;
constexpr float kLightScale = 1.5f, kPropStartScale = 0.6f;

constexpr const char* kStar = "com_icon_star.png";
constexpr std::uint8_t kStarOpacity = 150;
constexpr float kStarStartScale = 1.2f, kStarEndScale = 2;
struct Star {
    eng::Vec2 place;
    float delay;
};
// The places are fixed points on the backing and do not move with the visible size, unlike the
// light and the prop, which are centred from it.
constexpr std::array<Star, 4> kStars{{{{283, 200}, 0.7f}, {{454, 218}, 1.0f}, {{487, 265}, 1.2f}, {{340, 288}, 1.3f}}};

constexpr const char* kDigits = "lobFont/shop_name_dj_price_num.png";
constexpr int kDigitWidth = 36, kDigitHeight = 39;
constexpr float kNameGap = 5;
constexpr float kAmountY = 92;
constexpr float kAmountStartScale = 2;
constexpr float kAmountDelay = 0.7f, kAmountFade = 0.2f, kAmountShrink = 0.15f;

// Shows `node` after `delay` and then runs `then`.
void appearAfter(eng::Node& node, float delay, eng::RefPtr<eng::FiniteTimeAction> then) {
    // Hidden before the sequence starts, otherwise the node would be seen standing still during
    // the delay.
    node.setVisible(false);
    node.runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(), std::move(then)));
}

void addLight(eng::Node& layer, eng::Vec2 centre) {
    auto light = MyPixoUtils::addImageWithFrameName(&layer, kLight, centre, kMiddle, int(Z::Light), 0);
    if (!light) return;
    // The turn is an action of its own beside the appearing sequence, so it already runs while the
    // light is hidden: at 72 degrees a second the light has turned about 36 degrees when it shows
    // at 0.5 s.
    light->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLightTurnSeconds, 360)));
    appearAfter(*light, kAppear, eng::ScaleTo::create(kGrow, kLightScale));
}

void addProp(eng::Node& layer, eng::Vec2 centre, const char* picture) {
    auto prop = MyPixoUtils::addImageWithFrameName(&layer, picture, centre, kMiddle, int(Z::Prop), 0);
    if (!prop) return;
    prop->setScale(kPropStartScale);
    appearAfter(*prop, kAppear, eng::ScaleTo::create(kGrow, 1));
}

void addStars(eng::Node& layer) {
    for (const Star& star : kStars) {
        auto sprite = MyPixoUtils::addImageWithFrameName(&layer, kStar, star.place, kMiddle, int(Z::Stars), 0);
        if (!sprite) continue;
        sprite->setOpacity(kStarOpacity);
        sprite->setScale(kStarStartScale);
        // The flash takes 0.1 + 0.1 + 0.2 = 0.4 s and the growth beside it just 0.1 s, so the last
        // star, due at 1.3 s, has faded by about 1.7 s, well within the popup's 3 s.
        auto flash =
            eng::Sequence::create(eng::FadeIn::create(0.1f), eng::DelayTime::create(0.1f), eng::FadeOut::create(0.2f));
        appearAfter(*sprite, star.delay, eng::Spawn::create(flash, eng::ScaleTo::create(0.1f, kStarEndScale)));
    }
}

// Lays the digits and the name picture side by side on one row node, so that they are centred,
// scaled and faded as a unit. The name is made first because its height sets the row's middle
// line; without it no amount is shown at all.
void addAmount(eng::Node& layer, float width, const ComGetProp::Look& look) {
    auto name = eng::Sprite::createWithSpriteFrameName(look.name);
    if (!name) return;
    const eng::Size nameSize = name->getContentSize();
    auto row = eng::Node::create();
    auto digits = MyPixoUtils::addLabelAtlas(row.get(), std::to_string(look.shown), kDigits, kDigitWidth, kDigitHeight,
                                             U'0', eng::Vec2(0, nameSize.height / 2), kMiddleLeft, 0, 0);
    // Missing digits count as zero width and the name still appears. With digits 108 wide and a
    // name 120 wide, the name starts at 113 and the row is 233 wide.
    const float digitsWidth = digits ? digits->getContentSize().width : 0;
    name->setAnchorPoint(kMiddleLeft);
    name->setPosition(digitsWidth + kNameGap, nameSize.height / 2);
    row->addChild(name);
    row->setContentSize({digitsWidth + nameSize.width + kNameGap, nameSize.height});
    row->setAnchorPoint(kMiddle);
    row->setPosition(width / 2, kAmountY);
    row->setScale(kAmountStartScale);
    // The fade acts on the row, which draws nothing itself; the cascade is what carries its
    // opacity to the digits and the name.
    row->setCascadeOpacityEnabled(true);
    row->setOpacity(0);
    layer.addChild(row, Z::Amount, 0);
    appearAfter(*row, kAmountDelay,
                eng::Spawn::create(eng::FadeIn::create(kAmountFade), eng::ScaleTo::create(kAmountShrink, 1)));
}

} // namespace

ComGetProp* ComGetProp::getInstance() {
    if (!instance) instance = std::make_unique<ComGetProp>();
    return instance.get();
}

// Drops the object and its sound id but leaves a shown popup on the scene. The popup's touch and
// timer closures hold no pointer to the object: they ask getInstance again, which makes a new one
// if needed.
void ComGetProp::desInstance() { instance.reset(); }

ComGetProp::Look ComGetProp::lookOf(int kind, int amount) {
    switch (kind) {
    case kPhoneCredit:
        // Whole units only: 1000 hundredths show as 10, and a remainder is cut off by the integer
        // division.
        return {"com_icon_big_hf.png", "com_icon_big_hf_text.png", amount / 100};
    case kSeeThrough:
        return {"com_icon_big_tsk.png", "com_icon_big_tsk_text.png", amount};
    case kSpeaker:
        return {"com_icon_big_spk.png", "com_icon_big_spk_text.png", amount};
    case kAllReady:
        return {"com_icon_big_qtk.png", "com_icon_big_qtq_text.png", amount};
    case kBlock:
        return {"com_icon_big_zdk.png", "com_icon_big_zdk_text.png", amount};
    case kSwap:
        return {"com_icon_big_hpk.png", "com_icon_big_hpk_text.png", amount};
    default:
        return {"com_icon_big_gold.png", "com_icon_big_gold_text.png", amount};
    }
}

void ComGetProp::display(int kind, int amount) {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // A popup shown over an older one takes its place, and the older one's sound ends with it.
    dismiss();
    loadDialogSheets();
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    auto layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, kBoxBackingAlpha), visible.width, visible.height);
    layer->setPosition(director.getVisibleOrigin());
    scene->addChild(layer, kZ, kTag);
    swallowTouches(*layer, [] { ComGetProp::getInstance()->dismiss(); });

    const Look look = lookOf(kind, amount);
    // Relative to the backing, which already sits at the visible origin, so the origin must not be
    // added again.
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    addLight(*layer, centre);
    addProp(*layer, centre, look.picture);
    addStars(*layer);
    addAmount(*layer, visible.width, look);
    // The timer lives on the backing, so it ends with the popup however the popup goes.
    layer->schedule([](float dt) { ComGetProp::getInstance()->dismiss(dt); }, kShowSeconds, kDismissKey);

    const unsigned id = Audio::getInstance()->playEffect(kPrizeEffect);
    // An id of 0 is treated as no sound started. The dismiss above has emptied soundId_, so in
    // that case it stays empty and closing the popup stops nothing.
    if (id != 0) soundId_ = id;
}

// The sound is stopped before the scene is looked up, so it ends even when no scene is running. A
// repeated call does nothing: the id is already cleared and no backing carries the tag.
void ComGetProp::dismiss(float) {
    if (soundId_) Audio::getInstance()->stopEffect(*soundId_);
    soundId_.reset();
    eng::Scene* scene = runningScene();
    if (!scene) return;
    if (eng::Node* layer = scene->getChildByTag(kTag)) {
        layer->unschedule(kDismissKey);
        scene->removeChild(layer);
    }
}

} // namespace hall
