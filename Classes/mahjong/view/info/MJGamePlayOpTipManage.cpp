// The common banner's three steps, the double's stamped strip, and the light, particles and voice around them.
#include "mahjong/view/info/MJGamePlayOpTipManage.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>

#include "mahjong/logic/HandHost.h"
#include "mahjong/rules/Tiles.h"
#include "mahjong/view/MJDeskMenu.h"
#include "table/info/OpTipArt.h"
#include "utils/audio/Audio.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Plays one banner at a time as a chain of timed steps. startTip clears the old show, stores the
// view, operation, place and scale in fields, and starts either the common chain (effectStart,
// effect1, effect2, clear) or the double's stamps. Later steps read those fields and find their
// sprites by tag, so the fields must be set before the first step runs. Delays run on this node
// and not on the sprites, so a picture that fails to load is skipped while the chain still reaches
// its end.
const char* const kLightFile = "action/gameCpgEffect/game_op_light.png";
const char* const kWhiteLight = "game_op_white_light.png";
const char* const kLightParticles = "action/gameCpgEffect/game_op_light.plist";
const char* const kDustOne = "action/gameCpgEffect/game_op_yanchen_01.plist";
const char* const kDustTwo = "action/gameCpgEffect/game_op_yanchen02.plist";
const char* const kStrip = "game_bg_1.png";
const char* const kDoubleFont = "fonts/game_op_jiabei10.png";
// Pieces 0 to 2 of the double; piece 3 is the multiplier, drawn as digits by makePiece.
constexpr const char* kDoublePieces[] = {"game_op_jiabei8.png", "game_op_jiabei9.png", "game_op_jiabei11.png"};
const eng::Rect kStripInsets{0, 0, 16, 16};
constexpr float kStripWidth = 800, kStripHeight = 150;
constexpr std::uint8_t kStartOpacity = 80, kShadowOpacity = 180, kBurstOpacity = 200, kWhiteOpacity = 180;
constexpr float kWhiteScale = 7, kWhiteFade = 0.15f, kLightFade = 0.2f, kEchoIn = 0.1f, kEchoHold = 0.35f;
constexpr float kBurstSeconds = 0.3f, kStampEcho = 0.25f;
constexpr int kPeng = 8, kGang = 16;
const eng::Vec2 kCentre{0.5f, 0.5f};
} // namespace

bool MJGamePlayOpTipManage::init() {
    if (!eng::Node::init()) return false;
    size_ = eng::Director::instance().getVisibleSize();
    // Index 0 is my place, the middle of the table; index 1 is the opponent's, kOpponentDrop below
    // the top edge.
    places_ = {eng::Vec2(size_.width / 2, size_.height / 2), eng::Vec2(size_.width / 2, size_.height - kOpponentDrop)};
    return true;
}

// --- the table of pictures ---

namespace {
// The banner, its shadow and the dragon banner's opacity of each operation; a self-drawn win is the opponent's
// own picture (mine reads as a plain win).
constexpr table::OpArt kOpPictures[] = {
    {Op::kLeftChi, "game_op_chi2.png", "game_op_chi3.png", 100},
    {Op::kMiddleChi, "game_op_chi2.png", "game_op_chi3.png", 100},
    {Op::kRightChi, "game_op_chi2.png", "game_op_chi3.png", 100},
    {Op::kPeng, "game_op_peng2.png", "game_op_peng3.png", 150},
    {Op::kGang, "game_op_gang2.png", "game_op_gang3.png", 200},
    {Op::kTing, "game_op_ting2.png", "game_op_ting3.png", 100},
    {Op::kChiHu, "game_op_hu2.png", "game_op_hu3.png", 100},
    {Op::kZiMo, "game_op_zimo2.png", "game_op_hu3.png", 100},
    {MJGamePlayOpTipManage::kDouble, "", "", 100},
};
constexpr table::OpTipArt kArt{kOpPictures, Op::kZiMo, "game_op_hu2.png"};
} // namespace

std::string MJGamePlayOpTipManage::getOpFile(int operation, int view) { return kArt.banner(operation, view); }

std::string MJGamePlayOpTipManage::getShadowFile(int operation) { return kArt.shadow(operation); }

int MJGamePlayOpTipManage::getLongAlpah(int operation) { return kArt.longAlpha(operation); }

// Anything from 100 up counts as three cells, and anything below 10, zero included, as one.
int MJGamePlayOpTipManage::digitsOf(int multiplier) { return multiplier < 10 ? 1 : multiplier < 100 ? 2 : 3; }

std::array<float, 4> MJGamePlayOpTipManage::doublePieceXs(float width, float scale, int multiplier) {
    const float d = static_cast<float>(digitsOf(multiplier));
    // Two wide pieces, one piece a digit cell wide, then one cell per digit of the multiplier.
    // With width 1280, scale 1 and multiplier 16, the whole is 302 + 148 = 450 and left is 415, so
    // the centres are 472, 586, 680 and 791; the line ends at 865, again 415 from the edge.
    const float whole = (2 * kPieceWidth + kDigitWidth) * scale + kDigitWidth * scale * d;
    const float left = (width - whole) / 2;
    return {left + kPieceWidth / 2 * scale, left + kPieceWidth * 1.5f * scale,
            left + (2 * kPieceWidth + kDigitWidth / 2) * scale,
            left + (2 * kPieceWidth + kDigitWidth) * scale + kDigitWidth / 2 * scale * d};
}

// --- starting and clearing ---

void MJGamePlayOpTipManage::clear() {
    // Stopping the actions drops the steps still waiting, and removing the children takes away the
    // sprites they would have used. The fields keep the values of the last banner.
    stopAllActions();
    removeAllChildren();
}

void MJGamePlayOpTipManage::nodeClear(eng::Node* node) {
    // A null node is accepted and ignored.
    if (node) node->removeFromParent();
}

void MJGamePlayOpTipManage::later(float seconds, void (MJGamePlayOpTipManage::*step)()) {
    // The wait is an action of this node, so the stopAllActions in clear also cancels a step that
    // has not run yet.
    runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                    eng::CallFunc::create(this, [this, step] { (this->*step)(); })));
}

void MJGamePlayOpTipManage::startTip(int view, int operation, int multiplier) {
    // Runs before any check, so operation 0 or an unknown code still ends the banner that is
    // showing.
    clear();
    if (operation == 0) return;
    // A code outside the table has no pictures: nothing is shown and nothing sounds.
    if (operation != kDouble && getOpFile(operation, view).empty()) return;
    view_ = view;
    operation_ = operation;
    point_ = places_[view == 0 ? 0 : 1];
    // Ting has its own places: near the bottom edge for me, and right of the middle near the top
    // for the opponent.
    if (operation == Op::kTing)
        point_ = view == 0 ? eng::Vec2(size_.width / 2, kTingMyY)
                           : eng::Vec2(size_.width / 2 + kTingOpponentX, size_.height - kTingOpponentDrop);
    scale_ = view == 0 ? 1.0f : kOpponentScale;
    if (operation == kDouble) {
        // Must be set before jiaBeiStart, which lays out the pieces by the number of digits and
        // later draws the multiplier itself.
        multiplier_ = multiplier;
        jiaBeiStart();
    } else {
        effectStart();
    }
    playVoice();
    if (operation == Op::kTing) Audio::getInstance()->playEffect(kTingSound, false);
}

void MJGamePlayOpTipManage::playVoice() const {
    // Without a parent, a game or a seat the voice still plays, with the female flag false.
    const HandGame* logic = parent_ ? parent_->getHandGame() : nullptr;
    const PlayerInfo* seat = logic ? logic->getUserInfoByViewId(view_) : nullptr;
    Audio::getInstance()->playGameOperateEffect(seat && seat->female, operation_);
}

// --- the common banner ---

void MJGamePlayOpTipManage::effectStart() {
    const auto pop = [this](const std::string& frame, Tag tag, Z z, std::uint8_t opacity) {
        eng::RefPtr<eng::Sprite> sprite = MyPixoUtils::addImageWithFrameName(
            this, frame, point_, kCentre, static_cast<int>(z), static_cast<int>(tag));
        if (!sprite) return;
        // Both sprites start faint at half size and reach 1.5 times the scale in 0.06 s; for the
        // opponent, at scale 0.75, that is from 0.375 to 1.125.
        sprite->setOpacity(kStartOpacity);
        sprite->setScale(scale_ / 2);
        sprite->runAction(
            eng::Spawn::create(eng::ScaleTo::create(kPop, 1.5f * scale_), eng::FadeTo::create(kPop, opacity)));
    };
    pop(getOpFile(operation_, view_), Tag::Banner, Z::Banner, 255);
    pop(getShadowFile(operation_), Tag::Shadow, Z::Shadow, kShadowOpacity);
    later(kPop, &MJGamePlayOpTipManage::effect1);
}

void MJGamePlayOpTipManage::effect1() {
    // The four parts last 0.2 + 0.1 + 0.06 + 0.06 = 0.42 s, which equals kPulse, so effect2 takes
    // over as the banner reaches 0.8 of its scale. A change to one of these times needs the same
    // change in kPulse.
    if (eng::Node* banner = getChildByTag(Tag::Banner))
        banner->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f * scale_), eng::DelayTime::create(0.1f),
                                                eng::ScaleTo::create(0.06f, 1.5f * scale_),
                                                eng::ScaleTo::create(0.06f, 0.8f * scale_)));
    if (eng::Node* shadow = getChildByTag(Tag::Shadow)) shadow->runAction(eng::FadeTo::create(0.2f, 0));
    // In the common banner only the opponent's operations get this light.
    if (view_ != 0) playLight(point_, false);
    Audio::getInstance()->playEffect(kPulseSound, false);
    later(kPulse, &MJGamePlayOpTipManage::effect2);
}

void MJGamePlayOpTipManage::effect2() {
    // A copy stays readable while the banner itself bursts. It starts at the 0.8 scale where the
    // pulse ended and lasts 0.1 + 0.35 = 0.45 s, inside the 0.7 s before clear.
    if (eng::RefPtr<eng::Sprite> echoed = MyPixoUtils::addImageWithFrameName(this, getOpFile(operation_, view_), point_,
                                                                             kCentre, static_cast<int>(Z::Echo), -1)) {
        echoed->setScale(0.8f * scale_);
        echoed->runAction(eng::Sequence::create(eng::ScaleTo::create(kEchoIn, scale_),
                                                eng::DelayTime::create(kEchoHold), eng::RemoveSelf::create()));
    }
    const auto burst = [this](Tag tag, bool unitScale) {
        eng::Node* node = getChildByTag(tag);
        if (!node) return;
        // Ends what is left of the pulse or the fade, which would otherwise work against the burst
        // on the same scale and opacity.
        node->stopAllActions();
        if (unitScale) node->setScale(1.0f);
        // Needed above all for the shadow, which effect1 faded to 0 and which would otherwise
        // burst unseen.
        node->setOpacity(kBurstOpacity);
        node->runAction(
            eng::Spawn::create(eng::ScaleTo::create(kBurstSeconds, 3 * scale_), eng::FadeTo::create(kBurstSeconds, 0)));
    };
    burst(Tag::Banner, false);
    // The shadow is still at 1.5 times the scale from the pop, since effect1 only faded it, so it
    // goes back to 1 before it grows; the banner grows on from where the pulse left it.
    burst(Tag::Shadow, true);
    if (eng::RefPtr<eng::Sprite> white =
            MyPixoUtils::addImageWithFrameName(this, kWhiteLight, point_, kCentre, static_cast<int>(Z::White), -1)) {
        white->setScale(kWhiteScale * scale_);
        white->setOpacity(kWhiteOpacity);
        white->runAction(eng::Sequence::create(eng::FadeTo::create(kWhiteFade, 0), eng::RemoveSelf::create()));
    }
    playParticle(kLightParticles, point_);
    // Only my own peng and gang raise the dragon banner and shake the table; a gang adds the dust
    // as well.
    if (view_ == 0 && (operation_ == kPeng || operation_ == kGang)) {
        displayLong();
        if (operation_ == kGang) displayYan2();
        if (parent_) parent_->screenShakeTwo();
    }
    // The whole banner lasts 0.06 + 0.42 + 0.7 = 1.18 s.
    later(kBurst, &MJGamePlayOpTipManage::clear);
}

// --- the double ---

eng::RefPtr<eng::Node> MJGamePlayOpTipManage::makePiece(int piece) const {
    // Built without a parent: the caller sets place and scale, then adds the piece under the tag
    // and depth it needs.
    if (piece < 3) return MyPixoUtils::addImageWithFrameName(nullptr, kDoublePieces[piece], {}, kCentre, 0, -1);
    return MyPixoUtils::addLabelAtlas(nullptr, std::to_string(multiplier_), kDoubleFont, static_cast<int>(kDigitWidth),
                                      static_cast<int>(kDigitHeight), U'0', {}, kCentre, 0, -1);
}

void MJGamePlayOpTipManage::jiaBeiStart() {
    const std::array<float, 4> xs = doublePieceXs(size_.width, scale_, multiplier_);
    // The places are kept in a field because the stamps and echoes run later, from the timed
    // steps.
    for (std::size_t i = 0; i < xs.size(); ++i) pieces_[i] = {xs[i], point_.y};
    if (view_ != 0) return jiaBeiPlayer0();
    if (eng::RefPtr<eng::Scale9Sprite> strip =
            MyPixoUtils::add9ImageWithFrameName(this, kStrip, {size_.width / 2, point_.y}, {kStripWidth, kStripHeight},
                                                kStripInsets, kCentre, static_cast<int>(Z::Strip), -1)) {
        strip->setOpacity(0);
        strip->runAction(eng::FadeTo::create(kDoubleStep, 255));
    }
    eng::Sequence::Steps steps;
    // Even steps stamp piece step / 2 and odd steps echo it 0.1 s later, just as its shrinking
    // ends: piece 2 is stamped at 0.4 s and echoed at 0.5 s.
    for (int step = 0; step < 8; ++step) {
        if (step > 0) steps.push_back(eng::DelayTime::create(kDoubleStep));
        steps.push_back(eng::CallFunc::create(this, [this, step] {
            if (step % 2 == 0)
                jiaBeiStamp(step / 2);
            else
                jiaBeiEcho(step / 2);
        }));
    }
    // The last step runs at 7 * 0.1 = 0.7 s, so a wait of 0.5 s puts the end at kDoubleEnd, 1.2 s.
    steps.push_back(eng::DelayTime::create(kDoubleEnd - 7 * kDoubleStep));
    steps.push_back(eng::CallFunc::create(this, [this] { clear(); }));
    runAction(eng::Sequence::create(std::move(steps)));
}

void MJGamePlayOpTipManage::jiaBeiStamp(int piece) {
    eng::RefPtr<eng::Node> made = makePiece(piece);
    if (!made) return;
    made->setPosition(pieces_[static_cast<std::size_t>(piece)]);
    made->setScale(2 * scale_);
    // The tag 20 + piece lets the echo steps find the piece, and echo takes 20 off again to know
    // which one to copy.
    addChild(made, static_cast<int>(Z::Banner), 20 + piece);
    made->runAction(eng::ScaleTo::create(kDoubleStep, scale_));
}

void MJGamePlayOpTipManage::echo(eng::Node& piece, int z) {
    eng::RefPtr<eng::Node> copy = makePiece(piece.getTag() - 20);
    if (!copy) return;
    copy->setPosition(piece.getPosition());
    copy->setScale(scale_);
    // Lets the fade reach any children of the copy as well.
    copy->setCascadeOpacityEnabled(true);
    // Tag -1 keeps the copy apart from the stamped piece, which is looked up by its own tag.
    addChild(copy, z, -1);
    copy->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::FadeTo::create(kStampEcho, 0), eng::ScaleTo::create(kStampEcho, 3 * scale_)),
        eng::RemoveSelf::create()));
}

void MJGamePlayOpTipManage::jiaBeiEcho(int piece) {
    if (eng::Node* stamped = getChildByTag(20 + piece)) echo(*stamped, static_cast<int>(Z::DoubleEcho));
    // The first flash stands at the banner's middle and the later ones on their own pieces. Those
    // restart the light, because its 0.2 s fade has used it up by the next echo.
    playLight(piece == 0 ? point_ : pieces_[static_cast<std::size_t>(piece)], piece > 0);
    if (parent_) parent_->screenShakeOne();
    Audio::getInstance()->playEffect(kStampSound, false);
}

void MJGamePlayOpTipManage::jiaBeiPlayer0() {
    // The opponent's double has no strip and no order of pieces: all four are stamped at once,
    // echoed together at 0.1 s and cleared at 0.1 + 0.7 = 0.8 s.
    for (int piece = 0; piece < 4; ++piece) jiaBeiStamp(piece);
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kDoubleStep), eng::CallFunc::create(this, [this] { jiaBeiPlayer1(); }),
        eng::DelayTime::create(kOpponentDoubleEnd - kDoubleStep), eng::CallFunc::create(this, [this] { clear(); })));
}

void MJGamePlayOpTipManage::jiaBeiPlayer1() {
    // One sound covers the four echoes, and unlike my own double there is neither light nor shake.
    for (int piece = 0; piece < 4; ++piece)
        if (eng::Node* stamped = getChildByTag(20 + piece)) echo(*stamped, static_cast<int>(Z::DoubleEcho));
    Audio::getInstance()->playEffect(kStampSound, false);
}

// --- light, particles, the dragon banner ---

void MJGamePlayOpTipManage::playLight(eng::Vec2 at, bool restart) {
    // One light sprite serves the whole show and is moved from place to place; clear removes it,
    // so the next banner makes a new one.
    eng::Sprite* light = getChildByTag<eng::Sprite>(Tag::Light);
    if (!light)
        light = MyPixoUtils::addImage(this, kLightFile, at, kCentre, static_cast<int>(Z::Light),
                                      static_cast<int>(Tag::Light))
                    .get();
    if (!light) return;
    light->stopAllActions();
    light->setPosition(at);
    // Without a restart the fade goes on from the opacity the light has now.
    if (restart) light->setOpacity(255);
    light->runAction(eng::FadeTo::create(kLightFade, 0));
}

void MJGamePlayOpTipManage::playParticle(const char* file, eng::Vec2 at) {
    eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(file);
    if (!particles) return;
    // The system removes itself when it has run out, unless clear takes it away earlier.
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(at);
    addChild(particles, static_cast<int>(Z::Light));
}

void MJGamePlayOpTipManage::displayYan1() {
    // Moves the shared point to my place, so a displayYan2 that follows plays there too.
    point_ = places_[0];
    playParticle(kDustOne, point_);
}

void MJGamePlayOpTipManage::displayYan2() { playParticle(kDustTwo, point_); }

void MJGamePlayOpTipManage::displayLong() {
    // The opacity follows the current operation, 150 for peng and 200 for gang; without a parent
    // or a dragon banner nothing happens.
    if (MJDeskLong* banner = parent_ ? parent_->getMJDeskLong() : nullptr) banner->display(getLongAlpah(operation_));
}

} // namespace hall::mahjong
