// The end-of-hand panel of the Sichuan table: the four seats' gold of the hand on plates that slide in from the four
// screen edges (mine at the bottom, green when I won, grey when I did not, with my list of the hand's gold flow
// inside), the result's sound, and three buttons: back, God of Wealth and next hand. It reads the end record and the
// gold-flow list the game logic keeps and owns nothing but its display nodes; it swallows every touch.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/TableView.h>

#include <cstdint>
#include <functional>
#include <string>

#include "sichuan/view/end/XLCHFlowRows.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameEndLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    // Children of the panel, and of a seat's plate.
    enum Tag : int {
        kBack = 0,
        kOtherPlate = 0,
        kWealth = 1,
        kNext = 2,
        kTip = 8,
        kHead = 10,
        kHeadFrame = 11,
        kMyPlate = 12,
        kList = 13,
        kOppositePlate = 14,
        kName = 20,
        kGoldIcon = 21,
        kAmount = 22,
    };
    enum Z : int { kZVeil = 1, kZMenu = 2, kZPlate = 4, kZHead = 5, kZList = 102 };
    static constexpr std::uint8_t kVeilOpacity = 204;
    static constexpr float kVeilFade = 0.417f;
    static constexpr float kFirstMove = 0.15f, kSecondMove = 0.267f;
    static constexpr float kButtonWait = 0.567f, kButtonFade = 0.433f;
    static constexpr float kListWidth = 426, kListHeight = 65, kRowHeight = 21;
    static constexpr int kWealthFull = 100;
    static constexpr const char* kMusic = "xlch_bg.mp3";
    static constexpr const char* kAddFont = "fonts/xlch_add_gold_num.png";
    static constexpr const char* kSubFont = "fonts/xlch_sub_gold_num.png";

    // What the panel asks of the table beyond the table layer's own operations: the God-of-Wealth meter in percent
    // and the prize draw, where the table keeps them.
    struct Wealth {
        std::function<int()> progress;
        std::function<void()> openDraw;
    };

    // One seat's plate, as it slides in: its anchor, start, the two moves and its tag.
    struct PlateMove {
        eng::Vec2 anchor;
        eng::Vec2 start;
        eng::Vec2 first;
        eng::Vec2 second;
        int tag;
    };
    static PlateMove plateMove(int view, eng::Size visible);
    // The order the plates are made in.
    static constexpr int kPlateOrder[] = {2, 1, 3, 0};
    static const FlowRowStyle& rowStyle(bool won);
    // A seat's amount is written on the gain font for 0 and above and the loss font below.
    static const char* amountFont(std::int32_t amount) { return amount >= 0 ? kAddFont : kSubFont; }

    // The panel of the logic's kept end record (none when the logic keeps none); without a table it only shows and
    // sends.
    static eng::RefPtr<XLCHGameEndLayer> create(XLCHGameLogic* logic, XLCHGameLayer* table = nullptr) {
        return eng::make<XLCHGameEndLayer>(logic, table);
    }
    using eng::Layer::init;
    bool init(XLCHGameLogic* logic, XLCHGameLayer* table);
    bool onTouchBegan(eng::Touch&) override { return true; }

    virtual XLCHGameLayer* getGameLayer() const { return table_; }
    virtual void setGameLayer(XLCHGameLayer* table) { table_ = table; }
    void setWealth(Wealth wealth) { wealth_ = std::move(wealth); }

    eng::Size cellSizeForTable(eng::TableView&) override { return {kListWidth, kRowHeight}; }
    std::size_t numberOfCellsInTableView(eng::TableView&) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;

    void menuClose();
    void menuBaiCaiShen();
    void menuBaiCaiShenNone();
    void menuContinue();
    // Opens the shop when I am bankrupt; whether it did.
    bool bankruptCheck();
    void close();

    bool getWon() const { return won_; }
    eng::Node* plate(int view) const;
    eng::TableView* list() const;

private:
    void initBackground();
    void setGameEndInfo();
    void initPlayerInfo();
    void setUserHead(eng::Node& plate, int view);
    void initMenu();
    void initChatView();

    XLCHGameLogic* logic_ = nullptr;
    XLCHGameLayer* table_ = nullptr;
    Wealth wealth_;
    eng::Size size_;
    bool won_ = false;
    bool closed_ = false;
    eng::Node* plates_[4] = {};
};

} // namespace hall::sichuan
