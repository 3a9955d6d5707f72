// The tournament table layer's own screens over the table: the pairing screen, the match result, the prize draw and
// the in-table shop, each made by its factory (MatchScreens.h), with the pop-up stack where the screen is one the
// back key closes.
#include "tournament/view/MatchGameLayer.h"

#include "app/Texts.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "tournament/view/MatchScreens.h"

namespace hall::tournament {

namespace {
int tagOf(MatchTag tag) { return static_cast<int>(tag); }
int zOf(MatchZ z) { return static_cast<int>(z); }
} // namespace

MatchScreenHooks& matchScreenHooks() {
    static MatchScreenHooks hooks;
    return hooks;
}

eng::Node* MatchGameLayer::getPairingLayer() const { return child(MatchTag::Pairing); }
eng::Node* MatchGameLayer::getMatchResultLayer() const { return child(MatchTag::MatchResult); }
eng::Node* MatchGameLayer::getBCSLayer() const { return child(MatchTag::PrizeDraw); }
eng::Node* MatchGameLayer::getShopLayer() const { return child(MatchTag::Shop); }

// The pairing screen reveals the opponent and hands the table over when it is done; a table without one is handed
// over at once.
void MatchGameLayer::pairingFoundOpponent() {
    const auto& reveal = matchScreenHooks().pairingFoundOpponent;
    if (eng::Node* pairing = getPairingLayer(); pairing && reveal) return reveal(*pairing);
    matchEntry();
}

// --- the match result: not on the pop-up stack, the back key leaves it open ---

void MatchGameLayer::displayMatchResult() {
    const auto& make = matchScreenHooks().matchResult;
    if (getMatchResultLayer() || !make) return;
    if (eng::RefPtr<eng::Node> result = make(*this))
        addChild(result, zOf(MatchZ::MatchResult), tagOf(MatchTag::MatchResult));
}

void MatchGameLayer::clearMatchResultLayer() { removeChildByTag(MatchTag::MatchResult); }

// --- the prize draw ---

void MatchGameLayer::displayBCSLayer() {
    if (getBCSLayer()) return;
    const auto& make = matchScreenHooks().prizeDraw;
    if (!make) return toast(textFor(kComingSoonText));
    if (eng::RefPtr<eng::Node> draw = make(*this)) {
        addChild(draw, zOf(MatchZ::PrizeDraw), tagOf(MatchTag::PrizeDraw));
        pushGameLayer(tagOf(MatchTag::PrizeDraw));
    }
}

void MatchGameLayer::clearBCSLayer() { closePopup(tagOf(MatchTag::PrizeDraw)); }

void MatchGameLayer::baiCSResult(bool success, std::int32_t kind, std::int32_t amount) {
    const auto& tell = matchScreenHooks().prizeDrawResult;
    if (eng::Node* draw = getBCSLayer(); draw && tell) tell(*draw, success, kind, amount);
}

// --- the in-table shop ---

void MatchGameLayer::displayShopLayer(int type) {
    const auto& make = matchScreenHooks().shop;
    if (getShopLayer()) return;
    if (!make) return toast(textFor(kComingSoonText));
    openShop([&](MatchScreenHooks::Close close) { return make(*this, type, std::move(close)); });
}

void MatchGameLayer::displayMatchGoldShop() {
    const auto& make = matchScreenHooks().goldShortShop;
    if (getShopLayer()) return;
    if (!make) return toast(textFor(kComingSoonText));
    openShop([&](MatchScreenHooks::Close close) { return make(*this, std::move(close)); });
}

void MatchGameLayer::openShop(const std::function<eng::RefPtr<eng::Node>(std::function<void()> close)>& make) {
    eng::WeakRef<MatchGameLayer> table(this);
    eng::RefPtr<eng::Node> shop = make([table] {
        if (MatchGameLayer* layer = table.get()) layer->closeShopLayer();
    });
    if (!shop) return;
    addChild(shop, zOf(MatchZ::Shop), tagOf(MatchTag::Shop));
    pushGameLayer(tagOf(MatchTag::Shop));
}

void MatchGameLayer::closeShopLayer() { closePopup(tagOf(MatchTag::Shop)); }

} // namespace hall::tournament
