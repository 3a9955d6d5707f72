// The animal race: its scenery, its racers, the stages of a race and the view that follows the leader.
#include "prototype/SlotPlayScene.h"

#include "app/nav/Seams.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Composite.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace hall::prototype {

namespace {

// Builds an endless-looking side-scroller out of two nodes moved at different speeds and runs a
// race inside the nearer one. A tap starts the race; the racer layer then adds each racer's speed
// to its x once a frame, while the scene asks that layer for the eye position and shifts both
// nodes by it. That question also drives the race: it notices new stages, redraws speeds, starts
// the final sprint and stops the racers. The places are drawn before the start, and the sprint
// picks speeds that lead to them. A second tap after the finish puts the racers back and draws
// again.
constexpr const char* kSheets[] = {"map2.plist", "map2_1.plist"};
constexpr const char* kAnimationFiles[] = {"action/SlotHorses/dw10_anim.xml", "action/SlotHorses/dw20_anim.xml",
                                           "action/SlotHorses/dw30_anim.xml", "action/SlotHorses/dw40_anim.xml",
                                           "action/SlotHorses/dw50_anim.xml"};
struct Racer {
    const char *frame, *run, *stand;
};
// The position in this table is the racer's index, and so also its lane and its slot in targets_.
constexpr Racer kRacerLooks[SlotAnimationLayer::kRacers] = {{"luotuo0.png", "luotuo_run", "luotuo_stand"},
                                                            {"banma0.png", "banma_run", "banma_stand"},
                                                            {"tuoniao0.png", "tuoniao_run", "tuoniao_stand"},
                                                            {"houzi0.png", "houzi_run", "houzi_stand"},
                                                            {"daxiang0.png", "daxiang_run", "daxiang_stand"}};
constexpr float kFirstLane = 174, kLaneGap = 36;
constexpr int kPieces = 10;
constexpr float kFarTop = 75;

// The old actions are stopped first, so that running and standing never play on top of each other.
// A null sprite is ignored, and an unknown animation leaves the sprite on a still picture.
void playForever(eng::Sprite* sprite, const std::string& animation) {
    if (!sprite) return;
    sprite->stopAllActions();
    if (auto animate = AnimatePacker::getInstance()->getAnimate(animation.c_str()))
        sprite->runAction(eng::RepeatForever::create(animate));
}

// Ten copies of a picture side by side, each overlapping the one before by a point.
void band(eng::Node& parent, const char* picture, eng::Vec2 anchor, float y, int z) {
    float x = 0;
    for (int i = 0; i < kPieces; ++i) {
        auto piece = MyPixoUtils::addImageWithFrameName(&parent, picture, {x, y}, anchor, z, eng::kInvalidTag);
        // The next position depends on this piece's width, so a missing picture ends the strip.
        // With pieces 100 wide, they stand at 0, 99, 198 and so on.
        if (!piece) return;
        x += piece->getContentSize().width - 1;
    }
}

} // namespace

// --- the racers ---

bool SlotAnimationLayer::init() {
    if (!Layer::init()) return false;
    listenToTouches(true);
    stage_ = 0;
    stopX_ = 0;
    // The seed has a resolution of one second: two layers set up within the same second draw the
    // same places and speeds.
    srand48(long(std::time(nullptr)));
    initData();
    scheduleUpdate();
    return true;
}

void SlotAnimationLayer::initData() {
    stage_ = 0;
    status_ = 0;
    for (const char* file : kAnimationFiles) AnimatePacker::getInstance()->loadAnimations(file);
    for (int i = kRacers - 1; i >= 0; --i) {
        HorseObject& racer = racers_[std::size_t(i)];
        racer.setIndex(i);
        racer.setState(0);
        racer.setSpeed(0);
        racer.setX(kStartX);
        // Lanes lie 36 apart, from 174 for racer 0 up to 318 for racer 4. The z order runs the
        // other way, so a lower lane covers the one above it.
        racer.setY(kFirstLane + kLaneGap * float(i));
        racer.setRunAnimation(kRacerLooks[i].run);
        racer.setStandAnimation(kRacerLooks[i].stand);
        auto sprite = eng::Sprite::createWithSpriteFrameName(kRacerLooks[i].frame);
        if (sprite) {
            sprite->setFlippedX(true);
            // With this anchor x marks the right edge, the side towards the finish, so comparing x
            // values compares the racers' fronts.
            sprite->setAnchorPoint({1, 0});
            sprite->setPosition(racer.getX(), racer.getY());
            addChild(sprite, kRacers - i);
        }
        // A racer whose picture is missing is stored with a null sprite and still takes part: the
        // users of getSprite in this layer check for null.
        racer.setSprite(sprite);
        playStanding(racer);
    }
    shufflePlaces();
}

// A Fisher-Yates shuffle: from the last slot down, each is swapped with a random one at or below
// it. The places stay a permutation of 1 to 5, so no two racers share a place, which lastSprint
// relies on.
void SlotAnimationLayer::shufflePlaces() {
    std::array<int, kRacers> places{1, 2, 3, 4, 5};
    for (int i = kRacers - 1; i > 0; --i) std::swap(places[std::size_t(i)], places[std::size_t(lrand48() % (i + 1))]);
    for (int i = 0; i < kRacers; ++i) racers_[std::size_t(i)].setResult(places[std::size_t(i)]);
}

void SlotAnimationLayer::playStanding(HorseObject& racer) { playForever(racer.getSprite(), racer.getStandAnimation()); }

// Points per frame, from 10.0 to 11.9 in steps of a tenth: a draw of 37 leaves 17 and gives 11.7.
// The cast before the division keeps the tenths.
void SlotAnimationLayer::newSpeed(HorseObject& racer) { racer.setSpeed(10 + float(lrand48() % 20) / 10); }

void SlotAnimationLayer::runHorses() {
    status_ = 1;
    for (HorseObject& racer : racers_) {
        racer.setState(1);
        newSpeed(racer);
        playForever(racer.getSprite(), racer.getRunAnimation());
    }
}

// Positions and stage_ stay as they are, so the finish remains in view and the next tap finds a
// non-zero stage and resets.
void SlotAnimationLayer::stopHorses() {
    status_ = 0;
    for (HorseObject& racer : racers_) {
        racer.setState(0);
        racer.setSpeed(0);
        playStanding(racer);
    }
}

void SlotAnimationLayer::resetHorses() {
    targets_ = {};
    stage_ = 0;
    stopX_ = 0;
    status_ = 0;
    shufflePlaces();
    for (HorseObject& racer : racers_) {
        racer.setState(0);
        racer.setSpeed(0);
        racer.setX(kStartX);
        if (eng::Sprite* sprite = racer.getSprite()) sprite->setPosition(racer.getX(), racer.getY());
        playStanding(racer);
    }
}

// The elapsed time is ignored: speeds count per frame, so the race takes longer at a lower frame
// rate.
void SlotAnimationLayer::update(float) {
    std::string text = "HORSE RESULT: \n";
    for (HorseObject& racer : racers_) {
        text +=
            "HORSE INDEX : " + std::to_string(racer.getIndex()) + ",RESULT:" + std::to_string(racer.getResult()) + "\n";
        // A sprinting racer halts on its target, so that the places come out exactly as drawn.
        const float target = targets_[std::size_t(racer.getIndex())];
        const float x = racer.getX() + racer.getSpeed();
        // A target of 0 means that no sprint has begun; without that test every racer would be
        // pinned to 0 at once.
        racer.setX(target > 0 && x >= target ? target : x);
        if (eng::Sprite* sprite = racer.getSprite()) sprite->setPosition(racer.getX(), racer.getY());
    }
    // The racers sit in the near node and that node in the scene, so the scene is two parents up.
    // Without it the race goes on and just the text is not shown.
    if (eng::Scene* scene = dynamic_cast<eng::Scene*>(getParent() ? getParent()->getParent() : nullptr))
        if (auto* status = scene->getChildByTag<StatusLayer>(SlotPlayScene::kStatus)) status->updateMsg(text);
}

float SlotAnimationLayer::leaderX() const {
    float leader = 0;
    for (const HorseObject& racer : racers_) leader = std::max(leader, racer.getX());
    return leader;
}

// Gives each racer an end point by its place and the speed that covers the distance in 90 frames,
// so all arrive at about the same time. First place ends at 3300, second at 3250 to 3279, third at
// 3200 to 3229: the random part stays below the gap of 50, so places cannot swap. A third-placed
// racer at 2400 with a draw of 12 heads for 3212 at about 9.02 a frame.
void SlotAnimationLayer::lastSprint() {
    for (HorseObject& racer : racers_) {
        const int place = racer.getResult();
        const float target = place == 1 ? kFinish : kFinish - kPlaceGap * float(place - 1) + float(lrand48() % 30);
        targets_[std::size_t(racer.getIndex())] = target;
        racer.setSpeed((target - racer.getX()) / kSprintFrames);
    }
}

// Not a plain getter: it advances the race and is meant to be called once a frame, after which the
// caller places the scenery.
float SlotAnimationLayer::getEyeX() {
    const float leader = leaderX();
    const int stage = int(leader / kStageLength);
    // Acts once per stage, at the change. Stages 1 to 3, from x 600, draw new speeds; stage 4,
    // from 2400, starts the sprint; stage 5 matches neither branch, so the sprint speeds survive
    // it.
    if (stage != stage_) {
        stage_ = stage;
        if (stage >= 1 && stage < kSprintStage) {
            for (HorseObject& racer : racers_)
                if (racer.getState() == 1) newSpeed(racer);
        } else if (stage == kSprintStage) {
            lastSprint();
        }
    }
    // Remembers where the leader was on reaching stage 5, at 3000 or just beyond; 0 stands for not
    // yet set. From then on the view holds still and the racers run across it to the finish.
    if (stage_ == kStopStage && stopX_ == 0) stopX_ = leader;
    if (leader < kFollowBehind) return 0;
    // While following, the leader stays 400 from the left edge: at x 1000 the eye is at 600.
    if (stopX_ == 0 || stopX_ > leader) return leader - kFollowBehind;
    // The winner's target is exactly kFinish and update halts it there, so this test is met; the
    // status check keeps it from stopping the racers again in later frames.
    if (leader >= kFinish && status_ == 1) stopHorses();
    return stopX_ - kFollowBehind;
}

void SlotAnimationLayer::onTouchEnded(eng::Touch&) {
    // Taps during a race are ignored. Otherwise the stage tells a finished race from one not yet
    // started, so a new race takes two taps: one to reset, one to run.
    if (status_ == 1) return;
    if (stage_ != 0)
        resetHorses();
    else
        runHorses();
}

// --- the scenery ---

void SlotBgLayer::onEnter() {
    Layer::onEnter();
    listenToTouches(true);
    const eng::Size win = eng::Director::instance().getVisibleSize();
    band(*this, "track.png", {0, 0.5f}, win.height / 2, 0);
    band(*this, "layer_3.png", {0, 0.5f}, win.height / 2 + 130, 1);
    band(*this, "layer_4.png", {0, 0}, 0, 1);
}

void SlotFarBgLayer::onEnter() {
    Layer::onEnter();
    listenToTouches(true);
    const eng::Size win = eng::Director::instance().getVisibleSize();
    band(*this, "layer_1.png", {0, 1}, win.height - kFarTop, 0);
    band(*this, "layer_2.png", {0, 1}, win.height - kFarTop, 1);
}

void StatusLayer::onEnter() {
    Layer::onEnter();
    const eng::Size win = eng::Director::instance().getVisibleSize();
    auto label = eng::Label::create("", MyPixoUtils::kLabelFont, 16);
    label->setAnchorPoint({0, 1});
    label->setPosition(0, win.height);
    addChild(label);
    // A borrowed pointer; it is null until the layer has entered, and updateMsg drops text until
    // then.
    label_ = label.get();
}

void StatusLayer::updateMsg(const std::string& text) {
    if (label_) label_->setText(text);
}

// --- the scene ---

void SlotPlayScene::onEnter() {
    // The sheets come first because the racers and the bands look up their pictures by frame name.
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    auto far = eng::Node::create();
    far->addChild(eng::make<SlotFarBgLayer>(), 0, kFar);
    auto near = eng::Node::create();
    near->addChild(eng::make<SlotBgLayer>(), 0, kNear);
    // Inside this class kRacers is the tag 2, not the racer layer's count of 5. The z of 1 puts
    // the racers in front of the track.
    near->addChild(eng::make<SlotAnimationLayer>(), 1, kRacers);
    addChild(far, 0);
    addChild(near, 1);
    // Added directly to the scene, so it does not scroll, and under the tag by which the racers'
    // update finds it.
    addChild(eng::make<StatusLayer>(), 2, kStatus);
    far_ = far.get();
    near_ = near.get();
    Scene::onEnter();
    scheduleUpdate();
}

void SlotPlayScene::onExit() {
    unscheduleUpdate();
    Scene::onExit();
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
}

SlotAnimationLayer* SlotPlayScene::racers() const {
    return near_ ? near_->getChildByTag<SlotAnimationLayer>(kRacers) : nullptr;
}

void SlotPlayScene::update(float) {
    SlotAnimationLayer* layer = racers();
    if (!layer || !near_ || !far_) return;
    const float eye = layer->getEyeX();
    near_->setPosition(-eye, 0);
    // Half the shift makes the hills look distant: an eye at 600 moves the near node to -600 and
    // the far one to -300.
    far_->setPosition(-eye * 0.5f, 0);
}

namespace {

// The navigator reaches the race through its seam.
const bool registered = [] {
    seams().scene(ShellScene::SlotHorse) = [] { return eng::RefPtr<eng::Scene>(eng::make<SlotPlayScene>()); };
    return true;
}();

} // namespace

} // namespace hall::prototype
