// The God-of-Wealth counter: its percentage, full state, stars and particle bursts.
#include "mahjong/view/shop/MJAddCSNum.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/MJGameLayer.h"
#include "table/seats/WonGoldBurst.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
using anchor::kMiddle;
constexpr int kFullPercent = 100;
constexpr int kStarCount = 3;
int starTag(int star) { return eng::toNumber(MJAddCSNum::Tag::FirstStar) + star; }
} // namespace

bool MJAddCSNum::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    const eng::Vec2 counter{kX, visible_.height / 2 - kBelowMiddle};
    const int z = eng::toNumber(Z::Counter);
    if (auto plate = MyPixoUtils::addImageWithFrameName(this, kPlate, counter, kMiddle, z, eng::toNumber(Tag::Plate)))
        plate->setVisible(false);
    if (auto percent =
            MyPixoUtils::addLabelAtlas(this, percentText(0), kPercentFont, kPercentCellWidth, kPercentCellHeight, U'0',
                                       counter, kMiddle, z, eng::toNumber(Tag::Percent)))
        percent->setVisible(false);
    if (auto full = MyPixoUtils::addImageWithFrameName(this, kFull, counter, kMiddle, z, eng::toNumber(Tag::Full)))
        full->setVisible(false);
    for (int star = 0; star < kStarCount; ++star)
        if (auto sprite = MyPixoUtils::addImageWithFrameName(this, kStar, kStars[star], kMiddle,
                                                             eng::toNumber(Z::Stars), starTag(star)))
            sprite->setVisible(false);
    return true;
}

std::string MJAddCSNum::percentText(int percent) { return std::to_string(percent) + ":"; }

void MJAddCSNum::changePressState(bool on) {
    for (Tag tag : {Tag::Percent, Tag::Plate})
        if (eng::Node* node = getChildByTag(tag)) node->setVisible(on);
}

eng::Sprite* MJAddCSNum::wealthSprite() const {
    MJDeskMenu* menu = parent_ ? parent_->getMJDeskMenu() : nullptr;
    return menu ? menu->getCSSprite() : nullptr;
}

MJGameLogic* MJAddCSNum::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

void MJAddCSNum::updateBCSPress() {
    MJGameLogic* game = logic();
    if (!game || !game->getLoginFinish()) return;
    const int progress = game->getCSNumProgress();
    eng::Node* full = getChildByTag(Tag::Full);
    auto* percent = getChildByTag<eng::AtlasLabel>(Tag::Percent);
    if (progress >= kFullPercent) {
        if (full) full->setVisible(true);
        if (percent) percent->setVisible(false);
        addCSFullAction();
        return;
    }
    if (percent) percent->setText(percentText(progress));
    if (full) full->setVisible(false);
    if (eng::Sprite* button = wealthSprite()) button->stopAllActions();
    stopStars();
}

void MJAddCSNum::stopStars() {
    for (int star = 0; star < kStarCount; ++star)
        if (eng::Node* sprite = getChildByTag(starTag(star))) {
            sprite->stopAllActions();
            sprite->setVisible(false);
        }
}

// One star twinkles `times` times (0: for ever) after `delay`, from scale 0.8 and clear.
void MJAddCSNum::twinkle(int star, float delay, int times, float fadeOut) {
    eng::Node* sprite = getChildByTag(starTag(star));
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setScale(kStarFrom);
    sprite->setOpacity(0);
    auto once = eng::Sequence::create(eng::FadeIn::create(kFadeIn), eng::ScaleTo::create(kGrow, kStarTo),
                                      eng::FadeOut::create(fadeOut), eng::ScaleTo::create(kShrink, kStarFrom));
    if (times > 0) {
        sprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                eng::Repeat::create(once, static_cast<unsigned>(times))));
        return;
    }
    // An endless twinkle has no end for a sequence to wait for: the delay starts it on the star itself, so removing
    // the star cuts both.
    eng::RefPtr<eng::RepeatForever> forever = eng::RepeatForever::create(once);
    if (delay <= 0) {
        sprite->runAction(forever);
        return;
    }
    sprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFuncN::create([forever](eng::Node* star) {
                                  if (star) star->runAction(forever);
                              })));
}

void MJAddCSNum::addCSFullAction() {
    if (eng::Sprite* button = wealthSprite()) {
        button->stopAllActions();
        if (eng::RefPtr<eng::Animate> glow = AnimatePacker::getInstance()->getAnimate(kGlow))
            button->runAction(eng::RepeatForever::create(glow));
    }
    for (int star = 0; star < kStarCount; ++star) twinkle(star, kStarDelays[star], 0, kFadeOut);
}

void MJAddCSNum::burst(const char* file, eng::Vec2 at) {
    table::WonGoldBurst::burst(*this, file, at, eng::toNumber(Z::Particles));
}

// Every later step is an action on the counter itself, so the table's reset or the table's end cuts the chain.
void MJAddCSNum::addCSDAction() {
    const eng::Vec2 counter{kX, visible_.height / 2 + kBurstAboveMiddle};
    burst(kBurstFirst, kFirstBurst);
    Audio::getInstance()->playEffect(kSound);
    runAction(eng::Sequence::create(eng::DelayTime::create(kBurstStep),
                                    eng::CallFunc::create(this, [this, counter] { burst(kBurstCounter, counter); }),
                                    eng::DelayTime::create(kBurstStep), eng::CallFunc::create(this, [this, counter] {
                                        burst(kBurstCounterTwo, counter);
                                        burst(kBurstCoins, counter);
                                        if (eng::Sprite* button = wealthSprite()) {
                                            button->stopAllActions();
                                            if (eng::RefPtr<eng::Animate> glow =
                                                    AnimatePacker::getInstance()->getAnimate(kGlow))
                                                button->runAction(eng::Sequence::create(
                                                    eng::Repeat::create(glow, kAddGlows),
                                                    eng::CallFunc::create(this, [this] { updateAddCSInfo(); })));
                                            else
                                                updateAddCSInfo();
                                        } else {
                                            updateAddCSInfo();
                                        }
                                        for (int star = 0; star < kStarCount; ++star)
                                            twinkle(star, kStarDelays[star], kAddTwinkles[star], kAddFadeOut[star]);
                                    })));
}

void MJAddCSNum::addUserGoldAction() { table::WonGoldBurst::play(*this, kMyHead, eng::toNumber(Z::Particles)); }

} // namespace hall::mahjong
