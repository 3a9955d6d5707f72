// The lobby's side panel of the two rankings, the gold list and the fee list, which no screen adds: it shows the
// last answer it kept until the new one arrives, slides in and out with the lobby's pages, and a row opens that
// player's profile card.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/lobby/OtherFeatures.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

namespace hall::rewards {

class LobbyRankLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int { kFeeTab = 0, kGoldTab = 1, kFrame = 100, kList = 102, kLobbyTag = 1005 };
    enum List : int { kGoldList = 1, kFeeList = 2 };
    static constexpr float kHiddenX = -260;
    static constexpr eng::Size kListSize{193, 232}, kCell{193, 58};

    static eng::RefPtr<LobbyRankLayer> create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    int getCurType() const { return curType_; }
    void setCurType(int type);
    bool getDisplayShortTime() const { return shortTime_; }
    void setDisplayShortTime(bool shown) { shortTime_ = shown; }
    const GetAllTopListRsp& lists() const { return lists_; }

    void rankRspNotify(CCProtocol* message);
    void beginMoveIn();
    void beginMoveOut();
    void dismiss();

    // The gold figure: "10w" from 100,000, "2y" from 100,000,000, else the digits grouped by three.
    static std::string getFormatDisplayByWanOrYi(long long value);

    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    eng::Size cellSizeForTable(eng::TableView&) override { return kCell; }
    void tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) override;
    bool onTouchBegan(eng::Touch&) override { return false; }

private:
    const std::vector<RankItem>& shown() const { return curType_ == kGoldList ? lists_.goldList : lists_.huList; }
    eng::RefPtr<eng::Node> headOf(const RankItem& item) const;

    GetAllTopListRsp lists_;
    int curType_ = kGoldList;
    bool shortTime_ = false;
};

} // namespace hall::rewards
