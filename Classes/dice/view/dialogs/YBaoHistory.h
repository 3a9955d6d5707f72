// The dice table's full history of rolls, opened from the strip along the top: a framed list, newest first, of each
// roll's three dice, its total and its kind (small, big, a triple), the newest row lit. It closes at a tap that
// begins and ends beside its frame.
#pragma once

#include <eng/ui/TableView.h>

#include <vector>

#include "dice/protocol/Records.h"
#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::dice {

class YBaoHistory : public bets::TapAwayLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int { kList = 1 };
    enum RowTag : int { kNewest = 1, kFirstDie = 2, kPlate = 5, kTotal = 6, kPoints = 7, kKind = 8 };
    static constexpr eng::Size kFrameSize{224, 385};
    static constexpr eng::Size kRowSize{224, 45};
    static constexpr float kFrameLeft = 129, kFrameBelowMiddle = 220;
    static constexpr float kDieStep = 40, kDieScale = 0.8f, kTotalX = 130;

    // The rolls, oldest first.
    static eng::RefPtr<YBaoHistory> create(std::vector<Roll> oldestFirst);
    explicit YBaoHistory(std::vector<Roll> oldestFirst)
        : TapAwayLayer(TapAway::BeganAndEndsOutside), rolls_(std::move(oldestFirst)) {}
    bool init() override;

    eng::Size cellSizeForTable(eng::TableView& table) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;

    eng::TableView* list() const;

private:
    void fillRow(eng::TableViewCell& cell, const Roll& roll, bool newest) const;

    std::vector<Roll> rolls_;
};

} // namespace hall::dice
