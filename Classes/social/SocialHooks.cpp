// Fills the lobby's and the tables' factories with the social dialogs when the library loads.
#include "lobby/root/LobbyDialogHooks.h"
#include "social/EditProfileLayer.h"
#include "social/FriendLayer.h"
#include "social/InviteTips.h"
#include "social/ProfileLayer.h"
#include "social/speaker/LobbySpeakerLayer.h"
#include "table/TableDialogHooks.h"

namespace hall::social {

namespace {

// Lets the lobby and the game tables open and steer social dialogs through two sets of callbacks,
// without knowing the dialogs' classes. Some callbacks create a dialog and hand it back as a
// general dialog pointer; the others are given a node and act on it after the run-time cast below.
// A node of another class is left alone, and a callback with a result then gives null or an empty
// string.
template <class T>
T* as(eng::Node& node) {
    return dynamic_cast<T*>(&node);
}

void fillLobbyHooks(LobbyDialogHooks& hooks) {
    hooks.friends = [](LobbyLayer& lobby) -> LobbyDialogHooks::Dialog {
        auto layer = FriendLayer::create(&lobby);
        return layer ? LobbyDialogHooks::Dialog(layer) : nullptr;
    };
    hooks.friendsUpdateMsg = [](eng::Node& node) {
        if (auto* friends = as<FriendLayer>(node)) friends->updateFriendMsg();
    };
    hooks.friendsRenewGiftRed = [](eng::Node& node) {
        if (auto* friends = as<FriendLayer>(node)) friends->renewUpGiftRed();
    };
    hooks.profile = [](LobbyLayer&, int userId, int type) -> LobbyDialogHooks::Dialog {
        return ProfileLayer::create(userId, type);
    };
    // Gives an address, not a copy: the caller borrows it from the card, must not keep it past the
    // card's life and has to check for null.
    hooks.profileUserInfo = [](eng::Node& node) -> GetUserInfoRsp* {
        auto* card = as<ProfileCard>(node);
        return card ? &card->getUserInfoRsp() : nullptr;
    };
    hooks.profileShowHead = [](eng::Node& node, int gender) {
        if (auto* card = as<ProfileCard>(node)) card->displayUserHead(gender);
    };
    hooks.editProfileShowHead = [](eng::Node& node, int gender) {
        if (auto* editor = as<EditProfileLayer>(node)) editor->userHeadDisp(gender);
    };
    hooks.invitePlayerTip = [](LobbyLayer&, const std::string& name, int seconds) -> LobbyDialogHooks::Dialog {
        return InvitePlayerTip::create(name, seconds);
    };
    hooks.invitePlayerName = [](eng::Node& node) {
        auto* tip = as<InvitePlayerTip>(node);
        return tip ? tip->getPlayerName() : std::string();
    };
    hooks.inviteMeTip = [](LobbyLayer& lobby, const InvitationPush& push) -> LobbyDialogHooks::Dialog {
        return InviteMeTip::create(push, &lobby);
    };
    // The delay counts only for hiding, as speakerInAction shows the strip at once whatever it is
    // given.
    hooks.speakerStrip = [](eng::Node& node, bool shown, float delay) {
        auto* strip = as<LobbySpeakerLayer>(node);
        if (!strip) return;
        if (shown)
            strip->speakerInAction(delay);
        else
            strip->speakerOutAction(delay);
    };
}

void fillTableHooks(table::TableDialogHooks& hooks) {
    // The close callback is handed over only once the card exists; when creation fails, null goes
    // back and the callback is dropped uncalled.
    hooks.profile = [](int userId, table::TableDialogHooks::Close close) -> table::TableDialogHooks::Dialog {
        auto card = SmallProfileLayer::create(userId);
        if (card) card->setCloseCallback(std::move(close));
        return card;
    };
    hooks.profileGold = [](eng::Node& node, std::int64_t gold) {
        if (auto* card = as<ProfileCard>(node)) card->setGoldNum(gold);
    };
    hooks.profileGoldChange = [](eng::Node& node, std::int64_t change) {
        if (auto* card = as<ProfileCard>(node)) card->setChangeGoldNum(change);
    };
}

// The value is of no use; its initializer fills both sets during static initialization. The order
// between source files is not fixed there, so another file's static initializer must not count on
// the hooks.
const bool kRegistered = [] {
    fillLobbyHooks(lobbyDialogHooks());
    fillTableHooks(table::tableDialogHooks());
    return true;
}();

} // namespace

} // namespace hall::social
