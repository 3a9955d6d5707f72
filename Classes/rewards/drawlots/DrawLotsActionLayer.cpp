// The stick draw's animation: clouds and the shaking pot, the wait for the answer, the won stick, the gold shower,
// and the end of a draw that failed or got no answer.
#include "rewards/drawlots/DrawLotsLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

namespace hall::rewards {

namespace {

// Plays one stick draw inside a single child node tagged kDrawLayer. DrawLotsAction builds the
// scene, then shakePot and checkDrawLotsState take turns until the dialog behind parent_ holds an
// answer or the waits run out. A win goes through DrawLotsCompleteAction and addGoldAction to
// closeDrawLotsLayer; a failure or timeout goes to stopDrawLotsAction. Both ends clear the
// children and the wait count and let the dialog draw again. No answer arrives here directly: the
// dialog stores it, and this layer reads it between shakes.
constexpr eng::Vec2 kStickStart{500, 327}, kStickRise{658, 626};
constexpr eng::Vec2 kCoinOffset{40, -88};
// One twinkle on the won stick: its place in the stick's own space, the delay in seconds before it
// shows, and the scale it grows to.
struct Sparkle {
    eng::Vec2 at;
    float time, size;
};
// A twinkle lasts 0.6 s after its delay, so the last one ends at 2.7 + 0.6 = 3.3 s, just after the
// coins start at 3 s.
constexpr Sparkle kSparkles[] = {{{206, 203}, 1.6f, 2},    {{-6, 118}, 1.6f, 1.8f},  {{175, 226}, 2.0f, 1.4f},
                                 {{157, 127}, 2.1f, 1.5f}, {{-17, 180}, 2.2f, 1.7f}, {{177, 283}, 2.6f, 1.2f},
                                 {{-23, 247}, 2.7f, 1.3f}};

eng::RefPtr<eng::FiniteTimeAction> wait(float seconds) { return eng::DelayTime::create(seconds); }
eng::RefPtr<eng::FiniteTimeAction> call(std::function<void()> fn) { return eng::CallFunc::create(std::move(fn)); }
eng::RefPtr<eng::FiniteTimeAction> animate(const char* name) {
    // A missing animation must not break the chain: in shakePot the check for the answer comes
    // after this step and still has to get its turn.
    eng::RefPtr<eng::Animate> found = AnimatePacker::getInstance()->getAnimate(name);
    if (found) return found;
    return eng::DelayTime::create(0.5f); // keeps the step's timing when the animation is missing
}

} // namespace

// The pot's sound belongs to Audio, not to this layer, and would go on after the layer is gone.
DrawLotsActionLayer::~DrawLotsActionLayer() { stopPotSound(); }

bool DrawLotsActionLayer::init() {
    if (!Layer::init()) return false;
    // -1 means that no pot sound is playing; stopPotSound relies on it.
    potSound_ = -1;
    listenToTouches(true);
    return true;
}

bool DrawLotsActionLayer::onTouchBegan(eng::Touch& touch) {
    eng::Node* layer = getChildByTag(kDrawLayer);
    // Without a running draw the touch is not claimed. During a draw the shade spans the whole
    // layer, so a touch on it finds a tag and is held back from the dialog.
    if (!layer) return false;
    touchedTag_ = 0;
    for (eng::Node* child : layer->getChildren())
        if (child->getTag() >= kShade && child->getTag() <= 1015 &&
            child->getBoundingBox().contains(layer->convertToNodeSpace(touch.getLocation())))
            touchedTag_ = child->getTag();
    return touchedTag_ != 0;
}

void DrawLotsActionLayer::stopPotSound() {
    if (potSound_ < 0) return;
    Audio::getInstance()->stopEffect(unsigned(potSound_));
    // Forgetting the id makes a second call harmless; the win, the stop and the destructor all
    // call this.
    potSound_ = -1;
}

void DrawLotsActionLayer::DrawLotsAction() {
    const eng::Size win = getContentSize();
    eng::Node* layer = getChildByTag(kDrawLayer);
    if (layer) {
        // The node is used again if it is still there, emptied first so that no stick or pot of an
        // earlier draw is found by tag.
        layer->removeAllChildren();
    } else {
        auto made = eng::Node::create();
        made->setContentSize(win);
        addChild(made, 100, kDrawLayer);
        layer = made.get();
    }
    const eng::Vec2 centre(win.width / 2, win.height / 2);
    auto shade = eng::LayerColor::create(eng::Color4B(0, 0, 0, 153), win.width, win.height);
    // Starts clear and darkens between 0.4 s and 0.6 s; 153 of 255 is 60 percent.
    shade->setOpacity(0);
    shade->runAction(eng::Sequence::create(wait(0.4f), eng::FadeTo::create(0.2f, 153)));
    layer->addChild(shade, 101, kShade);
    if (auto cloud =
            MyPixoUtils::addImageWithFrameName(layer, "draw_lots_yun_1.png", centre, kMiddle, 104, eng::kInvalidTag)) {
        cloud->setScale(2.1f);
        cloud->setVisible(false);
        cloud->runAction(eng::Sequence::create(wait(0.4f), eng::Show::create(),
                                               call([] { Audio::getInstance()->playEffect("lob_cq_011"); }),
                                               animate("draw_lots_yun"), eng::FadeOut::create(0.1f)));
    }
    // A puff of smoke: rise is the distance it drifts up, fade the seconds it takes to do so while
    // it disappears.
    struct Puff {
        const char* picture;
        eng::Vec2 at;
        float rise, fade;
    };
    for (const Puff& puff : {Puff{"draw_lots_yun2_1.png", {win.width / 2, 93}, 20, 0.3f},
                             Puff{"draw_lots_yun2_2.png", {431, 334}, 30, 0.5f}}) {
        auto smoke = MyPixoUtils::addImageWithFrameName(layer, puff.picture, puff.at, kMiddle, 104, kSmoke);
        if (!smoke) continue;
        smoke->setScale(2);
        smoke->setOpacity(153);
        smoke->setVisible(false);
        smoke->runAction(eng::Sequence::create(
            wait(1), eng::Show::create(),
            eng::Spawn::create(eng::MoveBy::create(puff.fade, {0, puff.rise}), eng::FadeOut::create(puff.fade))));
    }
    auto pot = MyPixoUtils::addImageWithFrameName(layer, "draw_lots_anim_1.png", centre, kMiddle, 103, kPot);
    // The pot's actions lead to the check for the answer, so without a pot nothing would end the
    // draw.
    if (!pot) return stopDrawLotsAction();
    pot->setOpacity(0);
    // Shaking starts after 0.5 + 0.1 + 0.3 = 0.9 s. The sound's id is kept because the sound has
    // to be stopped by hand later.
    pot->runAction(eng::Sequence::create(wait(0.5f), eng::FadeIn::create(0.1f), wait(0.3f), call([this] {
                                             potSound_ = int(Audio::getInstance()->playEffect("lob_cq_010", true));
                                             shakePot(kFirstCycles);
                                         })));
}

void DrawLotsActionLayer::shakePot(int cycles) {
    eng::Node* layer = getChildByTag(kDrawLayer);
    eng::Node* pot = layer ? layer->getChildByTag(kPot) : nullptr;
    if (!pot) return stopDrawLotsAction();
    // The answer is looked at only after the last repeat, so a quick answer still gets the full
    // first round of shaking.
    pot->runAction(eng::Sequence::create(eng::Repeat::create(animate("draw_lots_action"), unsigned(cycles)),
                                         call([this] { checkDrawLotsState(); })));
}

void DrawLotsActionLayer::checkDrawLotsState() {
    if (!parent_) return;
    const int state = parent_->getdlInfoState();
    if (state == DrawLotsLayer::kWon) {
        DrawLotsCompleteAction();
        // Marks the win as shown. The dialog's destructor announces a win that is still in kWon,
        // so leaving the state would report the same gold twice.
        return parent_->setdlInfoState(DrawLotsLayer::kNoAnswer);
    }
    if (state == DrawLotsLayer::kFailed) {
        // Copied before the draw is stopped, so the message does not depend on what the dialog
        // does with its own text meanwhile.
        const std::string error = parent_->geterrorstr();
        stopDrawLotsAction();
        toast(error.empty() ? textFor("lobby_cq_error_dis") : error);
        return parent_->setdlInfoState(DrawLotsLayer::kNoAnswer);
    }
    if (state > 0) return parent_->setdlInfoState(DrawLotsLayer::kNoAnswer);
    // The test comes before the count goes up. With kExtraWaits at 3, for example, the checks that
    // find 0, 1, 2 and 3 each shake once more, and the next one gives up.
    if (waits_ > kExtraWaits) {
        stopDrawLotsAction();
        return parent_->DrawLotsTimeOutDis();
    }
    ++waits_;
    shakePot(1);
}

eng::RefPtr<eng::Node> DrawLotsActionLayer::createDrawLotSprite(int level, long long gold) {
    auto stick = eng::Sprite::createWithSpriteFrameName("cq_dq_04.png");
    if (!stick) return nullptr;
    // Lets the level and the figure follow the stick's opacity; the figure needs the same setting
    // to pass it on to its digits.
    stick->setCascadeOpacityEnabled(true);
    const eng::Size size = stick->getContentSize();
    MyPixoUtils::addImageWithFrameName(stick.get(), printed("cq_dq_0%d.png", level), {size.width / 2, 51}, kMiddle, 100,
                                       kLevel);
    auto figure = eng::Node::create();
    figure->setCascadeOpacityEnabled(true);
    const WanAmount amount = stickAmount(gold);
    // The font picture is cut into 36 x 50 cells beginning with '0'.
    auto digits = MyPixoUtils::addLabelAtlas(figure.get(), amount.digits, "lobFont/cq_qszh_01.png", 36, 50, U'0',
                                             {0, 27}, kMiddleLeft, 1, kGoldDigits);
    // Running width of the figure: three digits of 36 make 108, and a sign 40 wide after them
    // makes 148. A part that is missing adds nothing.
    float width = digits ? digits->getContentSize().width : 0;
    if (amount.wan)
        if (auto wan =
                MyPixoUtils::addImageWithFrameName(figure.get(), "cq_qszh_02.png", {width, 27}, kMiddleLeft, 1, kWan))
            width += wan->getContentSize().width;
    figure->setContentSize({width, 54});
    // Anchored at its right end, the turned figure keeps its last character at a fixed place on
    // the stick, whatever the length of the number.
    figure->setAnchorPoint(kMiddleRight);
    figure->setRotation(90);
    figure->setPosition(size.width / 2, 151);
    stick->addChild(figure, 101, kGoldNode);
    return stick;
}

void DrawLotsActionLayer::DrawLotsCompleteAction() {
    eng::Node* layer = getChildByTag(kDrawLayer);
    if (!layer || !parent_) return;
    const eng::Size win = getContentSize();
    const eng::Vec2 centre(win.width / 2, win.height / 2);
    stopPotSound();
    if (eng::Node* pot = layer->getChildByTag(kPot)) {
        // Ends whatever still runs on the pot before the fade, which is over after 0.5 s, when the
        // stick jumps to the centre.
        pot->stopAllActions();
        pot->runAction(eng::Sequence::create(wait(0.2f), eng::FadeOut::create(0.3f)));
    }
    Audio::getInstance()->playEffect("lob_cq_012");
    eng::RefPtr<eng::Node> stick = createDrawLotSprite(parent_->result().level, parent_->result().addGold);
    // The dialog has already stored the new balances, so skipping the show loses no gold; closing
    // brings the labels up to date.
    if (!stick) return closeDrawLotsLayer();
    stick->setPosition(kStickStart);
    stick->setScale(0.6f);
    stick->setRotation(25);
    layer->addChild(stick, 102, kStick);
    // The stick rises for 0.2 s, rests for 0.3 s, then reappears turned at the centre and settles
    // through scales 1.1, 0.95 and 1, at rest after 1.1 s. The lambda holds a plain pointer
    // because the stick owns this action; a counted one would make the stick keep itself alive.
    stick->runAction(
        eng::Sequence::create(eng::MoveTo::create(0.2f, kStickRise), wait(0.3f), call([node = stick.get(), centre] {
                                  node->setScale(0.7f);
                                  node->setPosition(centre);
                                  node->setRotation(-25);
                                  node->setOpacity(153);
                                  Audio::getInstance()->playEffect("lob_cq_013");
                              }),
                              eng::Spawn::create(eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1.1f)),
                              eng::ScaleTo::create(0.2f, 0.95f), eng::ScaleTo::create(0.2f, 1)));
    // Shown after 0.5 s, together with the stick's jump to the centre, and one level below it. Its
    // turn goes on for 6 s, long after the growing is done.
    if (auto light = MyPixoUtils::addImageWithFrameName(layer, "cq_dh_05.png", centre, kMiddle, 101, kLight)) {
        light->setOpacity(178);
        light->setVisible(false);
        light->runAction(
            eng::Sequence::create(wait(0.5f), eng::Show::create(),
                                  eng::Spawn::create(eng::ScaleTo::create(0.24f, 2), eng::FadeIn::create(0.24f),
                                                     eng::RotateBy::create(6, 120))));
    }
    for (const Sparkle& s : kSparkles) {
        auto sparkle =
            MyPixoUtils::addImageWithFrameName(stick.get(), "cq_xxsg.png", s.at, kMiddle, 102, eng::kInvalidTag);
        if (!sparkle) continue;
        sparkle->setOpacity(178);
        sparkle->setVisible(false);
        sparkle->runAction(
            eng::Sequence::create(wait(s.time), eng::Show::create(),
                                  eng::Spawn::create(eng::ScaleTo::create(0.2f, s.size), eng::FadeIn::create(0.2f)),
                                  eng::Spawn::create(eng::ScaleTo::create(0.4f, 0.1f), eng::FadeOut::create(0.4f))));
    }
    // Runs on this layer, not on the stick, so stopAllActions in either ending cancels it.
    runAction(eng::Sequence::create(wait(3), call([this] { addGoldAction(); })));
}

void DrawLotsActionLayer::addGoldAction() {
    eng::Node* layer = getChildByTag(kDrawLayer);
    eng::Node* stick = layer ? layer->getChildByTag(kStick) : nullptr;
    if (!stick || !parent_) return closeDrawLotsLayer();
    const eng::Vec2 from = stick->getPosition() + kCoinOffset;
    // The dialog's point is used unchanged in this layer's space, which relies on both having the
    // same origin.
    const eng::Vec2 to = parent_->getGoldImgPos();
    for (int i = 0; i < kCoins; ++i) {
        auto coin = MyPixoUtils::addImageWithFrameName(layer, "dh_jb.png", from, kMiddle, 103, eng::kInvalidTag);
        if (!coin) continue;
        coin->setScale(stick->getScale());
        coin->setRotation(stick->getRotation());
        coin->setOpacity(0);
        // Two control points and the end: the coin swings left and up from the stick and comes
        // down on the gold icon from its upper left.
        const eng::BezierPath path{from + eng::Vec2(-120, 160), to + eng::Vec2(-60, 120), to};
        auto fly = eng::Sequence::create(
            eng::Spawn::create(eng::BezierTo::create(0.3f, path), eng::ScaleTo::create(0.3f, 0.47f)),
            eng::FadeOut::create(0.1f));
        const bool last = i == kCoins - 1;
        // The last coin to land ends the whole draw; the others do nothing here.
        auto end = call([this, last] {
            if (last) closeDrawLotsLayer();
        });
        // The first coin appears slowly on the stick and leaves at 0.5 s. The others wait unseen
        // and follow 0.05 s apart: coin 4 starts to appear at 0.7 s and is gone at 1.11 s.
        if (i == 0)
            coin->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), fly, end));
        else
            coin->runAction(eng::Sequence::create(wait(0.5f + 0.05f * float(i)), eng::FadeIn::create(0.01f), fly, end));
    }
    // The stick's reveal stops and the stick fades with its level and gold. The fade starts from the call, as an
    // action of its own: stopping the stick's actions stops the sequence that makes the call too.
    stick->runAction(eng::Sequence::create(wait(kStickStays), call([stick] {
                                               stick->stopAllActions();
                                               stick->runAction(eng::FadeOut::create(kStickFades));
                                           })));
    if (eng::Node* light = layer->getChildByTag(kLight))
        light->runAction(eng::Sequence::create(wait(kStickStays), eng::FadeOut::create(kStickFades)));
    // closeDrawLotsLayer stops this action too, so the sound needs the coins to take more than a
    // second: with ten of them the last ends at 0.95 + 0.41 = 1.36 s.
    runAction(eng::Sequence::create(wait(1), call([] { Audio::getInstance()->playEffect("lob_cq_014_loop"); })));
}

void DrawLotsActionLayer::closeDrawLotsLayer() {
    if (parent_) {
        parent_->showLotList();
        // A free draw that was won may have changed the level and the delay, so the price row is
        // built anew, not just shown again.
        parent_->disDrawLotsButtonInfo();
        // The balances were stored when the answer came; their labels change here, once the coins
        // have landed.
        parent_->updateUserInfo();
        parent_->setisdrawlots(false);
    }
    UserData::getInstance()->setAccelerometerEnable(true);
    waits_ = 0;
    stopAllActions();
    // Taking the draw node away also makes onTouchBegan let touches through again.
    removeAllChildren();
}

void DrawLotsActionLayer::stopDrawLotsAction() {
    if (parent_) {
        // Prices and balances are left as they are, unlike after a win.
        parent_->showLotList();
        parent_->setisdrawlots(false);
    }
    UserData::getInstance()->setAccelerometerEnable(true);
    // A draw can be stopped in the middle of shaking; on the winning path the sound has already
    // ended.
    stopPotSound();
    waits_ = 0;
    stopAllActions();
    removeAllChildren();
}

} // namespace hall::rewards
