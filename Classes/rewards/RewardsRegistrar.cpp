// Fills the lobby's and the tables' factories for the reward dialogs when the library loads.
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "rewards/activity/ActExchangeLayer.h"
#include "rewards/activity/ActivityDetails.h"
#include "rewards/daily/EverydayReward.h"
#include "rewards/drawlots/DrawLotsLayer.h"
#include "rewards/exchange/ExchangeLayer.h"
#include "rewards/tasks/RewardLayer.h"
#include "rewards/wealth/WealthDrawLayer.h"
#include "table/TableDialogHooks.h"

#include <eng/sprite/Sprite.h>

namespace hall::rewards {

namespace {

// Connects the lobby and the tables to the reward dialogs through function objects, so that they
// can open and refresh a dialog without naming its class. Factories return the new dialog, or null
// when it could not be created; the update hooks take a plain node and act if it is of the
// expected class. The wealth draw has two factories, since the lobby lets the dialog request its
// list while a table supplies the data and the draw function.
template <class T>
T* as(eng::Node& node) {
    // The pointer form of the cast yields null for another class instead of throwing, which lets
    // the hooks ignore a node that is not theirs.
    return dynamic_cast<T*>(&node);
}

void fillLobbyHooks(LobbyDialogHooks& lobby) {
    // The named return type lets the lambda return its own dialog class as the common Dialog; the
    // other factories here do the same.
    lobby.reward = [](LobbyLayer& owner, int tab) -> LobbyDialogHooks::Dialog {
        eng::RefPtr<RewardLayer> dialog = RewardLayer::create(&owner);
        // The tab can be chosen only on a dialog that exists; a failed creation is passed on as
        // null.
        if (dialog) dialog->initTopMenu(tab);
        return dialog;
    };
    lobby.rewardUpdateList = [](eng::Node& node) {
        if (auto* dialog = as<RewardLayer>(node)) dialog->updateRewardList();
    };
    lobby.rewardUpdateRedPoint = [](eng::Node& node) {
        if (auto* dialog = as<RewardLayer>(node)) dialog->updateRedPoint();
    };
    lobby.everydayReward = [](LobbyLayer& owner) -> LobbyDialogHooks::Dialog { return EverydayReward::create(&owner); };
    lobby.everydayRewardCollect = [](eng::Node& node) {
        if (auto* dialog = as<EverydayReward>(node)) dialog->getDailyReward();
    };
    lobby.drawLots = [](LobbyLayer& owner) -> LobbyDialogHooks::Dialog { return DrawLotsLayer::create(&owner); };
    lobby.exchange = [](LobbyLayer& owner) -> LobbyDialogHooks::Dialog { return ExchangeLayer::create(&owner); };
    lobby.phoneNum = [](LobbyLayer& owner, int goodsId) -> LobbyDialogHooks::Dialog {
        return PhoneNumLayer::create(&owner, goodsId);
    };
    lobby.actExchange = [](LobbyLayer& owner, eng::Node* details) -> LobbyDialogHooks::Dialog {
        return ActExchangeLayer::create(&owner, details);
    };
    lobby.actDetail = [](LobbyLayer& owner, int activityId) -> LobbyDialogHooks::Dialog {
        return ActivityDetails::create(&owner, activityId);
    };
}

// The list and result objects belong to the caller and are handed over by address. The request
// goes out last, once the close function and both objects are set.
eng::RefPtr<eng::Node> lobbyWealthDraw(LobbyLayer&, GetBCSListInfoRsp& tiers, GetBCSInfoRsp& result,
                                       LobbyDialogHooks::Close close) {
    eng::RefPtr<BCSLayer> draw = BCSLayer::create();
    if (!draw) return nullptr;
    draw->setClose(std::move(close));
    draw->setpBCSInfo(&tiers);
    draw->setpBCSResult(&result);
    draw->reqBCSListInfo();
    return draw;
}

// A table hands over its game logic's list and result and sends the draw itself.
eng::RefPtr<eng::Node> tableWealthDraw(GetBCSListInfoRsp& tiers, GetBCSInfoRsp& result, int tier, bool forDraw,
                                       table::TableDialogHooks::Close close, std::function<void(int)> draw) {
    eng::RefPtr<BCSLayer> layer = BCSLayer::create();
    if (!layer) return nullptr;
    layer->setClose(std::move(close));
    layer->setDrawFunction(std::move(draw));
    layer->setpBCSInfo(&tiers);
    layer->setpBCSResult(&result);
    // A tier outside 1 to kTiers falls back to the first, so 0 opens tier 1. No list is requested
    // here, unlike in the lobby's version.
    layer->initContentIndex(tier >= 1 && tier <= BCSLayer::kTiers ? tier : 1);
    layer->setBCSActionType(forDraw);
    return layer;
}

// The value is of no interest: initialising it runs the lambda, which fills both sets of hooks.
const bool registered = [] {
    LobbyDialogHooks& lobby = lobbyDialogHooks();
    fillLobbyHooks(lobby);
    // Set here and not in fillLobbyHooks, because lobbyWealthDraw is defined after that function.
    lobby.wealthDraw = lobbyWealthDraw;
    table::TableDialogHooks& tables = table::tableDialogHooks();
    tables.wealthDraw = tableWealthDraw;
    // Passes the outcome of a draw that the table sent back to the dialog still showing it.
    tables.wealthDrawResult = [](eng::Node& node, bool won) {
        if (auto* draw = dynamic_cast<WealthDrawLayer*>(&node)) draw->drawAnswered(won);
    };
    return true;
}();

} // namespace

} // namespace hall::rewards
