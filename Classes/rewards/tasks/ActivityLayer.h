// An earlier form of the tasks and activities dialog, which no screen opens: a parchment sheet with its title and
// close button that asks for both lists and keeps them, while its list shows no rows.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Tasks.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

namespace hall::rewards {

class ActivityLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int { kBackground = 100, kClose = 101, kTitle = 104, kList = 200, kFirstRow = 399 };
    static constexpr eng::Size kRow{703, 82};

    ~ActivityLayer() override;
    static eng::RefPtr<ActivityLayer> create();
    bool init() override;

    void initTopMenu(int tab);
    void activityRspNotify(CCProtocol* message);
    void downActImgRsp(CCProtocol* message);
    void itemMenuCallBack(eng::MenuItem* button);
    void dismiss();
    const GetTaskInfoRsp& tasks() const { return tasks_; }
    const GetActivityInfoRsp& activities() const { return activities_; }
    // The picture of an older task id (never asked for).
    static std::string getTaskImg(int id);

    // The list stays empty: its row count is always 0.
    std::size_t numberOfCellsInTableView(eng::TableView&) override { return 0; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    eng::Size cellSizeForTable(eng::TableView&) override { return kRow; }
    bool onTouchBegan(eng::Touch&) override { return true; }

private:
    void initActivityLayer();
    void initTableView();

    GetTaskInfoRsp tasks_;
    GetActivityInfoRsp activities_;
};

} // namespace hall::rewards
