// The gold changes of one kind, seat by seat: a signed amount slides in beside each seat that gained or lost, a gain
// with sparkles and a flash over it; after a while my own change flies to the score-flow corner.
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include <cstdlib>
#include <string>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/Operations.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
constexpr int kCellWidth = 30, kCellHeight = 48;
// Character maps count their cells from this character, and '/' comes just before '0' in ASCII, so
// the digits follow the sign: "/250" draws cells 0, 3, 6 and 1.
constexpr char32_t kSignCell = U'/'; // the maps' first cell is drawn as the sign
constexpr float kSlide = 25, kSlideSeconds = 0.06f, kFlashSeconds = 1;
constexpr int kLabelZ = 1;
constexpr int kSparks = 2;
// The flight from my amount to the score-flow corner.
constexpr eng::Vec2 kCorner{32, 40};
constexpr std::uint8_t kFlightOpacity = 120, kFlightEndOpacity = 60;
// The ease shapes the move alone, which starts slowly and speeds up; shrinking, turning and fading
// run evenly beside it.
constexpr float kFlightScale = 0.3f, kFlightTurn = 90, kFlightEase = 2;
} // namespace

bool XLCHChangeGoldAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    mySign_ = 1;
    return true;
}

// On a 1280 x 720 screen, view 1 gets (1142, 435), view 2 (640, 686), view 3 (138, 435) and my
// seat (640, 96). A view outside 1 to 3 counts as mine.
eng::Vec2 XLCHChangeGoldAnima::amountPosition(int view) const {
    const float w = visible_.width, h = visible_.height;
    switch (view) {
    case 1:
        return {w - 138, h * 0.5f + 75};
    case 2:
        return {w * 0.5f, h - 34};
    case 3:
        return {138, h * 0.5f + 75};
    default:
        return {w * 0.5f, 96};
    }
}

void XLCHChangeGoldAnima::showPlayerChangeGoldAnima(std::uint32_t kind) {
    clear();
    if (!logic_ || !GoldKind::isOne(kind)) return;
    for (int view = 0; view < kSeats; ++view) showAmount(view, logic_->getGameLogicData().goldOf(kind, view));
    runAction(eng::Sequence::create(eng::DelayTime::create(kShowSeconds),
                                    eng::CallFunc::create(this, [this] { goldChangeEnd(); })));
}

void XLCHChangeGoldAnima::showAmount(int view, std::int32_t amount) {
    if (amount == 0) return;
    const bool gain = amount > 0;
    // The value is widened before its sign is dropped, because the lowest 32-bit amount has no
    // positive 32-bit counterpart.
    const std::string text = "/" + std::to_string(std::llabs(static_cast<long long>(amount)));
    const char* font = gain ? kGainFont : kLossFont;
    const eng::Vec2 at = amountPosition(view);
    eng::RefPtr<eng::AtlasLabel> label = MyPixoUtils::addLabelAtlas(
        this, text, font, kCellWidth, kCellHeight, kSignCell, {at.x - kSlide, at.y}, anchor::kMiddle, kLabelZ, view);
    if (!label) return;
    // Set only once the label exists, so a label that could not be made also leaves my flight out.
    if (view == 0) mySign_ = gain ? 1 : -1;
    eng::AtlasLabel* shown = label.get();
    if (!gain) {
        shown->runAction(eng::MoveBy::create(kSlideSeconds, {kSlide, 0}));
        return;
    }
    // The sparkles wait for the slide to end; the flash below starts at once and rides along as
    // the label's child.
    shown->runAction(eng::Sequence::create(eng::MoveBy::create(kSlideSeconds, {kSlide, 0}),
                                           eng::CallFunc::create(this, [this, shown] { showWinGoldEffect(shown); })));
    // The same text in the same font laid exactly over the label: added to the colours beneath, it
    // brightens the digits and then fades away.
    eng::RefPtr<eng::AtlasLabel> flash = MyPixoUtils::addLabelAtlas(
        shown, text, font, kCellWidth, kCellHeight, kSignCell, {0, 0}, anchor::kBottomLeft, 0, eng::kInvalidTag);
    if (!flash) return;
    flash->setBlendFunc(eng::blend::kAddAll);
    flash->runAction(eng::Sequence::create(eng::FadeOut::create(kFlashSeconds), eng::RemoveSelf::create()));
}

// The sparkles are centred on the label and are its children, so they go when it is removed, even
// if they have not finished.
void XLCHChangeGoldAnima::showWinGoldEffect(eng::AtlasLabel* label) {
    if (!label) return;
    const eng::Size size = label->getContentSize();
    for (int i = 0; i < kSparks; ++i) {
        eng::RefPtr<eng::ParticleSystem> spark = eng::ParticleSystem::create(kSparkFile);
        if (!spark) return;
        spark->setPosition(size.width / 2, size.height / 2);
        spark->setAutoRemoveOnFinish(true);
        label->addChild(spark);
    }
}

void XLCHChangeGoldAnima::clear() {
    mySign_ = 0;
    stopAllActions();
    removeAllChildren();
}

// The sign is read before clear() resets it. With no change of mine the show ends here, without a
// flight and without goldRunEnd().
void XLCHChangeGoldAnima::goldChangeEnd() {
    const int sign = mySign_;
    clear();
    if (sign == 0) return;
    eng::RefPtr<eng::Sprite> flight = MyPixoUtils::addImage(this, sign > 0 ? kGainFlight : kLossFlight,
                                                            amountPosition(0), anchor::kMiddle, 0, eng::kInvalidTag);
    // Without the picture there is no flight to wait for, so the closing step runs directly and my
    // running gold is still refreshed.
    if (!flight) return goldRunEnd();
    flight->setOpacity(kFlightOpacity);
    flight->setBlendFunc(eng::blend::kAddAll);
    flight->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(kFlightSeconds, kCorner), kFlightEase),
                           eng::ScaleTo::create(kFlightSeconds, kFlightScale),
                           eng::RotateBy::create(kFlightSeconds, kFlightTurn),
                           eng::FadeTo::create(kFlightSeconds, kFlightEndOpacity)),
        eng::CallFunc::create(this, [this] { goldRunEnd(); })));
}

// Reached at the end of the flight, or in its place; the clear() takes the flown picture away
// before the badge is refreshed.
void XLCHChangeGoldAnima::goldRunEnd() {
    clear();
    if (logic_) logic_->getView().goldBadge(logic_->getGameFlowAllGolds(), true);
}

} // namespace hall::sichuan
