// The lobby request methods of the message hub. Each registers the caller's callback under the type of the answer
// it expects (removing the pair first, so that it is listed once, last), fills its request record, and queues the
// record's JSON text on the lobby connection; its cancel twin only removes the registration. A registration lasts
// until it is cancelled: a screen that stays open receives every later answer of its type.
//
// MsgControl derives from LobbyRequests<MsgControl>, so a screen asks with
//     MsgControl::getInstance()->getTaskInfo(this, &RewardLayer::onTaskInfo);
// and cancels with cancelGetTaskInfo(this, &RewardLayer::onTaskInfo) when it closes.
#pragma once

#include <functional>
#include <string>

#include "net/hub/Protocol.h"
#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherFeatures.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/lobby/UserInfo.h"
#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Cups.h"
#include "net/records/rewards/DrawLots.h"
#include "net/records/rewards/GoodsExchange.h"
#include "net/records/rewards/Tasks.h"
#include "net/records/rewards/WealthDraw.h"
#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/GemPackages.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/shop/VipCards.h"
#include "net/records/social/Friends.h"
#include "net/records/social/Invitations.h"
#include "net/records/social/Speaker.h"

namespace hall {

// A screen's member function that takes an answer's envelope.
template <class T>
using MsgHandler = void (T::*)(CCProtocol*);

// What the requests are filled from and where their texts go. The hall's: the player data's session and user id,
// the configured version and project, the phone's word filter and the connection owner's lobby queue.
struct RequestContext {
    // Takes over the finished request text. When it is empty, sendText drops the text without an
    // error, while the callback registered for the answer stays.
    std::function<void(std::string text)> send;
    // Asked once for each record sent. When it is empty, the record is encoded with an empty
    // session.
    std::function<std::string()> session;
    // Source of the uid and uuid fields that requests fill for the local player. When it is empty,
    // userId() gives 0.
    std::function<int()> userId;
    // Read by getInitSession alone, through version(), which gives an empty text when this is not
    // set.
    std::function<std::string()> version;
    // Read for the gem package request, through projectId(), which gives 0 when this is not set.
    std::function<int()> projectId;
    // Applied to speaker messages and to the profile's nickname, sign and location. When it is
    // empty, those texts go out as typed.
    std::function<std::string(const std::string&)> filterWords;

    static RequestContext hall();
};

// The part of the request methods that does not depend on the caller's type.
class LobbyRequestSender {
public:
    // Starts with the hall's context, so a hub can send without further setup; setRequestContext
    // can replace it afterwards.
    LobbyRequestSender();
    // Replaces the whole context, not single members: a function left out of the new one falls
    // back to its default, such as user id 0 or unfiltered text.
    void setRequestContext(RequestContext context) { context_ = std::move(context); }
    const RequestContext& requestContext() const { return context_; }

    // The record's text under the session, handed to the lobby queue.
    void sendRequest(const AAuthReqMsg& record) const;
    // Adds no session and encodes nothing; the caller's text must already be the complete request.
    void sendText(std::string text) const;
    std::string filtered(const std::string& text) const;
    int userId() const;

private:
    RequestContext context_;
};

// Hub is the class that derives from this template, and hub() casts to it. It has to offer
// regMsgCallback and unregMsgCallback for a type string, a target and a method.
template <class Hub>
class LobbyRequests : public LobbyRequestSender {
public:
    // Registers the pair under the answer type and sends the text as it is.
    template <class T>
    void sendOperateMsg(const std::string& answerType, std::string text, T* t, MsgHandler<T> m) {
        // Unlike ask, this does not remove the pair first. It also takes the answer type from the
        // caller, because a ready text has no record type whose kAnswer could be used. To cancel,
        // unregister under the same type.
        hub().regMsgCallback(answerType, t, m);
        sendText(std::move(text));
    }

    // Requests that register a callback, with their cancel twins.
    template <class T>
    void submitHiddenTask(int id, T* t, MsgHandler<T> m) {
        // Goes through keep, not ask, so asking again does not move the callback behind others
        // listed for this answer. The lambda may capture by reference because keep runs it before
        // returning.
        keep<SubmitHiddenTaskReq>(t, m, [&](auto& r) { r.rewardId = id; });
    }
    template <class T>
    void cancelSubmitHiddenTask(T* t, MsgHandler<T> m) {
        cancel<SubmitHiddenTaskReq>(t, m);
    }
    template <class T>
    void buyCommodity(int pid, T* t, MsgHandler<T> m) {
        // The pack id is written to the record as given. Like the hidden task request, a repeated
        // purchase leaves the order of the listed callbacks alone.
        keep<BuyCommodityReq>(t, m, [&](auto& r) { r.packId = pid; });
    }
    template <class T>
    void cancelBuyCommodity(T* t, MsgHandler<T> m) {
        cancel<BuyCommodityReq>(t, m);
    }
    template <class T>
    void sendSpeakerMsg(const std::string& content, bool paid, T* t, MsgHandler<T> m) {
        // The word filter runs while the record is being filled, before it is encoded, so the
        // unfiltered content never enters the record. The comma joins both assignments into one
        // statement.
        ask<SendSpeakerReq>(t, m, [&](auto& r) { r.content = filtered(content), r.paid = paid; });
    }
    template <class T>
    void cancelSendSpeakerMsg(T* t, MsgHandler<T> m) {
        cancel<SendSpeakerReq>(t, m);
    }
    template <class T>
    void getUserInfo(int playerId, T* t, MsgHandler<T> m) {
        // The id is that of the player asked about, given by the caller; the local player's own id
        // is not filled in here.
        ask<GetUserInfoReq>(t, m, [&](auto& r) { r.userId = playerId; });
    }
    template <class T>
    void cancelGetUserInfo(T* t, MsgHandler<T> m) {
        cancel<GetUserInfoReq>(t, m);
    }
    template <class T>
    void modifyUserPwd(const std::string& pwd, T* t, MsgHandler<T> m) {
        // The password skips the word filter, which could otherwise change what the user typed.
        ask<ModifyPasswordReq>(t, m, [&](auto& r) { r.newPwd = pwd; });
    }
    template <class T>
    void cancelModifyUserPwd(T* t, MsgHandler<T> m) {
        cancel<ModifyPasswordReq>(t, m);
    }
    template <class T>
    void modifyProfile(int gender, const std::string& nickname, const std::string& sign, const std::string& location,
                       int faceId, T* t, MsgHandler<T> m) {
        // The fill comes from profile(), which modifyProfileDefault uses too, so both forms write
        // the same fields and filter the same texts.
        ask<ModifyProfileReq>(t, m, profile(gender, nickname, sign, location, faceId));
    }
    template <class T>
    void cancelModifyProfile(T* t, MsgHandler<T> m) {
        // While it is registered, the callback listens under the answer type of ModifyProfileReq,
        // so an answer to modifyProfileDefault reaches it as well if it comes under that type.
        cancel<ModifyProfileReq>(t, m);
    }
    template <class T>
    void getGoldPackages(T* t, MsgHandler<T> m) {
        // No fill is passed, so NoFields is used and the record is sent with the values its
        // constructor gave it. The other requests without parameters work the same way.
        ask<GetGoldPackageReq>(t, m);
    }
    template <class T>
    void cancelGetGoldPackages(T* t, MsgHandler<T> m) {
        cancel<GetGoldPackageReq>(t, m);
    }
    template <class T>
    void getCommodity(T* t, MsgHandler<T> m) {
        ask<GetCommodityReq>(t, m);
    }
    template <class T>
    void cancelGetCommodity(T* t, MsgHandler<T> m) {
        cancel<GetCommodityReq>(t, m);
    }
    template <class T>
    void getVIPAwardInfo(T* t, MsgHandler<T> m) {
        ask<GetVIPAwardInfoReq>(t, m);
    }
    template <class T>
    void cancelGetVIPAwardInfo(T* t, MsgHandler<T> m) {
        cancel<GetVIPAwardInfoReq>(t, m);
    }
    template <class T>
    void getVIPAward(T* t, MsgHandler<T> m) {
        ask<GetVIPAwardReq>(t, m);
    }
    template <class T>
    void cancelGetVIPAward(T* t, MsgHandler<T> m) {
        cancel<GetVIPAwardReq>(t, m);
    }
    template <class T>
    void getHVIPAwardInfo(T* t, MsgHandler<T> m) {
        ask<GetHVIPAwardInfoReq>(t, m);
    }
    template <class T>
    void cancelGetHVIPAwardInfo(T* t, MsgHandler<T> m) {
        cancel<GetHVIPAwardInfoReq>(t, m);
    }
    template <class T>
    void getHVIPAward(T* t, MsgHandler<T> m) {
        ask<GetHVIPAwardReq>(t, m);
    }
    template <class T>
    void cancelGetHVIPAward(T* t, MsgHandler<T> m) {
        cancel<GetHVIPAwardReq>(t, m);
    }
    template <class T>
    void getDailyDiscount(T* t, MsgHandler<T> m) {
        // The uuid is the local user's id from the request context, read during this call. The
        // caller cannot choose another player.
        ask<GetDailyPreReq>(t, m, [&](auto& r) { r.uuid = userId(); });
    }
    template <class T>
    void cancelGetDailyDiscount(T* t, MsgHandler<T> m) {
        cancel<GetDailyPreReq>(t, m);
    }
    template <class T>
    void getGoodsInfo(T* t, MsgHandler<T> m) {
        ask<GetGoodsReq>(t, m);
    }
    template <class T>
    void cancelGetGoodsInfo(T* t, MsgHandler<T> m) {
        cancel<GetGoodsReq>(t, m);
    }
    template <class T>
    void exchangeGoods(int goodsId, const std::string& chargeNumber, T* t, MsgHandler<T> m) {
        // Both values are sent as given: neither the goods id nor the charge number is checked
        // here, so a screen that wants to reject bad input must do so before the call.
        ask<ExchangeGoodsReq>(t, m, [&](auto& r) { r.goodsId = goodsId, r.chargeNumber = chargeNumber; });
    }
    template <class T>
    void cancelExchangeGoods(T* t, MsgHandler<T> m) {
        cancel<ExchangeGoodsReq>(t, m);
    }
    template <class T>
    void getTaskInfo(T* t, MsgHandler<T> m) {
        ask<GetTaskInfoReq>(t, m);
    }
    template <class T>
    void cancelGetTaskInfo(T* t, MsgHandler<T> m) {
        cancel<GetTaskInfoReq>(t, m);
    }
    template <class T>
    void receiveTaskAward(int taskId, T* t, MsgHandler<T> m) {
        // The task id goes to the server unchecked. As the registration is per answer type and not
        // per task, answers for different tasks reach the same callback.
        ask<ReceiveTaskAwardReq>(t, m, [&](auto& r) { r.taskId = taskId; });
    }
    template <class T>
    void cancelReceiveTaskAward(T* t, MsgHandler<T> m) {
        cancel<ReceiveTaskAwardReq>(t, m);
    }
    template <class T>
    void getActivityInfo(T* t, MsgHandler<T> m) {
        ask<GetActivityInfoReq>(t, m);
    }
    template <class T>
    void cancelGetActivityInfo(T* t, MsgHandler<T> m) {
        cancel<GetActivityInfoReq>(t, m);
    }
    template <class T>
    void getActivityDetail(int activityId, T* t, MsgHandler<T> m) {
        // Asking for activity 3 and then for activity 5 leaves one registration but queues two
        // requests, so the callback must be ready for both answers.
        ask<GetActivityDetailReq>(t, m, [&](auto& r) { r.activityId = activityId; });
    }
    template <class T>
    void cancelGetActivityDetail(T* t, MsgHandler<T> m) {
        cancel<GetActivityDetailReq>(t, m);
    }
    template <class T>
    void exchangeActivityNum(const std::string& code, T* t, MsgHandler<T> m) {
        // The code is sent as typed, without trimming or filtering.
        ask<ExchangeActivityCodeReq>(t, m, [&](auto& r) { r.code = code; });
    }
    template <class T>
    void cancelExchangeActivityNum(T* t, MsgHandler<T> m) {
        cancel<ExchangeActivityCodeReq>(t, m);
    }
    // Every award form writes every member; those it does not fill go as empty texts.
    template <class T>
    void receiveActivityAward1(int activityId, T* t, MsgHandler<T> m) {
        ask<ReceiveActivityAwardReq>(t, m, [&](auto& r) { r.activityId = activityId; });
    }
    template <class T>
    void receiveActivityAward2(int activityId, const std::string& chargeNumber, const std::string& repeated, T* t,
                               MsgHandler<T> m) {
        ask<ReceiveActivityAwardReq>(t, m, [&](auto& r) {
            // Both entries of the number are sent. They are not compared here, so a mismatch
            // passes through unchanged.
            r.activityId = activityId, r.chargeNumber = chargeNumber, r.chargeNumberRepeat = repeated;
        });
    }
    template <class T>
    void receiveActivityAward3(int activityId, const std::string& callNumber, const std::string& consignee,
                               const std::string& address, T* t, MsgHandler<T> m) {
        ask<ReceiveActivityAwardReq>(t, m, [&](auto& r) {
            // This form fills the delivery details and leaves both charge numbers unset.
            r.activityId = activityId, r.callNumber = callNumber, r.consignee = consignee, r.address = address;
        });
    }
    template <class T>
    void cancelReceiveActivityAward(T* t, MsgHandler<T> m) {
        // The three award forms use the same record type and therefore the same answer type, so
        // this one method cancels a callback registered by any of them.
        cancel<ReceiveActivityAwardReq>(t, m);
    }
    template <class T>
    void getCupInfo(T* t, MsgHandler<T> m) {
        ask<GetCupInfoReq>(t, m);
    }
    template <class T>
    void cancelGetCupInfo(T* t, MsgHandler<T> m) {
        cancel<GetCupInfoReq>(t, m);
    }
    template <class T>
    void receiveCupAward(T* t, MsgHandler<T> m) {
        ask<ReceiveCupAwardReq>(t, m);
    }
    template <class T>
    void cancelReceiveCupAward(T* t, MsgHandler<T> m) {
        cancel<ReceiveCupAwardReq>(t, m);
    }
    template <class T>
    void getAllTopList(T* t, MsgHandler<T> m) {
        ask<GetAllTopListReq>(t, m);
    }
    template <class T>
    void cancelGetAllTopList(T* t, MsgHandler<T> m) {
        cancel<GetAllTopListReq>(t, m);
    }
    template <class T>
    void getTopList(T* t, MsgHandler<T> m) {
        ask<GetTopListReq>(t, m);
    }
    template <class T>
    void cancelGetTopList(T* t, MsgHandler<T> m) {
        cancel<GetTopListReq>(t, m);
    }
    template <class T>
    void getFriendList(T* t, MsgHandler<T> m) {
        ask<GetFriendListReq>(t, m);
    }
    template <class T>
    void cancelGetFriendList(T* t, MsgHandler<T> m) {
        cancel<GetFriendListReq>(t, m);
    }
    template <class T>
    void getGiftGivingList(T* t, MsgHandler<T> m) {
        ask<GetGiftGivingListReq>(t, m);
    }
    template <class T>
    void cancelGetGiftGivingList(T* t, MsgHandler<T> m) {
        cancel<GetGiftGivingListReq>(t, m);
    }
    template <class T>
    void getSendOrAccept(int friendId, T* t, MsgHandler<T> m) {
        // The id goes into the record's friendUserId field through aboutPlayer, so a record type
        // used this way must have a field of that name.
        aboutPlayer<SendOrAcceptReq>(friendId, t, m);
    }
    template <class T>
    void cancelSendOrAccept(T* t, MsgHandler<T> m) {
        cancel<SendOrAcceptReq>(t, m);
    }
    template <class T>
    void addFriend(int friendUserId, T* t, MsgHandler<T> m) {
        aboutPlayer<AddFriendReq>(friendUserId, t, m);
    }
    template <class T>
    void cancelAddFriend(T* t, MsgHandler<T> m) {
        cancel<AddFriendReq>(t, m);
    }
    template <class T>
    void getRecomUsers(T* t, MsgHandler<T> m) {
        ask<GetRecomUserReq>(t, m);
    }
    template <class T>
    void cancelGetRecomUsers(T* t, MsgHandler<T> m) {
        cancel<GetRecomUserReq>(t, m);
    }
    template <class T>
    void removeFriend(int friendUserId, T* t, MsgHandler<T> m) {
        aboutPlayer<RemoveFriendReq>(friendUserId, t, m);
    }
    template <class T>
    void cancelRemoveFriend(T* t, MsgHandler<T> m) {
        cancel<RemoveFriendReq>(t, m);
    }
    template <class T>
    void reportUserReq(int targetId, T* t, MsgHandler<T> m) {
        // The reported player's id also travels in friendUserId, whether or not that player is a
        // friend.
        aboutPlayer<ReportUserReq>(targetId, t, m);
    }
    template <class T>
    void cancelReportUserReq(T* t, MsgHandler<T> m) {
        cancel<ReportUserReq>(t, m);
    }
    // The answer comes under one of two types: to a friend, or to the help desk.
    template <class T>
    void sendUserMessage(int friendUserId, const std::string& content, T* t, MsgHandler<T> m) {
        // Both registrations are made before the text is queued. The same callback serves both
        // types, so it must tell the two answers apart by the envelope's type() if the difference
        // matters.
        relisten(SendUserMessageReq::kHelpAnswer, t, m);
        ask<SendUserMessageReq>(t, m, [&](auto& r) { r.friendUserId = friendUserId, r.content = content; });
    }
    template <class T>
    void cancelSendUserMessage(T* t, MsgHandler<T> m) {
        // Both types have to be removed. With the second call alone, the callback would stay
        // listed for the help desk's answers after the screen had cancelled.
        hub().unregMsgCallback(SendUserMessageReq::kHelpAnswer, t, m);
        cancel<SendUserMessageReq>(t, m);
    }
    template <class T>
    void smsShareInitReq(T* t, MsgHandler<T> m) {
        ask<SmsShareInitReq>(t, m);
    }
    template <class T>
    void cancelSmsShareInit(T* t, MsgHandler<T> m) {
        cancel<SmsShareInitReq>(t, m);
    }
    // Only listens: getEventNotifyCom asks.
    template <class T>
    void getEventNotify(T* t, MsgHandler<T> m) {
        // Nothing is sent here. A screen calls this to be listed and then getEventNotifyCom to
        // ask; repeated calls only move the pair to the end of the list.
        relisten(GetEventNotifyReq::kAnswer, t, m);
    }
    template <class T>
    void cancelGetEventNotify(T* t, MsgHandler<T> m) {
        cancel<GetEventNotifyReq>(t, m);
    }
    template <class T>
    void getUserAssetsReq(T* t, MsgHandler<T> m) {
        // The local player's id is written to uid by askForPlayer, so the caller passes no id.
        askForPlayer<GetUserAssetsReq>(t, m);
    }
    template <class T>
    void cancelGetUserAssets(T* t, MsgHandler<T> m) {
        cancel<GetUserAssetsReq>(t, m);
    }
    template <class T>
    void returnToTheLobby(T* t, MsgHandler<T> m) {
        askForPlayer<ReturnToTheLobbyReq>(t, m);
    }
    template <class T>
    void cancelReturnToTheLobby(T* t, MsgHandler<T> m) {
        cancel<ReturnToTheLobbyReq>(t, m);
    }
    template <class T>
    void getQuitMsg(T* t, MsgHandler<T> m) {
        askForPlayer<GetQuitMsgReq>(t, m);
    }
    template <class T>
    void cancelGetQuitMsg(T* t, MsgHandler<T> m) {
        cancel<GetQuitMsgReq>(t, m);
    }
    template <class T>
    void slotsInitReq(T* t, MsgHandler<T> m) {
        ask<SlotsInitReq>(t, m);
    }
    template <class T>
    void cancelSlotsInitReq(T* t, MsgHandler<T> m) {
        cancel<SlotsInitReq>(t, m);
    }
    template <class T>
    void slotsStartReq(int wager, T* t, MsgHandler<T> m) {
        // The wager is sent as given; no range or balance is checked on this side.
        ask<SlotsStartReq>(t, m, [&](auto& r) { r.wager = wager; });
    }
    template <class T>
    void cancelSlotsStartReq(T* t, MsgHandler<T> m) {
        cancel<SlotsStartReq>(t, m);
    }
    template <class T>
    void slotsChangeReq(int index, T* t, MsgHandler<T> m) {
        // The index is passed on without a bounds check and keeps the numbering the caller uses.
        ask<SlotsChangeReq>(t, m, [&](auto& r) { r.index = index; });
    }
    template <class T>
    void cancelSlotsChangeReq(T* t, MsgHandler<T> m) {
        cancel<SlotsChangeReq>(t, m);
    }
    template <class T>
    void slotsEndReq(T* t, MsgHandler<T> m) {
        ask<SlotsEndReq>(t, m);
    }
    template <class T>
    void cancelSlotsEndReq(T* t, MsgHandler<T> m) {
        cancel<SlotsEndReq>(t, m);
    }
    template <class T>
    void slotsGradeReq(T* t, MsgHandler<T> m) {
        ask<SlotsGradeReq>(t, m);
    }
    template <class T>
    void cancelSlotsGradeReq(T* t, MsgHandler<T> m) {
        cancel<SlotsGradeReq>(t, m);
    }
    template <class T>
    void gameInviteReq(int friendId, int agree, T* t, MsgHandler<T> m) {
        // The agree value is copied to AgreeType unchanged, so the same method can carry whichever
        // invitation step the caller's value stands for.
        ask<SendGameInviteReq>(t, m, [&](auto& r) { r.FriendId = friendId, r.AgreeType = agree; });
    }
    template <class T>
    void cancleGameInviteReq(T* t, MsgHandler<T> m) {
        cancel<SendGameInviteReq>(t, m);
    }
    template <class T>
    void joinOnlineGoldReq(T* t, MsgHandler<T> m) {
        ask<JoinOnlineGoldReq>(t, m);
    }
    template <class T>
    void cancelJoinOnlineGoldReq(T* t, MsgHandler<T> m) {
        cancel<JoinOnlineGoldReq>(t, m);
    }
    template <class T>
    void leaveOnlineGoldReq(T* t, MsgHandler<T> m) {
        ask<LeaveOnlineGoldReq>(t, m);
    }
    template <class T>
    void cancelLeaveOnlineGoldReq(T* t, MsgHandler<T> m) {
        cancel<LeaveOnlineGoldReq>(t, m);
    }
    template <class T>
    void hasOnlineReward(T* t, MsgHandler<T> m, int what) {
        // Here the value follows the callback, the reverse of most methods in this class; take
        // care with the order when copying a call.
        ask<HasOnlineRewardReq>(t, m, [&](auto& r) { r.what = what; });
    }
    template <class T>
    void cancelHasOnlineReward(T* t, MsgHandler<T> m) {
        cancel<HasOnlineRewardReq>(t, m);
    }
    template <class T>
    void getOnlineReward(T* t, MsgHandler<T> m) {
        ask<GetOnlineRewardReq>(t, m);
    }
    template <class T>
    void cancelGetOnlineReward(T* t, MsgHandler<T> m) {
        cancel<GetOnlineRewardReq>(t, m);
    }
    template <class T>
    void receiveDailyAwardReq(T* t, MsgHandler<T> m) {
        // The id is read through userId() when the request is made, so it should come after the
        // player data is loaded; without a source the field is 0.
        ask<ReceiveDailyAwardReq>(t, m, [&](auto& r) { r.uuid = userId(); });
    }
    template <class T>
    void cancelReceiveDailyAward(T* t, MsgHandler<T> m) {
        cancel<ReceiveDailyAwardReq>(t, m);
    }
    template <class T>
    void getVipCardInfo(T* t, MsgHandler<T> m) {
        ask<GetVIPCardReq>(t, m, [&](auto& r) { r.uuid = userId(); });
    }
    template <class T>
    void cancelGetVipCardInfo(T* t, MsgHandler<T> m) {
        cancel<GetVIPCardReq>(t, m);
    }
    template <class T>
    void reveivedVipAwardReq(T* t, MsgHandler<T> m) {
        ask<ReveivedVipAwardReq>(t, m, [&](auto& r) { r.uuid = userId(); });
    }
    template <class T>
    void cancelReveivedVipAwardReq(T* t, MsgHandler<T> m) {
        cancel<ReveivedVipAwardReq>(t, m);
    }
    template <class T>
    void getDrawLotsList(T* t, MsgHandler<T> m) {
        ask<GetDrawLotsListReq>(t, m);
    }
    template <class T>
    void cancelGetDrawLotsList(T* t, MsgHandler<T> m) {
        cancel<GetDrawLotsListReq>(t, m);
    }
    template <class T>
    void getDrawLots(T* t, MsgHandler<T> m, int gem) {
        // The argument becomes the record's gemLev. Answers to requests with different values
        // arrive under one type and at one callback.
        ask<GetDrawLotsReq>(t, m, [&](auto& r) { r.gemLev = gem; });
    }
    template <class T>
    void cancelGetDrawLots(T* t, MsgHandler<T> m) {
        cancel<GetDrawLotsReq>(t, m);
    }
    template <class T>
    void getUploadHeadAward(T* t, MsgHandler<T> m) {
        ask<getUploadHeadAwardReq>(t, m);
    }
    template <class T>
    void getBCSListInfo(T* t, MsgHandler<T> m) {
        ask<GetBCSListInfoReq>(t, m);
    }
    template <class T>
    void cancelGetBCSListInfo(T* t, MsgHandler<T> m) {
        cancel<GetBCSListInfoReq>(t, m);
    }
    template <class T>
    void reqBCSResult(T* t, MsgHandler<T> m, int roomId) {
        // Several rooms can be asked about under one registration, since the room id is part of
        // the request and not of the callback's key.
        ask<GetBCSInfoReq>(t, m, [&](auto& r) { r.roomId = roomId; });
    }
    template <class T>
    void cancelReqBCSResult(T* t, MsgHandler<T> m) {
        cancel<GetBCSInfoReq>(t, m);
    }
    template <class T>
    void checkBindPopupReq(T* t, MsgHandler<T> m, int platformId, int playerId) {
        // Both ids come from the caller. The player id is not taken from the request context,
        // unlike the uid and uuid fields of other requests.
        ask<CheckBindPopupReq>(t, m, [&](auto& r) { r.pfID = platformId, r.userID = playerId; });
    }
    template <class T>
    void cancelCheckBindPopupReq(T* t, MsgHandler<T> m) {
        cancel<CheckBindPopupReq>(t, m);
    }

    // Requests whose answers the global push receiver takes (or callbacks that other methods registered).
    void getInitSession() {
        // Registers nothing: the answer reaches only callbacks already listed under its type, so a
        // receiver must be registered before the answer is handed out.
        send<InitSessionReq>([&](auto& r) { r.ver = version(), r.uuid = userId(); });
    }
    void getKeySet() { send<KeySetReq>(); }
    void getGemPackages() {
        send<GetGemPackageReq>([&](auto& r) { r.projectId = projectId(); });
    }
    // The forms that take a callback they do not use.
    template <class T>
    void getInitSession(T*, MsgHandler<T>) {
        // The unnamed parameters are ignored and nothing is registered, so there is nothing to
        // cancel after this call. The same holds for the two forms below.
        getInitSession();
    }
    template <class T>
    void getKeySet(T*, MsgHandler<T>) {
        getKeySet();
    }
    template <class T>
    void getGemPackages(T*, MsgHandler<T>) {
        getGemPackages();
    }
    void getBindingVantuAccountReq(int platformId, const std::string& account) {
        // The account text is sent as entered, next to the platform id, and no callback is listed
        // for the answer.
        send<GetBindingVantuAccountReq>([&](auto& r) { r.pfID = platformId, r.account = account; });
    }
    // The sending half of getEventNotify. It uses the same record type, so callbacks listed there
    // take the answer; without one the envelope finds no receiver from that method.
    void getEventNotifyCom() { sendForPlayer<GetEventNotifyReq>(); }
    void submitTaskDoneReq(int taskId) {
        send<SubmitTaskDoneReq>([&](auto& r) { r.taskId = taskId; });
    }
    void modifyProfileDefault(int gender, const std::string& nickname, const std::string& sign,
                              const std::string& location, int faceId) {
        // Sends the same record as modifyProfile, word filter included, but leaves the
        // registrations untouched.
        send<ModifyProfileReq>(profile(gender, nickname, sign, location, faceId));
    }
    void sendOfflineGame() { sendForPlayer<SendOfflineGameInfoReq>(); }
    void noticeServerSendsLoudSpeakers(int where, long long gold) {
        // The gold amount is a long long from parameter to assignment, so a sum above 2147483647
        // is not cut on the way to the record.
        send<SendPublicChatReq>([&](auto& r) { r.where = where, r.gold = gold; });
    }

private:
    // The default fill. Its call operator is a template so that it accepts any record type, which
    // lets send call a fill in all cases without testing whether there is one.
    struct NoFields {
        template <class R>
        void operator()(R&) const {}
    };

    // The cast needs no runtime check but is valid only if this object really is the base part of
    // a Hub, as with MsgControl deriving from LobbyRequests<MsgControl>.
    Hub& hub() { return static_cast<Hub&>(*this); }
    // Tests the function before calling it, because calling an empty std::function throws. A
    // context that sets only some members therefore still works.
    std::string version() const { return requestContext().version ? requestContext().version() : std::string(); }
    int projectId() const { return requestContext().projectId ? requestContext().projectId() : 0; }

    template <class T>
    void relisten(const std::string& answer, T* t, MsgHandler<T> m) {
        // Removing first moves the pair to the end. With callbacks A, B and C listed, asking again
        // with A gives B, C, A, so A then runs after the others. Removing a pair that is not
        // listed under an existing type is part of normal use.
        hub().unregMsgCallback(answer, t, m);
        hub().regMsgCallback(answer, t, m);
    }
    template <class Req, class Fill = NoFields>
    void send(Fill fill = {}) {
        // Req needs a default constructor and must convert to AAuthReqMsg, which sendRequest
        // takes. The record lives only for this call: it is filled, encoded to text and then
        // dropped.
        Req record;
        fill(record);
        sendRequest(record);
    }
    // Listed once, last, then sent.
    template <class Req, class T, class Fill = NoFields>
    void ask(T* t, MsgHandler<T> m, Fill fill = {}) {
        // The answer type comes from the record type, so request and registration cannot drift
        // apart. The callback is listed before the text is queued, so it is in place by the time
        // an answer can be handed out.
        relisten(Req::kAnswer, t, m);
        send<Req>(fill);
    }
    // A pair already listed keeps its place.
    template <class Req, class T, class Fill>
    void keep(T* t, MsgHandler<T> m, Fill fill) {
        // Differs from ask only in leaving out the removal, which is what preserves the order of
        // the callbacks.
        hub().regMsgCallback(Req::kAnswer, t, m);
        send<Req>(fill);
    }
    template <class Req, class T>
    void cancel(T* t, MsgHandler<T> m) {
        // Both the target and the method must match those of the request. A screen that registered
        // two methods for one answer has to cancel each. Requests already queued are still sent.
        hub().unregMsgCallback(Req::kAnswer, t, m);
    }
    template <class Req, class T>
    void aboutPlayer(int playerId, T* t, MsgHandler<T> m) {
        // For a request about another player: friendUserId takes the id the caller passes.
        ask<Req>(t, m, [&](auto& r) { r.friendUserId = playerId; });
    }
    template <class Req, class T>
    void askForPlayer(T* t, MsgHandler<T> m) {
        // For a request about the local player: uid takes the id from the context, so the record
        // type must have that field.
        ask<Req>(t, m, [&](auto& r) { r.uid = userId(); });
    }
    template <class Req>
    void sendForPlayer() {
        // The same fill as askForPlayer without a registration, for answers that are received
        // elsewhere.
        send<Req>([&](auto& r) { r.uid = userId(); });
    }
    // The profile texts pass the word filter.
    auto profile(int gender, const std::string& nickname, const std::string& sign, const std::string& location,
                 int faceId) {
        // The closure is used after this function has returned, so it copies its values;
        // references to gender and faceId would dangle by then. It keeps this as well, because
        // filtered() reads the context.
        return [=, this](ModifyProfileReq& r) {
            // The filter runs when the record is filled, with the context set at that time. Gender
            // and the face id are plain numbers and are copied directly, the latter to sysFaceID.
            r.gender = gender, r.nickname = filtered(nickname), r.sign = filtered(sign),
            r.location = filtered(location), r.sysFaceID = faceId;
        };
    }
};

} // namespace hall
