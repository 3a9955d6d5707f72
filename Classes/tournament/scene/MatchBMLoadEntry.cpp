// The registration hall's loading cover.
#include "tournament/scene/MatchBMLoadEntry.h"

#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include "tournament/scene/MatchBMLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
// Covers the hall while it loads and starts it from a one-shot timer. init builds the circle, the
// back button and the timer; the timer then calls the hall's initStart, and the back button passes
// to the hall's leave dialog.
constexpr const char* kStartTimer = "loadGameResourse";
constexpr float kTurn = 360;
constexpr int kBackTag = 1;
} // namespace

eng::RefPtr<MatchBMLoadEntry> MatchBMLoadEntry::create(MatchBMLayer* hall) {
    eng::RefPtr<MatchBMLoadEntry> cover = eng::make<MatchBMLoadEntry>();
    // hall_ is set after the cover is made, so init must not use it; the timer and the button read
    // it later and test it for null.
    if (cover) cover->setBMLayer(hall);
    return cover;
}

bool MatchBMLoadEntry::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    // A turn of 360 degrees ends where it began, so the endless repeat shows no jump.
    if (eng::RefPtr<eng::Sprite> circle = MyPixoUtils::addImageWithFrameName(
            this, kCircle, {visible_.width / 2, visible_.height / 2}, anchor::kMiddle, 0, -1))
        circle->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, kTurn)));
    MyPixoUtils::addMenu(
        this, {MatchBMLayer::kBackLeft, visible_.height - MatchBMLayer::kBackTop}, MatchBMLayer::kBackButton,
        MatchBMLayer::kBackButton, [this](eng::MenuItem*) { menuBack(); }, kBackTag, anchor::kTopLeft, 1);
    scheduleOnce([this](float dt) { loadGameResourse(dt); }, kStartDelay, kStartTimer);
    return true;
}

void MatchBMLoadEntry::loadGameResourse(float) {
    if (hall_) hall_->initStart();
}

void MatchBMLoadEntry::menuBack() {
    if (hall_ && hall_->getInitFinish()) hall_->displayBackToLobbyConfirm();
}

} // namespace hall::tournament
