// The dice table's chip tray and betting cloth: the shared tray and cloth with the seventeen areas (0 small, 1 any
// triple, 2 big, 3 to 16 the totals 4 to 17) in three rows, and the dice's checks before a bet: the cap, the
// banker's cover, the least gold and my seat's gold. The settling starts when the dice have landed: the two winning
// areas blink, the others' chips go to the banker, then the winners' chips go home and my gold counts up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dice/protocol/Records.h"
#include "table/bets/cloth/BettingCloth.h"
#include "table/bets/cloth/ChipTray.h"

namespace hall::dice {

// The dice's chip button and table chip are the wheel's, which are the betting tables' own.
using YBaoChip = bets::ClothChipButton;
using YBaoXChip = bets::ClothChip;

// The result area (0 small, 1 triple, 2 big) and the total's area (−1 for 3 and 18) of a roll.
std::pair<int, int> winningAreas(const Roll& roll);

// The seventeen areas' places for a screen of visible height `height`, and the looks of their blinks.
bets::ClothData clothData(float height);
bets::TrayData trayData();

class YBaoChipLayer : public bets::ChipTray {
public:
    static eng::RefPtr<YBaoChipLayer> create(bets::ClothHost& host) { return eng::make<YBaoChipLayer>(host); }
    using bets::ChipTray::init;
    bool init(bets::ClothHost& host) { return bets::ChipTray::init(trayData(), host); }

    void setChipsVec(std::vector<std::int64_t> values) { setChipValues(std::move(values)); }
    void showChips(std::string_view json) { showChipSets(json); }
    void setChipsEnable(bool open) { setEnabled(open); }
    void setXYItemEnable(bool on) { setRepeatEnabled(on); }
    bets::ClothChipButton* getMyChip(int position) const { return button(position); }
    std::vector<std::int64_t> getChipsVec() const { return chipValues(); }
};

class YBaoChipXZLayer : public bets::BettingCloth {
public:
    static constexpr float kGiveBackWait = 0.5f, kLabelsWait = 1.0f;

    static eng::RefPtr<YBaoChipXZLayer> create(bets::ClothHost& host, float height = 450) {
        return eng::make<YBaoChipXZLayer>(host, height);
    }
    using bets::BettingCloth::init;
    bool init(bets::ClothHost& host, float height) { return bets::BettingCloth::init(clothData(height), host); }

    void xzTipBlink() { startBlink(); }
    void xzResult(const MSG_SC_YBao_UserXZResult& bet);
    void xzByMyself(std::int64_t amount, int area);
    void xzByChairPlayer(std::uint32_t userId, std::int64_t amount, int area) { seatedBet(userId, amount, area); }
    void xzByNoChairPlayer(const MSG_SC_YBao_PushDataMsg& push) { outsiderTotals(push.totals); }
    void showChairPlayerChip(const MSG_SC_YBao_ChairXZGold& bets);
    void showNoChairPlayerChip(const MSG_SC_YBao_ChairXZGold& bets, const MSG_SC_YBao_XZData& round);
    void setAreaTotalGold(const MSG_SC_YBao_KPData& reveal) { setAreaSums(reveal.areaTotals); }

    void setMySelfLWGold(std::int64_t result) { result_ = result; }
    std::int64_t getMySelfLWGold() const { return result_; }
    void setIsXZByMyself(bool bet) { betByMe_ = bet; }
    bool getIsXZByMyself() const { return betByMe_; }
    std::int64_t getMySelfXZGold() const { return ownRoundBets(); }
    void initAreaMySelfGold() { clearOwnSums(); }
    void initAreaTotalGold() { clearAreaSums(); }
    std::int64_t getXZTotalGold() const { return clothTotal(); }

    // The dice have landed: the winning areas blink, the result area's blink ends in the collection, and my
    // results show. The dealer reacts to the round just before, on the working layers.
    void kpTipBlink(int resultArea, int totalArea, const MSG_SC_YBao_KPData& reveal);
    void zjChipBack();
    void playerChipBack();
    std::pair<int, int> winners() const { return winners_; }
    // Runs when the winners' chips have gone home (the table asks for the roll history then).
    void setOnChipsHome(std::function<void()> done) { onHome_ = std::move(done); }

private:
    std::vector<bool> winningMask(bool winners) const;

    bool betByMe_ = false;
    std::int64_t result_ = 0;
    std::pair<int, int> winners_{-1, -1};
    std::function<void()> onHome_;
};

} // namespace hall::dice
