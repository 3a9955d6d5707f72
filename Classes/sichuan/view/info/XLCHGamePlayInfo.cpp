// The compass, the turn clock, the room and the wall of the Sichuan table.
#include "sichuan/view/info/XLCHGamePlayInfo.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>

#include "app/data/GameData.h"
#include "app/data/RoomInfo.h"
#include "sichuan/protocol/GameRecords.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
const char* const kClockGround = "xlch_game_cz_time_bg.png";
const char* const kClockFont = "fonts/xlch_game_cz_time_num.png";
const char* const kRoomName = "xlch_game_room_name.png";
const char* const kStakeCaption = "xlch_game_difen_img.png";
const char* const kWallPicture = "xlch_gameinfo_card_num.png";
constexpr int kClockCellW = 18, kClockCellH = 24, kNumberCellW = 13, kNumberCellH = 19;

bool isView(int view) { return view >= 0 && view < kSeats; }
} // namespace

// The clock is bound to this node before the screen size is known, so its digits get an empty
// position here and their real one in init.
XLCHGamePlayInfo::XLCHGamePlayInfo()
    : clock_(
          *this,
          {kClockFont, kClockCellW, kClockCellH, {}, static_cast<int>(Z::Clock), static_cast<int>(Tag::ClockDigits)}) {}

bool XLCHGamePlayInfo::init() {
    if (!eng::Node::init()) return false;
    size_ = eng::Director::instance().getVisibleSize();
    clock_.setDigitsPosition({size_.width / 2, size_.height / 2 + kDigitsLift});
    // This default replaces whatever source stake_ held, so setRoomStake has to be called after
    // init to take effect. The room record is looked up on each call, not once here.
    stake_ = []() -> std::optional<int> {
        const HlchRoomInfo* room = GameData::getInstance()->getCurXLCHRoomInfo();
        return room ? std::optional<int>(room->getBeilv()) : std::nullopt;
    };
    clear();
    return true;
}

int XLCHGamePlayInfo::bankerView() const { return banker_ ? banker_() : 0; }

std::optional<std::string> XLCHGamePlayInfo::compassFrame(int view, int bankerView) {
    if (!isView(view) || !isView(bankerView)) return std::nullopt;
    // Adding kSeats before the remainder keeps the value from going negative, since % in C++ takes
    // the sign of its left side. With four seats, view 1 and banker 3 give (1 - 3 + 4) % 4 = 2,
    // hence xlch_game_direction_2_1.png.
    return printed("xlch_game_direction_%d_%d.png", (view - bankerView + kSeats) % kSeats, view);
}

std::optional<std::string> XLCHGamePlayInfo::glowFrame(int view) {
    if (!isView(view)) return std::nullopt;
    return printed("xlch_game_direction_zz_%d.png", view);
}

// --- the room ---

void XLCHGamePlayInfo::setRoomInfo() {
    // Each piece is added only if its tag is absent, so repeated calls do not stack copies. It
    // also means that a stake already on show keeps its number even if the room's stake has
    // changed since.
    const float cx = size_.width / 2, cy = size_.height / 2;
    if (!getChildByTag(Tag::RoomName))
        MyPixoUtils::addImageWithFrameName(this, kRoomName, {cx, cy - kRoomDrop}, kMiddle, static_cast<int>(Z::Panel),
                                           static_cast<int>(Tag::RoomName));
    // The caption is anchored by its right edge and the number by its left at the same point, so
    // they meet at the centre line however many digits the stake has.
    if (!getChildByTag(Tag::StakeCaption))
        MyPixoUtils::addImageWithFrameName(this, kStakeCaption, {cx, cy - kStakeDrop}, anchor::kMiddleRight,
                                           static_cast<int>(Z::Panel), static_cast<int>(Tag::StakeCaption));
    if (!getChildByTag(Tag::Stake)) {
        // Both a missing source and a source without a room record end in kNoRoomStake.
        const int stake = stake_ ? stake_().value_or(kNoRoomStake) : kNoRoomStake;
        MyPixoUtils::addLabelAtlas(this, std::to_string(stake), kWallFont, kNumberCellW, kNumberCellH, U'0',
                                   {cx, cy - kStakeDrop}, anchor::kMiddleLeft, static_cast<int>(Z::Panel),
                                   static_cast<int>(Tag::Stake));
    }
}

void XLCHGamePlayInfo::changeRoomInfoStatus(bool dim) {
    for (Tag tag : {Tag::RoomName, Tag::Stake, Tag::StakeCaption})
        if (eng::Node* shown = getChildByTag(tag)) shown->setOpacity(dim ? kDimOpacity : 255);
}

// --- the turn ---

void XLCHGamePlayInfo::setPlayerTime(int view, int seconds) {
    // An invalid view leaves the current turn and its clock untouched. Otherwise the player is set
    // before the clock starts, because onTick checks view_ to decide on the warning. The sound is
    // switched on again for each turn, even if setisPlayAudio had turned it off.
    if (!isView(view)) return;
    setCurPlayer(view);
    setCurTime(seconds);
    playAudio_ = 1;
}

void XLCHGamePlayInfo::setCurPlayer(int view) {
    const std::optional<std::string> frame = compassFrame(view, bankerView());
    const std::optional<std::string> glow = glowFrame(view);
    // Both names are checked before anything changes, so a bad view or banker leaves view_, the
    // compass and the glow as they were.
    if (!frame || !glow) return;
    view_ = view;
    const eng::Vec2 at{size_.width / 2, size_.height / 2 + kCompassLift};
    auto* compass = getChildByTag<eng::Sprite>(Tag::Compass);
    if (compass) {
        if (eng::SpriteFrame* picture = eng::SpriteFrameCache::instance().getSpriteFrameByName(*frame))
            compass->setSpriteFrame(picture);
        // The sprite may have been hidden by clearPlayerTime, so it is shown again even when the
        // cache has no new frame for it.
        compass->setVisible(true);
    } else {
        MyPixoUtils::addImageWithFrameName(this, *frame, at, kMiddle, static_cast<int>(Z::Panel),
                                           static_cast<int>(Tag::Compass));
    }
    auto* light = getChildByTag<eng::Sprite>(Tag::Glow);
    if (light) {
        if (eng::SpriteFrame* picture = eng::SpriteFrameCache::instance().getSpriteFrameByName(*glow))
            light->setSpriteFrame(picture);
        light->setVisible(true);
    } else {
        light = MyPixoUtils::addImageWithFrameName(this, *glow, at, kMiddle, static_cast<int>(Z::Panel),
                                                   static_cast<int>(Tag::Glow))
                    .get();
    }
    if (!light) return;
    // The glow sprite is reused from turn to turn, so the old endless pulse is stopped first, or
    // two would fight over the opacity. Stopping may catch it half faded, hence the reset to full
    // glow. One cycle lasts 0.35 + 0.15 + 0.317 + 0.183 = 1 second.
    light->stopAllActions();
    light->setOpacity(kGlowOpacity);
    light->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(kGlowOut, 0), eng::DelayTime::create(kGlowDark),
                              eng::FadeTo::create(kGlowIn, kGlowOpacity), eng::DelayTime::create(kGlowLit))));
}

void XLCHGamePlayInfo::setCurTime(int seconds) {
    if (eng::Node* ground = getChildByTag(Tag::ClockGround))
        ground->setVisible(true);
    else
        MyPixoUtils::addImageWithFrameName(this, kClockGround, {size_.width / 2, size_.height / 2 + kCompassLift},
                                           kMiddle, static_cast<int>(Z::Clock), static_cast<int>(Tag::ClockGround));
    // A negative time counts as zero.
    clock_.start(std::max(0, seconds), [this](int remaining) { onTick(remaining); });
}

void XLCHGamePlayInfo::onTick(int remaining) {
    // The warning sounds only on a tick that reports exactly kWarnAt, only when the turn is at
    // view 0, and only while the sound is on.
    if (remaining == kWarnAt && view_ == 0 && playAudio_ != 0) Audio::getInstance()->playEffect(kWarnSound, false);
}

// The sprites are hidden and not removed, so setCurPlayer and setCurTime can show them again.
// view_ goes back to 0, which is also a real seat, so getCurPlayer alone does not tell an idle
// table from a turn at view 0.
void XLCHGamePlayInfo::clearPlayerTime() {
    for (Tag tag : {Tag::Compass, Tag::Glow, Tag::ClockGround})
        if (eng::Node* shown = getChildByTag(tag)) shown->setVisible(false);
    clock_.hide();
    view_ = 0;
}

// --- the wall ---

void XLCHGamePlayInfo::setRemainCardsNum(int count) {
    wall_ = std::max(0, count);
    const eng::Vec2 at{size_.width / 2, size_.height / 2 - kWallDrop};
    if (eng::Node* wall = getChildByTag(Tag::Wall))
        wall->setVisible(true);
    else
        MyPixoUtils::addImageWithFrameName(this, kWallPicture, at, kMiddle, static_cast<int>(Z::Clock),
                                           static_cast<int>(Tag::Wall));
    // The wall picture is kept, but the number is built anew for each count because its font
    // depends on the value: 10 uses the normal font, 9 the low one.
    removeChildByTag(Tag::WallCount);
    const bool low = wall_ <= kSmallWallCount;
    eng::RefPtr<eng::AtlasLabel> label = MyPixoUtils::addLabelAtlas(
        this, std::to_string(wall_), low ? kLowWallFont : kWallFont, kNumberCellW, kNumberCellH, U'0', at, kMiddle,
        static_cast<int>(Z::Clock), static_cast<int>(Tag::WallCount));
    if (label && low) {
        // As the label is new each time, every count at or under the limit pops again, shrinking
        // from 1.4 to normal size in 0.4 seconds.
        label->setScale(kWallPopScale);
        label->runAction(eng::ScaleTo::create(kWallPop, 1));
    }
}

// The inner limit turns a negative count into 0, so this can never add tiles, and the outer one
// stops at an empty wall: 2 less 5 shows 0. The number is redrawn even when nothing was taken.
void XLCHGamePlayInfo::reduceCardsNum(int count) { setRemainCardsNum(std::max(0, wall_ - std::max(0, count))); }

// --- clearing ---

void XLCHGamePlayInfo::clearPlayingInfo() {
    // Only the display is hidden here. wall_ keeps its value, so a later reduceCardsNum goes on
    // from it and shows the wall again.
    for (Tag tag : {Tag::Wall, Tag::WallCount})
        if (eng::Node* shown = getChildByTag(tag)) shown->setVisible(false);
    clearPlayerTime();
}

// Unlike clearPlayingInfo this also forgets the wall count, without drawing a 0. The room's name
// and stake stay in place and return to full opacity.
void XLCHGamePlayInfo::clear() {
    wall_ = 0;
    clearPlayingInfo();
    changeRoomInfoStatus(false);
    playAudio_ = 1;
}

} // namespace hall::sichuan
