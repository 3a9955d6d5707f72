// Where the lobby gets the dialogs of the store, social and reward areas: one factory for each kind, filled by the
// area that builds that dialog (a static registrar in its own source will do), plus the few calls the lobby makes on
// an open one. The lobby adds what a factory returns under the dialog's tag and puts the tag on its layer stack; a
// dialog closes itself through the lobby's close operation for it (the lobby it is handed, or the close callback it
// is given). While a factory is empty the lobby shows the shared toast kComingSoonText and opens nothing.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <string>

namespace hall {

class LobbyLayer;
struct GetBCSListInfoRsp;
struct GetBCSInfoRsp;
struct GetUserInfoRsp;
struct InvitationPush;
struct LFCardPackageItem;

// The text key of the toast that an empty factory shows.
inline constexpr const char* kComingSoonText = "lobby_coming_soon";

struct LobbyDialogHooks {
    using Dialog = eng::RefPtr<eng::Node>;
    using Close = std::function<void()>;

    // Store. The shop shows the tab's page (0 and 1 gold, 2 props) and calls `close` when it goes; on an open shop
    // the lobby only switches the page; after a payment it asks for the open page again.
    std::function<Dialog(LobbyLayer&, int tab, Close close)> shop;
    std::function<void(eng::Node& shop, int tab)> shopTopMenu;
    std::function<void(eng::Node& shop)> shopChargeRefresh;
    // The VIP levels on page 0 or 1, with or without the level bar's movement; closes by closeBuyVipLayer.
    std::function<Dialog(LobbyLayer&, bool page, bool moveBar)> buyVip;
    std::function<Dialog(LobbyLayer&, Close close)> firstRecharge;
    // The card-package offer of one package with the long card's time left.
    std::function<Dialog(LobbyLayer&, const LFCardPackageItem& item, int longCardTime, Close close)> monthVip;
    std::function<Dialog(LobbyLayer&)> everyDayDiscount;
    // The gem purchase list, closed by closeBuyYBLayer; it lists the start-up record's packages again when a new
    // start-up answer arrives while it is open.
    std::function<Dialog(LobbyLayer&)> buyYuanBao;
    std::function<void(eng::Node& buyYuanBao)> buyYuanBaoRefresh;
    // An open VIP card dialog asks for its card information again after a payment.
    std::function<void(eng::Node& vipCard)> vipCardRefresh;

    // Social. The friends dialog opens its sub-dialogs on the lobby and refreshes its unread marks on a private
    // message.
    std::function<Dialog(LobbyLayer&)> friends;
    std::function<void(eng::Node& friends)> friendsUpdateMsg;
    // The friends dialog redraws its gift mark after the lobby's event flags change.
    std::function<void(eng::Node& friends)> friendsRenewGiftRed;
    // A player's profile (the lobby opens its own player's with type 0), its user record and its head redraw.
    std::function<Dialog(LobbyLayer&, int userId, int type)> profile;
    std::function<GetUserInfoRsp*(eng::Node& profile)> profileUserInfo;
    std::function<void(eng::Node& profile, int gender)> profileShowHead;
    std::function<void(eng::Node& editor, int gender)> editProfileShowHead;
    // The outgoing invitation's wait (the invited player's name and the seconds it waits) and its name.
    std::function<Dialog(LobbyLayer&, const std::string& name, int seconds)> invitePlayerTip;
    std::function<std::string(eng::Node& tip)> invitePlayerName;
    // The incoming invitation; its buttons answer through LobbyLayer::lobbySendGameInvite.
    std::function<Dialog(LobbyLayer&, const InvitationPush& push)> inviteMeTip;
    // The loudspeaker strip under its tag: shown on the way back to the main room view, hidden after `delay` on the
    // way into a sub-room.
    std::function<void(eng::Node& strip, bool shown, float delay)> speakerStrip;

    // Tasks, activities, rewards and draws.
    std::function<Dialog(LobbyLayer&, int tab)> reward; // 0 tasks, 1 activities
    std::function<void(eng::Node& reward)> rewardUpdateList;
    // The tasks dialog redraws its tabs' red marks after the lobby's event flags change.
    std::function<void(eng::Node& reward)> rewardUpdateRedPoint;
    std::function<Dialog(LobbyLayer&)> everydayReward;
    std::function<void(eng::Node& everydayReward)> everydayRewardCollect; // collect and close
    std::function<Dialog(LobbyLayer&)> drawLots;
    std::function<Dialog(LobbyLayer&)> exchange;
    std::function<Dialog(LobbyLayer&, int goodsId)> phoneNum;
    std::function<Dialog(LobbyLayer&, eng::Node* activityDetails)> actExchange; // the open details, or null
    std::function<Dialog(LobbyLayer&, int activityId)> actDetail;
    // The God-of-Wealth draw fills the lobby's two kept records (not owned) and asks for its tier list.
    std::function<Dialog(LobbyLayer&, GetBCSListInfoRsp& tiers, GetBCSInfoRsp& result, Close close)> wealthDraw;
};

// The process's hooks.
LobbyDialogHooks& lobbyDialogHooks();

} // namespace hall
