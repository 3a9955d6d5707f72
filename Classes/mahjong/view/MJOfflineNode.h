// Offline play at the table: the offline game service and the computer opponent, run on the engine's scheduler. The
// service's records for my chair go to the game logic's message node exactly as the server's would, those for the
// opponent's chair to the computer opponent; my five game requests come from the message node, the opponent's
// straight from it.
#pragma once

#include <eng/scene/Node.h>
#include <eng/scene/Scheduler.h>

#include <map>
#include <memory>

#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/offline/MJGameOfflineService.h"

namespace hall::mahjong {

class MJGameLogic;
class MJTableView;

// The offline game's clock on the engine's scheduler: each wait is a one-shot timer of its own.
class EngineOfflineScheduler : public OfflineScheduler {
public:
    explicit EngineOfflineScheduler(eng::Scheduler& scheduler) : timers_(scheduler) {}
    Handle after(double seconds, std::function<void()> task) override;
    void cancel(Handle handle) override;

private:
    static std::string keyOf(Handle handle) { return "offline-" + std::to_string(handle); }
    eng::TimerGroup timers_;
    Handle next_ = 1;
};

// The service, under the table's offline-service tag.
class MJOfflineNode : public eng::Node, public OfflineOutput {
public:
    static eng::RefPtr<MJOfflineNode> create(MJGameLogic* logic, MJTableView* view) {
        return eng::make<MJOfflineNode>(logic, view);
    }
    using eng::Node::init;
    bool init(MJGameLogic* logic, MJTableView* view);
    ~MJOfflineNode() override;

    MJGameOfflineService* service() const { return service_.get(); }
    MJGameOfflinePlayer* player() const { return player_.get(); }
    // Seats both players and logs them in.
    void start() { service_->init(); }

    void gameRecord(int chair, net::ByteSpan record) override;
    void loginSuccess(net::ByteSpan record) override;
    void userEnterDesk(net::ByteSpan record) override;
    void sceneFree(net::ByteSpan record) override;
    void loginFinished() override;
    void seatChanged(int chair, std::int64_t gold, std::int32_t gems, std::int32_t wins) override;

private:
    MJGameLogic* logic_ = nullptr;
    MJTableView* view_ = nullptr;
    std::unique_ptr<EngineOfflineScheduler> scheduler_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<MJGameOfflineService> service_;
    std::unique_ptr<MJGameOfflinePlayer> player_;
};

} // namespace hall::mahjong
