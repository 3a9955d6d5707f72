// The wall of the banker table and its shuffle.
#include "banker/view/stand/TTPlayMJStand.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>

#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/cards/TTAdaa.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
constexpr eng::BlendFunc kLighten{0x0001, 0x0304}; // ONE, DST_ALPHA
constexpr int kLines = 4, kLineTiles = 8;
constexpr eng::Size kLineSize{152, 28};
// The shuffle's four lines, nearest first: their height above the middle and z-order.
constexpr float kLineDy[kLines] = {3, 24, 55, 76};
// The nearer a line, the higher its z-order, so it is drawn over the lines behind it.
constexpr int kLineZ[kLines] = {13, 12, 11, 10};
constexpr float kLightDy = 55, kSlide = 166;
constexpr float kShuffle4Near = 59, kShuffle4Far = 52;
} // namespace

bool TTPlayMJStand::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    return true;
}

float TTPlayMJStand::midY(float dy) const { return table_->midY(dy); }

// Indices 0 to 15 are the far row and 16 to 31 the near one. Each stack takes two neighbouring
// indices, the even one below and the odd one 7 higher. Index 19 is near, column (19 - 16) / 2 =
// 1, so x is 490 + 19 = 509 and y is midY(52) + 7.
eng::Vec2 TTPlayMJStand::tilePoint(int index) const {
    const bool near = index >= kRowTiles;
    const int column = (near ? index - kRowTiles : index) / 2;
    const float y = midY(near ? kNearDy : kFarDy) + (index % 2 == 1 ? kUpperRise : 0);
    return {kWallX + kStackStep * static_cast<float>(column), y};
}

void TTPlayMJStand::initCardStand() { initCardStand(table_->data().getUsedTiles()); }

void TTPlayMJStand::initCardStand(int dealt) {
    clear();
    // Set only after clear(), which puts the count back to 0. Tiles below this index are never
    // created, so a wall joined in mid-round starts with its gap.
    dealt_ = std::clamp(dealt, 0, kTiles);
    for (int index = dealt_; index < kTiles; ++index) {
        eng::RefPtr<eng::Sprite> tile = TTAdaa::getMJCardSmallBack();
        if (!tile) continue;
        tile->setAnchorPoint(anchor::kMiddleBottom);
        tile->setPosition(tilePoint(index));
        const bool near = index >= kRowTiles, upper = index % 2 == 1;
        const Z z = near ? (upper ? Z::NearUpper : Z::NearLower) : (upper ? Z::FarUpper : Z::FarLower);
        // The tag carries the wall index, which is how sendDoubleCard finds the tiles to take
        // away.
        addChild(tile, eng::toNumber(z), eng::toNumber(Tag::Tile) + index);
    }
}

// The point is the bottom of the stack that holds the next undealt tile, without the rise of an
// upper tile. With 18 dealt, m is 2 and the stack 1, so x is 509 in the near row.
eng::Vec2 TTPlayMJStand::getCurSendCardPoint() const {
    const int n = dealt_;
    const bool near = n > kRowTiles - 1;
    const int m = near ? n - kRowTiles : n;
    const int stack = m / 2; // two tiles to a stack
    return {kWallX + kStackStep * static_cast<float>(stack), midY(near ? kNearDy : kFarDy)};
}

void TTPlayMJStand::sendDoubleCard() {
    // From 30 the count goes to 32 and then stays there. The loop below covers each index under
    // the count, not just the last two.
    if (dealt_ <= kTiles - 2) dealt_ += 2;
    for (int index = 0; index < dealt_; ++index) removeChildByTag(eng::toNumber(Tag::Tile) + index);
}

void TTPlayMJStand::clear() {
    dealt_ = 0;
    stopAllActions();
    removeAllChildren();
}

// Builds one row of eight backs, tagged 0 to 7 from left to right. shuffle5 looks the tiles up by
// these tags, so numbering and order must stay in step with it.
eng::RefPtr<eng::Node> TTPlayMJStand::getShuffleCardLine() const {
    eng::RefPtr<eng::Node> line = eng::Node::create();
    line->setContentSize(kLineSize);
    line->setAnchorPoint(anchor::kMiddleBottom);
    for (int k = 0; k < kLineTiles; ++k) {
        eng::RefPtr<eng::Sprite> tile = TTAdaa::getMJCardSmallBack();
        if (!tile) continue;
        tile->setAnchorPoint(anchor::kBottomLeft);
        tile->setPosition(static_cast<float>(k) * tile->getContentSize().width, 0);
        line->addChild(tile, 0, k);
    }
    return line;
}

eng::Node* TTPlayMJStand::line(int k) const { return getChildByTag(eng::toNumber(Tag::Line) + k); }

// Replaces the wall with four lines and starts the chain of steps, each of which starts the next.
// The waits and folds add up to 0.25 + 0.27 + 0.05 + 0.27 + 0.25 + 0.35 = 1.44 s before the new
// wall stands.
void TTPlayMJStand::shuffleCardStart() {
    clear();
    const float midX = table_->visible.width / 2;
    for (int k = 0; k < kLines; ++k) {
        eng::RefPtr<eng::Node> row = getShuffleCardLine();
        row->setPosition(midX, midY(kLineDy[k]));
        addChild(row, kLineZ[k], eng::toNumber(Tag::Line) + k);
    }
    if (eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(kLight)) {
        light->setAnchorPoint(anchor::kMiddle);
        light->setPosition(midX, midY(kLightDy));
        light->setBlendFunc(kLighten);
        light->runAction(eng::Sequence::create(eng::FadeTo::create(0.25f, 60), eng::RemoveSelf::create()));
        addChild(light, Z::Light, Tag::Light);
    }
    table_->sound(kShuffleSound);
    runLater(*this, 0.25f, [this] { shuffle1(); });
}

// A line folds over the next: it dips, swells while it lifts onto `goalDy`, and settles back, then `next` runs.
static eng::RefPtr<eng::Action> fold(float midX, float goalY, std::function<void()> next) {
    return eng::Sequence::create(
        eng::MoveBy::create(0.06f, {0, -20}),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.5f), eng::MoveTo::create(0.1f, {midX, goalY})),
        eng::Spawn::create(eng::ScaleTo::create(0.06f, 1), eng::MoveBy::create(0.06f, {0, 7})),
        eng::DelayTime::create(0.05f), eng::CallFunc::create(std::move(next)));
}

void TTPlayMJStand::shuffle1() {
    // shuffle2 is started only by the end of this fold, so without the line the chain stops here.
    if (eng::Node* first = line(0))
        first->runAction(fold(table_->visible.width / 2, midY(kLineDy[1]), [this] { shuffle2(); }));
}

void TTPlayMJStand::shuffle2() {
    for (int k : {0, 1})
        if (eng::Node* row = line(k)) row->runAction(eng::MoveBy::create(0.08f, {0, -25}));
    table_->sound(kShuffleSound);
    // Waits less than the 0.08 s of the move above, so the far pair begins to fold while the near
    // pair is still sliding down.
    runLater(*this, 0.05f, [this] { shuffle3(); });
}

void TTPlayMJStand::shuffle3() {
    if (eng::Node* third = line(2))
        third->runAction(fold(table_->visible.width / 2, midY(kLineDy[3]), [this] { shuffle4(); }));
}

void TTPlayMJStand::shuffle4() {
    const float midX = table_->visible.width / 2;
    const float goals[] = {kShuffle4Near, kShuffle4Far};
    for (int k : {0, 1})
        if (eng::Node* row = line(k))
            row->runAction(
                eng::Sequence::create(eng::MoveBy::create(0.05f, {0, -8}),
                                      eng::EaseIn::create(eng::MoveTo::create(0.08f, {midX, midY(goals[k])}), 2)));
    table_->sound(kShuffleSound);
    runLater(*this, 0.25f, [this] { shuffle5(); });
}

void TTPlayMJStand::shuffle5() {
    for (int k = 0; k < kLines; ++k) {
        eng::Node* row = line(k);
        if (!row) continue;
        for (int j = 0; j < kLineTiles; ++j)
            if (eng::Node* tile = row->getChildByTag(kLineTiles - 1 - j))
                tile->runAction(
                    eng::Sequence::create(eng::DelayTime::create(0.01f * static_cast<float>(j)),
                                          eng::EaseOut::create(eng::MoveBy::create(0.25f, {kSlide, 0}), 2)));
    }
    // The last tile starts at 0.07 s and slides for 0.25 s, so it has arrived at 0.32 s, before
    // the lines are replaced.
    runLater(*this, 0.35f, [this] { shuffleCardEnd(); });
}

void TTPlayMJStand::shuffleCardEnd() {
    // Clears the lines and builds the real wall in their place. The number of used tiles is read
    // now, not when the shuffle began.
    initCardStand();
    table_->sound(kShuffleSound);
}

} // namespace hall::banker
