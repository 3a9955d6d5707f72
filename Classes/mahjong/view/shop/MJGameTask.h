// The hand task banner of the two-player table: the shared banner with the task's tile beside a tile task's words,
// keeping the task record; nothing shows a done mark in a private room.
#pragma once

#include "mahjong/protocol/GameRecords.h"
#include "table/shop/TaskBanner.h"

namespace hall::mahjong {

class MJGameLayer;

class MJGameTask : public table::TaskBanner {
public:
    static constexpr eng::Vec2 kTileAt{65, 28};
    static constexpr float kTileScale = 0.75f;

    static eng::RefPtr<MJGameTask> create() { return eng::make<MJGameTask>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }

    void setTaskInfo(const MSG_S_TempTask& task);
    void setFinishPlayer(int view);
    void clear();

    const MSG_S_TempTask& getTask() const { return task_; }

private:
    MJGameLayer* parent_ = nullptr;
    MSG_S_TempTask task_{};
};

} // namespace hall::mahjong
