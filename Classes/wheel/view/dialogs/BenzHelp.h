// The wheel table's help: what each tile pays. The characters one to four and the four winds with their areas'
// multipliers, the green dragon with the dragons' area and the golden dragon with its hundredfold. It closes at a
// tap beside its frame or on its close button.
#pragma once

#include <cstdint>
#include <vector>

#include "table/bets/widgets/RulesPage.h"
#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

class BenzHelp : public bets::RulesPage {
public:
    enum Tag : int { kFirstTile = 10, kFirstMultiplier = 30 }; // + the tile's row place
    static constexpr std::int32_t kGoldDragonMultiplier = 100;

    // One tile of the help: its kind, where it stands, the area whose multiplier it shows (−1 for the fixed one)
    // and where that multiplier stands.
    struct Entry {
        CAR_TYPE type;
        eng::Vec2 tile;
        int area;
        eng::Vec2 multiplier;
    };
    static const std::vector<Entry>& entries();

    // `multipliers` are the room's per area, 0 for an area not yet told.
    static eng::RefPtr<BenzHelp> create(std::vector<std::int32_t> multipliers);
    explicit BenzHelp(std::vector<std::int32_t> multipliers) : multipliers_(std::move(multipliers)) {}
    bool init() override;

    std::int32_t shownMultiplier(int area) const;

private:
    void addHeadings(eng::Node& frame);
    void addBeiLvSprite(eng::Node& frame, std::int32_t multiplier, eng::Vec2 at, int tag);

    std::vector<std::int32_t> multipliers_;
};

} // namespace hall::wheel
