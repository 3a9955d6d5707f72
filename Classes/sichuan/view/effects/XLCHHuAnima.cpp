// The Sichuan win show: its step table, the queue of each kind of win, and the work of each step (the won tiles
// dropping in, the lights, the banners, the hands laid down, the gold changes).
#include "sichuan/view/effects/XLCHHuAnima.h"

#include <eng/action/Actions.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>
#include <cmath>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::sichuan {

namespace {
using namespace XLCHHuProcess;
// The length of each step, 1 to 14.
constexpr float kStepSeconds[14] = {0.3f, 0.35f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                    0.3f, 0.05f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
// huPlayerTip compares these with goldKind_, which goldKindOf fills from the record's flag bits,
// so the numbers must agree with those bits. kBannerTransfer also serves as the gold kind of the
// transfer step.
constexpr std::uint32_t kBannerOnDiscard = 8, kBannerSelfDrawn = 16, kBannerAfterKong = 4096, kBannerSeveral = 2048,
                        kBannerTransfer = 1024;

// The circle lights on a won tile: the pillar and the ring, below the aim point by these many units (times the
// view's scale), and the glow left on it.
constexpr float kPillarBelow = 18, kRingBelow = 46, kMyTileScale = 2;
constexpr std::uint8_t kGlowOpacity = 35;
constexpr float kGlowScale = 0.5f, kGlowStays = 1, kGlowFades = 0.5f;
// The lightning over my screen.
constexpr float kBoltScale = 2, kFlashBelow = 180, kFlashScale = 18, kFlashFade = 0.1f, kEdgeScale = 2.5f,
                kEdgePulse = 0.1f;
// The won discard's pillar and star.
constexpr eng::Vec2 kPillarAt{8, -58}, kStarAt{8, 20};
constexpr float kDeskLightScale = 1.8f;
// The lightning along my laid-down hand, one bolt over each pair of tiles.
constexpr float kMyBoltFirst = 49, kMyBoltStep = 98, kMyBoltY = 36, kMyBoltWait = 0.3f;
// The lightning along another winner's hand: its width follows the hand's tile count.
constexpr eng::Size kOtherBoltBase{240, 52};
constexpr float kOtherBoltRaise = 18, kSideBoltScale = 1.6f, kSideBoltRotation = 73, kSideBoltRaise = 52;
constexpr float kRightBoltX = 690, kLeftBoltX = 110;

eng::RefPtr<eng::Sprite> lightSprite(const std::string& frame) { return eng::Sprite::createWithSpriteFrameName(frame); }

// Plays a named animation once on the sprite, then removes it (at once when the animation is missing).
void playOnceThenRemove(eng::Sprite& sprite, const char* animation) {
    eng::Sequence::Steps steps;
    if (eng::RefPtr<eng::Animate> run = AnimatePacker::getInstance()->getAnimate(animation)) steps.push_back(run);
    steps.push_back(eng::RemoveSelf::create());
    sprite.runAction(eng::Sequence::create(std::move(steps)));
}
} // namespace

// The sequencer is driven by the director's scheduler, apart from this node's actions, so stopping
// the show takes both steps_.clear() and stopAllActions(), as clear() does.
XLCHHuAnima::XLCHHuAnima() : steps_(eng::Director::instance().getScheduler()) {}

bool XLCHHuAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centre_ = {visible_.width / 2, visible_.height / 2};
    // Both hooks look up parent_ when they are called, so the table layer may be set after init().
    // Without a layer or its child node the banner or gold change is skipped and the steps go on.
    banner_ = [this](int view, std::uint32_t kind) {
        if (!parent_) return;
        if (auto* tips = parent_->child<XLCHGamePlayOpTipManage>(TableTag::OpTipManage)) tips->startHuTip(view, kind);
    };
    gold_ = [this](std::uint32_t kind) {
        if (XLCHChangeGoldAnima* gold = parent_ ? parent_->getChangeGoldAnima() : nullptr)
            gold->showPlayerChangeGoldAnima(kind);
    };
    steps_.setSteps(stepTable());
    // Once the queue runs dry the show clears itself. That puts CurHuMode_ back to kNone, so the
    // next start() does not take a finished show for an interrupted one.
    steps_.setOnDrained([this] { clear(); });
    return true;
}

// Ties each step code to its work and its length. The length comes from getProcessTime, the same
// source addProcess uses for total_, so the sum and the real timing cannot drift apart.
table::StepSequencer::StepTable XLCHHuAnima::stepTable() {
    auto step = [](int code, std::function<void()> work) {
        return std::pair{code, table::StepSpec{std::move(work), getProcessTime(code)}};
    };
    return {
        step(kCardDown,
             [this] {
                 huCardDown();
                 // Provider 0 is my own seat, and then no other seat's discard has to leave the
                 // desk.
                 if (seats_.provider > 0) removeWonDiscard();
             }),
        step(kMyLight,
             [this] {
                 huCardDownLight();
                 myScreenLight();
                 huPlayerTip();
                 if (parent_) parent_->screenShakeOne();
             }),
        step(kHandDown, [this] { handCardDown(); }),
        step(kAfterKongTip, [this] { banner(seats_.provider, kBannerAfterKong); }),
        step(kSeveralTip, [this] { banner(seats_.provider, kBannerSeveral); }),
        step(kWinnerTip, [this] { huPlayerTip(); }),
        step(kDiscardLight,
             [this] {
                 // The point is read before removeWonDiscard below, while the won tile is still
                 // the provider's last one on the desk. The other way round, the light would be
                 // aimed from a pile already without it.
                 if (XLCHGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr)
                     deskCardLight(desk->getLastCardMiddlePoint(seats_.provider));
                 removeWonDiscard();
                 huPlayerTip();
             }),
        step(kOtherCardDown, [this] { huCardDown(); }),
        step(kOtherCardLight, [this] { huCardDownLight(); }),
        step(kOtherHandDown, [this] { handCardDown(); }),
        step(kGold, [this] { goldChange(goldKind_); }),
        step(kTransferTip, [this] { banner(seats_.provider, kBannerTransfer); }),
        step(kTransferGold, [this] { goldChange(kBannerTransfer); }),
        step(kPause, [] {}),
    };
}

// Codes count from 1 and the array from 0: step 3 reads kStepSeconds[2], 1 s. A code outside 1 to
// 14 takes no time.
float XLCHHuAnima::getProcessTime(int step) { return step >= 1 && step <= 14 ? kStepSeconds[step - 1] : 0; }

bool XLCHHuAnima::isHuType(std::uint32_t action) {
    return action == Op::kWinOnDiscard || action == Op::kSelfDrawn || action == Op::kRobKong;
}

// The order of the list is the priority when several bits are set: a record flagged both
// kAfterKong and kOnDiscard gives kAfterKong. The several-winners and transfer bits are not looked
// at here, since the queue builders test them on their own. No known bit gives 0.
std::uint32_t XLCHHuAnima::goldKindOf(std::uint32_t flags) {
    for (std::uint32_t bit : {kAfterKong, kKongFlower, kRobKong, kSelfDrawn, kOnDiscard})
        if ((flags & bit) != 0) return bit;
    return 0;
}

// Puts back everything a show changes, and runs both before a new show and at the end of each one.
// finishShow needs reveals_, action_, the provider and discardTaken_, so it has to come before
// this.
void XLCHHuAnima::clear() {
    steps_.clear();
    stopAllActions();
    removeAllChildren();
    action_ = flags_ = goldKind_ = 0;
    const int winner = seats_.winner; // kept across a clear
    seats_ = {};
    seats_.winner = winner;
    reveals_ = {};
    discardTaken_ = false;
    total_ = 0;
    CurHuMode_ = XLCHHuMode::kNone;
}

// Builds the seats from the record and the game state, then hands over to the other start().
// Without game logic, or for an operation that is no win, it returns early and a running show
// carries on.
void XLCHHuAnima::start(const XLCH_MSG_SC_OperateResult& record) {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic || !isHuType(record.operation)) return;
    Seats seats;
    seats.provider = logic->getGameLogicData().providerView;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (record.acting[static_cast<std::size_t>(chair)] == 0) continue;
        const int view = logic->getGameLogicData().getViewIdByChairId(chair);
        // The last acting chair ends up as `winner`, while `winners` keeps them all in chair
        // order. With chairs 1 and 3 acting, winnerCount is 2 and `winner` is the view of chair 3.
        seats.winner = view;
        if (seats.winnerCount < kSeats) seats.winners[static_cast<std::size_t>(seats.winnerCount++)] = view;
    }
    start(record, seats);
}

void XLCHHuAnima::start(const XLCH_MSG_SC_OperateResult& record, const Seats& seats) {
    auto isView = [](int view) { return view >= 0 && view < kSeats; };
    // All checks come before anything is touched, so a refused record leaves the running show as
    // it is. The count is checked ahead of the all_of below, which uses it as the end of its
    // range.
    if (!isHuType(record.operation) || !isView(seats.provider) || !isView(seats.winner)) return;
    if (seats.winnerCount < 0 || seats.winnerCount > kSeats) return;
    if (!std::all_of(seats.winners.begin(), seats.winners.begin() + seats.winnerCount, isView)) return;
    // A show cut short is first brought to its end state, so its tiles and hands are on the table
    // before clear() forgets which ones they were.
    if (CurHuMode_ != XLCHHuMode::kNone) finishShow();
    clear();
    action_ = record.operation;
    flags_ = record.goldKinds;
    seats_ = seats;
    // The several-winners flag is tested first, so a discard won by me together with others plays
    // the shared show and not my own.
    if ((flags_ & kSeveral) != 0)
        manyPlayerHuStart();
    else if (seats_.winner == 0)
        onePlayerHuStart_me();
    else
        onePlayerHuStart_other();
    // Must follow the queue builder, which sets the CurHuMode_ that forEachWinner depends on, and
    // precede the first step, so that even an early interruption finds the reveals noted.
    noteReveals();
    if (steps_.getCurProcess() == kNone) steps_.nextProcess();
}

void XLCHHuAnima::addProcess(int step) {
    steps_.append(step);
    total_ += getProcessTime(step);
}

// The tail shared by all three queues. The pause does no work: its length holds back the draining
// of the queue, and with it the clear() that removes the remaining pictures.
void XLCHHuAnima::addTransferAndPause() {
    addProcess(kGold);
    if ((flags_ & kTransfer) != 0) {
        addProcess(kTransferTip);
        addProcess(kTransferGold);
    }
    addProcess(kPause);
}

void XLCHHuAnima::onePlayerHuStart_me() {
    CurHuMode_ = XLCHHuMode::kMine;
    goldKind_ = goldKindOf(flags_);
    for (int step : {kCardDown, kMyLight, kHandDown}) addProcess(step);
    addTransferAndPause();
}

void XLCHHuAnima::onePlayerHuStart_other() {
    CurHuMode_ = XLCHHuMode::kOther;
    goldKind_ = goldKindOf(flags_);
    // The after-kong banner goes up at the provider's seat before anything shows at the winner's.
    if ((flags_ & kAfterKong) != 0) addProcess(kAfterKongTip);
    // For a won discard the desk step lights the tile, lifts it and shows the winner's banner at
    // once. A self-drawn win or a robbed kong gets the banner alone, and the desk is left
    // untouched.
    addProcess(action_ == Op::kWinOnDiscard ? kDiscardLight : kWinnerTip);
    for (int step : {kOtherCardDown, kOtherCardLight, kOtherHandDown}) addProcess(step);
    addTransferAndPause();
}

void XLCHHuAnima::manyPlayerHuStart() {
    CurHuMode_ = XLCHHuMode::kSeveral;
    // Set directly, because goldKindOf does not look at this bit and would return another one or
    // 0.
    goldKind_ = kSeveral;
    for (int step : {kSeveralTip, kDiscardLight, kOtherCardDown, kOtherCardLight, kOtherHandDown}) addProcess(step);
    addTransferAndPause();
}

// --- the seats' rows and hands ---

namespace {
// One face for my won-tile row and another seat's; at most one pointer is set. With neither, the
// count is 0 and dropping or showing does nothing, so callers need no check for a missing layer.
struct WonRow {
    XLCHMyCardHu* mine = nullptr;
    XLCHOpponentCardHu* other = nullptr;

    int count() const { return mine ? mine->getCurHuNum() : other ? other->getCurHuNum() : 0; }
    eng::Vec2 lastPoint() const {
        return mine ? mine->getLastCardPoint() : other ? other->getLastCardPoint() : eng::Vec2{};
    }
    void drop(bool mark) const {
        if (mine) mine->lastCardDown(mark);
        if (other) other->lastCardDown(mark);
    }
    void show(int index, bool mark) const {
        if (mine) mine->showHuCard(index, mark);
        if (other) other->showHuCard(index, mark);
    }
};

WonRow wonRowOf(const XLCHGameLayer* table, int view) {
    if (!table) return {};
    if (view == 0) {
        XLCHMyCardLayer* mine = table->getMyCardLayer();
        return {.mine = mine ? mine->getMyHuCard() : nullptr};
    }
    XLCHOpponentCardLayer* other = table->getOpponentCardLayer(view);
    return {.other = other ? other->getHuCard() : nullptr};
}

void layHandDown(const XLCHGameLayer* table, int view) {
    if (!table) return;
    if (view == 0) {
        if (XLCHMyCardLayer* mine = table->getMyCardLayer()) mine->gameHuHandCardDown();
    } else if (XLCHOpponentCardLayer* other = table->getOpponentCardLayer(view)) {
        other->gameHuHandCardDown();
    }
}
} // namespace

// Calls f with each winner's view and a mark that is true for every winner after the first: three
// winners give false, true, true. A single-winner show passes `winner` unmarked, and with no show
// running f is not called.
template <class F>
void XLCHHuAnima::forEachWinner(F&& f) const {
    if (CurHuMode_ == XLCHHuMode::kSeveral) {
        for (int i = 0; i < seats_.winnerCount; ++i) f(seats_.winners[static_cast<std::size_t>(i)], i > 0);
    } else if (CurHuMode_ != XLCHHuMode::kNone) {
        f(seats_.winner, false);
    }
}

// Notes for each winner which tile the show is to reveal, the last in the row: 3 tiles give index
// 2. An empty row gives -1, which finishShow takes as no tile to show.
void XLCHHuAnima::noteReveals() {
    forEachWinner([this](int view, bool mark) {
        if (view < 0 || view >= kSeats) return;
        reveals_[static_cast<std::size_t>(view)] = {
            .view = view, .tile = wonRowOf(parent_, view).count() - 1, .mark = mark};
    });
}

// Does the lasting work of the steps in one go: won tiles shown, hands laid down, discard removed.
// Lights, banners and gold changes not yet played are dropped.
void XLCHHuAnima::finishShow() {
    for (const Reveal& reveal : reveals_) {
        if (reveal.view < 0) continue;
        if (reveal.tile >= 0) wonRowOf(parent_, reveal.view).show(reveal.tile, reveal.mark);
        layHandDown(parent_, reveal.view);
    }
    // Harmless if a step has already lifted the tile, because discardTaken_ stops a second
    // removal.
    if (action_ == Op::kWinOnDiscard) removeWonDiscard();
}

void XLCHHuAnima::huCardDown() {
    forEachWinner([this](int view, bool mark) { wonRowOf(parent_, view).drop(mark); });
}

// The lights go to each winner's row, but the sound plays once after the loop, so several winners
// do not stack it.
void XLCHHuAnima::huCardDownLight() {
    forEachWinner([this](int view, bool) { huCardLight(view, wonRowOf(parent_, view).lastPoint()); });
    Audio::getInstance()->playEffect(kTileDownSound, false);
}

void XLCHHuAnima::huCardLight(int view, eng::Vec2 point) {
    // At my seat both the size and the drop below the aim point double: the pillar starts 36 units
    // below and the ring 92, against 18 and 46 at the other seats.
    const float s = view == 0 ? kMyTileScale : 1;
    struct Light {
        const char* frame;
        const char* animation;
        float below;
    };
    for (const Light& light : {Light{"hu_paif_00000.png", "hu_card_circle_light", kPillarBelow},
                               Light{"hu_paie_00000.png", "hu_card_circle_bottom", kRingBelow}}) {
        eng::RefPtr<eng::Sprite> sprite = lightSprite(light.frame);
        if (!sprite) continue;
        sprite->setAnchorPoint(anchor::kMiddleBottom);
        sprite->setPosition(point.x, point.y - light.below * s);
        sprite->setScale(s);
        sprite->setBlendFunc(eng::blend::kAddAll);
        addChild(sprite, kLightZ);
        playOnceThenRemove(*sprite, light.animation);
    }
    if (eng::RefPtr<eng::Sprite> glow = lightSprite("xlch_CrowFlashe.png")) {
        glow->setAnchorPoint(anchor::kMiddle);
        glow->setPosition(point);
        glow->setOpacity(kGlowOpacity);
        glow->setScale(kGlowScale * s);
        glow->setBlendFunc(eng::blend::kAddAll);
        addChild(glow, kLightZ);
        // Unlike the pillar and ring, the glow has no RemoveSelf. After 1.5 s it is faded out but
        // stays a child until clear().
        glow->runAction(eng::Sequence::create(eng::DelayTime::create(kGlowStays), eng::FadeOut::create(kGlowFades)));
    }
}

void XLCHHuAnima::myScreenLight() {
    const float w = visible_.width;
    if (eng::RefPtr<eng::Sprite> bolt = lightSprite("shandians_00000.png")) {
        bolt->setAnchorPoint(anchor::kMiddleBottom);
        bolt->setPosition(w / 2, 0);
        bolt->setScale(kBoltScale);
        bolt->setBlendFunc(eng::blend::kAddAll);
        addChild(bolt, kLightZ);
        playOnceThenRemove(*bolt, "my_hu_screen_shandian");
    }
    if (eng::RefPtr<eng::Sprite> flash = lightSprite("xlch_CrowFlashe.png")) {
        flash->setAnchorPoint(anchor::kMiddle);
        // The centre lies 180 units below the screen's bottom edge, so just the upper part of the
        // enlarged flash is seen, as light rising from below.
        flash->setPosition(w / 2, -kFlashBelow);
        flash->setScale(kFlashScale);
        flash->setOpacity(0);
        flash->setBlendFunc(eng::blend::kAddAll);
        addChild(flash, kLightZ);
        flash->runAction(eng::Sequence::create(eng::FadeIn::create(kFlashFade), eng::FadeOut::create(kFlashFade),
                                               eng::RemoveSelf::create()));
    }
    for (bool right : {false, true}) {
        eng::RefPtr<eng::Sprite> edge = lightSprite("xlch_ScreenLight01.png");
        if (!edge) continue;
        // Each edge light is anchored in its own bottom corner, so the pulse to 2.5 times its size
        // grows up and inward and the corner stays put.
        edge->setAnchorPoint(right ? anchor::kBottomRight : anchor::kBottomLeft);
        edge->setPosition(right ? w : 0, 0);
        edge->setFlippedX(right);
        edge->setBlendFunc(eng::blend::kAddAll);
        addChild(edge, kLightZ);
        edge->runAction(eng::Sequence::create(eng::ScaleTo::create(kEdgePulse, kEdgeScale),
                                              eng::ScaleTo::create(kEdgePulse, 1), eng::RemoveSelf::create()));
    }
    Audio::getInstance()->playEffect(kLightningSound, false);
}

void XLCHHuAnima::deskCardLight(eng::Vec2 point) {
    struct Burst {
        eng::Vec2 anchor, offset;
        const char* animation;
    };
    for (const Burst& burst :
         {Burst{anchor::kMiddleBottom, kPillarAt, "game_hu_dian1"}, Burst{anchor::kMiddle, kStarAt, "game_hu_dian2"}}) {
        // Created without a picture; the frames come from the animation. If that is missing,
        // playOnceThenRemove takes the empty sprite away again.
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::create();
        sprite->setAnchorPoint(burst.anchor);
        sprite->setPosition(point + burst.offset);
        sprite->setScale(kDeskLightScale);
        addChild(sprite, kLightZ);
        playOnceThenRemove(*sprite, burst.animation);
    }
    Audio::getInstance()->playEffect(kLightningSound, false);
}

// Both the steps and finishShow come here, so the flag lets the desk be asked once per show. It is
// set even when there is no desk, and clear() resets it for the next win.
void XLCHHuAnima::removeWonDiscard() {
    if (discardTaken_) return;
    discardTaken_ = true;
    if (XLCHGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr)
        desk->deleteDPCard(seats_.provider);
}

void XLCHHuAnima::handCardDown() {
    forEachWinner([this](int view, bool) {
        layHandDown(parent_, view);
        handCardLight(view);
    });
}

void XLCHHuAnima::handCardLight(int view) {
    if (view == 0)
        myHandCardLight();
    else
        otherHandCardLight(view);
}

void XLCHHuAnima::myHandCardLight() {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    XLCHMyCardLayer* mine = parent_ ? parent_->getMyCardLayer() : nullptr;
    if (!logic || !mine) return;
    // Clamped to the hand's slots, so an odd count in the game data cannot ask for a negative or
    // excessive number of bolts.
    const int c = std::clamp<int>(logic->getGameLogicData().handCount[0], 0, static_cast<int>(kHandSlots));
    const eng::Vec2 first = mine->getMyCardPoint(0);
    // Rounded up, so an odd last tile gets a bolt too: 13 and 14 tiles both give 7, and an empty
    // hand gives none. Bolt 2 stands at first.x + 49 + 2 x 98 = first.x + 245.
    for (int i = 0; i < (c + 1) / 2; ++i) {
        eng::RefPtr<eng::Sprite> bolt = lightSprite("shandiany_00000.png");
        if (!bolt) continue;
        bolt->setAnchorPoint(anchor::kMiddle);
        bolt->setPosition(first.x + kMyBoltFirst + kMyBoltStep * static_cast<float>(i), kMyBoltY);
        bolt->setBlendFunc(eng::blend::kAddAll);
        addChild(bolt, kLightZ);
        eng::Sequence::Steps steps{eng::DelayTime::create(kMyBoltWait)};
        // Each bolt has its own animation, numbered by its place. If one is missing, the still
        // picture is removed after the 0.3 s wait.
        if (eng::RefPtr<eng::Animate> run =
                AnimatePacker::getInstance()->getAnimate(printed("my_hand_card_shandian_%d", i).c_str()))
            steps.push_back(run);
        steps.push_back(eng::RemoveSelf::create());
        bolt->runAction(eng::Sequence::create(std::move(steps)));
    }
}

// Builds one long bolt from two halves: the plain one from x = 120 to the right, the other from x
// = 0 and flipped both ways. The size and middle anchor make the caller's scaling and rotation
// work about the centre. The halves remove themselves, while the empty base stays until clear().
eng::RefPtr<eng::Node> XLCHHuAnima::getHandCardLightBase() {
    eng::RefPtr<eng::Node> base = eng::Node::create();
    base->setContentSize(kOtherBoltBase);
    base->setAnchorPoint(anchor::kMiddle);
    for (bool mirrored : {false, true}) {
        eng::RefPtr<eng::Sprite> bolt = lightSprite("hu_shandian_bieren_00000.png");
        if (!bolt) continue;
        bolt->setAnchorPoint(anchor::kBottomLeft);
        bolt->setPosition(mirrored ? 0 : kOtherBoltBase.width / 2, 0);
        bolt->setFlippedX(mirrored);
        bolt->setFlippedY(mirrored);
        bolt->setBlendFunc(eng::blend::kAddAll);
        base->addChild(bolt);
        playOnceThenRemove(*bolt, "other_hand_card_shandian");
    }
    return base;
}

void XLCHHuAnima::otherHandCardLight(int view) {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic || view < 1 || view >= kSeats) return;
    const int c = std::clamp<int>(logic->getGameLogicData().handCount[static_cast<std::size_t>(view)], 0,
                                  static_cast<int>(kHandSlots));
    // Stretches the light in a straight line with the hand: 2 tiles give 0.3, 8 give 0.65 and 14
    // give the full 1. Even an empty hand stays above zero, at about 0.18.
    const float k = static_cast<float>(c - 2) * 0.7f / 12 + 0.3f;
    eng::RefPtr<eng::Node> light = getHandCardLightBase();
    if (view == 2) {
        // parent_ needs no check here, since a null one would have left `logic` null and returned
        // above.
        const XLCHOpponentCardLayer* opposite = parent_->getOpponentCardLayer(2);
        light->setPosition((opposite ? opposite->getCardPoint(c / 2) : eng::Vec2{}) + eng::Vec2(0, kOtherBoltRaise));
        // Only the length follows the tile count; the thickness stays the same. The side seats
        // below do likewise at 1.6 times the size, turned 73 degrees one way or the other.
        light->setScale(k, 1);
    } else {
        light->setPosition(view == 1 ? kRightBoltX : kLeftBoltX, centre_.y + kSideBoltRaise);
        light->setScale(kSideBoltScale * k, kSideBoltScale);
        light->setRotation(view == 1 ? kSideBoltRotation : -kSideBoltRotation);
    }
    addChild(light, kLightZ);
}

// --- banners and gold ---

void XLCHHuAnima::huPlayerTip() {
    if (CurHuMode_ == XLCHHuMode::kSeveral) {
        // goldKind_ holds the several-winners bit in this mode, which belongs to the provider's
        // banner, so each winner gets the plain discard banner.
        for (int i = 0; i < seats_.winnerCount; ++i)
            banner(seats_.winners[static_cast<std::size_t>(i)], kBannerOnDiscard);
        return;
    }
    // An after-kong win shows the winner the plain discard banner, as the after-kong banner is the
    // provider's. goldKind_ itself is not changed, so the gold step still uses the after-kong
    // kind.
    const std::uint32_t kind = goldKind_ == kBannerAfterKong ? kBannerOnDiscard : goldKind_;
    if (kind == kBannerSelfDrawn && seats_.winner != 0) Audio::getInstance()->playEffect(kOtherSelfDrawnSound, false);
    banner(seats_.winner, kind);
}

// The seat check lives here, so the steps can pass on the provider or a winner without testing it.
// An unset hook is skipped, as in goldChange.
void XLCHHuAnima::banner(int view, std::uint32_t kind) {
    if (banner_ && view >= 0 && view < kSeats) banner_(view, kind);
}

void XLCHHuAnima::goldChange(std::uint32_t kind) {
    if (gold_) gold_(kind);
}

} // namespace hall::sichuan
