// A seat of the Sichuan table: its place, the player's head, texts and frame, and the turn ring.
#include "sichuan/view/seats/XLCHGameUser.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/text/Label.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/data/UserData.h"
#include "table/seats/SeatRecord.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
// Lays out one seat by its view, shows a player's record on it and runs the ring that times a
// turn. init fixes the place and makes the plate and the empty labels, hidden; userEntry fills
// them and shows the seat. The setters store their value and then update the child found by its
// tag, so a missing child costs only its picture. The ring is a child made anew by each start,
// with a scheduled call that moves its spark.
constexpr float kHalf = XLCHGameUser::kSide / 2;
constexpr float kNameY = 7, kGoldY = -7, kVipX = 30, kVipY = 56, kVipScale = 0.6f;
constexpr const char* kSparkKey = "XLCHGameUser.spark";
constexpr int kRingAction = 1;
} // namespace

// Views 1 and 2 are anchored at their right edge, so their x is where the seat ends. In each case
// the third point lies 28 into the seat from that anchored side and 30 above it; when a seat is
// moved, both points must move.
XLCHGameUser::Place XLCHGameUser::placeOf(int view, eng::Size visible) {
    const float w = visible.width, h = visible.height;
    switch (view) {
    case 1:
        return {{1, 0}, {w - 2, h / 2 + 50}, {w - 30, h / 2 + 80}};
    case 2:
        return {{1, 0}, {235, h - 60}, {207, h - 30}};
    case 3:
        return {{0, 0}, {2, h / 2 + 50}, {30, h / 2 + 80}};
    default:
        return {{0, 0}, {10, 88}, {38, 118}};
    }
}

bool XLCHGameUser::init(int view) {
    if (!eng::Node::init()) return false;
    // start reads the view for the ring's time, and moveInStart returns the seat to this place.
    ViewId_ = view;
    place_ = placeOf(view, eng::Director::instance().getVisibleSize());
    setAnchorPoint(place_.anchor);
    setContentSize({kSide, kSide});
    setPosition(place_.seat);
    MyPixoUtils::addImageWithFrameName(this, kPlate, {kHalf, 0}, kMiddle, kZPlate, kPlateTag);
    if (eng::RefPtr<eng::Label> name =
            MyPixoUtils::addLabel(this, {kHalf, kNameY}, "", kFontSize, kNameColor, kMiddle, kName, kZName))
        name->setFontName(kFont);
    if (eng::RefPtr<eng::Label> gold =
            MyPixoUtils::addLabel(this, {kHalf, kGoldY}, "0", kFontSize, kGoldColor, kMiddle, kGold, kZGold))
        gold->setFontName(kFont);
    // The seat stays hidden until userEntry brings a player.
    setVisible(false);
    return true;
}

void XLCHGameUser::userEntry(const MSG_GC_XLCHUserBaseInfo& player) {
    // The record comes before the frame, because setUserHeadBox chooses by the seat's gold and
    // tag.
    table::takeSeatRecord(*this, player, frameTagOf(player));
    status_ = player.status;
    setUserHeadBox(true);
    moveInStart();
}

// The head's parts are laid on the middle of the seat, drawn to fit it.
const table::SeatHead::PartsLayout& XLCHGameUser::partsLayout() {
    // Built once and shared by all seats, as it holds nothing that differs between them.
    static const table::SeatHead::PartsLayout layout{{kHalf, kHalf},  kHeadSide,         kFrameSide,
                                                     {kHead, kZHead}, {kFrame, kZFrame}, {kFrameLight, kZFrameLight}};
    return layout;
}

void XLCHGameUser::setUserHead() {
    table::SeatHead::layHead(*this, table::SeatHead::headPicture(UserId_, Gender_, FaceId_), partsLayout());
}

void XLCHGameUser::setUserName(const std::string& name) {
    // The full name is kept here, while the label may show a cut one.
    Nickname_ = name;
    // A long name is cut to the seat's plate.
    if (auto* label = getChildByTag<eng::Label>(kName)) table::SeatHead::fitName(*label, name, plateWidth());
}

float XLCHGameUser::plateWidth() const {
    const eng::Node* plate = getChildByTag(kPlateTag);
    // Without the plate's picture, names are fitted to the seat's own side.
    return plate ? plate->getContentSize().width : kSide;
}

void XLCHGameUser::setUserGold(std::int64_t gold) {
    // Stored before the frame is chosen, since setUserHeadBox reads the level from Gold_; the
    // other way round the frame would lag one change behind.
    Gold_ = gold;
    if (auto* label = getChildByTag<eng::Label>(kGold)) label->setText(std::to_string(gold));
    setUserHeadBox(false);
}

void XLCHGameUser::setUserVip(int level) {
    // The old badge goes first, so a level without a badge leaves none.
    removeChildByTag(kVip);
    const std::string badge = table::SeatHead::vipBadge(level);
    if (badge.empty()) return;
    // The badge hangs from the seat's top edge, so that the opposite seat's stays on the screen.
    if (eng::RefPtr<eng::Sprite> shown =
            MyPixoUtils::addImageWithFrameName(this, badge, {kVipX, kVipY}, anchor::kMiddleTop, kZVip, kVip))
        shown->setScale(kVipScale);
}

void XLCHGameUser::setUserHeadBox(bool entry) {
    const int level = UserData::getInstance()->getPlayerHeadLvlByGold(Gold_);
    // An empty result keeps the frame that is already shown.
    if (std::optional<table::HeadFrame> frame = table::SeatHead::frameAfterGold(entry, MWUserTag_, level, GoldLevel_))
        refreashHeadBox(*frame);
}

void XLCHGameUser::refreashHeadBox(const table::HeadFrame& frame) {
    table::SeatHead::layFrame(*this, frame, false, partsLayout());
}

void XLCHGameUser::setDeskStatus(USER_STATUS status, bool) {
    status_ = status;
    // Other statuses are only stored; leaving also stops the ring before the move-out step.
    if (status == USER_STATUS::Left) {
        hide();
        moveOutEnd();
    }
}

void XLCHGameUser::moveInStart() {
    // There is no slide: the seat is put at its place, shown, and the end step follows at once.
    stopAllActions();
    setPosition(place_.seat);
    setVisible(true);
    moveInEnd();
}

// --- the turn ring ---

float XLCHGameUser::ringSeconds(int view, std::int32_t seconds) {
    // My own ring fills a second early: 15 seconds give 14 for view 0 and 15 for the others. It
    // never goes below 0.
    return static_cast<float>(std::max(0, view == 0 ? seconds - 1 : seconds));
}

std::array<float, 4> XLCHGameUser::tintSteps(std::int32_t seconds) {
    // A whole-number division: 15 and 17 seconds both give a third of 5, so the steps are 5 of
    // waiting, 4 towards yellow, the fixed orange time and 4 towards red. With 2 seconds all but
    // the orange step are 0.
    const float third = static_cast<float>(std::max(0, seconds / 3));
    const float toward = std::max(0.0f, third - 1);
    return {third, toward, kOrangeSeconds, toward};
}

void XLCHGameUser::start(std::int32_t seconds) {
    TimeOutTime_ = seconds;
    stopAllActions();
    // The old spark call and ring go before new ones are made, so a turn that starts during
    // another leaves one ring and one call.
    unschedule(kSparkKey);
    removeChildByTag(kRing);
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(kRingPicture);
    eng::RefPtr<eng::ProgressTimer> ring = eng::ProgressTimer::create(picture);
    // Without its picture no ring runs, though the turn's time is already stored.
    if (!ring) return;
    ring->setType(eng::ProgressTimer::Type::Radial);
    ring->setMidpoint({0.5f, 0.5f});
    ring->setAnchorPoint({0.5f, 0.5f});
    ring->setPosition(kHalf, kHalf);
    ring->setColor(kRingStart);
    ring->setPercentage(0);
    addChild(ring, kZRing, kRing);
    const std::array<float, 4> tint = tintSteps(seconds);
    eng::RefPtr<eng::Action> fill = eng::Spawn::create(
        eng::ProgressFromTo::create(ringSeconds(ViewId_, seconds), 0, 100),
        eng::Sequence::create(eng::DelayTime::create(tint[0]), eng::TintTo::create(tint[1], kRingYellow),
                              eng::TintTo::create(tint[2], kRingOrange), eng::TintTo::create(tint[3], kRingRed)));
    fill->setTag(kRingAction);
    ring->runAction(fill);
    if (eng::RefPtr<eng::ParticleSystem> spark = eng::ParticleSystem::create(kSparkFile)) {
        spark->setAutoRemoveOnFinish(true);
        // Hidden until changePlayerEffect has placed it, or it would flash at the ring's corner.
        spark->setVisible(false);
        ring->addChild(spark, kZRing, kSpark);
    }
    // The key lets start and hide stop this call. If the spark file didn't load, the call finds no
    // spark and does nothing.
    schedule([this](float) { changePlayerEffect(); }, 0, kSparkKey);
}

void XLCHGameUser::changePlayerEffect() {
    eng::ProgressTimer* shown = ring();
    eng::Node* spark = shown ? shown->getChildByTag(kSpark) : nullptr;
    if (!spark) return;
    const eng::Size size = shown->getContentSize();
    const float r = size.width / 2;
    // Turns the percentage into an angle clockwise from the top, 3.6 degrees for each percent. At
    // 25 percent it is 90 degrees, so the sine is 1 and the cosine 0: on a ring 50 wide and high
    // the spark sits at (50, 25), the right edge.
    const float a = shown->getPercentage() * 3.6f * std::numbers::pi_v<float> / 180;
    spark->setPosition(size.width / 2 + r * std::sin(a), size.height / 2 + r * std::cos(a));
    spark->setVisible(true);
}

// Stops and hides the ring but leaves it in place; the next start removes it by its tag. The seat
// itself is not hidden here.
void XLCHGameUser::hide() {
    stopAllActions();
    unschedule(kSparkKey);
    if (eng::ProgressTimer* shown = ring()) {
        shown->stopAllActions();
        shown->setVisible(false);
    }
}

} // namespace hall::sichuan
