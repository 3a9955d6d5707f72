// The betting room: its start, pop-ups, leave question, payment notice and resources.
#include "table/bets/room/BettingRoomLayer.h"

#include <eng/sprite/Sprite.h>

#include "app/Texts.h"
#include "table/TableDialogHooks.h"
#include "table/bets/widgets/BettingShop.h"
#include "utils/audio/Audio.h"

namespace hall::bets {

// Carries a betting table from start to leave, driven by config_. init takes the entry sheets,
// lays the background and puts up the cover; initStart then loads the rest and builds the table,
// and initFinish_ marks the point from which a payment notice is acted on. Pop-ups go through
// showPopup, which uses the slot's tag to tell whether one is already open.
BettingRoomLayer::~BettingRoomLayer() { cleanGamePopLayer(); }

bool BettingRoomLayer::init() {
    if (!RoomLayer::init()) return false;
    Audio::getInstance()->stopMusic();
    resources_.loadEntry(config_.resources);
    if (config_.background)
        if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(config_.background)) {
            ground->setPosition(visible_.width / 2, visible_.height / 2);
            addChild(ground, 0);
        }
    coverForStart(config_.entryBack, config_.startDelay);
    return true;
}

void BettingRoomLayer::initStart() {
    // A repeated start, or one that arrives once leaving has begun, must not build the children a
    // second time or take resources again.
    if (initFinish_ || isExit_) return;
    resources_.load(config_.resources);
    buildTable();
    // Set last, because paymentFinished relies on it to know that the children and the logic
    // exist.
    initFinish_ = true;
}

// --- pop-ups ---

eng::Node* BettingRoomLayer::showPopup(const Slot& slot, const std::function<eng::RefPtr<eng::Node>()>& make) {
    // A taken slot wins: `make` is not run, so an open shop keeps its title type even when another
    // type is asked for.
    if (eng::Node* open = getChildByTag(slot.tag)) return open;
    openPopup(make ? make() : nullptr, slot.tag, slot.z);
    return getChildByTag(slot.tag);
}

void BettingRoomLayer::displayShopLayer(int type) {
    showPopup(config_.shop, [this, type] { return makeShop(type); });
}

void BettingRoomLayer::displayGoldNotEnoughDialog(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { displayDialogShopLayer(config_.goldShortShop); }, true);
}

std::string BettingRoomLayer::quitConfirmText() const {
    return textFor(hasBetsInRound() ? config_.quitInRoundText : config_.quitText);
}

void BettingRoomLayer::displayBackToLobbyConfirm() {
    if (hasBetsInRound() && !config_.quitInRoundEffect.empty())
        Audio::getInstance()->playEffect(config_.quitInRoundEffect, false);
    RoomLayer::displayBackToLobbyConfirm();
}

eng::Node* BettingRoomLayer::openPlayerInfo(std::int32_t userId) {
    eng::Node* profile = displayPlayerInfo(userId);
    const auto& tell = table::tableDialogHooks().profileGoldChange;
    if (profile && tell && isMe(userId))
        if (const std::optional<std::int64_t> change = myProfileChange()) tell(*profile, *change);
    return profile;
}

// --- the payment notice ---

void BettingRoomLayer::paymentFinished() {
    if (!initFinish_ || isExit_) return;
    // The offer is read from the open shop and bought before the shell's paymentFinished closes
    // the offers.
    if (auto* shop = getChildByTag<BettingShop>(config_.shop.tag); shop && shop->getBuyType() == table::BuyType::Gold)
        buyOffer(shop->getShopPropID());
    RoomLayer::paymentFinished();
    refreshMyInfo();
}

// --- leaving ---

void BettingRoomLayer::releaseResources(const mjtable::UserInOtherGame* other) {
    // Another table of this game keeps them until this one goes.
    if (other && other->kind == config_.ownGameKind) return;
    resources_.release();
}

void BettingRoomLayer::navigate(table::TableExit where, const mjtable::UserInOtherGame& other) {
    // The extra reference holds the layer until this function returns, even if the base call drops
    // the last other one.
    eng::RefPtr<eng::Node> keep(this);
    RoomLayer::navigate(where, other);
}

} // namespace hall::bets
