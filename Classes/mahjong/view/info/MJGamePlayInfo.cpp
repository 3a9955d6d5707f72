// The turn pointer, the turn clock, the room panel, the gold per fan and the wall count.
#include "mahjong/view/info/MJGamePlayInfo.h"

#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/data/GameData.h"
#include "mahjong/logic/HandHost.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Apart from the clock's digits, the pictures here are tagged children built on first use, then
// found again by tag and hidden rather than removed. The room panel and the gold group share one
// placing rule, panelX, which reads the game status at the moment of the call; a status change
// therefore moves them only when changePlayInfoPos runs again. The pointer and the clock are tied
// together by view_, which the tick callback reads to decide on the warning. Positions come from
// size_, so init has to run before anything is shown.
const char* const kPointer = "game_time_bg.png";
const char* const kClockFont = "fonts/game_time.png";
const char* const kFanPicture = "game_desk_info_fan.png";
constexpr int kClockCellW = 14, kClockCellH = 23, kNumberCellW = 14, kNumberCellH = 15;
} // namespace

MJGamePlayInfo::MJGamePlayInfo()
    : clock_(*this,
             {kClockFont, kClockCellW, kClockCellH, {}, static_cast<int>(Z::Digits), static_cast<int>(Tag::Digits)}) {
    // No child exists yet, so the lookups inside find nothing; this only resets the fields and
    // hides the clock.
    clear();
}

bool MJGamePlayInfo::init(const Look& look) {
    if (!eng::Node::init()) return false;
    look_ = look;
    size_ = eng::Director::instance().getVisibleSize();
    clock_.setDigitsPosition({size_.width / 2, size_.height / 2 + kClockLift});
    return true;
}

bool MJGamePlayInfo::playing() const { return logic_ && logic_->getGameStatus() != kWaiting; }

// --- the turn ---

void MJGamePlayInfo::setPlayerTime(int view, int seconds) {
    // The view goes first because onTick reads view_ to tell my clock from the opponent's.
    setCurPlayer(view);
    setCurTime(seconds);
}

int MJGamePlayInfo::pointerTarget(int view, int rotation) {
    if (view != 0) return 180;
    // From 180 the way back to me ends at 360, not 0, so the angle keeps growing; setCurPlayer
    // folds that 360 to 0 before the next turn to 180.
    return rotation >= 180 ? 360 : 0;
}

void MJGamePlayInfo::setCurPlayer(int view) {
    view_ = view;
    eng::Sprite* pointer = getChildByTag<eng::Sprite>(Tag::Pointer);
    if (!pointer)
        pointer =
            MyPixoUtils::addImageWithFrameName(this, kPointer, {size_.width / 2, size_.height / 2 + kClockLift},
                                               {0.5f, 0.5f}, static_cast<int>(Z::Panel), static_cast<int>(Tag::Pointer))
                .get();
    if (!pointer) return;
    // Folds the angle into 0 to 359, the range pointerTarget expects: 360 becomes 0 and -90
    // becomes 270.
    const int rotation = ((static_cast<int>(pointer->getRotation()) % 360) + 360) % 360;
    pointer->stopAllActions();
    pointer->setRotation(static_cast<float>(rotation));
    pointer->runAction(eng::RotateTo::create(kPointerTurn, static_cast<float>(pointerTarget(view, rotation))));
    pointer->setVisible(true);
}

void MJGamePlayInfo::setCurTime(int seconds) {
    clock_.start(seconds, [this](int remaining) { onTick(remaining); });
}

void MJGamePlayInfo::onTick(int remaining) {
    if (view_ == 0 && remaining <= kWarnFrom) Audio::getInstance()->playEffect(kWarnSound, false);
}

void MJGamePlayInfo::clearPlayerTime() {
    if (eng::Node* pointer = getChildByTag(Tag::Pointer)) pointer->setVisible(false);
    clock_.hide();
    view_ = 0;
}

// --- the room panel and the gold per fan ---

float MJGamePlayInfo::panelX(const eng::Node& panel) const {
    // Both panels are anchored at their middle in x, so while a hand runs the right edge stands
    // playingShift left of the table's middle. With a width of 1280, a shift of 38 and a panel 100
    // wide, x is 640 - 38 - 50 = 552 and the edge is at 602.
    return playing() ? size_.width / 2 - look_.playingShift - panel.getContentSize().width / 2 : size_.width / 2;
}

void MJGamePlayInfo::setRoomInfo(int level) {
    GameData& game = *GameData::getInstance();
    // A hidden panel still counts as present, so a second call changes nothing, not even the
    // level; changePlayInfoPos brings it back.
    if (game.getIsSiRenRoom() || getChildByTag(Tag::Room)) return;
    const bool offline = game.getOffLine();
    // Level 0 gives picture 1 and level 7 gives picture 3; offline play uses number 4 whatever the
    // level.
    const std::string picture = printed(look_.roomPanel, offline ? kOfflineRoom : std::clamp(level, 1, 3));
    eng::RefPtr<eng::Sprite> panel = MyPixoUtils::addImageWithFrameName(
        this, picture, {0, size_.height / 2 + look_.panelLift}, offline ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0.5f, 0),
        static_cast<int>(Z::Panel), static_cast<int>(Tag::Room));
    // The x waits until here because panelX needs the width of the loaded picture.
    if (panel) panel->setPositionX(panelX(*panel));
}

void MJGamePlayInfo::setFanGold(int gold) {
    GameData& game = *GameData::getInstance();
    if (getChildByTag(Tag::FanGold) || game.getOffLine()) return;
    eng::RefPtr<eng::Node> group = eng::Node::create();
    eng::RefPtr<eng::AtlasLabel> label = MyPixoUtils::addLabelAtlas(
        group.get(), std::to_string(gold), look_.wallFont, kNumberCellW, kNumberCellH, U'0', {0, 0}, {0, 0}, 0, -1);
    const float labelWidth = label ? label->getContentSize().width : 0;
    eng::RefPtr<eng::Sprite> fan =
        MyPixoUtils::addImageWithFrameName(group.get(), kFanPicture, {labelWidth + kFanGap, 0}, {0, 0}, 0, -1);
    const eng::Size picture = fan ? fan->getContentSize() : eng::Size{};
    // panelX reads this size, so it must be set before the group is placed. A label 42 wide and a
    // picture 30 wide give 42 + 2 + 30 = 74.
    group->setContentSize({labelWidth + kFanGap + picture.width, picture.height});
    const bool privateRoom = game.getIsSiRenRoom();
    group->setAnchorPoint(privateRoom ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0.5f, 1));
    group->setPosition(panelX(*group), size_.height / 2 + (privateRoom ? kClockLift : kClockLift - kFanDrop));
    addChild(group, static_cast<int>(Z::Panel), static_cast<int>(Tag::FanGold));
}

void MJGamePlayInfo::changePlayInfoPos() {
    // Also undoes clearRoomInfoFan, since both panels become visible again.
    if (eng::Node* panel = getChildByTag(Tag::Room)) {
        panel->setPosition(panelX(*panel), size_.height / 2 + look_.panelLift);
        panel->setVisible(true);
    }
    if (eng::Node* group = getChildByTag(Tag::FanGold)) {
        group->setPosition(panelX(*group), size_.height / 2 + kClockLift - kFanDrop);
        group->setVisible(true);
    }
}

void MJGamePlayInfo::clearRoomInfoFan() {
    for (Tag tag : {Tag::Room, Tag::FanGold})
        if (eng::Node* panel = getChildByTag(tag)) panel->setVisible(false);
}

// --- the wall ---

void MJGamePlayInfo::setRemainCardsNum(int count) {
    // Kept even if a picture fails to load, because reduceCardsNum counts on from it.
    wall_ = count;
    eng::Node* wall = getChildByTag(Tag::Wall);
    if (!wall)
        wall = MyPixoUtils::addImageWithFrameName(this, look_.wallPicture,
                                                  {size_.width / 2 + kWallX, size_.height / 2 + kWallLift}, {0, 0.5f},
                                                  static_cast<int>(Z::Panel), static_cast<int>(Tag::Wall))
                   .get();
    if (wall) wall->setVisible(true);
    auto* label = getChildByTag<eng::AtlasLabel>(Tag::WallCount);
    if (!label)
        label = MyPixoUtils::addLabelAtlas(this, "0", look_.wallFont, kNumberCellW, kNumberCellH, U'0', {},
                                           {0.5f, 0.5f}, static_cast<int>(Z::Digits), static_cast<int>(Tag::WallCount))
                    .get();
    if (!label) return;
    label->setText(std::to_string(count));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size_.width / 2 + kWallCountX, size_.height / 2 + kWallLift);
    label->setVisible(true);
}

// Each draw, replaced flower and dealt tile takes its own tiles off the count last shown.
void MJGamePlayInfo::reduceCardsNum(int count) { setRemainCardsNum(std::max(0, wall_ - count)); }

// --- clearing ---

void MJGamePlayInfo::clearPlayingInfo() {
    for (Tag tag : {Tag::Wall, Tag::WallCount})
        if (eng::Node* shown = getChildByTag(tag)) shown->setVisible(false);
    // wall_ keeps its last value here; only clear sets it to zero.
    clearPlayerTime();
    changePlayInfoPos();
}

void MJGamePlayInfo::clear() {
    wall_ = 0;
    clearPlayingInfo();
}

} // namespace hall::mahjong
