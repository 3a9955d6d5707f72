// The tournament's prize draw: its opening show, its prizes and its request, and the table's hooks that open it and
// tell it the answer.
#include "tournament/view/draw/MatchBaiCSLayer.h"

#include "dialogs/shared/WaitingLayer.h"
#include "rewards/wealth/WealthDrawAnimation.h"
#include "tournament/logic/MatchGameMsg.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/MatchScreens.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall::tournament {

namespace {

constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
// The opacity the backing fades up to in `open`, out of 255, so about 60 per cent.
constexpr std::uint8_t kBackingAlpha = 154;
constexpr float kUnderWheel = 162;
// The token and the draw's own pictures; the table's screens share them, so they stay loaded.
constexpr const char* kMatchSheets[] = {"match_com.plist", "match_end.plist"};

// Gives the shared wealth draw this table's pictures, tags and sizes. It is called while the base
// class is being built, so it uses nothing of the layer.
rewards::WealthDrawLook matchLook() {
    rewards::WealthDrawLook look;
    look.kinds = rewards::matchPrizeLook;
    // The four names ending in 0 start six apart, at 1006, 1012, 1018 and 1024, and `animation`
    // follows at 1030. Tags counted up from one of them have room for six before they run into the
    // next.
    look.tags = {.draw = 1002,
                 .glow = 1003,
                 .prizesA = 1004,
                 .prizesB = 1005,
                 .icon0 = 1006,
                 .light0 = 1012,
                 .base0 = 1018,
                 .amount0 = 1024,
                 .animation = 1030,
                 .bubbleText = 1031,
                 .bubble = 1032,
                 .last = 1034};
    look.drawNormal = "match_cs_4.png";
    look.drawPressed = "match_cs_5.png";
    look.drawGlow = "match_cs_3.png";
    look.bubbleWider = 25;
    look.wordsInset = 12;
    return look;
}

} // namespace

MatchBaiCSLayer::MatchBaiCSLayer() : WealthDrawLayer(matchLook()) { state().autoPick = true; }

// The table must be set before `init`, which reads the prizes through it. A failed `init` gives
// null.
eng::RefPtr<MatchBaiCSLayer> MatchBaiCSLayer::create(MatchGameLayer* table) {
    eng::RefPtr<MatchBaiCSLayer> layer(new MatchBaiCSLayer(), eng::adopt);
    layer->setGameLayer(table);
    if (!layer->init()) return nullptr;
    return layer;
}

// Without a table or its logic `items_` is left as it is, and the layer still opens.
bool MatchBaiCSLayer::init() {
    if (gameLayer_)
        if (MatchGameLogic* logic = gameLayer_->getGameLogic()) items_ = logic->getBCSAwardItems();
    // An amount below zero is nothing to show or to give.
    for (MatchBCSItem& item : items_) item.reward = std::max(item.reward, 0);
    // The pictures are looked up by frame name from here on, so the sheets go in before the base
    // builds anything.
    for (const char* sheet : kMatchSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    return WealthDrawLayer::init();
}

void MatchBaiCSLayer::open() {
    // The backing is taken to be the first child, so nothing may be added beneath it before this
    // runs.
    if (!getChildren().empty()) {
        eng::Node* backing = getChildren().front();
        backing->setOpacity(0);
        backing->runAction(eng::FadeTo::create(0.15f, kBackingAlpha));
    }
    const float h = winSize_.height;
    // The won grade's token flies off towards the God of Wealth.
    if (auto token = MyPixoUtils::addImageWithFrameName(this, "match_end_w_cs.png", {325, h / 2 + 70}, kMiddle, 101,
                                                        eng::kInvalidTag))
        token->runAction(eng::Sequence::create(eng::MoveBy::create(0.15f, {20, 20}),
                                               eng::MoveTo::create(0.15f, {190, h / 2 - 8}),
                                               eng::RemoveSelf::create()));
    // The flash waits 0.1, lights up in 0.05 and shrinks away in 0.15 seconds, ending together
    // with the token's two moves of 0.15 each.
    if (auto light = MyPixoUtils::addImageWithFrameName(this, "match_sexy_light.png", {345, h / 2 + 90}, kMiddle, 102,
                                                        eng::kInvalidTag)) {
        light->setOpacity(0);
        light->setScale(2);
        light->setBlendFunc(eng::blend::kAddOverOpaque);
        light->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeIn::create(0.05f),
                                  eng::Spawn::create(eng::FadeOut::create(0.15f), eng::ScaleTo::create(0.15f, 0)),
                                  eng::RemoveSelf::create()));
    }
    runAction(eng::Sequence::create(
        eng::DelayTime::create(0.3f), eng::CallFunc::create([this, h] {
            auto figure = MyPixoUtils::addImageWithFrameName(this, "bcs_cs_1.png", {182, h / 2 - 26}, kMiddle, 106,
                                                             eng::kInvalidTag);
            if (!figure) return;
            figure->setScale(0.5f);
            figure->runAction(eng::Spawn::create(eng::MoveTo::create(0.2f, {170, 138}), eng::ScaleTo::create(0.2f, 1)));
        }),
        eng::DelayTime::create(kOpening - 0.3f), eng::CallFunc::create([this] {
            // The order matters: `initContentIndex` gives up at once when the draw button is not
            // there yet.
            build();
            initContentIndex();
        })));
}

void MatchBaiCSLayer::build() {
    addBase();
    MyPixoUtils::addImageWithFrameName(this, "match_cs_1.png", getBCSLayerBgPoint() - eng::Vec2(0, kUnderWheel),
                                       kMiddle, 103, eng::kInvalidTag);
    addAnimation();
}

void MatchBaiCSLayer::addHub(eng::Node& prizes) {
    MyPixoUtils::addImageWithFrameName(&prizes, "match_cs_2.png", getBCSLayerBgPoint(), kMiddle, 100, eng::kInvalidTag);
}

// A prize's ID is its index in `items_`. `baiCSResult` relies on places and `items_` sharing that
// order when it looks for the won place.
void MatchBaiCSLayer::showItems() {
    std::vector<BCSInfoItem> shown;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        BCSInfoItem item;
        item.ID = int(i);
        item.Type = items_[i].type;
        item.Reward = items_[i].reward;
        shown.push_back(item);
    }
    setPrizes(shown);
}

// Puts the draw in its state before a request: prizes shown, button and glow set by whether there
// is a prize, and no pick awaited.
void MatchBaiCSLayer::initContentIndex() {
    if (!getChildByTag(tags().draw)) return;
    if (rewards::WealthDrawAnimation* running = animation()) running->removeAllChildren();
    showItems();
    updateBCSPropInfo();
    // Nothing to draw from: the button stays, spent.
    const bool any = prizes().slots() > 0;
    if (eng::Node* draw = getChildByTag(tags().draw)) draw->setVisible(true);
    changeBCSBtnState(any);
    if (eng::Node* glow = getChildByTag(tags().glow)) glow->setVisible(any);
    disCSSpeakInfo(kFull);
    state().waitingForPick = false;
}

void MatchBaiCSLayer::reqBCSResult() {
    if (!gameLayer_) return;
    if (MatchGameLogic* logic = gameLayer_->getGameLogic())
        if (MatchGameMsg* msg = logic->getGameMsg()) msg->sendMatchBaiCSMsg();
}

// Takes the answer to `reqBCSResult`, which arrives through the table's `prizeDrawResult` hook.
// The waiting panel goes first, even when the answer is then ignored because one of the two flags
// is already set. A refused draw leaves prizes and won place untouched.
void MatchBaiCSLayer::baiCSResult(bool ok, std::int32_t type, std::int32_t value) {
    WaitingLayer::getInstance()->dismiss();
    if (getBCSActionOK() || getBCSInfoOK()) return;
    if (ok) {
        resultType_ = type;
        // Raised to zero as `init` does with the listed amounts, so a prize listed as -5 still
        // matches an answer of -5.
        resultValue_ = std::max(value, 0);
        // The last shown prize that is the result; when none is, the first place shows what was won instead, so that
        // the ball opens on the prize the player gets.
        wonSlot_ = -1;
        // The search does not stop at a match: with (1, 50), (2, 10), (1, 50) shown and an answer
        // of (1, 50), `wonSlot_` ends as 2.
        for (std::size_t i = 0; i < prizes().slots(); ++i)
            if (items_[i].type == resultType_ && items_[i].reward == resultValue_) wonSlot_ = int(i);
        if (wonSlot_ < 0 && !items_.empty()) {
            items_.front() = {.type = resultType_, .reward = resultValue_};
            showItems();
            wonSlot_ = 0;
        }
        // Closing before the reveal tells the prize, unless the server named no kind of prize at all.
        if (resultType_ >= 0) awaitPick();
    }
    drawAnswered(ok);
}

// True only when this call put the draw on the table. It is false with no prizes, with a draw
// already open, or when the `prizeDraw` hook is empty or makes nothing.
bool openPrizeDraw(MatchGameLayer& table) {
    MatchGameLogic* logic = table.getGameLogic();
    if (!logic || logic->getBCSAwardItems().empty() || table.getBCSLayer()) return false;
    table.displayBCSLayer();
    return table.getBCSLayer() != nullptr;
}

void hookPrizeDraw(MatchScreenHooks& hooks) {
    hooks.prizeDraw = [](MatchGameLayer& table) -> MatchScreenHooks::Screen {
        auto draw = MatchBaiCSLayer::create(&table);
        if (!draw) return nullptr;
        // The table owns the draw as its child, so a strong reference held by the draw's close
        // call would keep both alive in a circle.
        eng::WeakRef<MatchGameLayer> owner(&table);
        draw->setClose([owner] {
            if (MatchGameLayer* layer = owner.get()) layer->clearBCSLayer();
        });
        return draw;
    };
    hooks.prizeDrawResult = [](eng::Node& screen, bool ok, std::int32_t type, std::int32_t value) {
        if (auto* draw = dynamic_cast<MatchBaiCSLayer*>(&screen)) draw->baiCSResult(ok, type, value);
    };
}

namespace {
// Runs during static initialisation. `matchScreenHooks` builds its hooks on first use, so they
// exist here whichever source is initialised first.
const bool kHooked = [] {
    hookPrizeDraw(matchScreenHooks());
    return true;
}();
} // namespace

} // namespace hall::tournament
