// The lobby's dialogs: every open operation adds its dialog under its fixed tag at the dialog z-order and puts the
// tag on the layer stack; every close operation takes it off again, removes the dialog and redraws the info bar.
// The dialogs of the store, social and reward areas come from their factories (LobbyDialogHooks).
#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/settings/SettingLayer.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GameEnterReward.h"
#include "lobby/extras/NoticeLayer.h"
#include "lobby/extras/SiRenRoom.h"
#include "lobby/login/ChangePwdLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "net/records/rewards/WealthDraw.h"
#include "net/records/shop/VipCards.h"

namespace hall {

namespace {

constexpr int kToastSize = 22;
constexpr int kLobbyCardPackage = 62; // the card package the lobby offers after the daily reward

// A close callback for a dialog that holds it: it reaches the lobby only while the lobby lives.
LobbyDialogHooks::Close closeOn(LobbyLayer* lobby, void (LobbyLayer::*close)()) {
    // The dialog keeps this callback while the lobby keeps the dialog as a child, so a strong
    // reference here would close a ring and neither would be freed. The lock holds the lobby for
    // the length of the call, and once the lobby is gone the callback does nothing.
    return [weak = eng::WeakRef<LobbyLayer>(lobby), close] {
        if (eng::RefPtr<LobbyLayer> live = weak.lock()) (live.get()->*close)();
    };
}

} // namespace

void LobbyLayer::comingSoon() { ComToastText::getInstance()->display(textFor(kComingSoonText), kToastSize); }

// A null dialog changes nothing: no child is added and no tag reaches the stack, so the open
// operations can pass on whatever a create call or factory returned without testing it first.
void LobbyLayer::addDialog(const eng::RefPtr<eng::Node>& dialog, LobbyTag tag, bool stacked) {
    if (!dialog) return;
    addChild(dialog, LobbyZ::Dialog, tag);
    if (stacked) pushLayerStack(tagOf(tag));
}

// The tag goes first, with the stack sound if it was on the stack, then the dialog itself. The
// info bar comes last because a dialog may have changed what it shows.
void LobbyLayer::popAndRemove(LobbyTag tag) {
    dropLayerTag(tagOf(tag));
    removeChildByTag(tag);
    renewUserInfo();
}

// Ends in the same state as popAndRemove, but the dialog is already gone when its tag is dropped
// and the sound plays. Both steps name the tag, so closing works even when another dialog lies on
// top.
void LobbyLayer::removeAndPop(LobbyTag tag) {
    removeChildByTag(tag);
    dropLayerTag(tagOf(tag));
    renewUserInfo();
}

// --- the dialogs of this area and of the shell ---

void LobbyLayer::enterSettingLayer() { addDialog(SettingLayer::create(), LobbyTag::Setting); }

void LobbyLayer::enterChangePwdLayer() { addDialog(ChangePwdLayer::create(), LobbyTag::ChangePwd); }

void LobbyLayer::enterSiRenRoomDlg(int type) {
    eng::RefPtr<SiRenRoom> room = SiRenRoom::create(type);
    // addDialog would accept null, but the room is used again after it, so the failed case has to
    // leave here.
    if (!room) return;
    addDialog(room, LobbyTag::SiRenRoom);
    room->setParentLayer(this);
}

void LobbyLayer::enterGameReward() { addDialog(GameEnterReward::create(), LobbyTag::GameEnterReward); }

// The notice button (and a post that asks to be shown at once) opens the notice board with the kept system post.
void LobbyLayer::enterNoticeLayer() {
    // The board is given the address of the post held in UserData, not a copy made here.
    addDialog(NoticeLayer::create(&UserData::getInstance()->systemPostPush), LobbyTag::Notice);
}

// --- the dialogs of the store, social and reward areas ---

void LobbyLayer::enterShopLayer(int tab) {
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    // An open shop is switched to the wanted tab instead of a second one being added under the
    // same tag. The return stands outside the hook test, so even without a tab hook no second shop
    // is stacked.
    if (eng::Node* shop = dialogAt(LobbyTag::Shop)) {
        if (hooks.shopTopMenu) hooks.shopTopMenu(*shop, tab);
        return;
    }
    if (!hooks.shop) return comingSoon();
    addDialog(hooks.shop(*this, tab, closeOn(this, &LobbyLayer::closeShopLayerCallBack)), LobbyTag::Shop);
}

void LobbyLayer::enterDrawLotsLayer() {
    // The pattern of the factory-made dialogs: an empty hook means the dialog kind has no factory,
    // and the player gets the toast instead. The test must come before the call, since calling an
    // empty function object throws.
    const auto& make = lobbyDialogHooks().drawLots;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::DrawLots);
}

void LobbyLayer::enterFriendLayer() {
    const auto& make = lobbyDialogHooks().friends;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::Friend);
}

void LobbyLayer::enterExchangeLayer() {
    const auto& make = lobbyDialogHooks().exchange;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::Exchange);
}

void LobbyLayer::enterPhoneLayer(int id) {
    const auto& make = lobbyDialogHooks().phoneNum;
    if (!make) return comingSoon();
    addDialog(make(*this, id), LobbyTag::PhoneNum);
}

void LobbyLayer::enterActExchangeLayer() {
    const auto& make = lobbyDialogHooks().actExchange;
    if (!make) return comingSoon();
    // The activity detail dialog is passed along as it stands now, which is null when none is
    // open, so the factory has to cope with both.
    addDialog(make(*this, getActDetailLayer()), LobbyTag::ActExchange);
}

void LobbyLayer::enterRewardLayer(int tab) {
    const auto& make = lobbyDialogHooks().reward;
    if (!make) return comingSoon();
    addDialog(make(*this, tab), LobbyTag::Reward);
}

void LobbyLayer::enterEveryDayReward() {
    const auto& make = lobbyDialogHooks().everydayReward;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::EverydayReward);
}

void LobbyLayer::enterActDetail(int id) {
    const auto& make = lobbyDialogHooks().actDetail;
    if (!make) return comingSoon();
    addDialog(make(*this, id), LobbyTag::ActDetail);
}

void LobbyLayer::enterEveryDayDiscount() {
    const auto& make = lobbyDialogHooks().everyDayDiscount;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::EveryDayDiscount);
}

void LobbyLayer::enterFristRecharge() {
    const auto& make = lobbyDialogHooks().firstRecharge;
    if (!make) return comingSoon();
    addDialog(make(*this, closeOn(this, &LobbyLayer::closeFristRecharge)), LobbyTag::FirstRecharge);
}

void LobbyLayer::enterProfile() {
    const auto& make = lobbyDialogHooks().profile;
    if (!make) return comingSoon();
    addDialog(make(*this, int(UserData::getInstance()->getId()), 0), LobbyTag::Profile);
}

// Picks the offer out of the answer's packages. The loop doesn't stop at a match, so the last one
// wins: with types 62, 10, 62 the third item is offered. The pointer leads into the answer and is
// good only while the answer lives.
void LobbyLayer::enterTypeVipLayer(const GetVIPCardRsp& answer) {
    const LFCardPackageItem* offered = nullptr;
    for (const LFCardPackageItem& item : answer.lfCardPackages)
        if (item.propsType == kLobbyCardPackage) offered = &item;
    // An answer without the package opens nothing and shows no toast; the hook is looked at only
    // once there is something to offer.
    if (!offered) return;
    const auto& make = lobbyDialogHooks().monthVip;
    if (!make) return comingSoon();
    addDialog(make(*this, *offered, answer.LCardTime, closeOn(this, &LobbyLayer::closeTypeVipLayer)),
              LobbyTag::MonthVip);
}

void LobbyLayer::enterBCSLayer(int fromTasks) {
    const auto& make = lobbyDialogHooks().wealthDraw;
    if (!make) return comingSoon();
    // Any nonzero value selects the close operation that also refreshes the reward list, for a
    // draw opened from there.
    auto close = fromTasks != 0 ? &LobbyLayer::closeBCSLayerForRewrad : &LobbyLayer::closeBCSLayer;
    eng::RefPtr<eng::Node> draw = make(*this, *bcsInfo_, *bcsResult_, closeOn(this, close));
    // Tested here although addDialog tests too: the waiting layer is shown next, and without this
    // return it would come up with no dialog behind it.
    if (!draw) return;
    WaitingLayer::getInstance()->display();
    addDialog(draw, LobbyTag::WealthDraw);
}

void LobbyLayer::enterBuyVipLayer(int page, int moveBar) {
    const auto& make = lobbyDialogHooks().buyVip;
    if (!make) return comingSoon();
    // An open dialog is replaced, not reused, because page and move bar are handed over only when
    // it is made. Its tag goes as well, otherwise the stack would hold the tag twice for one
    // dialog.
    if (dialogAt(LobbyTag::BuyVip)) {
        dropLayerTag(tagOf(LobbyTag::BuyVip));
        removeChildByTag(LobbyTag::BuyVip);
    }
    // Both numbers become flags, so the push receiver's call with 0 and 1 arrives as false and
    // true.
    addDialog(make(*this, page != 0, moveBar != 0), LobbyTag::BuyVip);
}

void LobbyLayer::enterBuyYBLayer() {
    const auto& make = lobbyDialogHooks().buyYuanBao;
    if (!make) return comingSoon();
    addDialog(make(*this), LobbyTag::BuyYuanBao);
}

// --- close operations ---

void LobbyLayer::closeSettingLayer() { popAndRemove(LobbyTag::Setting); }
void LobbyLayer::closeDrawLotsLayer() { popAndRemove(LobbyTag::DrawLots); }
void LobbyLayer::closeShopLayerCallBack() { popAndRemove(LobbyTag::Shop); }
void LobbyLayer::closeFriendLayer() { popAndRemove(LobbyTag::Friend); }
void LobbyLayer::closeExchangeLayer() { popAndRemove(LobbyTag::Exchange); }
void LobbyLayer::closePhoneLayer() { popAndRemove(LobbyTag::PhoneNum); }
void LobbyLayer::closeActExchangeLayer() { popAndRemove(LobbyTag::ActExchange); }
void LobbyLayer::closeRewardLayer() { popAndRemove(LobbyTag::Reward); }
void LobbyLayer::closeBCSLayer() { popAndRemove(LobbyTag::WealthDraw); }

void LobbyLayer::closeBCSLayerForRewrad() {
    // The draw is closed first, then the reward list below it is refreshed if that dialog is still
    // open and its area has set the hook.
    closeBCSLayer();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* reward = dialogAt(LobbyTag::Reward); reward && hooks.rewardUpdateList)
        hooks.rewardUpdateList(*reward);
}

void LobbyLayer::closeEveryDayReward() { removeAndPop(LobbyTag::EverydayReward); }
void LobbyLayer::closeActDetail() { removeAndPop(LobbyTag::ActDetail); }
void LobbyLayer::closeFristRecharge() { removeAndPop(LobbyTag::FirstRecharge); }
void LobbyLayer::closeSiRenRoomDlg() { removeAndPop(LobbyTag::SiRenRoom); }
void LobbyLayer::closeGameReward() { removeAndPop(LobbyTag::GameEnterReward); }
void LobbyLayer::closeEveryDayDiscount() { removeAndPop(LobbyTag::EveryDayDiscount); }
void LobbyLayer::closeTypeVipLayer() { removeAndPop(LobbyTag::MonthVip); }
void LobbyLayer::closeBuyYBLayer() { popAndRemove(LobbyTag::BuyYuanBao); }

void LobbyLayer::closeNoticeLayer() { removeAndPop(LobbyTag::Notice); }

// Unlike the other close operations, this one leaves the info bar as it is.
void LobbyLayer::closeChangePwdLayer() {
    dropLayerTag(tagOf(LobbyTag::ChangePwd));
    removeChildByTag(LobbyTag::ChangePwd);
}

void LobbyLayer::closeBuyVipLayer() {
    downUserHeadRsp(nullptr); // the VIP frame may have changed
    popAndRemove(LobbyTag::BuyVip);
}

void LobbyLayer::closeProfile() {
    // Closes at most one profile, the first found in this order. The bar is redrawn after the
    // loop, so that happens even when none was open.
    for (LobbyTag tag : {LobbyTag::Profile, LobbyTag::OtherProfile, LobbyTag::UnusedProfile}) {
        if (!dialogAt(tag)) continue;
        removeChildByTag(tag);
        dropLayerTag(tagOf(tag));
        break;
    }
    renewUserInfo();
}

eng::Node* LobbyLayer::getPhoneNumLayer() const { return dialogAt(LobbyTag::PhoneNum); }
eng::Node* LobbyLayer::getActDetailLayer() const { return dialogAt(LobbyTag::ActDetail); }

} // namespace hall
