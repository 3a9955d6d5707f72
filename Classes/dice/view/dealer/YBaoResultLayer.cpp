// The dice table's reveal and its big winner.
#include "dice/view/dealer/YBaoResultLayer.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/scene/Director.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>

#include "table/bets/data/RoomLists.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

using eng::DelayTime;
using eng::FadeOut;
using eng::RemoveSelf;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

// Each step is scheduled under this text plus the number of its kind, revealStep0 to revealStep7.
// That lets showResult cancel pending steps by name, and it works because no show contains the
// same kind twice.
const std::string kStepKey = "revealStep";
// kCupRise plus kLidWait is 0.79 seconds, the moment at which revealSteps brings the dice out, so
// the lid flies off just as they appear. DiceReveal.cpp holds its own copies of these lengths, and
// both sides have to change together.
constexpr float kCupStartScale = 0.26f, kCupRise = 0.25f, kCupEase = 3, kCupWait = 2, kTripleCupWait = 2.8f;
constexpr float kLidWait = 0.54f, kLidThrow = 0.33f, kLidTurn = -30;
// A die waits 3 seconds, flies 0.5, rests 1 and fades 0.5. Started at 0.79 it is gone at 5.79,
// exactly when the normal and triple shows reach Clear; their Blink at 4.79 falls in the middle of
// the rest.
constexpr float kDiceY = -29, kDiceWait = 3, kDiceFly = 0.5f, kDiceRest = 1, kDiceFade = 0.5f;
constexpr std::array<float, 3> kDiceX{364, 413, 462};

// A golden die's jump out of the dish: up in t1 while growing, down in t2, then it rests like the others.
struct GoldenJump {
    // Only y is an offset, x is used as it stands: with half the height at 240, the first die
    // starts at y 214, rises to 288 and drops to 269.
    eng::Vec2 from, up, down; // y from half the height
    float t1, t2;
};
// The third die's 0.36 and 0.2 seconds are the ones revealSteps counts when it times the golden
// Blink and Clear. Changing them here alone moves the die but not those two steps.
constexpr std::array<GoldenJump, 3> kGoldenJumps{{
    {{359, -26}, {325, 48}, {325, 29}, 0.35f, 0.23f},
    {{414, -26}, {412, 55}, {412, 29}, 0.46f, 0.15f},
    {{467, -26}, {502, 46}, {502, 29}, 0.36f, 0.2f},
}};

eng::RefPtr<eng::FiniteTimeAction> easeOut(eng::RefPtr<eng::ActionInterval> inner, float rate) {
    return eng::EaseOut::create(std::move(inner), rate);
}

// A picture popping up while it fades in, and its faint copy swelling away behind it.
eng::RefPtr<eng::FiniteTimeAction> pop() {
    // Shares its first 0.22 seconds of scaling with swell(), so picture and copy reach 1.5
    // together and part only then: the picture shrinks to 1 while the copy grows to 1.8 and
    // vanishes. Both take 0.5 seconds.
    return Spawn::create(Sequence::create(ScaleTo::create(0.22f, 1.5f), ScaleTo::create(0.28f, 1)),
                         eng::FadeIn::create(0.22f));
}
eng::RefPtr<eng::FiniteTimeAction> swell() {
    return Spawn::create(Sequence::create(ScaleTo::create(0.22f, 1.5f), ScaleTo::create(0.28f, 1.8f)),
                         Sequence::create(eng::FadeTo::create(0.22f, 128), FadeOut::create(0.28f)));
}

} // namespace

bool YBaoResultLayer::init(ResultHooks hooks) {
    if (!eng::Node::init()) return false;
    hooks_ = std::move(hooks);
    // With this fallback the steps can call the sound hook without a test. The blink and random
    // hooks get no fallback and are tested at each use.
    if (!hooks_.sound) hooks_.sound = [](const std::string& name) { Audio::getInstance()->playEffect(name); };
    visible_ = eng::Director::instance().getVisibleSize();
    setContentSize(visible_);
    return true;
}

// Follows the last accepted roll, which clearShow leaves in place; before the first one it gives
// the origin. A roll of 2, 3 and 4 has the sum 9 and lands at x 152 + 80 * 5 = 552, 23 below half
// the height.
eng::Vec2 YBaoResultLayer::getDiceMovePos() const {
    return outcome_ ? diceMovePos(*outcome_, visible_.height / 2) : eng::Vec2{};
}

bool YBaoResultLayer::showResult(const std::array<std::int32_t, 3>& dice) {
    std::optional<DiceOutcome> outcome = outcomeOf(dice);
    // Tested before anything is cancelled, so a roll with a value outside 1 to 6 leaves a running
    // reveal untouched.
    if (!outcome) return false;
    // A reveal that comes while another runs replaces it.
    for (int i = 0; i < static_cast<int>(RevealStepKind::Clear) + 1; ++i) unschedule(kStepKey + std::to_string(i));
    clearShow();
    // Has to be set before the loop below, since the first step, at second 0, runs inside this
    // call and reads it, as do the later ones.
    outcome_ = outcome;
    const std::vector<RevealStep> steps = revealSteps(outcome->show);
    for (const RevealStep& step : steps) {
        const RevealStepKind kind = step.kind;
        const std::string key = kStepKey + std::to_string(static_cast<int>(kind));
        if (step.at <= 0)
            runStep(kind);
        else
            scheduleOnce([this, kind](float) { runStep(kind); }, step.at, key);
    }
    return true;
}

void YBaoResultLayer::runStep(RevealStepKind kind) {
    switch (kind) {
    case RevealStepKind::OpenCup:
        openCup();
        return;
    case RevealStepKind::DiceOut:
        diceOut();
        return;
    case RevealStepKind::GoldenDice:
        goldenDice();
        return;
    case RevealStepKind::Points:
        showPoint();
        return;
    case RevealStepKind::TripleFlash:
        tripleFlash();
        return;
    case RevealStepKind::Voice:
        hooks_.sound(diceVoice(*outcome_));
        return;
    case RevealStepKind::Blink:
        // A total of 3 or 18 has no area of its own: three sixes hand over result area 1 and total
        // area -1.
        if (hooks_.blink) hooks_.blink(outcome_->resultArea, outcome_->totalArea);
        return;
    case RevealStepKind::Clear:
        clearShow();
        return;
    }
}

void YBaoResultLayer::clearShow() {
    // Loops over a copy of the list because removeChild changes the original. The copy's
    // references also keep each child alive during its turn. The big winner's panel is spared, so
    // it outlives the reveal and goes only when another replaces it.
    for (const eng::RefPtr<eng::Node>& child : std::vector<eng::RefPtr<eng::Node>>(getChildren()))
        if (child->getTag() != eng::toNumber(Tag::BigWin)) removeChild(child.get());
}

void YBaoResultLayer::openCup() {
    const float a = visible_.height / 2;
    if (eng::RefPtr<eng::Sprite> glow =
            MyPixoUtils::addImage(this, kLight, {visible_.width / 2, a}, anchor::kMiddle, eng::toNumber(Z::Light), 0)) {
        glow->setScale(2);
        glow->setOpacity(0);
        glow->runAction(Sequence::create(eng::FadeIn::create(0.37f), DelayTime::create(3.5f), FadeOut::create(0.37f),
                                         RemoveSelf::create()));
    }
    // A triple keeps the dish 0.8 seconds longer: it is gone after 4.05 seconds instead of 3.25,
    // both ahead of the Clear step.
    const float cupWait = outcome_->show == RevealShow::Triple ? kTripleCupWait : kCupWait;
    if (eng::RefPtr<eng::Sprite> cup =
            MyPixoUtils::addImageWithFrameName(this, kCup, {415, a + 55}, anchor::kMiddle, eng::toNumber(Z::Cup), 0)) {
        cup->setScale(kCupStartScale);
        cup->runAction(Sequence::create(Spawn::create(easeOut(eng::MoveTo::create(kCupRise, {411, a - 39}), kCupEase),
                                                      easeOut(ScaleTo::create(kCupRise, 1), kCupEase)),
                                        DelayTime::create(cupWait), FadeOut::create(1), RemoveSelf::create()));
    }
    // The lid starts 70 above the dish and ends its first move 70 above it, with the same time,
    // scale and easing, so the two travel as one piece. After the wait it is thrown to 140 above
    // the top edge, out of view.
    if (eng::RefPtr<eng::Sprite> lid =
            MyPixoUtils::addImageWithFrameName(this, kLid, {415, a + 125}, anchor::kMiddle, eng::toNumber(Z::Lid), 0)) {
        lid->setScale(kCupStartScale);
        lid->runAction(Sequence::create(Spawn::create(easeOut(eng::MoveTo::create(kCupRise, {411, a + 31}), kCupEase),
                                                      easeOut(ScaleTo::create(kCupRise, 1), kCupEase)),
                                        DelayTime::create(kLidWait),
                                        Spawn::create(easeOut(eng::RotateTo::create(kLidThrow, kLidTurn), 1),
                                                      eng::MoveTo::create(kLidThrow, {245, visible_.height + 140})),
                                        RemoveSelf::create()));
    }
}

void YBaoResultLayer::addDie(int index, const std::string& frame, eng::Vec2 from, float startScale, float endScale,
                             float spread, float wait) {
    eng::RefPtr<eng::Sprite> die =
        MyPixoUtils::addImageWithFrameName(this, frame, from, anchor::kMiddle, eng::toNumber(Z::Dice), 0);
    if (!die) return;
    die->setScale(startScale);
    // The first die lands on the spot itself and the others to its right. A triple, with a spread
    // of 35, comes to rest at x 377.5, 412.5 and 447.5.
    const eng::Vec2 target = getDiceMovePos() + eng::Vec2{spread * static_cast<float>(index), 0};
    die->runAction(
        Sequence::create(DelayTime::create(wait),
                         Spawn::create(eng::MoveTo::create(kDiceFly, target), ScaleTo::create(kDiceFly, endScale)),
                         DelayTime::create(kDiceRest), FadeOut::create(kDiceFade), RemoveSelf::create()));
}

void YBaoResultLayer::diceOut() {
    const float a = visible_.height / 2;
    const RevealShow show = outcome_->show;
    if (show == RevealShow::Normal) normalLight();
    hooks_.sound(show == RevealShow::Normal ? "ybao/openCup0" : "ybao/openCup1");
    for (int i = 0; i < 3; ++i) {
        const int value = outcome_->dice[static_cast<std::size_t>(i)];
        // Each die draws for itself between two pictures of the same value; without a random hook
        // it is the kDie one.
        const bool other = hooks_.random && hooks_.random() % 2 == 1;
        const std::string frame = printed(other ? kDieOther : kDie, value);
        const eng::Vec2 from{kDiceX[static_cast<std::size_t>(i)], a + kDiceY};
        // The 0.25 seconds match kGoldenAfter in DiceReveal.cpp, so these dice leave as the
        // GoldenDice step begins. They get no flight, because goldenDice creates the ones that
        // land.
        if (show == RevealShow::Golden) {
            // The ordinary dice show for a moment before the golden ones jump out.
            if (eng::RefPtr<eng::Sprite> die =
                    MyPixoUtils::addImageWithFrameName(this, frame, from, anchor::kMiddle, eng::toNumber(Z::Dice), 0))
                die->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create()));
            continue;
        }
        const bool triple = show == RevealShow::Triple;
        addDie(i, frame, from, 1, triple ? 0.65f : 0.4f, triple ? 35 : 20, kDiceWait);
    }
}

void YBaoResultLayer::goldenDice() {
    const float a = visible_.height / 2;
    hooks_.sound("ybao/light");
    for (int i = 0; i < 3; ++i) {
        const GoldenJump& jump = kGoldenJumps[static_cast<std::size_t>(i)];
        eng::RefPtr<eng::Sprite> die = MyPixoUtils::addImageWithFrameName(
            this, printed(kGoldenDie, outcome_->dice[static_cast<std::size_t>(i)]), {jump.from.x, a + jump.from.y},
            anchor::kMiddle, eng::toNumber(Z::Dice), 0);
        if (!die) continue;
        die->setScale(0.7f);
        const eng::Vec2 target = getDiceMovePos() + eng::Vec2{20.0f * static_cast<float>(i), 0};
        // Up, down, two seconds of rest, then the same flight, rest and fade as an ordinary die.
        // The three jumps last 0.58, 0.61 and 0.56 seconds, so the dice leave for the cloth
        // slightly apart.
        die->runAction(Sequence::create(
            Spawn::create(easeOut(eng::MoveTo::create(jump.t1, {jump.up.x, a + jump.up.y}), 5),
                          ScaleTo::create(jump.t1, 1)),
            eng::EaseIn::create(eng::MoveTo::create(jump.t2, {jump.down.x, a + jump.down.y}), 2), DelayTime::create(2),
            Spawn::create(eng::MoveTo::create(kDiceFly, target), ScaleTo::create(kDiceFly, 0.3f)),
            DelayTime::create(kDiceRest), FadeOut::create(kDiceFade), RemoveSelf::create()));
    }
    const int z = eng::toNumber(Z::GoldLight);
    if (auto flash = MyPixoUtils::addImageWithFrameName(this, "yb_gx_yg.png", {412, a - 32}, anchor::kMiddle, z, 0)) {
        flash->setScale(0.2f);
        flash->setOpacity(0);
        flash->runAction(Sequence::create(
            Spawn::create(eng::MoveTo::create(0.53f, {412, a + 46}), ScaleTo::create(0.13f, 2),
                          Sequence::create(eng::FadeIn::create(0.1f), DelayTime::create(0.1f), FadeOut::create(0.4f))),
            RemoveSelf::create()));
    }
    if (auto ring = MyPixoUtils::addImageWithFrameName(this, "yb_gx_yg1.png", {412, a - 14}, anchor::kMiddle, z, 0)) {
        ring->setScale(0.51f);
        ring->runAction(Sequence::create(DelayTime::create(0.05f),
                                         Spawn::create(eng::MoveTo::create(0.37f, {412, a + 58}),
                                                       ScaleTo::create(0.37f, 2.4f), FadeOut::create(0.3f)),
                                         RemoveSelf::create()));
    }
    if (auto rays = MyPixoUtils::addImageWithFrameName(this, "cq_dh_05.png", {412, a + 26}, anchor::kMiddle, z, 0)) {
        rays->setScale(1.12f);
        rays->setOpacity(0);
        // The fades add up to 2 seconds (0.3, 1.45 and 0.25), the same as the turn, so the rays
        // keep turning until they are gone.
        rays->runAction(
            Sequence::create(DelayTime::create(0.05f),
                             Spawn::create(ScaleTo::create(0.16f, 1.6f), eng::RotateTo::create(2, 45),
                                           Sequence::create(eng::FadeIn::create(0.3f), DelayTime::create(1.45f),
                                                            FadeOut::create(0.25f))),
                             RemoveSelf::create()));
    }
}

void YBaoResultLayer::normalLight() {
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(kLightBar);
    if (!picture) return;
    eng::RefPtr<eng::ProgressTimer> bar = eng::ProgressTimer::create(picture);
    bar->setType(eng::ProgressTimer::Type::Bar);
    // Midpoint and change rate together make the bar open from its centre to both sides while its
    // height stays whole. It hangs from the top edge by its anchor.
    bar->setMidpoint({0.5f, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(0);
    bar->setAnchorPoint(anchor::kMiddleTop);
    bar->setPosition(visible_.width / 2, visible_.height);
    bar->setScale(2);
    bar->setOpacity(0);
    bar->runAction(Sequence::create(Spawn::create(eng::FadeTo::create(0.5f, 128), eng::ProgressTo::create(0.5f, 100)),
                                    DelayTime::create(2), FadeOut::create(1), RemoveSelf::create()));
    addChild(bar, Z::Light);
}

void YBaoResultLayer::showPoint() {
    const float a = visible_.height / 2;
    const int z = eng::toNumber(Z::Points);
    if (auto ground = MyPixoUtils::addImageWithFrameName(this, kPointGround, {417, a - 110}, anchor::kMiddle, z, 0))
        ground->runAction(Sequence::create(DelayTime::create(1.28f), FadeOut::create(1), RemoveSelf::create()));
    // Each word pops in and a faint copy of it swells away behind it, the later words a little later.
    auto show = [](const eng::RefPtr<eng::Node>& shown, const eng::RefPtr<eng::Node>& copy, float wait, float stay) {
        if (!shown || !copy) return;
        // Hidden from the start, because the fade-in comes only after the wait and the picture
        // would otherwise stand there in full until then.
        for (eng::Node* node : {shown.get(), copy.get()}) node->setOpacity(0);
        shown->runAction(Sequence::create(DelayTime::create(wait), pop(), DelayTime::create(stay), FadeOut::create(1),
                                          RemoveSelf::create()));
        copy->runAction(Sequence::create(DelayTime::create(wait), swell(), RemoveSelf::create()));
    };
    const std::string sum = printed("%d", outcome_->sum);
    show(MyPixoUtils::addLabelBMFont(this, sum, kPointFont, {350, a - 113}, anchor::kMiddle, z, 0),
         MyPixoUtils::addLabelBMFont(this, sum, kPointFont, {350, a - 113}, anchor::kMiddle, z, 0), 0, 1);
    auto word = [this](const char* frame, eng::Vec2 at) {
        return MyPixoUtils::addImageWithFrameName(this, frame, at, anchor::kMiddle, z, 0);
    };
    // Wait and stay add up to 1 for each of the three calls (0 and 1, 0.15 and 0.85, 0.3 and 0.7).
    // With the half second of the pop, all the words begin to fade together at 1.5 seconds; keep
    // that sum when changing a delay.
    show(word(kPointWord, {409, a - 120}), word(kPointWord, {409, a - 120}), 0.15f, 0.85f);
    const RollKind kind = outcome_->kind;
    const char* kindWord = kind == RollKind::Triple ? kTripleWord : kind == RollKind::Big ? kBigWord : kSmallWord;
    const eng::Vec2 kindAt{kind == RollKind::Triple ? 492.0f : 468.0f, a - 113};
    show(word(kindWord, kindAt), word(kindWord, kindAt), 0.3f, 0.7f);
}

void YBaoResultLayer::tripleFlash() {
    const float a = visible_.height / 2;
    const eng::Vec2 at{404, a + 59};
    const int z = eng::toNumber(Z::Points);
    hooks_.sound("ybao/baozi");
    // All four pictures share one place and start at double size; the opacity decides whether a
    // picture is seen at once (150) or waits for its own fade-in (0). The result may be null, so
    // each caller tests it.
    auto add = [this, at](const char* frame, std::uint8_t opacity) {
        eng::RefPtr<eng::Sprite> sprite = MyPixoUtils::addImageWithFrameName(this, frame, at, anchor::kMiddle, z, 0);
        if (sprite) {
            sprite->setScale(2);
            sprite->setOpacity(opacity);
        }
        return sprite;
    };
    if (auto title = add("yb_bz_2.png", 0))
        title->runAction(Sequence::create(DelayTime::create(0.17f), eng::FadeIn::create(0.14f), DelayTime::create(1.5f),
                                          FadeOut::create(0.47f), RemoveSelf::create()));
    if (auto echo = add("yb_bz_2.png", 150))
        echo->runAction(Sequence::create(DelayTime::create(0.43f),
                                         Spawn::create(FadeOut::create(0.25f), ScaleTo::create(0.25f, 4)),
                                         RemoveSelf::create()));
    // The throbbing between 2 and 2.16 lasts 0.71 seconds and the fade 1.25, so the burst spends
    // its last half second at the larger size, only fading.
    if (auto burst = add("yb_bz_3.png", 150))
        burst->runAction(
            Sequence::create(DelayTime::create(0.42f),
                             Spawn::create(FadeOut::create(1.25f),
                                           Sequence::create(ScaleTo::create(0.13f, 2.16f), ScaleTo::create(0.15f, 2),
                                                            ScaleTo::create(0.13f, 2.16f), ScaleTo::create(0.17f, 2),
                                                            ScaleTo::create(0.13f, 2.16f))),
                             RemoveSelf::create()));
    if (auto flash = add("yb_bz_1.png", 0))
        flash->runAction(Sequence::create(eng::FadeIn::create(0.17f), DelayTime::create(0.13f), FadeOut::create(0.15f),
                                          RemoveSelf::create()));
}

void YBaoResultLayer::showBigWin(const bets::BetPlayer& winner, const BigWinVoice& voice) {
    // Leaves before the old panel is removed, so a winner who does not count as a player changes
    // nothing on screen.
    if (!bets::isPlayerUser(winner.userId)) return;
    removeChildByTag(Tag::BigWin);
    const unsigned roll = hooks_.random ? hooks_.random() : 0;
    // The least win and the chance decide about the voice alone; the panel is shown for smaller
    // wins too. Without a random hook the roll is 0 and the first of the two voices is taken.
    if (winner.gold >= voice.minWin && voicePlays(roll, voice.chance)) {
        const unsigned which = hooks_.random ? hooks_.random() % 2 + 1 : 1;
        hooks_.sound(printed(kRedPacketVoice, static_cast<int>(which)));
    }
    eng::RefPtr<YBaoBigWin> panel = YBaoBigWin::create();
    if (!panel) return;
    // The tag is what clearShow looks for when it spares the panel, and what the next call uses to
    // remove it, so one panel stands at a time.
    addChild(panel, Z::BigWin, Tag::BigWin);
    panel->display({winner.userId, winner.nickname, winner.gender != 0, winner.faceId, winner.gold});
}

} // namespace hall::dice
