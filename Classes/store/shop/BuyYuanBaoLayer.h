// The gem purchase list: the start-up record's gem packages, three to a row, each paid with money, and one extra
// pay button of a fixed amount. It keeps no list of its own: a new start-up answer is shown when the lobby asks.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

#include <functional>

namespace hall {

class BuyYuanBaoLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int { Frame = 100, Close = 101, Title = 102, Extra = 103, Table = 300, FirstPackage = 400 };
    static constexpr int kLastPackage = 450;
    static constexpr eng::Size kFrameSize{750, 394};
    static constexpr eng::Size kCellSize{720, 150};

    // `close` removes the list (the lobby's closeBuyYBLayer); without one the list removes itself.
    static eng::RefPtr<BuyYuanBaoLayer> create(std::function<void()> close);
    explicit BuyYuanBaoLayer(std::function<void()> close) : close_(std::move(close)) {}

    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    // Shows the start-up record's packages (again).
    void initTopMenu();
    void dismiss();
    void buyYBMenuCallback(eng::MenuItem* button);
    void itemMenuCallback(eng::MenuItem* button);

    eng::Size cellSizeForTable(eng::TableView&) override { return kCellSize; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;

    // Where a package's gem count goes inside its button (`bonusShown`: its bonus node is drawn).
    static eng::Vec2 gemCountPosition(int gems, bool bonusShown, float bonusX, float bonusWidth, float countWidth);

private:
    void addPackage(eng::Node& row, int index, eng::TableView& table);
    eng::MenuItem::Callback call(void (BuyYuanBaoLayer::*method)(eng::MenuItem*));

    std::function<void()> close_;
};

} // namespace hall
