// The banker game's rule for the banker queue.
#include "banker/view/dialogs/TTSZLayer.h"

#include "app/Texts.h"
#include "banker/scene/TTZGameLayer.h"
#include "utils/text/Printed.h"

namespace hall::banker {

// The dialog owns a rule object through which it reads the queue and passes on the player's taps,
// and the rule keeps a reference to the table layer, which must outlive it. Each call fetches the
// game logic afresh; without it the queries give zero, false or an empty list and the actions do
// nothing. Requests go out through the logic's message object.
eng::RefPtr<TTSZLayer> TTSZLayer::create(TTZGameLayer& layer) {
    eng::RefPtr<TTSZLayer> dialog(new TTSZLayer(std::make_unique<BankerQueueRule>(layer), TapAway::EndsOutside),
                                  eng::adopt);
    return dialog->init() ? dialog : nullptr;
}

std::int64_t BankerQueueRule::leastGold() const {
    const TTZGameLogic* logic = layer_.getGameLogic();
    return logic ? logic->getGameRoomConfig().bankerMinGold : 0;
}

std::vector<bets::QueueEntry> BankerQueueRule::queue() const {
    std::vector<bets::QueueEntry> entries;
    const TTZGameLogic* logic = layer_.getGameLogic();
    if (!logic) return entries;
    // Empty places in the list are skipped, and the remaining players keep their order.
    for (const auto& item : logic->getTTSubDataMgr().getSZPlayerItems())
        if (item)
            entries.push_back({.userId = item->getUserId(),
                               .name = item->getName(),
                               .female = item->getGender() != 0,
                               .faceId = item->getFaceId(),
                               .gold = item->getGold()});
    return entries;
}

std::int32_t BankerQueueRule::myUserId() const {
    const TTZGameLogic* logic = layer_.getGameLogic();
    return logic ? logic->myUserId() : 0;
}

bool BankerQueueRule::showsWithdraw() const {
    const TTZGameLogic* logic = layer_.getGameLogic();
    return logic && logic->getGameLogicData().isMeCanApplyXZ();
}

// Opening asks for the queue's players through the message object, while queue() reads what the
// logic already holds.
void BankerQueueRule::opened() {
    if (TTZGameLogic* logic = layer_.getGameLogic()) logic->getGameMsg().getSZPlayers();
}

void BankerQueueRule::apply() {
    TTZGameLogic* logic = layer_.getGameLogic();
    if (!logic) return;
    const TTZGameLogicData& data = logic->getGameLogicData();
    if (data.isMeZJ()) return layer_.displayDialog(textFor(kBankerText));
    const std::int64_t least = leastGold();
    // Having exactly the least amount is enough: with a minimum of 5000, 5000 sends the
    // application and 4999 opens the dialog that names 5000.
    if (data.getMyAvailableGold() >= least) return logic->getGameMsg().sendSZMsg(true);
    layer_.displayGoldNotEnoughDialog(printed(textFor(kGoldShortText), static_cast<long long>(least)));
}

void BankerQueueRule::withdraw() {
    TTZGameLogic* logic = layer_.getGameLogic();
    if (!logic) return;
    // The same condition shows the button, but it is asked again here because the state can change
    // between the drawing and the tap.
    if (logic->getGameLogicData().isMeCanApplyXZ()) return logic->getGameMsg().sendSZMsg(false);
    layer_.toast(textFor(kNotQueuedText), kToastSize);
}

} // namespace hall::banker
