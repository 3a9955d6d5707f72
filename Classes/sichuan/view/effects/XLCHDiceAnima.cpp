// The two dice's paths round the tray, their tumbling and their resting faces.
#include "sichuan/view/effects/XLCHDiceAnima.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <span>

#include "sichuan/rules/HandStart.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
// A timed move to a point given from the top of the design.
struct Move {
    // The ring's points leave their seconds at 0, since a step round the ring is timed by
    // kRingStep.
    float x, y, seconds;
};
// The ring both dice circle.
constexpr Move kRing[8] = {{395.37f, 148.088f, 0},  {380.381f, 159.582f, 0}, {390.711f, 171.963f, 0},
                           {403.283f, 174.38f, 0},  {413.868f, 169.471f, 0}, {421.383f, 160.478f, 0},
                           {415.859f, 151.408f, 0}, {407.284f, 147.46f, 0}};
constexpr float kRingStep = 0.033f;
constexpr const char* kRestingDie = "ThrowDiceResult_06.png";
constexpr const char* kTumblingDie = "ThrowDice_00.png";

// Each die's path: its start, its lead-in, so many steps round the ring from R2, and its way out.
struct DiePath {
    // The spans only view the arrays below, which live as long as the program; a path must not be
    // given a temporary list.
    Move start;
    std::span<const Move> in;
    int ringSteps;
    std::span<const Move> out;
};
constexpr Move kFirstIn[] = {{385.033f, 154.669f, 0.067f}, {395.37f, 148.088f, 0.067f}, {380.381f, 159.582f, 0.1f}};
constexpr Move kFirstOut[] = {
    {385.37f, 154.219f, 0.133f}, {386.125f, 170.75f, 0.167f}, {398.52f, 174.685f, 0.2f}, {413, 166.25f, 0.2f}};
constexpr Move kSecondIn[] = {{395.37f, 148.088f, 0.067f}, {380.381f, 159.582f, 0.1f}};
constexpr Move kSecondOut[] = {{395.37f, 148.088f, 0.067f}, {382.98f, 161.861f, 0.1f},  {404.75f, 173.125f, 0.167f},
                               {416.118f, 158.951f, 0.2f},  {405.055f, 149.463f, 0.2f}, {391.125f, 154.5f, 0.233f}};
// The lead-in ends on ring point 1, so the ring goes on from point 2. After 23 steps the die is at
// (2 + 22) % 8 = 0, from where its way out starts. In all it moves for 0.234 + 23 x 0.033 + 0.7 =
// 1.693 seconds.
const DiePath kFirstPath{{391.5f, 165.25f, 0}, kFirstIn, 23, kFirstOut};
// One step fewer than the first die: it leaves the ring at (2 + 21) % 8 = 7, and its way out
// begins with ring point 0. Its moves last 0.167 + 0.726 + 0.967 = 1.86 seconds, so it stops after
// the first die.
const DiePath kSecondPath{{409, 158, 0}, kSecondIn, 22, kSecondOut};
} // namespace

bool XLCHDiceAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centre_ = {visible_.width / 2, visible_.height / 2};
    const eng::Vec2 tray{centre_.x, centre_.y + kTrayLift};
    MyPixoUtils::addImageWithFrameName(this, "xlch_game_direction_di.png", tray, anchor::kMiddle, kZTray, kTray);
    // The dice rest where their paths start: x is the same, and the heights 59.75 and 67 over the
    // centre are 225 less the 165.25 and 158 that the paths count from the top.
    MyPixoUtils::addImageWithFrameName(this, kRestingDie, {391.5f, centre_.y + 59.75f}, anchor::kMiddle, kZDie, kFirst);
    MyPixoUtils::addImageWithFrameName(this, kRestingDie, {409, centre_.y + 67}, anchor::kMiddle, kZDie, kSecond);
    MyPixoUtils::addImageWithFrameName(this, "xlch_game_direction_zz.png", tray, anchor::kMiddle, kZDome, kDome);
    return true;
}

void XLCHDiceAnima::throwDiceStart(int first, int second) {
    // Both values are checked before anything moves, so one bad value stops the whole throw, sound
    // included. throwDie relies on this check when it reads the face's name.
    if (!start::diceFaceFrame(first) || !start::diceFaceFrame(second)) return;
    Audio::getInstance()->playEffect(kSound, false);
    throwDie(kFirst, first);
    throwDie(kSecond, second);
}

// Two sequences run side by side on the die, one moving it and one changing its picture. Neither
// waits for the other: the final face appears when the tumbling is over, wherever the die is then.
void XLCHDiceAnima::throwDie(int tag, int value) {
    auto* die = getChildByTag<eng::Sprite>(tag);
    if (!die) die = MyPixoUtils::addImageWithFrameName(this, kTumblingDie, {}, anchor::kMiddle, kZDie, tag).get();
    if (!die) return;
    // A throw during an earlier one would otherwise leave two sets of moves pulling at the same
    // die.
    die->stopAllActions();
    const DiePath& path = tag == kFirst ? kFirstPath : kSecondPath;
    die->setPosition(changePoint(path.start.x, path.start.y));
    eng::Sequence::Steps moves;
    const auto moveTo = [&](const Move& m, float seconds) {
        moves.push_back(eng::MoveTo::create(seconds, changePoint(m.x, m.y)));
    };
    for (const Move& m : path.in) moveTo(m, m.seconds);
    for (int i = 0; i < path.ringSteps; ++i) moveTo(kRing[(2 + i) % 8], kRingStep);
    for (const Move& m : path.out) moveTo(m, m.seconds);
    die->runAction(eng::Sequence::create(std::move(moves)));
    // Copied into a string that the callback keeps, as it runs long after this method has
    // returned.
    const std::string face = *start::diceFaceFrame(value);
    eng::Sequence::Steps faces;
    if (eng::RefPtr<eng::Animate> tumble = AnimatePacker::getInstance()->getAnimate(kTumble))
        faces.push_back(eng::Repeat::create(tumble, kTumbles));
    faces.push_back(eng::CallFunc::create(this, [die, face] {
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().getSpriteFrameByName(face))
            die->setSpriteFrame(frame);
    }));
    // When the tumbling animation is not available, the callback is the only step; an empty delay
    // in front makes it a sequence of two, and the face is shown almost at once.
    if (faces.size() == 1) faces.insert(faces.begin(), eng::DelayTime::create(0));
    die->runAction(eng::Sequence::create(std::move(faces)));
}

} // namespace hall::sichuan
