// The dice table's cloth, multipliers, history strip and the cloth's tilt.
#include "dice/view/desk/YBaoGround.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <array>
#include <string>

#include "table/bets/protocol/Offers.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

// Draws the table's ground and keeps the strip of recent rolls in step with the list it is handed.
// init lays the pictures and writes the default multipliers through showBeiLv, so later calls just
// replace labels on the cloth. The cloth is looked up by its tag each time, and both showBeiLv and
// rollDice have a way out when it is missing. showHistory rebuilds the strip from nothing; rolls_
// holds plain pointers to marks that are children of this node.
constexpr const char* kRollPicture = "yb_bj_zs_0%d.png";
constexpr float kTopRowY = 332, kMiddleRowY = 249, kBottomRowY = 171;
// The row lengths decide which area lands where: areas 0 to 2 on top, 3 to 9 in the middle, 10 to
// 16 at the bottom. Adding a place to one row shifts the areas of the rows after it.
constexpr std::array<float, 3> kTopRowX{287, 479, 663};
constexpr std::array<float, 7> kMiddleRowX{168, 254, 331, 411, 492, 572, 653};
constexpr std::array<float, 7> kBottomRowX{168, 252, 329, 409, 490, 570, 651};

} // namespace

// The kinds count from 0 and the pictures from 1, so a triple (2) takes yb_bj_zs_03.png.
std::string rollKindPicture(const Roll& roll) { return printed(kRollPicture, getDiceType(roll) + 1); }

int getDiceType(int a, int b, int c) {
    // The triple is tested before the total: 5, 5, 5 gives 2, though its 15 would otherwise make
    // it big.
    if (a == b && b == c) return 2;
    return a + b + c > 10 ? 1 : 0;
}

eng::Vec2 YBaoGround::multiplierPoint(std::size_t area) {
    if (area < kTopRowX.size()) return {kTopRowX[area], kTopRowY};
    // Taking off the row's length leaves an index into the next row: area 12 becomes 9, then 2,
    // and stands at x 329 of the bottom row.
    area -= kTopRowX.size();
    if (area < kMiddleRowX.size()) return {kMiddleRowX[area], kMiddleRowY};
    area -= kMiddleRowX.size();
    if (area < kBottomRowX.size()) return {kBottomRowX[area], kBottomRowY};
    return {};
}

bool YBaoGround::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    if (eng::RefPtr<eng::Sprite> behind =
            MyPixoUtils::addImage(this, kCloth, {visible_.width / 2, kBehindY}, anchor::kMiddle, 0, -1))
        behind->setScale(kBehindScale);
    MyPixoUtils::addImage(this, kCloth, {visible_.width / 2, visible_.height / 2}, anchor::kMiddle, 0, kClothTag);
    MyPixoUtils::addImageWithFrameName(this, kStripGround, {visible_.width / 2 + kStripGroundDx, visible_.height},
                                       anchor::kMiddleTop, 0, kStripGroundTag);
    // Comes after the cloth is added, because the labels are its children; a list that does not
    // parse leaves the cloth without numbers.
    if (const auto defaults = bets::parseIntegerList(kDefaultMultipliers)) showBeiLv(*defaults);
    return true;
}

void YBaoGround::showBeiLv(const std::vector<std::int64_t>& multipliers) {
    eng::Sprite* ground = cloth();
    if (!ground) return;
    for (std::size_t area = 0; area < multipliers.size() && area < kAreas; ++area) {
        const int tag = kFirstMultiplier + static_cast<int>(area);
        // The old label goes first, or the new number would be drawn over it under the same tag.
        ground->removeChildByTag(tag);
        MyPixoUtils::addLabelBMFont(ground, std::to_string(multipliers[area]), kMultiplierFont, multiplierPoint(area),
                                    anchor::kBottomLeft, 1, tag);
    }
}

void YBaoGround::showHistory(const std::vector<Roll>& oldestFirst) {
    // Read before the strip is cleared: the first filling stands still, and later ones are
    // animated.
    const bool update = !rolls_.empty();
    for (eng::Sprite* shown : rolls_) shown->removeFromParent();
    rolls_.clear();
    const float y = visible_.height - kRollDrop;
    std::size_t age = 0;
    // Walks from the back of the list, so of eight rolls entries 7 down to 2 are shown, at x 165
    // up to 315.
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend() && age < kShownRolls; ++it, ++age) {
        const float x = kFirstRollX + kRollStep * static_cast<float>(age);
        eng::RefPtr<eng::Sprite> mark = MyPixoUtils::addImageWithFrameName(this, rollKindPicture(*it), {x, y},
                                                                           anchor::kMiddle, 1, kFirstRoll + int(age));
        if (!mark) continue;
        rolls_.push_back(mark.get());
        if (!update) continue;
        if (age == 0) {
            // The newest comes a moment later, large, and settles to its size.
            mark->setVisible(false);
            mark->setScale(kNewestScale);
            // Hidden for 0.1 s, held at double size for 0.2 s, then shrunk over 0.2 s, so it rests
            // after half a second.
            mark->runAction(eng::Sequence::create(
                eng::DelayTime::create(kNewestDelay), eng::Show::create(), eng::DelayTime::create(kNewestHold),
                eng::Ease::create(eng::ScaleTo::create(kNewestShrink, 1), eng::EaseCurve::Out, 2)));
        } else {
            // Starts one step to the left, where this roll stood before a newer one came: age 1
            // slides from x 165 to 195.
            mark->setPosition(x - kRollStep, y);
            mark->runAction(eng::MoveTo::create(kRollMove, {x, y}));
        }
    }
}

void YBaoGround::rollDice(std::function<void()> done) {
    eng::Sprite* ground = cloth();
    if (!ground) {
        // With no cloth to tilt, the callback still runs, at once, so whatever waits on it goes
        // on.
        if (done) done();
        return;
    }
    auto tilt = eng::Spawn::create(eng::OrbitTurn::create(kTiltTime, 0, kTiltDegrees),
                                   eng::ScaleBy::create(kTiltTime, kTiltScaleX, kTiltScaleY),
                                   eng::MoveBy::create(kTiltTime, {0, kTiltDrop}));
    eng::RefPtr<eng::ActionInterval> back = eng::actionCast<eng::ActionInterval>(tilt->reverse());
    ground->stopAllActions();
    // The callback comes after 0.22 + 1.4 + 0.22 = 1.84 s.
    ground->runAction(eng::Sequence::create(tilt, eng::DelayTime::create(kTiltHold), back,
                                            eng::CallFunc::create(this, [done = std::move(done)] {
                                                if (done) done();
                                            })));
}

} // namespace hall::dice
