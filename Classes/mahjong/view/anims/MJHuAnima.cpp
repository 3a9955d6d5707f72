// The win animations: my dragon and my row, the opponent's row.
#include "mahjong/view/anims/MJHuAnima.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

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
// Frame names of the dragon's five layers. A frame that yields no sprite simply leaves its layer
// out, because the later steps find their parts by tag and skip what isn't there.
const char* const kSun = "game_hu_long_03.png";
const char* const kDisc = "game_hu_long_02.png";
const char* const kRing = "game_hu_long_01.png";
const char* const kEmblem = "game_hu_long_05.png";
const char* const kFlash = "game_hu_long_04.png";
const char* const kDragonSound = "game_hu_long";
const char* const kStrikeSound = "game_p_select_card";
const char* const kTileSound = "game_p_discard";
const char* const kLayDownSound = "game_p_tanpai";
const char* const kBurst = "game_cpg";

// The first dragon step grows its parts from kStartScale to full size in kGrow seconds. kUnskew
// equals the half-second wait before the second step, so the rings have straightened out just as
// they begin to turn.
constexpr float kStartScale = 0.3f, kGrow = 0.25f, kUnskew = 0.5f, kSkew = 45;
constexpr std::uint8_t kDimmed = 100, kRingOpacity = 180;

using Actions = std::vector<eng::RefPtr<eng::FiniteTimeAction>>;
eng::RefPtr<eng::Sequence> then(Actions actions) { return eng::Sequence::create(std::move(actions)); }

// Where a node of another branch stands in this node's space.
eng::Vec2 into(const eng::Node& self, const eng::Node& other) {
    const eng::Node* parent = other.getParent();
    return self.convertToNodeSpace(parent ? parent->convertToWorldSpace(other.getPosition()) : other.getPosition());
}
} // namespace

bool MJHuAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centre_ = {visible_.width / 2, visible_.height / 2};
    oppY_ = visible_.height - kOppRowDrop;
    return true;
}

// Child removal takes the two timer nodes along with the sprites, and with them the pending steps.
// The end record and the row origins stay as they are; start() and the row methods set them again.
void MJHuAnima::clear() {
    stopAllActions();
    removeAllChildren();
    shown_ = 0;
}

void MJHuAnima::cardStrikeSound() { Audio::getInstance()->playEffect(kStrikeSound); }
void MJHuAnima::nodeClear(eng::Node* node) {
    if (node) node->removeFromParent();
}
// Rounds up to whole groups of three, with at least one burst: 13 tiles give 15 / 3 = 5, 14 give
// 16 / 3 = 5, and an empty row still gives 1.
int MJHuAnima::burstCount(int tiles) { return std::max(1, (tiles + kTilesPerBurst - 1) / kTilesPerBurst); }

// Every win kind except a win on a discard counts as self-drawn. Without an end record the answer
// is false, so the rows take the discard path.
bool MJHuAnima::selfDrawn() const { return end_ && end_->winKind != end::kWinOnDiscard; }

// A view into the record's hand, cut to the tiles really held. The winning tile is handled apart
// from these: the rows place it separately and append it only when it was self-drawn.
std::span<const std::uint8_t> MJHuAnima::winnerTiles() const {
    if (!end_) return {};
    return std::span(end_->winnerHand.tiles).first(static_cast<std::size_t>(end::tileCount(end_->winnerHand)));
}

void MJHuAnima::start(int view) {
    clear();
    HandGame* logic = parent_ ? parent_->getHandGame() : nullptr;
    // This points into the logic's data, it is no copy. The delayed steps read the record again
    // seconds later, so it has to stay valid and unchanged until the last row step has run.
    end_ = logic ? &logic->getGameLogicData().lastEnd : nullptr;
    if (view == 0) {
        eng::RefPtr<eng::LayerColor> veil =
            eng::LayerColor::create({0, 0, 0, kVeilAlpha}, visible_.width, visible_.height);
        if (veil) {
            // The veil starts invisible and fades up to kVeilAlpha. At z 0 it lies under the
            // bursts (3), the row (5) and the dragon (6 to 11).
            veil->setOpacity(0);
            addChild(veil, Z::VeilZ, Tag::Veil);
            veil->runAction(eng::FadeTo::create(kVeilFade, kVeilAlpha));
        }
        long_effect();
        myHuCardEffect();
    } else {
        playerHuCardEffect();
    }
}

// --- the dragon ---

void MJHuAnima::dragonStep(float delay, void (MJHuAnima::*step)()) {
    eng::Node* timer = part(Tag::DragonTimer);
    if (!timer) return;
    timer->runAction(
        then({eng::DelayTime::create(delay), eng::CallFunc::create(this, [this, step] { (this->*step)(); })}));
}

// Puts up the sun, the disc and two rings, all small and half transparent. The timer node must be
// added first, since dragonStep() at the end does nothing without it.
void MJHuAnima::long_effect() {
    addChild(eng::Node::create(), 0, Tag::DragonTimer);
    auto add = [this](const char* frame, std::uint8_t opacity, int z, int tag) -> eng::Sprite* {
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setPosition(centre_);
        sprite->setOpacity(opacity);
        sprite->setScale(kStartScale);
        addChild(sprite, z, tag);
        return sprite.get();
    };
    if (eng::Sprite* sun = add(kSun, kDimmed, 6, Tag::DragonSun))
        sun->runAction(then({eng::ScaleTo::create(kGrow, 1), eng::RotateBy::create(3, 180)}));
    if (eng::Sprite* disc = add(kDisc, kDimmed, 8, Tag::DragonDisc)) disc->runAction(eng::ScaleTo::create(kGrow, 1));
    // Both rings use the same frame, skewed by 45 degrees in opposite directions, so they look
    // like two crossed hoops that flatten into one while they grow.
    for (auto [tag, skew] : {std::pair{Tag::DragonRingA, -kSkew}, std::pair{Tag::DragonRingB, kSkew}})
        if (eng::Sprite* ring = add(kRing, kRingOpacity, 9, tag)) {
            ring->setSkewX(skew);
            ring->setSkewY(skew);
            ring->runAction(eng::Spawn::create(eng::ScaleTo::create(kGrow, 1), eng::SkewTo::create(kUnskew, 0, 0)));
        }
    Audio::getInstance()->playEffect(kDragonSound);
    dragonStep(0.5f, &MJHuAnima::long_effect_1);
}

// The sun is left out here because it is already turning: its own sequence from the first step
// goes on for three seconds after the growth.
void MJHuAnima::long_effect_1() {
    for (int tag : {Tag::DragonDisc, Tag::DragonRingA, Tag::DragonRingB})
        if (eng::Node* node = part(tag)) node->runAction(eng::RotateBy::create(2, -120));
    dragonStep(0.25f, &MJHuAnima::long_effect_2);
}

void MJHuAnima::long_effect_2() {
    if (eng::Node* disc = part(Tag::DragonDisc)) disc->runAction(eng::FadeTo::create(0.25f, 180));
    if (eng::Node* ring = part(Tag::DragonRingA)) ring->runAction(eng::FadeTo::create(0.25f, 255));
    // The second ring is spent here: it flares to full opacity, swells and fades out in half a
    // second. That ends as long_effect_4() begins, which is why the later steps no longer touch
    // it.
    if (eng::Node* ring = part(Tag::DragonRingB)) {
        ring->setOpacity(255);
        ring->runAction(eng::Spawn::create(eng::FadeTo::create(0.5f, 0), eng::ScaleTo::create(0.5f, 1.5f)));
    }
    dragonStep(0.25f, &MJHuAnima::long_effect_3);
}

void MJHuAnima::long_effect_3() {
    for (auto [frame, z, tag] :
         {std::tuple{kEmblem, 10, int(Tag::DragonEmblem)}, std::tuple{kFlash, 11, int(Tag::DragonFlash)}}) {
        eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) continue;
        sprite->setPosition(centre_);
        addChild(sprite, z, tag);
    }
    // The flash appears at full strength over the emblem and is gone after a quarter second, just
    // when the next step starts.
    if (eng::Node* flash = part(Tag::DragonFlash)) flash->runAction(eng::FadeTo::create(0.25f, 0));
    dragonStep(0.25f, &MJHuAnima::long_effect_4);
}

void MJHuAnima::long_effect_4() {
    for (int tag : {Tag::DragonSun, Tag::DragonDisc, Tag::DragonRingA, Tag::DragonEmblem})
        if (eng::Node* node = part(tag)) {
            // The jump to 1.5 followed by a quick shrink makes the parts slam into place together.
            // The disc then dims to 80 and the ring disappears, leaving the emblem and the sun in
            // front.
            node->setScale(1.5f);
            Actions steps{eng::ScaleTo::create(0.15f, 1)};
            if (tag == Tag::DragonDisc) steps.push_back(eng::FadeTo::create(0.5f, 80));
            if (tag == Tag::DragonRingA) steps.push_back(eng::FadeTo::create(0.5f, 0));
            // A sequence is built only where a fade follows the shrink; the sun and the emblem run
            // their single action directly. The casts give both branches of the choice one type.
            node->runAction(steps.size() > 1 ? eng::RefPtr<eng::Action>(then(std::move(steps)))
                                             : eng::RefPtr<eng::Action>(steps.front()));
        }
    dragonStep(0.15f, &MJHuAnima::long_effect_5);
}

// Starts 0.15 seconds after the previous step, exactly when the shrink has landed, so the flash
// bursts outward on the impact.
void MJHuAnima::long_effect_5() {
    if (eng::Node* flash = part(Tag::DragonFlash)) {
        flash->setOpacity(255);
        flash->runAction(eng::Spawn::create(eng::ScaleTo::create(0.25f, 1.5f), eng::FadeTo::create(0.25f, 0)));
    }
    dragonStep(0.25f, &MJHuAnima::long_effect_6);
}

void MJHuAnima::long_effect_6() {
    if (eng::Node* flash = part(Tag::DragonFlash)) {
        // The burst before this lasts as long as the wait between the steps, so its last frame may
        // still be due. Stopping it keeps two fades from working on one opacity, and the scale has
        // to be put back from 1.5.
        flash->stopAllActions();
        flash->setScale(1);
        flash->setOpacity(0);
        flash->runAction(eng::FadeTo::create(1.75f, 255));
    }
    dragonStep(1.75f, &MJHuAnima::long_effect_7);
}

// The last step schedules nothing further. The parts end up transparent but remain children until
// the next clear().
void MJHuAnima::long_effect_7() {
    for (int tag : {Tag::DragonSun, Tag::DragonDisc, Tag::DragonRingA, Tag::DragonEmblem})
        if (eng::Node* node = part(tag)) node->runAction(eng::FadeTo::create(0.2f, 0));
    if (eng::Node* flash = part(Tag::DragonFlash))
        flash->runAction(eng::Spawn::create(eng::ScaleTo::create(0.25f, 1.5f), eng::FadeTo::create(0.25f, 0)));
}

// --- the rows ---

void MJHuAnima::rowStep(float delay, void (MJHuAnima::*step)()) {
    eng::Node* timer = part(Tag::RowTimer);
    if (!timer) return;
    timer->runAction(
        then({eng::DelayTime::create(delay), eng::CallFunc::create(this, [this, step] { (this->*step)(); })}));
}

// Plays the burst animation once and removes its sprite afterwards. With z 3 against the row's 5
// the light shows behind the tiles. If the animation can't be had, no burst is added.
void MJHuAnima::addBurst(eng::Vec2 at, float scale) {
    eng::RefPtr<eng::Animate> run = AnimatePacker::getInstance()->getAnimate(kBurst);
    if (!run) return;
    eng::RefPtr<eng::Sprite> burst = eng::Sprite::create();
    burst->setPosition(at);
    burst->setScale(scale);
    addChild(burst, Z::BurstZ);
    burst->runAction(then({run, eng::RemoveSelf::create()}));
}

// Removes only tags FirstTile up to shown_ - 1. A winning tile kept at FirstTile + shown_ survives
// this, which the discard wins depend on.
void MJHuAnima::removeRow() {
    for (int i = 0; i < shown_; ++i) removeChildByTag(Tag::FirstTile + i);
}

// Lays my hand out from left to right: melds, standing tiles, a gap, the winning tile. The real
// hand is hidden first so that it doesn't show under this row. myX_ ends up as the left edge of
// the first standing tile, and myHuCardEffect_2() lays the faces out from there again.
void MJHuAnima::myHuCardEffect() {
    addChild(eng::Node::create(), 0, Tag::RowTimer);
    MJMyCardLayer* mine = parent_ ? parent_->getMyCardLayer() : nullptr;
    if (mine) mine->hideAllCard();
    myX_ = kMyRowLeft;
    HandGame* logic = parent_ ? parent_->getHandGame() : nullptr;
    if (logic) {
        const MJGameLogicData& data = logic->getGameLogicData();
        // The count is capped at kMaxMelds so that the loop can't index beyond that many melds,
        // whatever the count says.
        const int melds = std::min<int>(data.meldCount[0], static_cast<int>(kMaxMelds));
        for (int m = 0; m < melds; ++m) {
            eng::RefPtr<MJCardStand> meld =
                MJCardStand::create(data.melds[0][static_cast<std::size_t>(m)], true, true, tileSet());
            if (!meld) continue;
            meld->setAnchorPoint({0, 0});
            meld->setPosition(myX_, kMyMeldY);
            addChild(meld, Z::RowZ);
            myX_ += meld->getContentSize().width + kMeldGap;
        }
    }
    const std::span<const std::uint8_t> tiles = winnerTiles();
    const int n = static_cast<int>(tiles.size());
    for (int i = 0; i < n; ++i)
        if (eng::RefPtr<eng::Sprite> tile =
                tileNode(TileFamily::Normal, tiles[static_cast<std::size_t>(i)], tileSet())) {
            tile->setAnchorPoint({0, 0});
            tile->setPosition(myX_ + kMyStep * static_cast<float>(i), 0);
            addChild(tile, Z::RowZ, Tag::FirstTile + i);
        }
    // The winning tile is not counted: it sits one tag further on, at FirstTile + shown_.
    shown_ = n;
    const std::uint8_t won = end_ ? end_->winningTile : 0;
    // With no melds and 13 tiles this is 30 + 52 * 13 + 18 = 724. A self-drawn tile later moves 20
    // right and 38 left, net -18, which closes the gap and lands it at 706, the row's next slot.
    const float winX = myX_ + kMyStep * static_cast<float>(n) + kMyWinGap;
    // A drawn tile stands upright like the rest of the row and falls over with it; a claimed
    // discard lies face up from the start.
    eng::RefPtr<eng::Sprite> winning =
        tileNode(selfDrawn() ? TileFamily::Normal : TileFamily::NormalHu, won, tileSet());
    if (winning) {
        winning->setAnchorPoint({0, 0});
        winning->setPosition(winX, selfDrawn() ? 0 : kMyFaceUpY);
        winning->setScale(1.5f);
        addChild(winning, Z::RowZ, Tag::FirstTile + n);
        if (selfDrawn())
            winning->runAction(
                then({eng::ScaleTo::create(0.1f, 1), eng::DelayTime::create(0.35f), eng::MoveBy::create(0.1f, {20, 0}),
                      eng::MoveBy::create(0.05f, {-38, 0}), eng::CallFunc::create(this, [] { cardStrikeSound(); })}));
        else
            winning->runAction(eng::ScaleTo::create(0.1f, 1));
    }
    Audio::getInstance()->playEffect(kTileSound);
    rowStep(1.0f, &MJHuAnima::myHuCardEffect_1);
}

void MJHuAnima::myHuCardEffect_1() {
    // Only upright tiles sink before they are turned over. A claimed discard is already face up at
    // its final height and must stay there.
    const int moving = shown_ + (selfDrawn() ? 1 : 0);
    for (int i = 0; i < moving; ++i)
        if (eng::Node* tile = part(Tag::FirstTile + i)) tile->runAction(eng::MoveBy::create(0.25f, {0, -28}));
    rowStep(0.25f, &MJHuAnima::myHuCardEffect_2);
}

void MJHuAnima::myHuCardEffect_2() {
    const bool drawn = selfDrawn();
    const int standing = shown_;
    // Clears exactly the tags that are filled again below. For a claimed discard the tile at
    // FirstTile + standing is left alone and completes the new row.
    for (int i = 0; i < standing + (drawn ? 1 : 0); ++i) removeChildByTag(Tag::FirstTile + i);
    std::vector<std::uint8_t> faces(winnerTiles().begin(), winnerTiles().end());
    if (drawn && end_) faces.push_back(end_->winningTile);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (eng::RefPtr<eng::Sprite> tile = tileNode(TileFamily::NormalHu, faces[i], tileSet())) {
            tile->setAnchorPoint({0, 0});
            tile->setPosition(myX_ + kMyStep * static_cast<float>(i), kMyFaceUpY);
            addChild(tile, Z::RowZ, Tag::FirstTile + static_cast<int>(i));
        }
    shown_ = static_cast<int>(faces.size());
    // One burst per group of three tiles: 78 is one and a half tile steps and 156 is three, so
    // each burst is centred on its group.
    for (int j = 0; j < burstCount(shown_); ++j)
        addBurst({myX_ + kMyBurstLeft + kMyBurstStep * static_cast<float>(j), kMyBurstY}, kMyBurstScale);
    Audio::getInstance()->playEffect(kLayDownSound);
}

// The mirror image of my row: everything is anchored at its right edge and laid from right to
// left, melds first. oppX_ ends up as the right edge of the first tile, for playerHucardEffect_3()
// to reuse.
void MJHuAnima::playerHuCardEffect() {
    addChild(eng::Node::create(), 0, Tag::RowTimer);
    oppX_ = kOppRowRight;
    if (end_) {
        const int melds = end::meldCount(end_->winnerHand);
        for (int m = 0; m < melds; ++m) {
            eng::RefPtr<MJCardStand> meld =
                MJCardStand::create(end_->winnerHand.melds[static_cast<std::size_t>(m)], true, false, tileSet());
            if (!meld) continue;
            meld->setAnchorPoint({1, 0});
            meld->setPosition(oppX_, oppY_);
            addChild(meld, Z::RowZ);
            oppX_ -= meld->getContentSize().width + kMeldGap;
        }
    }
    const int n = static_cast<int>(winnerTiles().size());
    for (int i = 0; i < n; ++i)
        if (eng::RefPtr<eng::Sprite> back = backNode(TileBack::Player, tileSet())) {
            back->setAnchorPoint({1, 0});
            back->setPosition(oppX_ - kOppStep * static_cast<float>(i), oppY_);
            addChild(back, Z::RowZ, Tag::FirstTile + i);
        }
    shown_ = n;
    // With no melds and 13 tiles x is 586 - 27 * 13 - 8 = 227. A self-drawn tile later moves 20
    // left and 28 right, net +8, and so closes the gap at 235.
    const eng::Vec2 place{oppX_ - kOppStep * static_cast<float>(n) - kOppWinGap, oppY_};
    const std::uint8_t won = end_ ? end_->winningTile : 0;
    if (selfDrawn()) {
        if (eng::RefPtr<MJPlayerCard> hand = MJPlayerCard::create(0, tileSet())) {
            hand->setAnchorPoint({1, 0});
            hand->setPosition(place);
            addChild(hand, Z::RowZ, Tag::FirstTile + n);
        }
    } else {
        MJGameThrowCard* desk = parent_ ? parent_->getThrowCardOnDesk() : nullptr;
        if (eng::Node* taken = desk ? desk->getPlayerBeHuCard(0, won) : nullptr) {
            // Holds a reference across the move between parents, since removeFromParent() gives up
            // the old parent's one. The start point is worked out before that, while the parent is
            // still known.
            eng::RefPtr<eng::Node> keep(taken);
            const eng::Vec2 from = into(*this, *taken);
            taken->removeFromParent();
            taken->setPosition(from);
            addChild(keep, Z::RowZ + 1);
            taken->runAction(then({eng::EaseIn::create(eng::MoveTo::create(0.25f, {place.x - 13, place.y + 21}), 2),
                                   eng::RemoveSelf::create()}));
        }
        if (eng::RefPtr<eng::Sprite> face = tileNode(TileFamily::Stand, won, tileSet())) {
            face->setAnchorPoint({1, 0});
            face->setPosition(place);
            // Hidden until the next step, which comes after 0.25 seconds, the same time the
            // discard needs to fly here. The face then takes the place of the flying tile.
            face->setVisible(false);
            addChild(face, Z::RowZ, Tag::FirstTile + n);
        }
    }
    rowStep(0.25f, &MJHuAnima::playerHucardEffect_1);
}

void MJHuAnima::playerHucardEffect_1() {
    eng::Node* winning = part(Tag::FirstTile + shown_);
    if (!selfDrawn()) {
        if (winning) winning->setVisible(true);
        Audio::getInstance()->playEffect(kTileSound);
    } else {
        // The self-drawn tile was added as an MJPlayerCard, so the cast succeeds whenever the tile
        // is there. Its moves take 0.66 seconds in all and are over before the next step at 1.2.
        if (auto* hand = dynamic_cast<MJPlayerCard*>(winning)) {
            hand->setSelect(true);
            hand->runAction(
                then({eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.01f, 1), eng::MoveBy::create(0.1f, {-20, 0}),
                      eng::MoveBy::create(0.05f, {28, 0}), eng::CallFunc::create(this, [] { cardStrikeSound(); })}));
        }
        cardStrikeSound();
    }
    rowStep(1.2f, &MJHuAnima::playerHucardEffect_2);
}

void MJHuAnima::playerHucardEffect_2() {
    if (selfDrawn()) {
        if (auto* hand = dynamic_cast<MJPlayerCard*>(part(Tag::FirstTile + shown_))) hand->setSelect(false);
        // From here the drawn tile belongs to the row, so it rises with the others and removeRow()
        // takes it away. The lookup above needs the old count, so the increment must come after
        // it.
        ++shown_;
    }
    for (int i = 0; i < shown_; ++i)
        if (eng::Node* tile = part(Tag::FirstTile + i)) tile->runAction(eng::MoveBy::create(0.25f, {0, 18}));
    rowStep(0.25f, &MJHuAnima::playerHucardEffect_3);
}

void MJHuAnima::playerHucardEffect_3() {
    // A self-drawn winning tile is one of the row by now; one taken from my discards stays where it landed.
    removeRow();
    std::vector<std::uint8_t> faces(winnerTiles().begin(), winnerTiles().end());
    if (end_ && selfDrawn()) faces.push_back(end_->winningTile);
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (eng::RefPtr<eng::Sprite> tile = tileNode(TileFamily::Stand, faces[i], tileSet())) {
            tile->setAnchorPoint({1, 0});
            tile->setPosition(oppX_ - kOppStep * static_cast<float>(i), oppY_);
            addChild(tile, Z::RowZ, Tag::FirstTile + static_cast<int>(i));
        }
    shown_ = static_cast<int>(faces.size());
    // Bursts run leftwards like the tiles: 40.5 is one and a half tile steps, 81 is three.
    for (int j = 0; j < burstCount(shown_); ++j)
        addBurst({oppX_ - kOppBurstLeft - kOppBurstStep * static_cast<float>(j), oppY_ + kOppBurstLift}, 1);
    Audio::getInstance()->playEffect(kLayDownSound);
}

} // namespace hall::mahjong
