// The banker queue of a betting table: a framed list over a darkened table of the players waiting to become banker,
// next first (head, name, gold and place; my own row lit), the gold a player needs to apply, and one button that
// applies or withdraws. What the buttons do and which one shows is the game's rule: the banker table checks the
// banker and my gold before it applies and shows the withdraw button while I am queued; the wheel and dice tables
// send at once and choose the button by the queue the server sends back.
#pragma once

#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/bets/widgets/TapAwayLayer.h"

namespace hall::bets {

// One queued player.
struct QueueEntry {
    std::int32_t userId = 0;
    std::string name;
    bool female = false;
    std::int32_t faceId = 0;
    std::int64_t gold = 0;
};

// A game's rule for the dialog.
class QueueRule {
public:
    virtual ~QueueRule() = default;
    virtual std::int64_t leastGold() const = 0;
    virtual std::vector<QueueEntry> queue() const = 0;
    virtual std::int32_t myUserId() const = 0;
    // Whether the withdraw button shows (else the apply button).
    virtual bool showsWithdraw() const = 0;
    // The dialog opened: the game asks for the queue.
    virtual void opened() = 0;
    virtual void apply() = 0;
    virtual void withdraw() = 0;
};

class BankerQueueDialog : public TapAwayLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int {
        kPanel = 101,
        kList = 104,
        kClose = 109,
        kApply = 110,
        kWithdraw = 111,
        kCondition = 112,
        kFirstRow = 199, // + the row
    };
    // A row's parts.
    enum RowTag : int {
        kRowHead = 1,
        kRowFrame = 2,
        kRowName = 3,
        kRowIcon = 4,
        kRowGold = 5,
        kRowPlace = 6,
        kRowMine = 7
    };
    static constexpr std::uint8_t kBackingAlpha = 154;
    static constexpr eng::Size kFrameSize{458, 440}, kPanelSize{434, 308}, kListSize{424, 260}, kRowSize{424, 56};
    static constexpr float kHeadSide = 38;

    static eng::RefPtr<BankerQueueDialog> create(std::unique_ptr<QueueRule> rule, TapAway tapAway);
    BankerQueueDialog(std::unique_ptr<QueueRule> rule, TapAway tapAway)
        : TapAwayLayer(tapAway), rule_(std::move(rule)) {}
    // The layout, the buttons by the rule, then the queue is asked for.
    bool init() override;

    // The queue came: the list shows it again.
    void initTableView();
    // The buttons by the rule.
    void changeSZStatus();
    void menuCallback(eng::MenuItem* button);

    eng::Size cellSizeForTable(eng::TableView& table) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;

    QueueRule& rule() const { return *rule_; }
    eng::TableView* list() const;
    const std::vector<QueueEntry>& shownQueue() const { return queue_; }

private:
    void addFrame();
    void addButtons(eng::Node& frame);
    void addPanel(eng::Node& frame);
    void fillRow(eng::TableViewCell& cell, std::size_t index) const;

    std::unique_ptr<QueueRule> rule_;
    std::vector<QueueEntry> queue_;
};

} // namespace hall::bets
