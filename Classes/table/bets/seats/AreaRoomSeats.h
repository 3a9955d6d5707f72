// The ten-place seats bound to a many-area table's logic: who I am, the round's banker, toasts and profiles come from
// the logic and its layer; my own game info and the seated players by chair become the seat layer's players.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/seats/SlotSeatLayer.h"

namespace hall::bets {

// My own corner's player from my game info.
template <class Info>
BetPlayer ownPlayerOf(const Info& info) {
    BetPlayer me;
    me.userId = info.userId;
    me.nickname = info.nickname;
    me.gender = info.gender;
    me.faceId = info.faceId;
    me.tag = info.tag;
    me.vipLevel = info.vipLevel;
    me.gems = info.gems;
    me.gold = info.gold;
    return me;
}

// The seat list by chair: an empty chair is an entry of id 0, which no table seats.
template <class Player, std::size_t N>
std::vector<BetPlayer> chairListOf(const std::array<std::optional<Player>, N>& chairs) {
    std::vector<BetPlayer> list;
    list.reserve(N);
    for (const std::optional<Player>& player : chairs) list.push_back(player ? BetPlayer(*player) : BetPlayer{});
    return list;
}

// The hooks a logic answers; a hook already set in `extra` is kept.
template <class Logic>
SlotSeatHooks areaRoomHooks(Logic& logic, SlotSeatHooks extra = {}) {
    if (!extra.isMe) extra.isMe = [&logic](std::int32_t id) { return logic.isMyUserID(id); };
    if (!extra.banker) extra.banker = [&logic] { return BetPlayer(logic.getCurZJData()); };
    if (!extra.toast)
        extra.toast = [&logic](const std::string& text, int size) {
            if (auto* view = logic.getParentLayer()) view->toast(text, size);
        };
    if (!extra.openProfile)
        extra.openProfile = [&logic](std::int32_t id, std::int64_t) {
            if (auto* view = logic.getParentLayer()) view->requestPlayerInfo(id);
        };
    return extra;
}

// A seat layer that reads a many-area table's logic: my own corner from my game info, the seats from the players by
// chair. Each game's seat layer stands on it with its own layout and banker rule.
template <class Logic>
class AreaSlotSeatLayer : public SlotSeatLayer {
public:
    // A layer of the game's kind bound to the logic; `extra` may answer hooks of its own.
    template <class Layer>
    static eng::RefPtr<Layer> bound(Logic& logic, SlotSeatHooks extra, SeatServices services) {
        eng::RefPtr<Layer> layer = Layer::create(areaRoomHooks(logic, std::move(extra)), std::move(services));
        if (layer) layer->logic_ = &logic;
        return layer;
    }

protected:
    void showOwnFromLogic() {
        if (logic_) showMySelf(ownPlayerOf(logic_->getUserGameInfo()));
    }
    void showChairsFromLogic() {
        if (logic_) showChairPlayer(chairListOf(logic_->getDeskPlayers()));
    }
    Logic* logic() const { return logic_; }

private:
    Logic* logic_ = nullptr;
};

} // namespace hall::bets
