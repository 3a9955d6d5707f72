// The falling gold's banner, coins and timer. Every showing lives on its own full-screen layer of the running scene,
// so a scene change or a newer showing takes it away whole.
#include "lobby/extras/GoldFallLayer.h"

#include "app/StartSettings.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/extras/ExtrasSheet.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Transform.h>
#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace hall {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
// A showing is a transparent layer on the running scene, found again by its tag, while the
// singleton keeps only the screen measures and the sound's id. display() clears any earlier
// showing, adds the layer with its touch listener, fills it with the banner and the coins, starts
// the sound and sets the timer. The timer and a finished touch both end in dismiss(), which stops
// the sound and removes the layer. The banner and the coins are the layer's children and go with
// it.
constexpr const char* kDismissKey = "GoldFallLayer.dismiss";

constexpr const char* kBanner = "fall_bg.png";
constexpr eng::Rect kBannerInsets{24, 0, 2, 124};
constexpr const char* kBannerHead = "falltxt_01.png";
constexpr const char* kBannerTail = "falltxt_02.png";
constexpr const char* kDigits = "lobFont/falltxt_03.png";
constexpr int kDigitWidth = 48, kDigitHeight = 56;

constexpr const char* kCoinSound = "lob_004";
constexpr const char* kCoin = "gold_fall_1.png";
constexpr const char* kSpin = "goldFall";
constexpr int kSpinTimes = 6;
constexpr int kCoinSpread = 600, kCoinLeft = 100; // x from 100 to 699
constexpr int kMaxTilt = 90;
constexpr int kBounceSpread = 120;
// The bounce height is this base plus a random 0 to 119, so from 120 to 239.
constexpr float kBounceBase = 120;
constexpr float kFallTime = 0.4f, kBounceTime = 0.2f, kDropTime = 0.2f;
// Delays are whole steps: 0 to 0.3 s before the fall and 0 to 0.25 s before the spin. The slowest
// coin is through after 0.3 + 0.4 + 0.2 + 0.2 = 1.1 s, inside the 1.6 s of the showing.
constexpr int kFallDelays = 4, kSpinDelays = 6;
constexpr float kFallDelayStep = 0.1f, kSpinDelayStep = 0.05f;

// The holder is a function's static, created on first use; once it has been emptied, the next
// getInstance() makes a new object.
eng::RefPtr<GoldFallLayer>& slot() {
    static eng::RefPtr<GoldFallLayer> instance;
    return instance;
}

eng::RefPtr<eng::FiniteTimeAction> ease(eng::RefPtr<eng::ActionInterval> move, eng::EaseCurve curve) {
    return eng::Ease::create(std::move(move), curve);
}

} // namespace

GoldFallLayer* GoldFallLayer::getInstance() {
    if (!slot()) slot() = eng::RefPtr<GoldFallLayer>(new GoldFallLayer(), eng::adopt);
    return slot().get();
}

// The showing is ended before the object is released, as its layer belongs to the scene and would
// otherwise stay there. Without an instance nothing is created just to be destroyed.
void GoldFallLayer::desInstance() {
    if (slot()) slot()->dismiss();
    slot().reset();
}

GoldFallLayer::GoldFallLayer() = default;
GoldFallLayer::~GoldFallLayer() = default;

// Gives 0 to n - 1, and 0 for an n of zero or less, which also avoids a division by zero.
int GoldFallLayer::getRand(int n) { return n > 0 ? static_cast<int>(lrand48() % n) : 0; }

bool GoldFallLayer::isShowing() const {
    eng::Scene* scene = runningScene();
    return scene && scene->getChildByTag(kLayerTag);
}

// Without a running scene nothing is loaded, shown or played.
void GoldFallLayer::display(std::int64_t amount) {
    eng::Scene* scene = runningScene();
    if (!scene) return;
    loadExtrasSheet();
    AnimatePacker::getInstance()->loadAnimations(kGoldFallAnimation);
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    // An earlier showing gives way, and its sound with it.
    dismiss();

    auto layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), visibleSize_.width, visibleSize_.height);
    // The tag is the only link to the showing: isShowing() and dismiss() look it up on the running
    // scene. The earlier layer must be gone by now, or two children would carry the same tag.
    scene->addChild(layer, kLayerZ, kLayerTag);
    auto listener = eng::TouchListener::create();
    listener->swallow = true;
    listener->onBegan = [](eng::Touch& touch) { return GoldFallLayer::getInstance()->onTouchBegan(touch); };
    listener->onMoved = [](eng::Touch& touch) { GoldFallLayer::getInstance()->onTouchMoved(touch); };
    listener->onEnded = [](eng::Touch& touch) { GoldFallLayer::getInstance()->onTouchEnded(touch); };
    // A touch the system cancels ends the showing just like a lifted finger.
    listener->onCancelled = listener->onEnded;
    director.getEventDispatcher().addTouchListener(listener, layer.get());

    addBanner(*layer, amount);
    // --seed fixes the coins as it fixes every other random choice.
    const std::optional<std::uint64_t>& seed = startSettings().seed;
    // The generator is seeded anew for each showing, so a fixed seed repeats the same coins every
    // time. Without one the clock's whole seconds are used.
    srand48(seed ? static_cast<long>(*seed) : static_cast<long>(std::time(nullptr)));
    const unsigned id = Audio::getInstance()->playEffect(kCoinSound);
    // An id of 0 or less counts as no sound, and dismiss() then has nothing to stop.
    soundId_ = static_cast<int>(id);
    addCoins(*layer);
    // The timer lives on the layer, so it goes with the showing however the showing ends.
    layer->schedule([](float dt) { GoldFallLayer::getInstance()->dismiss(dt); }, kShowTime, kDismissKey);
}

void GoldFallLayer::addBanner(eng::Node& layer, std::int64_t amount) {
    auto banner = MyPixoUtils::add9ImageWithFrameName(
        &layer, kBanner, eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2),
        eng::Size(visibleSize_.width, kBannerHeight), kBannerInsets, kMiddle, kBannerZ, eng::kInvalidTag);
    if (!banner) return;
    const float y = kBannerHeight / 2;
    auto head = MyPixoUtils::addImageWithFrameName(banner.get(), kBannerHead, {0, y}, kMiddleLeft, 0, 0);
    auto digits = MyPixoUtils::addLabelAtlas(banner.get(), std::to_string(amount), kDigits, kDigitWidth, kDigitHeight,
                                             U'0', {0, y}, kMiddleLeft, 0, 0);
    auto tail = MyPixoUtils::addImageWithFrameName(banner.get(), kBannerTail, {0, y}, kMiddleLeft, 0, 0);
    // One row, centred: each part starts where the one before it ends.
    eng::Node* parts[] = {head.get(), digits.get(), tail.get()};
    // The widths are summed before anything is placed. With parts 200, 192 and 100 wide on a 1136
    // wide screen the total is 492, so they start at 322, 522 and 714. A missing part takes no
    // room.
    float total = 0;
    for (eng::Node* part : parts)
        if (part) total += part->getContentSize().width;
    float x = (visibleSize_.width - total) / 2;
    for (eng::Node* part : parts) {
        if (!part) continue;
        part->setPosition(x, y);
        x += part->getContentSize().width;
    }
}

void GoldFallLayer::addCoins(eng::Node& layer) {
    const float height = visibleSize_.height;
    for (int i = 0; i < kCoins; ++i) {
        auto coin = eng::Sprite::createWithSpriteFrameName(kCoin);
        // All coins use the same picture, so if one cannot be made the rest are not tried.
        if (!coin) return;
        const float coinHeight = coin->getContentSize().height;
        coin->setAnchorPoint(kMiddle);
        // Each coin draws its x, tilt, bounce, fall delay and spin delay in this order; changing
        // the order changes the picture a given seed produces.
        coin->setPosition(static_cast<float>(getRand(kCoinSpread) + kCoinLeft), height + coinHeight / 2);
        coin->setRotation(static_cast<float>(getRand(kMaxTilt)));
        layer.addChild(coin, kCoinZ, kFirstCoinTag + i);
        const float bounce = static_cast<float>(getRand(kBounceSpread)) + kBounceBase;
        const float fallDelay = static_cast<float>(getRand(kFallDelays)) * kFallDelayStep;
        const float spinDelay = static_cast<float>(getRand(kSpinDelays)) * kSpinDelayStep;
        // With a height of 640 and a coin 60 high, the centre goes from 670 down to 30, where the
        // coin touches the bottom edge, up by the bounce, then down to -30, just out of view.
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(fallDelay),
            ease(eng::MoveBy::create(kFallTime, eng::Vec2(0, -height)), eng::EaseCurve::SineIn),
            ease(eng::MoveBy::create(kBounceTime, eng::Vec2(0, bounce)), eng::EaseCurve::SineOut),
            ease(eng::MoveBy::create(kDropTime, eng::Vec2(0, -bounce - coinHeight)), eng::EaseCurve::SineIn)));
        // The spin runs beside the fall as a second action with its own delay. Without the
        // animation the coin still falls.
        if (auto spin = AnimatePacker::getInstance()->getAnimate(kSpin))
            coin->runAction(
                eng::Sequence::create(eng::DelayTime::create(spinDelay), eng::Repeat::create(spin, kSpinTimes)));
    }
}

void GoldFallLayer::dismiss(float) {
    // The sound is dealt with before the scene is looked up, so it stops even when no scene is
    // running. Resetting the id keeps a second call from stopping it again.
    if (soundId_ > 0) Audio::getInstance()->stopEffect(static_cast<unsigned>(soundId_));
    soundId_ = -1;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    if (eng::Node* layer = scene->getChildByTag(kLayerTag)) {
        layer->unschedule(kDismissKey);
        scene->removeChild(layer);
    }
}

bool GoldFallLayer::onTouchBegan(eng::Touch&) { return true; }
void GoldFallLayer::onTouchMoved(eng::Touch&) {}
void GoldFallLayer::onTouchEnded(eng::Touch&) { dismiss(); }

} // namespace hall
