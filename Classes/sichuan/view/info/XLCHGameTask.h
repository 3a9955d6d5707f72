// The hand task banner of the Sichuan table, at its upper left: the shared banner keeping the task record, without
// a tile beside a tile task's words; the done mark is mine for view 0 and another seat's for any other.
#pragma once

#include "sichuan/protocol/GameRecords.h"
#include "table/shop/TaskBanner.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHGameTask : public table::TaskBanner {
public:
    static eng::RefPtr<XLCHGameTask> create() { return eng::make<XLCHGameTask>(); }

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    void setTaskInfo(const MSG_S_TempTask& task) {
        task_ = task;
        showTask({.kind = task.kind, .number = task.number, .tile = 0, .rewardLevel = task.rewardLevel});
    }
    // `view` 0 is my mark, under the words; any other is another seat's, over them.
    void setFinishPlayer(int view) { markDone(view == 0); }
    void clear() {
        task_ = MSG_S_TempTask{};
        clearBanner();
    }
    const MSG_S_TempTask& getTask() const { return task_; }

private:
    XLCHGameLayer* parent_ = nullptr;
    MSG_S_TempTask task_{};
};

} // namespace hall::sichuan
