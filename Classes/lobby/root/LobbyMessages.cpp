// The lobby root's messages: its own pushes and answers, the push receiver's notifies, the private-message observer,
// the game invitations, the gold-short and binding prompts and the head picture's refresh after an upload.
#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "lobby/bars/LobbyInfoLayer.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyRules.h"
#include "net/hub/ComMsgReceiver.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/records/shop/FeePush.h"
#include "net/store/DBMsgLogic.h"
#include "net/store/MsgHelpers.h"

namespace hall {

namespace {

constexpr int kToastSize = 22;
constexpr float kHeadRefreshDelay = 1.0f;
constexpr const char* kAuthFailText = "lobby_out_time";
// Used when the caller names no text key. It is shown as it stands, with no amount filled in.
constexpr const char* kGoldShortText = "notice_join_tips3";
// The lobby pushes the root listens to for as long as it lives.
constexpr const char* kPushTypes[] = {"olsPush", "AuthFailRsp", "InvitationPush", "InvitationResultPush",
                                      "DailyAwardPush"};
// The message box's button tags.
constexpr int kBoxLeft = 0;
constexpr int kBoxRight = 1;

// A callback that reaches the lobby only while it lives.
template <class Fn>
eng::MenuItem::Callback onLobby(LobbyLayer* lobby, Fn fn) {
    // The message box is shared and can still hold this callback when the lobby is gone, so the
    // capture is a weak reference. A press then finds nothing to lock and does nothing. While fn
    // runs, live keeps the lobby alive, even if fn leaves the scene.
    return [weak = eng::WeakRef<LobbyLayer>(lobby), fn](eng::MenuItem* sender) {
        if (eng::RefPtr<LobbyLayer> live = weak.lock()) fn(*live, sender);
    };
}

void toast(const std::string& text) { ComToastText::getInstance()->display(text, kToastSize); }

} // namespace

// The three notifies and the registrations hold a bare this, unlike the box buttons, which go
// through onLobby. They are therefore valid only while this lobby lives.
void LobbyLayer::initMsgReceiver() {
    ComMsgReceiver& receiver = *ComMsgReceiver::getInstance();
    // With a null record, lobFeePush refreshes or closes the purchase dialogs but stops before the
    // daily discount part.
    receiver.setGetGemNotify([this] { lobFeePush(nullptr); });
    receiver.setOtherMessageNotify([this](ComMsgReceiver&) { lobOtherMessagePush(); });
    receiver.setInitSessionNotify([this] { lobInitSession(); });
    DBMsgLogic::getInstance()->setObserveUserMsg(this, &LobbyLayer::lobbyUserNotice);
    MsgControl& hub = *MsgControl::getInstance();
    // Only pushes are registered here. Answers such as sendGameInviteRsp reach the same handler
    // because the request itself passes lobMsgNotice as its callback.
    for (const char* type : kPushTypes) hub.regMsgCallback(type, this, &LobbyLayer::lobMsgNotice);
}

// Single entry for pushes and answers: the JSON "type" string picks the branch, and a type with no
// branch falls through without effect. Supporting a new push takes both an entry in kPushTypes and
// a branch here.
void LobbyLayer::lobMsgNotice(CCProtocol* node) {
    if (!node || !node->data()) return;
    // The view carries the explicit length, so the buffer needs no terminator. The parsed tree
    // belongs to root and ends with this call, so the handlers below must not keep the pointer
    // they are given.
    json::Owned root = json::parse(std::string_view(node->data(), node->dataLen()));
    if (!root) return;
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    UserData& user = *UserData::getInstance();
    // Registered, but it asks nothing of the lobby root.
    if (type == "olsPush") return;
    if (type == "AuthFailRsp") return onAuthFail();
    if (type == "getUserAssetsRsp") {
        GetUserAssetsRsp assets;
        // The three balances change together or not at all: an answer that fails to decode or
        // reports an error leaves them as they were. renewUserInfo runs in both cases.
        if (assets.decode(root.get()) && assets.ok()) {
            user.setGold(assets.Gold);
            user.setGem(assets.Gem);
            user.setTicket(assets.Ticket);
        }
        return renewUserInfo();
    }
    if (type == "getTopListRsp") {
        // takeTopList works on this local copy. It is written back to the settings only for
        // Stored, because the other two outcomes leave the text unchanged.
        std::string stored = Settings::getInstance()->getGameRankData();
        if (takeTopList(root.get(), user.topListRsp, stored) == TopListUse::Stored)
            Settings::getInstance()->setGameRankData(stored);
        return;
    }
    if (type == "sendGameInviteRsp") {
        SendGameInviteRsp answer;
        answer.decode(root.get());
        return lobbySendGameInviteBack(answer);
    }
    if (type == "InvitationPush") {
        InvitationPush push;
        push.decode(root.get());
        return lobbyInvitePush(push);
    }
    if (type == "InvitationResultPush") {
        InvitationResultPush push;
        push.decode(root.get());
        // The waiting tip goes before the status is looked at, so a refusal ends the wait just as
        // an acceptance does.
        clearInviteOtherTip();
        return lobbyInviteResult(push);
    }
    if (type == "DailyAwardPush") return onDailyAward(root.get());
    if (type == "checkBindPopupRsp") return onCheckBindPopup(root.get());
    if (type == "getUploadHeadAwardRsp") return onUploadHeadAward(root.get());
}

// The lobby server refused the session: only the way back to the login road stays open.
void LobbyLayer::onAuthFail() {
    WaitingLayer::dismiss();
    ComDialog& box = *ComDialog::getInstance();
    box.display(textFor(kAuthFailText), ComDialog::kText);
    // The box's one button leads to lobbyQuitYes, which closes the box and enters the main scene
    // again.
    box.setDialogMenu(onLobby(this, [](LobbyLayer& lobby, eng::MenuItem* sender) { lobby.lobbyQuitYes(sender); }),
                      kBoxRight, kRightButton, kRightButtonPressed, kConfirmCaption);
    box.setDialogLev(true);
}

void LobbyLayer::onDailyAward(const cJSON* json) {
    UserData& user = *UserData::getInstance();
    // Decoded into the record kept in UserData rather than a local, so the push's content is still
    // there after this call returns.
    DailyAwardPush& push = user.dailyAwardPush;
    push.decode(json);
    // The reward page opens only for a good push whose award is not yet received, and not while
    // getisCheck is set.
    if (push.ok() && push.IsReceived == 0 && !user.getisCheck()) enterEveryDayReward();
}

void LobbyLayer::onCheckBindPopup(const cJSON* json) {
    CheckBindPopupRsp answer;
    answer.decode(json);
    UserData& user = *UserData::getInstance();
    // The prompt comes up at most once for as long as HasPopBing stays set. The flag is set before
    // the box is shown, so a second answer stops here.
    if (!answer.ok() || !answer.popFlag || user.getHasPopBing()) return;
    user.setHasPopBing(true);
    ComDialog& box = *ComDialog::getInstance();
    box.display(answer.bindMsg, ComDialog::kText);
    // Cancel has no lobby callback. Only the confirm button starts the binding.
    box.setDialogMenu(nullptr, onLobby(this, [](LobbyLayer& lobby, eng::MenuItem* s) { lobby.bindVantuAccount(s); }),
                      kBoxLeft, kBoxRight, kCancelCaption, kConfirmCaption);
}

void LobbyLayer::onUploadHeadAward(const cJSON* json) {
    GoldRsp answer;
    if (!answer.decode(json) || !answer.ok()) return;
    UserData& user = *UserData::getInstance();
    // The answer carries the new total, not the award. With 5000 gold kept and 5200 answered, the
    // award is 200. An answer equal to or below the kept gold returns at once, leaving the gold
    // and the head picture alone.
    const long long award = answer.gold - user.getGold();
    if (award <= 0) return;
    user.setGold(answer.gold);
    // The gold is held in two places, and both must be set together or readers of userInfoRsp
    // would see the old total.
    user.userInfoRsp.gold = answer.gold;
    GoldFallLayer::getInstance()->display(award);
    // The dialogs are reached only through these hooks, and any of them may be unset, so each is
    // tested before its call.
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* profile = dialogAt(LobbyTag::Profile)) {
        // The open profile dialog has a record of its own, so ishead is set there as well as in
        // UserData, in both cases before the hook shows the head again.
        if (GetUserInfoRsp* record = hooks.profileUserInfo ? hooks.profileUserInfo(*profile) : nullptr)
            record->ishead = 1;
        user.userInfoRsp.ishead = 1;
        if (hooks.profileShowHead) hooks.profileShowHead(*profile, user.getGender());
    }
    if (eng::Node* editor = dialogAt(LobbyTag::EditProfile)) {
        user.userInfoRsp.ishead = 1;
        if (hooks.editProfileShowHead) hooks.editProfileShowHead(*editor, user.getGender());
    }
}

// --- the push receiver's notifies and the private messages ---

void LobbyLayer::lobFeePush(const FeePush* record) {
    // Open shop and card dialogs are refreshed in place, while the month VIP and first recharge
    // dialogs are closed. This happens for every fee push, with or without a record.
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* shop = dialogAt(LobbyTag::Shop); shop && hooks.shopChargeRefresh) hooks.shopChargeRefresh(*shop);
    if (eng::Node* cards = dialogAt(LobbyTag::VipCard); cards && hooks.vipCardRefresh) hooks.vipCardRefresh(*cards);
    if (dialogAt(LobbyTag::MonthVip)) closeTypeVipLayer();
    if (dialogAt(LobbyTag::FirstRecharge)) closeFristRecharge();
    // Only a record whose dailypre is 0 goes on to renew the daily discount and close its dialog.
    if (!record || record->dailypre != 0) return;
    if (LobbyMenuLayer* menu = menuBar()) {
        menu->dailyDiscountReq();
        menu->initDiscountMenu(false);
    }
    if (dialogAt(LobbyTag::EveryDayDiscount)) closeEveryDayDiscount();
}

void LobbyLayer::lobInitSession() {
    if (LobbyInfoLayer* info = infoBar()) info->setVipCardBg();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* gems = dialogAt(LobbyTag::BuyYuanBao); gems && hooks.buyYuanBaoRefresh) {
        // The wait is dismissed only when the gem dialog is open and can be refreshed. Otherwise a
        // wait that is up stays up.
        WaitingLayer::dismiss();
        hooks.buyYuanBaoRefresh(*gems);
    }
}

void LobbyLayer::lobOtherMessagePush() {
    if (LobbyInfoLayer* info = infoBar()) {
        info->setVipCardBg();
        info->downUserHeadRsp(nullptr);
    }
}

void LobbyLayer::lobbyUserNotice(CCProtocol* node) {
    if (!node || node->type() != kUserMessageNotice) return;
    // The unread ids are searched even when no friends dialog is open, and before the dialog's
    // update hook runs.
    UserMsgHelper::getInstance()->searchUnreadId();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* friends = dialogAt(LobbyTag::Friend); friends && hooks.friendsUpdateMsg)
        hooks.friendsUpdateMsg(*friends);
}

// --- invitations ---

void LobbyLayer::lobbySendGameInvite(std::int64_t userId, int action) {
    // The answer comes back through lobMsgNotice as sendGameInviteRsp and ends in
    // lobbySendGameInviteBack.
    MsgControl::getInstance()->gameInviteReq(int(userId), action, this, &LobbyLayer::lobMsgNotice);
}

void LobbyLayer::lobbySendGameInviteBack(const SendGameInviteRsp& answer) {
    // Answers to other actions stop here, before the error check, so their failures raise no
    // toast.
    if (answer.AgreeType != SendGameInviteReq::kInvite) return;
    if (!answer.ok()) return toast(answer.emsg);
    // An earlier tip is removed first so that one child at most carries the tag.
    // isMeInviteOtherStatus and getInvitePlayerName both look the tip up by it.
    clearInviteOtherTip();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (!hooks.invitePlayerTip) return comingSoon();
    // The false keeps the tip off the layer stack, which is why clearInviteOtherTip only has to
    // remove the child.
    addDialog(hooks.invitePlayerTip(*this, answer.InviteName, answer.Time), LobbyTag::InvitePlayer, false);
}

void LobbyLayer::lobbyInvitePush(const InvitationPush& push) {
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (!hooks.inviteMeTip) return comingSoon();
    if (dialogAt(LobbyTag::InviteMe)) {
        // The stack is searched from its end, so the newest entry goes. A reverse iterator's
        // base() lies one past its element, hence the std::next: in a stack of 2000, 1506, 2007,
        // found is at 1506 and std::next(found).base() is a forward iterator to that same 1506.
        removeChildByTag(LobbyTag::InviteMe);
        // The replaced invitation's tag goes with it, so that one back key closes the new one.
        if (auto found = std::find(layerStack_.rbegin(), layerStack_.rend(), tagOf(LobbyTag::InviteMe));
            found != layerStack_.rend())
            layerStack_.erase(std::next(found).base());
    }
    addDialog(hooks.inviteMeTip(*this, push), LobbyTag::InviteMe);
}

void LobbyLayer::lobbyInviteResult(const InvitationResultPush& push) {
    if (push.Status != 0) return toast(push.emsg);
    // enterInviteGame takes no argument, so the invitation's id has to be in GameData before the
    // call.
    GameData::getInstance()->setInviteId(push.InviteID);
    EventController::getInstance()->enterInviteGame();
}

// The tip's presence is the state itself. There is no separate flag to keep in step, and removing
// the tip by any route ends the status.
bool LobbyLayer::isMeInviteOtherStatus() const { return dialogAt(LobbyTag::InvitePlayer) != nullptr; }

std::string LobbyLayer::getInvitePlayerName() const {
    eng::Node* tip = dialogAt(LobbyTag::InvitePlayer);
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    return tip && hooks.invitePlayerName ? hooks.invitePlayerName(*tip) : std::string();
}

void LobbyLayer::clearInviteOtherTip() { removeChildByTag(LobbyTag::InvitePlayer); }

// --- money and binding prompts ---

void LobbyLayer::disGoldNotEnough(std::int64_t need) { disGoldNotEnough(need, std::string()); }

void LobbyLayer::disGoldNotEnough(std::int64_t amount, const std::string& key) {
    // Without a key the amount does not appear in the text, but it still decides the confirm
    // button's caption below.
    const std::string text = key.empty() ? textFor(kGoldShortText) : fillAmount(textFor(key), amount);
    UserData& user = *UserData::getInstance();
    ComDialog& box = *ComDialog::getInstance();
    box.display(text, ComDialog::kText);
    // The caption follows what the player owns, but the press is the same for both captions: it
    // closes the box and opens the shop.
    box.setDialogMenu(nullptr,
                      onLobby(this,
                              [](LobbyLayer& lobby, eng::MenuItem*) {
                                  ComDialog::getInstance()->dismiss();
                                  lobby.enterShopLayer(0);
                              }),
                      kBoxLeft, kBoxRight, kCancelCaption, goldShortCaption(user.getGold(), user.getGem(), amount));
}

void LobbyLayer::bindVantuAccount(eng::Ref*) {
    // Only a visitor login can be bound. For the other login types the call does nothing.
    if (UserData::getInstance()->getSdkLoginType() == VelkUtils::kSdkLoginVisitor)
        CppCallJava::getInstance()->visitorUserLogin(std::string());
}

void LobbyLayer::lobbyQuitYes(eng::Ref*) {
    ComDialog::getInstance()->dismiss();
    EventController::getInstance()->reEnterMainScene();
}

// --- the head picture after an upload ---

void LobbyLayer::startRefreshPic() {
    // The award request leaves at once while the refresh waits one second, so the answer may
    // arrive on either side of it. Both paths therefore update the open dialogs by themselves.
    scheduleOnce([this](float dt) { refreshHeadPic(dt); }, kHeadRefreshDelay, "refreshHeadPic");
    MsgControl::getInstance()->getUploadHeadAward(this, &LobbyLayer::lobMsgNotice);
}

void LobbyLayer::refreshHeadPic(float) {
    downUserHeadRsp(nullptr);
    UserData& user = *UserData::getInstance();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    if (eng::Node* profile = dialogAt(LobbyTag::Profile)) {
        // Marks the open dialog's own record before the hook shows the head. Unlike
        // onUploadHeadAward, this runs whether or not any gold was awarded.
        if (GetUserInfoRsp* record = hooks.profileUserInfo ? hooks.profileUserInfo(*profile) : nullptr)
            record->ishead = 1;
        if (hooks.profileShowHead) hooks.profileShowHead(*profile, user.getGender());
    }
    if (eng::Node* editor = dialogAt(LobbyTag::EditProfile); editor && hooks.editProfileShowHead)
        hooks.editProfileShowHead(*editor, user.getGender());
}

} // namespace hall
