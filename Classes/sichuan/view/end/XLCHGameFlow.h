// The gold-flow panel of the Sichuan table: every gold change of the hand that concerned me, one row each in arrival
// order, under the hand's running total. The rows are read from the game logic's list whenever the list asks; the
// total is taken when the panel opens and again when the table reloads it (a new hand empties the list under an
// open panel, and the table reloads the panel then). It swallows every touch; its close button takes it off the
// table.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/TableView.h>

#include <cstdint>
#include <string>

#include "sichuan/view/end/XLCHFlowRows.h"

namespace eng {
class AtlasLabel;
}

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameFlow : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int { kFrame = 0, kField = 1, kClose = 2, kTitleBar = 3, kTitle = 4, kList = 5, kTotal = 6 };
    enum Z : int { kZFrame = 100, kZWindow = 101, kZList = 102 };
    static constexpr float kFrameWidth = 530, kFrameHeight = 296;
    static constexpr float kListWidth = 500, kListHeight = 212, kRowHeight = 41;
    static constexpr const char* kAddFont = "fonts/xlch_game_flow_add_num.png";
    static constexpr const char* kSubFont = "fonts/xlch_game_flow_sub_num.png";
    static const FlowRowStyle kRowStyle;

    // The panel of the logic's list; the logic must outlive it (the table removes it first).
    static eng::RefPtr<XLCHGameFlow> create(XLCHGameLogic* logic) { return eng::make<XLCHGameFlow>(logic); }
    using eng::Layer::init;
    bool init(XLCHGameLogic* logic);
    bool onTouchBegan(eng::Touch&) override { return true; }

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    eng::Size cellSizeForTable(eng::TableView&) override { return {kListWidth, kRowHeight}; }
    std::size_t numberOfCellsInTableView(eng::TableView&) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;

    // The close button (its tag) closes the panel; any other sender does nothing.
    void menuCallback(int senderTag);
    void dismiss();
    // The list and the total read afresh.
    void reload();

    eng::Node* frame() const { return getChildByTag(kFrame); }
    eng::TableView* list() const;
    eng::AtlasLabel* total() const;
    static const char* totalFont(std::int64_t total) { return total >= 0 ? kAddFont : kSubFont; }

private:
    void initXLCHGameFlow();
    void initChatView();
    void showTotal();

    XLCHGameLogic* logic_ = nullptr;
    XLCHGameLayer* parent_ = nullptr;
    eng::Size size_;
    eng::Vec2 tipEnd_;
};

} // namespace hall::sichuan
