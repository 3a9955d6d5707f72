// One two-tile hand of the banker table.
#include "banker/view/cards/TTPlayMJCard.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include <algorithm>

#include "banker/logic/TTZGameLogicData.h"
#include "banker/view/BankerTable.h"
#include "banker/view/bets/TTPlayXZRectMange.h"
#include "banker/view/cards/TTAdaa.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::banker {

namespace {
// Shows one hand from the deal to the result as a chain of timed steps: the backs fly in, the
// first tile turns, then the second, then the hand's type appears and last the multiplier, my own
// result and the sound. Each step starts the next, and opened_ records how many tiles lie open so
// that openAllCard() can join in the middle. The base points, tiles and type have to be set before
// the step that reads them. Tiles and labels are children found by tag, which is how a later step
// replaces or moves them.
constexpr float kMiddleDrop = 32; // the middle of a hand lies this far above its tiles' feet
constexpr float kNumberInset = 1, kRightInset = 2;

eng::RefPtr<eng::Action> pulse() {
    return eng::Sequence::create(eng::ScaleTo::create(TTPlayMJCard::kPulseTime, TTPlayMJCard::kPulseScale),
                                 eng::ScaleTo::create(TTPlayMJCard::kPulseTime, 1));
}
} // namespace

bool TTPlayMJCard::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    return true;
}

void TTPlayMJCard::setBasePoint(eng::Vec2 first, eng::Vec2 second) {
    first_ = first;
    second_ = second;
    // Both heights come from the first tile, so the two are taken to stand on one line: feet at
    // (100, 50) and (140, 50) give a middle of (120, 82) and a label point of (120, 50).
    middle_ = {(first.x + second.x) / 2, first.y + kMiddleDrop};
    label_ = {(first.x + second.x) / 2, first.y};
}

void TTPlayMJCard::setCardData(std::uint8_t first, std::uint8_t second) {
    // Stores the values only; a tile already on the table keeps its picture until it is shown or
    // turned again. 0 stands for a tile not known yet.
    tile0_ = first;
    tile1_ = second;
}

void TTPlayMJCard::setCardType(std::uint8_t type, std::uint8_t points, std::int32_t result) {
    type_ = type;
    points_ = points;
    // Above 0 this is the multiplier to show; below 1 the hand has lost.
    result_ = result;
}

void TTPlayMJCard::showFace(Tag tag, std::uint8_t tile, eng::Vec2 at) {
    // The old picture, back or face, goes first, so that a tile shown twice does not lie there
    // doubled.
    removeChildByTag(tag);
    eng::RefPtr<eng::Sprite> face = TTAdaa::getMJCardNormal(tile);
    if (!face) return;
    face->setAnchorPoint(anchor::kMiddleBottom);
    face->setPosition(at);
    addChild(face, Z::Tile, tag);
}

void TTPlayMJCard::displayAllCard() {
    opened_ = 0;
    showFace(Tag::First, tile0_, first_);
    showFace(Tag::Second, tile1_, second_);
    // Only known tiles count as open, so after a redraw with just the first tile known,
    // openAllCard() goes on with the second.
    opened_ = (tile0_ != 0 ? 1 : 0) + (tile1_ != 0 ? 1 : 0);
}

void TTPlayMJCard::sendCardStart(eng::Vec2 from) {
    stopAllActions();
    removeChildByTag(Tag::First);
    removeChildByTag(Tag::Second);
    opened_ = 0;
    for (Tag tag : {Tag::First, Tag::Second}) {
        eng::RefPtr<eng::Sprite> back = TTAdaa::getMJCardNormalBack();
        if (!back) continue;
        const bool second = tag == Tag::Second;
        back->setAnchorPoint(anchor::kMiddleBottom);
        back->setPosition(from.x, from.y + (second ? kDealRise : 0));
        back->setScale(kDealScale);
        // Both backs fly to the first tile's place, the second a little higher and in front, like
        // a small stack; sendCardArrive() then slides the second one to its own place.
        const eng::Vec2 goal{first_.x, first_.y + (second ? kArriveRise : 0)};
        back->runAction(eng::Spawn::create(eng::ScaleTo::create(kDealFlight, 1),
                                           eng::EaseInOut::create(eng::MoveTo::create(kDealFlight, goal), 2)));
        addChild(back, second ? Z::SecondTile : Z::Tile, tag);
    }
    table_->sound(kSendSound);
    runLater(*this, kArriveWait, [this] { sendCardArrive(); });
}

void TTPlayMJCard::sendCardArrive() {
    if (eng::Node* second = getChildByTag(Tag::Second)) second->runAction(eng::MoveTo::create(kArriveMove, second_));
    // An unknown first tile stays face down, and the chain rests until openAllCard() is called.
    if (tile0_ != 0) runLater(*this, kFaceUpWait, [this] { openCard_0(); });
}

void TTPlayMJCard::openAllCard() {
    // Stops what the hand itself is still running, so that it does not carry on beside the opening
    // started here.
    stopAllActions();
    if (opened_ > 0)
        openCard_1();
    else
        openCard_0();
}

void TTPlayMJCard::flip(Tag tag) {
    const bool first = tag == Tag::First;
    auto done = [this, first] { first ? displayCard_0() : displayCard_1(); };
    eng::Node* tile = getChildByTag(tag);
    eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate(kOpenAnimation);
    if (tile && turn) {
        // Ends a flight or an earlier turn of this tile, whose callback would otherwise count the
        // tile as open twice. A flight cut short does no harm to the layout, since the face is set
        // afresh at its proper place.
        tile->stopAllActions();
        tile->runAction(eng::Sequence::create(turn, eng::CallFunc::create(done)));
    } else {
        // Without a tile or an animation the face appears at once; the chain has to go on, or the
        // hand's type and result would never show.
        done();
    }
    table_->sound(kOpenSound);
}

void TTPlayMJCard::openCard_0() { flip(Tag::First); }
void TTPlayMJCard::openCard_1() { flip(Tag::Second); }

void TTPlayMJCard::displayCard_0() {
    showFace(Tag::First, tile0_, first_);
    ++opened_;
    // With the second tile unknown the chain stops here with opened_ at 1, from where
    // openAllCard() turns the second.
    if (tile1_ != 0) runLater(*this, kSecondFlipWait, [this] { openCard_1(); });
}

void TTPlayMJCard::displayCard_1() {
    showFace(Tag::Second, tile1_, second_);
    ++opened_;
    runLater(*this, kTypeWait, [this] { displayCardType(); });
}

std::string TTPlayMJCard::typePicture(std::uint8_t type, std::uint8_t points) {
    // Outside pairs the picture is chosen by the points alone; pairs have one picture in common,
    // except the top pair with its own.
    if (type != kPairType) return printed(kTypePicture, static_cast<int>(points));
    return points == kTopPairPoints ? kTopPairPicture : kPairPicture;
}

void TTPlayMJCard::displayCardType() {
    removeChildByTag(Tag::Type);
    if (eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(typePicture(type_, points_))) {
        picture->setAnchorPoint(anchor::kMiddle);
        picture->setPosition(label_.x, label_.y + kTypeRise);
        picture->setScale(kTypeStartScale);
        picture->setOpacity(kTypeStartOpacity);
        picture->runAction(eng::Spawn::create(eng::ScaleTo::create(kTypeTime, 1), eng::FadeTo::create(kTypeTime, 255)));
        addChild(picture, Z::Label, Tag::Type);
    }
    // Set even when the type picture is missing, because the result and its sound depend on it.
    runLater(*this, kType2Wait, [this] { displayCardType2(); });
}

void TTPlayMJCard::showMultiplier() {
    // The "x" picture, the number 1 px into it and the closing picture 2 px into the number, bottom-aligned.
    const eng::RefPtr<eng::Node> parts[] = {
        eng::Sprite::createWithSpriteFrameName(kMultiplierLeft),
        eng::AtlasLabel::create(std::to_string(result_), kMultiplierFont, kMultiplierCellW, kMultiplierCellH, U'0'),
        eng::Sprite::createWithSpriteFrameName(kMultiplierRight)};
    const float insets[] = {0, kNumberInset, kRightInset};
    eng::RefPtr<eng::Node> row = eng::Node::create();
    row->setCascadeOpacityEnabled(true);
    float x = 0;
    for (std::size_t k = 0; k < std::size(parts); ++k) {
        if (!parts[k]) continue;
        // Keeps the row from starting left of 0 when the first picture is missing. With an "x" 20
        // wide and a number 12 wide, the number starts at 19 and ends at 31, and the closing
        // picture starts at 29.
        x = std::max(0.0f, x - insets[k]);
        parts[k]->setAnchorPoint(anchor::kBottomLeft);
        parts[k]->setPosition(x, 0);
        x += parts[k]->getContentSize().width;
        row->addChild(parts[k]);
    }
    // The left picture sets the height for centring the row; the digit cell stands in when it is
    // missing.
    const float height = parts[0] ? parts[0]->getContentSize().height : static_cast<float>(kMultiplierCellH);
    row->setContentSize({x, height});
    row->setAnchorPoint(anchor::kMiddle);
    row->setPosition(label_.x, label_.y + kMultiplierRise);
    row->runAction(pulse());
    addChild(row, Z::Label, Tag::Multiplier);
}

void TTPlayMJCard::showMyResult(std::int32_t amount) {
    eng::RefPtr<eng::Node> label = TTAdaa::getSignedGold(amount);
    label->setPosition(label_.x, label_.y - kMyResultDrop);
    label->runAction(pulse());
    addChild(label, Z::MyResult, Tag::MyResult);
    // With the win or loss now on show, the area's own display of my bet goes back to 0.
    if (table_->areas)
        if (TTPlayXZRect* area = table_->areas->getXZRect(index_)) area->setMyXZ(0);
}

void TTPlayMJCard::displayCardType2() {
    // The banker's hand ends with its type: no multiplier, no result of mine and no sound.
    if (banker_) return;
    removeChildByTag(Tag::Multiplier);
    removeChildByTag(Tag::MyResult);
    if (result_ > 0) showMultiplier();
    const auto& mine = table_->data().getMyWLGold();
    const std::int32_t myResult =
        index_ >= 0 && static_cast<std::size_t>(index_) < mine.size() ? mine[static_cast<std::size_t>(index_)] : 0;
    if (myResult != 0) showMyResult(myResult);
    if (result_ < 1)
        table_->sound(kLoseSound);
    else if (type_ == kPairType && points_ == kTopPairPoints)
        table_->sound(kTopWinSound);
    else
        table_->sound(kWinSound);
}

void TTPlayMJCard::wlGoldRun() {
    eng::Node* label = getChildByTag(Tag::MyResult);
    if (!label) return;
    // The label is anchored at its middle, so half its width is taken off to bring its right edge
    // to kMyGoldPoint: a label 80 wide stops with its centre 40 to the left.
    const eng::Vec2 goal{kMyGoldPoint.x - label->getContentSize().width / 2, kMyGoldPoint.y};
    label->stopAllActions();
    // Rises, waits, flies to my gold and then removes itself, so a second call finds no label and
    // does nothing.
    label->runAction(eng::Sequence::create(
        eng::MoveBy::create(kCollectRiseTime, {0, kCollectRise}), eng::DelayTime::create(kCollectWait),
        eng::EaseOut::create(eng::MoveTo::create(kCollectTime, goal), 2), eng::RemoveSelf::create()));
}

void TTPlayMJCard::clear() {
    // Tiles, type and result go back to unknown along with the pictures; the base points stay, so
    // the next deal can use them again.
    tile0_ = tile1_ = type_ = points_ = 0;
    result_ = 0;
    opened_ = 0;
    stopAllActions();
    removeAllChildren();
}

} // namespace hall::banker
