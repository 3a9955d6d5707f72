// The players seated at a betting table, by user id, and the views they sit at. A seat list from the server
// replaces the players; a player who was already seated keeps the view, and each newcomer takes the lowest free
// view, so the seats never shuffle while the same people sit. A table with more players than views leaves the
// latecomers unseated (view -1): their bets count only in the area totals.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hall::bets {

inline constexpr int kNoView = -1;

// One seated player as the seat list and the VIP list gave it. `Areas` is the game's number of betting areas.
template <std::size_t Areas>
struct DeskPlayer {
    std::int32_t userId = 0;
    int viewId = kNoView; // the seat it is shown at; -1 while unseated
    std::string nickname;
    std::uint8_t gender = 0;
    std::uint8_t userTag = 0; // the card tag of the head frame
    std::int32_t vipLevel = 0;
    std::int32_t faceId = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::array<std::int32_t, Areas> bets{}; // this round's bets per area
};

template <class Player>
class DeskPlayers {
public:
    using Map = std::map<std::int32_t, std::shared_ptr<Player>>; // by user id, in id order

    explicit DeskPlayers(int views) : views_(views) {}

    int views() const { return views_; }
    bool isView(int view) const { return view >= 0 && view < views_; }

    // Replaces the players by the list (a user id of 0 or below is skipped, a repeated id replaces the earlier
    // record) and seats them: the views of those who stay, then the lowest free views for newcomers.
    void replace(std::vector<Player> list) {
        Map next;
        for (Player& player : list) {
            if (player.userId <= 0) continue;
            player.viewId = kNoView;
            const std::int32_t userId = player.userId; // read before the player is moved
            next[userId] = std::make_shared<Player>(std::move(player));
        }
        std::vector<bool> taken(static_cast<std::size_t>(views_), false);
        for (auto& [id, player] : next) {
            auto old = players_.find(id);
            if (old != players_.end() && isView(old->second->viewId) && !taken[old->second->viewId]) {
                player->viewId = old->second->viewId;
                taken[player->viewId] = true;
            }
        }
        for (auto& [id, player] : next) {
            if (player->viewId != kNoView) continue;
            for (int view = 0; view < views_; ++view) {
                if (taken[view]) continue;
                player->viewId = view;
                taken[view] = true;
                break;
            }
        }
        players_ = std::move(next);
    }
    void clear() { players_.clear(); }

    const Map& all() const { return players_; }
    Player* byUser(std::int32_t userId) const {
        auto found = players_.find(userId);
        return found == players_.end() ? nullptr : found->second.get();
    }
    Player* byView(int view) const {
        if (!isView(view)) return nullptr;
        for (const auto& [id, player] : players_)
            if (player->viewId == view) return player.get();
        return nullptr;
    }
    int viewOf(std::int32_t userId) const {
        const Player* player = byUser(userId);
        return player ? player->viewId : kNoView;
    }

private:
    int views_;
    Map players_;
};

} // namespace hall::bets
