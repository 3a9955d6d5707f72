// The tasks and activities dialog of the lobby: one tab for its whole life, chosen by its opener. A task row shows
// its picture, name, progress and description and a button to collect its award, to go and play, or to open the
// God-of-Wealth draw, or the "done" mark; an activity row its picture, title, time span and description and the
// button that opens its details.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Tasks.h"

#include <eng/ui/TableView.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class RewardLayer : public comSubLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int {
        kTabBar = 103,
        kTaskHighlight = 104,
        kActivityHighlight = 105,
        kTaskDot = 109,
        kActivityDot = 110,
        kList = 200,
        kCollect = 300,    // + row index
        kGo = 350,         // + gridType; 350 enters two-player mahjong, the others do nothing
        kWealthDraw = 400, // a collectable task of gridType 1
        kActivity = 450,   // + row index
    };
    enum TabIndex : int { kTasks = 0, kActivities = 1 };
    static constexpr eng::Size kFrame{698, 386};
    static constexpr eng::Size kRow{665, 103};

    RewardLayer() : comSubLayer(ViewType::Framed, kFrame) {}
    ~RewardLayer() override;
    static eng::RefPtr<RewardLayer> create(LobbyLayer* lobby);
    bool init() override;

    void initTopMenu(int tab);
    void updateRewardList();
    void updateRedPoint();
    void rewardRspNotify(CCProtocol* message);
    void downActImgRsp(CCProtocol* message);
    void itemMenuCallBack(eng::MenuItem* button);
    void exitCallback(eng::Ref* sender) override;
    void dismiss();

    int getSelectedTab() const { return tab_; }
    int getActCount() const { return actCount_; }
    void setActCount(int count) { actCount_ = count; }
    const GetTaskInfoRsp& tasks() const { return tasks_; }
    const GetActivityInfoRsp& activities() const { return activities_; }
    // The frame name of a task picture: "mfjb_tb_%d.png" for 1 to 6, else "mfjb_tb_2.png".
    static std::string getTaskImg(int img);

    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    eng::Size cellSizeForTable(eng::TableView&) override { return kRow; }

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch&) override {}
    void onTouchEnded(eng::Touch&) override {}

private:
    void initRewardLayer();
    void initTableView();
    void downActImgReq();
    eng::RefPtr<eng::Node> taskTableCell(std::size_t index);
    eng::RefPtr<eng::Node> actTableCell(std::size_t index);
    eng::RefPtr<eng::Node> rowBase();
    void openActDetail(int activityId);

    eng::WeakRef<LobbyLayer> lobby_;
    int tab_ = kTasks;
    GetTaskInfoRsp tasks_;
    GetActivityInfoRsp activities_;
    int touchedTag_ = 0;
    int actCount_ = 0;
};

} // namespace hall::rewards
