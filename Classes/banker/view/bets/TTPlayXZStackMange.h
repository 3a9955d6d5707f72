// The three chip piles of the banker table: filled when betting starts or I join while it runs, fed by every bet
// result and push of the totals, and emptied at the round's end to the banker or back to the bettors.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>

#include "banker/logic/BankerTableView.h"
#include "banker/view/bets/TTPlayXZStack.h"

namespace hall::banker {

struct BankerTable;

class TTPlayXZStackMange : public eng::Node {
public:
    static constexpr int kAreas = 3;
    enum class Tag : int { Pile = 10 }; // + area
    static constexpr int kPileZ = 6;
    static constexpr float kPileX = 232, kPileStep = 168, kPileDy = -90;
    static constexpr eng::Vec2 kMyChipsHome{465, 16}; // where my chips come back to
    static constexpr const char* kOneChipSound = "ttz_chip_me";
    static constexpr const char* kOnePlayerChipSound = "ttz_chip_player";
    static constexpr const char* kManyChipsSound = "ttz_chip_many";
    static constexpr const char* kCollectSound = "ttz_chip_collect";
    using Totals = std::array<std::int64_t, kAreas>;

    static eng::RefPtr<TTPlayXZStackMange> create(BankerTable& table) { return eng::make<TTPlayXZStackMange>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    // Null outside 0 to 2.
    TTPlayXZStack* getStack(int area) const;
    void gameXZStart();
    // My bet, its chips flying from my chip selector.
    void myXZResult(const BetShown& bet);
    // A seated player's bet, its chips flying from `from` (the seat's head).
    void playerXZResult(const BetShown& bet, eng::Vec2 from);
    void gamePushData(const Totals& totals);
    void zjCollectChip();
    void playerCollectChip();
    void clear();

private:
    void refreshTotals(const Totals& totals);
    void chipsSound(int chips, const char* one);

    BankerTable* table_ = nullptr;
    std::array<TTPlayXZStack*, kAreas> piles_{};
};

} // namespace hall::banker
