// The cloth of a betting table: the chips lying on its areas, the sums of my bets and of all bets with their labels,
// the blinks that open betting and mark the winners, and the settling (losing chips to the banker, winning chips
// back to their owners, my win or loss per area and the count-up of my gold). A bet is shown only when the server
// accepts it: my chips fly from the tray's buttons, a seated player's from the seat, and the chips of players
// without a seat come in waves from the left edge. The sums take every accepted amount whole; the chips are only a
// picture of it. The areas' places and the looks of the blinks are the table's data.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/text/BitmapLabel.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "table/bets/cloth/ClothChips.h"
#include "table/bets/cloth/ClothHost.h"
#include "table/bets/cloth/ClothRules.h"

namespace hall::bets {

class ChipTray;

// The seat-bet record's rows, one per chair.
template <std::size_t Areas>
std::vector<std::vector<std::int32_t>> rowsOf(const SeatAreaBets<Areas>& bets) {
    std::vector<std::vector<std::int32_t>> rows;
    for (const auto& row : bets.bets) rows.emplace_back(row.begin(), row.end());
    return rows;
}

// How a blink over an area looks and runs: a picture per area (a nine-slice one when `insets` has a size), mirrored
// for some areas, drawn additively; it waits, starts at an opacity, fades through its steps and goes.
struct BlinkLook {
    struct Fade {
        float seconds = 0;
        std::uint8_t opacity = 0;
    };
    std::vector<std::string> pictures; // by area
    std::vector<bool> mirrored;        // by area; empty for none
    eng::Rect insets;
    float wait = 0;
    std::uint8_t start = 0;
    std::vector<Fade> fades;
};

// Where my chips go home when my area wins: the outside point, or my own seat.
enum class OwnChipsHome { Outside, OwnSeat };

struct ClothData {
    std::vector<AreaGeometry> areas;
    BlinkLook startBlink;
    BlinkLook winBlink;
    float ownFlight = 0.25f;
    float otherFlight = 0.35f;
    float otherStagger = 0;     // the wait between a seat's chips of one value
    bool soundsByCount = false; // one chip plays its own sound, more play "ttz_chip_many"
    bool noSeatSound = false;   // a bet of a player without a seat plays "ttz_chip_many"
    OwnChipsHome ownHome = OwnChipsHome::Outside;
    eng::Vec2 bankerFallback{400, 360};
    // An area shows at most this many chips: bets past them reach the sums alone, so that a busy round neither
    // buries the cloth nor slows its frames.
    std::int64_t maxChipsPerArea = 80;
};

class BettingCloth : public eng::Layer {
public:
    enum class Z : int { Chip = 0, Label = 1, Blink = 2 };
    enum class Tag : int { OwnLabel = 100, SumLabel = 200, Result = 300, Blink = 400, Payout = 500 }; // + area
    static constexpr const char* kOwnFont = "fonts/benz_xz_me.fnt";
    static constexpr const char* kSumFont = "fonts/benz_xz_total.fnt";
    static constexpr const char* kWinFont = "fonts/benz_wl_gold.fnt";
    static constexpr const char* kOwnSound = "ttz_chip_me";
    static constexpr const char* kOtherSound = "ttz_chip_player";
    static constexpr const char* kManySound = "ttz_chip_many";
    static constexpr const char* kCollectSound = "ttz_chip_collect";
    static constexpr const char* kWinSound = "ttz_xj_win";
    static constexpr const char* kLoseSound = "ttz_xj_lose";
    static constexpr const char* kGoldSound = "ttz_my_gold";
    static constexpr float kEaseRate = 2, kOutsiderFlight = 0.35f, kHomeFlight = 0.5f;
    static constexpr float kPop = 0.1f, kPopScale = 1.2f;
    static constexpr eng::Vec2 kOwnGoldPoint{157, 15};
    static constexpr float kCountTick = 1.0f / 9, kResultsWait = 1;

    static eng::RefPtr<BettingCloth> create(ClothData data, ClothHost& host) {
        return eng::make<BettingCloth>(std::move(data), host);
    }
    using eng::Layer::init;
    bool init(ClothData data, ClothHost& host);
    void setTray(ChipTray* tray) { tray_ = tray; }
    const ClothData& data() const { return data_; }
    ClothHost& host() const { return *host_; }
    int areaCount() const { return static_cast<int>(data_.areas.size()); }
    // The outside point: where the chips of players without a seat come from and go to.
    eng::Vec2 outsidePoint() const;

    // --- bets the server accepted ---
    void ownBet(std::int64_t amount, int area);
    void seatedBet(std::uint32_t userId, std::int64_t amount, int area);
    // The totals every player has on each area: what they add to the sums comes in from outside in waves.
    void outsiderTotals(std::span<const std::int64_t> totals);
    // The same by each area's rise beyond what the cloth shows.
    void outsiderRises(std::span<const std::int64_t> rises);
    // Joining while betting runs: the seated players' bets by chair (rows of the seat-bet record), then what the
    // round's totals hold beyond them, laid at once.
    void seatedBetsSoFar(std::span<const std::vector<std::int32_t>> rowsByChair);
    void outsiderBetsSoFar(std::span<const std::vector<std::int32_t>> rowsByChair,
                           std::span<const std::int64_t> roundTotals);

    // --- the reveal and the settling ---
    // The sums become the reveal's; each positive one shows.
    void setAreaSums(std::span<const std::int64_t> totals);
    void startBlink();
    // Blinks each listed area (an area listed twice blinks twice), from dark when asked; the first area's blink
    // ends in `afterFirst`.
    void winBlink(std::span<const int> areas, bool fromDark = false, std::function<void()> afterFirst = nullptr);
    // The chips of the marked areas fly to the banker, or home to their owners.
    void chipsToBanker(const std::vector<bool>& areas);
    void chipsToOwners(const std::vector<bool>& areas);
    // My result per area: losses in my font, wins with the stake back in the win font, each popping.
    void showOwnResults(std::span<const std::int64_t> net, std::span<const std::int64_t> ownBets);
    // The result labels leave: losses after 1 s, wins rise and fly to my gold; one second later `then` runs.
    void runOwnResults(std::function<void()> then);
    // My payout floats up and my seat's gold counts up over nine ticks; nothing counts when I won nothing.
    void endOwnResults(std::int64_t ownBetsOfRound, std::int64_t result);

    // --- what my seat holds back ---
    // The gold the server tells me of already has my bets of the round off it and, once the round is revealed, its
    // settlement on it; my seat shows it less both until the count-up gives them back, tick by tick.
    void startOwnRound();
    void holdSettlement(std::int64_t settlement) { settlement_ = settlement; }
    std::int64_t ownRoundBets() const { return roundBets_; }
    std::int64_t ownHeldBack() const { return roundBets_ + settlement_ - givenBack_; }
    int countTicks() const { return ticks_; }
    std::int64_t countStep() const { return step_; }

    // --- the sums ---
    void clearOwnSums();
    void clearAreaSums();
    void resetSums();
    // The sum labels go under the result shows, until the sums are reset.
    void lowerLabels();
    std::int64_t ownSum(int area) const { return at(own_, area); }
    std::int64_t shownOwnSum(int area) const { return at(shownOwn_, area); }
    std::int64_t areaSum(int area) const { return at(sums_, area); }
    std::int64_t shownAreaSum(int area) const { return at(shownSums_, area); }
    std::int64_t ownTotal() const;
    std::int64_t clothTotal() const;
    const std::vector<ClothChip*>& chipsOn(int area) const;
    std::size_t chipCount() const;
    eng::BitmapLabel* ownLabel(int area) const;
    eng::BitmapLabel* sumLabel(int area) const;
    eng::Node* resultLabel(int area) const;

private:
    struct Thrown {
        ClothChip* chip = nullptr;
        eng::Vec2 to;
    };
    std::vector<ChipValue> valuesLargestFirst() const;
    std::vector<ChipValue> buttonsLargestFirst() const;
    // Chips of a split made at `from` and put on the area's list; the last carries the remainder.
    using FromPoint = std::function<eng::Vec2(const ChipRun&)>;
    std::vector<Thrown> makeChips(std::uint32_t userId, int area, std::int64_t amount, std::span<const ChipRun> runs,
                                  const FromPoint& from);
    eng::Vec2 buttonPoint(std::int32_t index) const;
    std::int64_t room(int area) const;
    void showAtOnce(int area, std::int64_t amount, bool own);
    void fly(Thrown thrown, float wait, float seconds, bool own);
    void land(ClothChip& chip, bool own);
    void lay(std::uint32_t userId, int area, std::int64_t amount);
    void showSum(int area);
    void showOwn(int area);
    void flyHome(ClothChip& chip, eng::Vec2 to);
    std::optional<eng::Vec2> homeOf(const ClothChip& chip) const;
    eng::Vec2 local(eng::Vec2 world) const { return convertToNodeSpace(world); }
    void blink(const BlinkLook& look, int area, std::uint8_t start, std::function<void()> after);
    bool valid(int area) const { return area >= 0 && area < areaCount(); }
    static std::int64_t at(const std::vector<std::int64_t>& v, int area);
    template <class E>
    static int toNumber(E e) {
        return eng::toNumber(e);
    }
    void countTick();

    ClothData data_;
    ClothHost* host_ = nullptr;
    ChipTray* tray_ = nullptr;
    std::vector<std::vector<ClothChip*>> chips_;
    std::vector<std::int64_t> own_, shownOwn_, sums_, shownSums_;
    std::vector<eng::BitmapLabel*> ownLabels_, sumLabels_;
    std::vector<std::int64_t> net_, stakes_;
    std::int64_t step_ = 0;
    int ticks_ = 0;
    std::int64_t roundBets_ = 0, settlement_ = 0, givenBack_ = 0;
};

} // namespace hall::bets
