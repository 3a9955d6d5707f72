// My claim show and my winning tile's show.
#include "mahjong/view/anims/MJMyOpAnima.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include "app/data/GameData.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJPlayerCardLayer.h"
#include "mahjong/view/anims/MJGameEndData.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::mahjong {

namespace {
const char* const kClaimSound = "game_effect_19";
const char* const kTileSound = "game_p_discard";
const char* const kWinSound = "game_effect_16";
const char* const kPillar = "game_hu_dian1";
const char* const kStar = "game_hu_dian2";

// A point of another node's space in this node's.
eng::Vec2 into(const eng::Node& self, const eng::Node& other) {
    const eng::Node* parent = other.getParent();
    const eng::Vec2 world = parent ? parent->convertToWorldSpace(other.getPosition()) : other.getPosition();
    return self.convertToNodeSpace(world);
}
} // namespace

bool MJMyOpAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centreLine_ = visible_.height / 2 - kCentreDrop;
    centre_ = {visible_.width / 2, centreLine_};
    return true;
}

// Gives null if any link on the way to my row is missing; the callers then skip the row or fall
// back.
MJMyCardStand* MJMyOpAnima::myStand() const {
    MJMyCardLayer* mine = parent_ ? parent_->getMyCardLayer() : nullptr;
    return mine ? mine->getMyStandCard() : nullptr;
}

void MJMyOpAnima::revealMelds() {
    // The flag drops first, so the row is paid its meld once per claim, whether the show ends by
    // itself or clear() cuts it short.
    claimPending_ = false;
    if (MJMyCardStand* stand = myStand()) stand->displayAllStand();
}

void MJMyOpAnima::clear() {
    stopAllActions();
    removeAllChildren();
    // A show cut short (a new claim, a pass within its two seconds, the end of the hand) still owes the row its
    // new meld.
    if (claimPending_) revealMelds();
}

void MJMyOpAnima::start(const MSG_S_OperateResult& record) {
    // Runs before the fields are overwritten, so an interrupted earlier claim is settled first.
    clear();
    operation_ = record.operation;
    isPublic_ = record.isPublic ? 1 : 0;
    tiles_ = record.tiles;
    // Operation 0 has nothing to show: the old show is cleared away, and claimPending_ stays false
    // because it is set only below.
    if (operation_ == 0) return;
    claimPending_ = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(kClaimDelay),
                                    eng::CallFunc::create(this, [this] { opEffectStart(); })));
}

// Shows the claimed meld over the place where it belongs in my row, then waits kClaimShow before
// handing over to the row itself. The target is kept in world space and converted to this node's
// space when the meld is placed.
void MJMyOpAnima::opEffectStart() {
    MJMyCardStand* stand = myStand();
    eng::Vec2 target = stand ? stand->convertToWorldSpace(stand->getLastStandPos()) : eng::Vec2{};
    if (stand && operation_ == Op::kGang) {
        const int index = stand->getGangStandIndx(tiles_[0]);
        // A gang may build on a meld already in the row, in which case the show goes over that
        // one. A negative index means none was found, and the last stand position is kept.
        if (index >= 0) target = stand->convertToWorldSpace(stand->getStandPoint(index));
    }
    eng::RefPtr<MJCardStand> meld =
        MJCardStand::createFromOpType(operation_, tiles_[0], isPublic_ != 0, true, false, tileSet());
    if (meld) {
        meld->setAnchorPoint({0, 0});
        meld->setPosition(convertToNodeSpace(target));
        addChild(meld, Z::MeldZ, Tag::Meld);
    }
    Audio::getInstance()->playEffect(kClaimSound);
    runAction(eng::Sequence::create(eng::DelayTime::create(kClaimShow),
                                    eng::CallFunc::create(this, [this] { opEffectEnd(); })));
}

void MJMyOpAnima::opEffectEnd() {
    // Reveals the row's melds before the show's copy is removed, so no moment passes without a
    // meld on screen. It also resets the flag, which keeps clear() from revealing them a second
    // time.
    revealMelds();
    clear();
}

// Brings my winning tile to the centre, from the desk or from my hand, and then sets off the
// sounds and bursts by timed steps. The opening clear() also settles a claim whose show was still
// running.
void MJMyOpAnima::opHuStart() {
    clear();
    HandHost* table = parent_;
    HandGame* logic = table ? table->getHandGame() : nullptr;
    MJMyCardLayer* mine = table ? table->getMyCardLayer() : nullptr;
    if (mine) mine->getMyCardLogic().initSearchData();
    const HandEnd* end = logic ? &logic->getGameLogicData().lastEnd : nullptr;
    const std::uint8_t tile = end ? end->winningTile : 0;
    centre_ = {visible_.width / 2, centreLine_};

    eng::RefPtr<eng::Sprite> winning = tileNode(TileFamily::NormalHu, tile, tileSet());
    if (winning) {
        winning->setAnchorPoint({0.5f, 0.5f});
        winning->setPosition(centre_);
        addChild(winning, Z::WinTileZ, Tag::WinTile);
        // If no source is found, the tile just appears at the centre without a flight.
        eng::Node* source = nullptr;
        eng::Vec2 from;
        float startScale = 1;
        // On a discard win the tile comes from the other player's discards (view 1) and grows from
        // kFlightStartScale. Otherwise my last hand tile is the source, and the flight starts at
        // full size, shifted by kDrawnTileLift.
        if (end && end->winKind == end::kWinOnDiscard) {
            MJGameThrowCard* desk = table ? table->getThrowCardOnDesk() : nullptr;
            source = desk ? desk->getPlayerBeHuCard(1, tile) : nullptr;
            if (source) from = into(*this, *source), startScale = kFlightStartScale;
        } else if (MJMyCard* last = mine ? mine->getMyLastCard() : nullptr) {
            source = last;
            from = into(*this, *last) + kDrawnTileLift;
        }
        if (source) {
            winning->setPosition(from);
            winning->setScale(startScale);
            winning->runAction(
                eng::Spawn::create(eng::ScaleTo::create(kFlight, 1),
                                   eng::EaseIn::create(eng::MoveTo::create(kFlight, centre_), kFlightRate)));
            // The source goes only after its position has been read through its parent. Removing
            // it keeps the same tile from being seen twice.
            source->removeFromParent();
        }
    }
    // The sequence runs on this node and not on the tile, so the sounds and bursts follow even
    // when no tile sprite could be made.
    runAction(eng::Sequence::create(eng::DelayTime::create(kBeforeSound),
                                    eng::CallFunc::create(this, [] { Audio::getInstance()->playEffect(kTileSound); }),
                                    eng::DelayTime::create(kAfterSound),
                                    eng::CallFunc::create(this, [this] { opHuEffect1(); })));
}

// Plays an animation one time at the given spot and then removes its sprite. The anchor decides
// which point of the picture sits there: bottom centre for the pillar, the middle for the star.
void MJMyOpAnima::playOnce(const char* animation, eng::Vec2 anchor, eng::Vec2 at, int tag) {
    eng::RefPtr<eng::Animate> run = AnimatePacker::getInstance()->getAnimate(animation);
    if (!run) return;
    eng::RefPtr<eng::Sprite> burst = eng::Sprite::create();
    burst->setAnchorPoint(anchor);
    burst->setPosition(at);
    burst->setScale(kBurstScale);
    addChild(burst, Z::BurstZ, tag);
    burst->runAction(eng::Sequence::create(run, eng::RemoveSelf::create()));
}

void MJMyOpAnima::opHuEffect1() {
    // The opponent's end-of-hand display is triggered from here only in online games.
    if (!GameData::getInstance()->getOffLine() && parent_)
        if (MJPlayerCardLayer* other = parent_->getPlayerCardLayer()) other->gameEndDisplayCard();
    playOnce(kPillar, {0.5f, 0}, centre_ + kPillarOffset, Tag::Pillar);
    playOnce(kStar, {0.5f, 0.5f}, centre_ + kStarOffset, Tag::Star);
    if (parent_) parent_->screenScaleShake();
    Audio::getInstance()->playEffect(kWinSound);
}

} // namespace hall::mahjong
