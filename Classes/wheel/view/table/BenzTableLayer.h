// The wheel table's betting table: the eleven areas inside the ring on the shared cloth, the shared chip tray under
// it, and the settling of a round once the ring has stopped on its slot. Area 0 is any character tile, 1 to 4 the
// characters one to four, 5 any wind, 6 to 9 the four winds, 10 the dragons. A bet is checked against the room's
// cap and least gold only; the banker's room is the server's to check.
#pragma once

#include <eng/scene/Scene.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "table/bets/cloth/BettingCloth.h"
#include "table/bets/cloth/ChipTray.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {

// The wheel's chip button and table chip are the betting tables' own.
using BenzChip = bets::ClothChipButton;
using BenzXChip = bets::ClothChip;

// The two result areas of a winning slot kind; 11 stands for the banker taking all, 12 for the banker paying all,
// −1 for none.
inline constexpr int kTakesAll = 11, kPaysAll = 12;
std::pair<int, int> resultAreas(std::int32_t carType);

// The eleven areas' places for a screen of visible height `height`, and the looks of their blinks.
bets::ClothData clothData(float height);
bets::TrayData trayData();

// What the settling reads of the reveal.
struct RoundResult {
    PerArea<std::int64_t> ownBets{};
    PerArea<std::int64_t> net{}; // negative: lost
    std::int64_t settlement = 0;
    bool bigWinner = false;
};

class BenzTableLayer : public eng::Layer {
public:
    enum class Tag : int { Cloth = 10, Tray = 11, Names = 12 };
    enum class Z : int { Names = -2, Cloth = 0, Tray = 1 };
    static constexpr const char* kNamePicture = "sgj_zz_z_%d.png";
    static constexpr const char* kMultiplierFont = "fonts/sgj_zz_zs.fnt";

    static eng::RefPtr<BenzTableLayer> create(bets::ClothHost& host) { return eng::make<BenzTableLayer>(host); }
    using eng::Layer::init;
    bool init(bets::ClothHost& host);
    bets::BettingCloth& cloth() const { return *cloth_; }
    bets::ChipTray& tray() const { return *tray_; }

    // --- configuration ---
    void setChipGoldVec(std::vector<std::int64_t> values) { tray_->setChipValues(std::move(values)); }
    // Each area's name and multiplier; entries past the eleventh are left out.
    void showTableAreaBL(std::span<const std::int32_t> multipliers);
    void showTableChips(std::string_view json) { tray_->showChipSets(json); }

    // --- betting ---
    void setXYState() { tray_->refreshRepeat(); }
    void chipsEnable(bool open) { tray_->setEnabled(open); }
    void xzBlinkTip() { cloth_->startBlink(); }
    void xzChipRun(std::int64_t amount, int area) { cloth_->ownBet(amount, area); }
    void otherPlayersXZChipRun(std::uint32_t userId, std::int64_t amount, int area) {
        cloth_->seatedBet(userId, amount, area);
    }
    void outPlayersXZChipRun(const MSG_SC_BZBM_PushDataMsg& push) { cloth_->outsiderTotals(push.totals); }
    void showOtherPlayersXZChips(const MSG_SC_BZBM_ChairXZGold& bets);
    void showOutPlayerXZChips(const MSG_SC_BZBM_ChairXZGold& bets, const MSG_SC_BZBM_XZData& round);
    void setAreaTotalGold(const MSG_SC_BZBM_KPData& reveal) { cloth_->setAreaSums(reveal.areaTotals); }

    // --- the settling, once the ring has stopped on a slot of kind `carType` ---
    // Schedules the win blink with my results, the banker's collection, the return of the winning chips with the
    // count-up, and the reset, on the times of the show that kind plays.
    void settle(std::int32_t carType, const RoundResult& result);
    void showResultBlinkTip();
    void zjChipBack();
    void playerChipBack();
    void resetXZGold(float dt = 0);
    std::pair<int, int> results() const { return results_; }

    // When each step runs after the settling starts, for the show of a kind.
    struct Timing {
        float blink, collect, giveBack, reset;
    };
    static Timing timingFor(std::int32_t carType, bool bigWinner, bool ownBets);

private:
    std::vector<int> blinking() const;
    std::vector<bool> marked(bool results) const;

    bets::BettingCloth* cloth_ = nullptr;
    bets::ChipTray* tray_ = nullptr;
    std::int32_t carType_ = 0;
    RoundResult result_;
    std::pair<int, int> results_{-1, -1};
};

} // namespace hall::wheel
