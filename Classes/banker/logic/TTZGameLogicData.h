// The banker table's mirror of the current round: phase and clock, the banker, the dice and the four two-tile hands,
// the bets per area and per seat, the results, the room's limits and my banker-queue status. It is fed with the round
// records and computes the betting limits (how much the banker can still cover, how much I may still bet) and the
// result tests the round's play-out picks its steps by. The server judges every bet; these numbers only decide what
// the table lets me try and what it shows. All amounts are 64-bit: a banker's gold passes 2^31 easily.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "banker/protocol/Records.h"
#include "table/bets/protocol/Answers.h"

namespace hall::banker {

// My banker status: not queued, in the banker queue, banker of the current round.
enum class TTZ_MY_SZ_STATUS : std::int32_t { None = 0, Queued = 1, Banker = 2 };

inline constexpr std::size_t kChips = 5;
inline constexpr std::size_t kTilesPerRound = 8;
inline constexpr std::int32_t kWallTiles = 32;

// A seated player as the seat bets need them: the seat's view, the player's id and bets.
struct SeatBets {
    std::int32_t view = -1; // 0 to 11
    std::int32_t userId = 0;
    PerArea<std::int32_t> bets{};
};

class TTZGameLogicData {
public:
    explicit TTZGameLogicData(std::int32_t myUserId = 0) : myUserId_(myUserId) {}

    std::int32_t getMyUserId() const { return myUserId_; }
    void setMyUserId(std::int32_t id) { myUserId_ = id; }
    TTZ_MY_SZ_STATUS getMySZStatus() const { return mySZStatus_; }
    void setMySZStatus(TTZ_MY_SZ_STATUS status) { mySZStatus_ = status; }
    std::int32_t getMySZPM() const { return mySZPM_; }
    void setMySZPM(std::int32_t place) { mySZPM_ = place; }
    std::int64_t getMyTotalWLGold() const { return myTotalWLGold_; }
    void setMyTotalWLGold(std::int64_t gold) { myTotalWLGold_ = gold; }
    bool getAllPlayerXZFulled() const { return allPlayerXZFulled_; }
    void setAllPlayerXZFulled(bool shown) { allPlayerXZFulled_ = shown; }
    // My gold, as my game info has it; the logic keeps it current.
    std::int64_t getMyGold() const { return myGold_; }
    void setMyGold(std::int64_t gold) { myGold_ = gold; }

    // Record intake.
    void gameStartFaPai(const MSG_SC_TTZ_FaPai& record);
    void gameStartXZ(const MSG_SC_TTZ_StartXZ& record, std::span<const SeatBets> seats);
    void gameKaiPai(const MSG_SC_TTZ_KaiPai& record);
    void gameEntryKaiPai(const MSG_SC_TTZ_EntryKaiPai& record);
    void gamePushData(const MSG_SC_PushDataMsg& record);
    void gameXZResultMe(const MSG_SC_UserXZResult& record);
    // Another seated player's bet; a view outside 0 to 11 changes no seat.
    void gameXZResultPlayer(const MSG_SC_UserXZResult& record, std::int32_t view);
    void gameNoSZMsg() {}
    // The room's limits and chips (room configuration and its updates).
    void setRoomLimits(std::int32_t betCap, std::int32_t betMinGold, std::uint32_t multiplier);
    void clear();

    // Chips.
    void setSelectChipGoldList(const std::array<std::uint32_t, kChips>& values) { chips_ = values; }
    const std::array<std::uint32_t, kChips>& getSelectChipGoldList() const { return chips_; }
    // An index outside 0 to 4 leaves the selection as it is.
    void setSelectChipIndx(std::uint8_t index);
    std::uint8_t getSelectChipIndx() const { return selectedChip_; }
    std::int64_t getCurSelectChipGold() const { return chips_[selectedChip_]; }
    std::int64_t getXZMinGold() const { return chips_[0]; }
    std::int64_t getXZLimit() const { return betMinGold_; }
    std::int32_t getBetCap() const { return betCap_; }
    std::uint32_t getMultiplier() const { return multiplier_; }
    // The other seated players' bets by view, from the seats given (my own seat is left out).
    void initPlayerXZGold(std::span<const SeatBets> seats);

    // Reading.
    std::int32_t getZJId() const { return banker_.userId; }
    std::int64_t getZJGold() const { return banker_.gold; }
    const UserTTZData& getZJData() const { return banker_; }
    const UserTTZData& getBigWinner() const { return bigWinner_; }
    std::int32_t getZJVipLv() const { return bankerVip_; }
    std::int64_t getTotalXZGold() const;   // all areas' totals
    std::int64_t getMyTotalXZGold() const; // my bets, all areas
    std::int64_t getMyXZYJ() const;        // my deposit: my bets times the multiplier
    // What the banker can still cover: (banker gold − all bets × m) / m, truncated toward zero; may be negative.
    std::int64_t getAllPlayerCanXZGold() const;
    // The smaller of what the bet cap leaves me and what the banker can cover.
    std::int64_t getMyCanXZGoldMax() const;
    std::int64_t getMyAvailableGold() const;
    // The smaller of my available gold / m and my ceiling.
    std::int64_t getMyCanXZGold() const;
    std::int64_t getXZBeforeGoldTotal() const; // the last round's bets, for the repeat-bets button
    const PerArea<std::int32_t>& getLastXZGold() const { return lastBets_; }

    Phase getStatus() const { return phase_; }
    std::int32_t getTotalTime() const { return totalSeconds_; }
    std::int32_t getLeftTime() const { return leftSeconds_; }
    bool getNewWall() const { return newWall_; }
    std::int32_t getRound() const { return round_; }
    std::int32_t getUsedTiles() const { return usedTiles_; }
    const std::array<std::uint8_t, 2>& getDice() const { return dice_; }
    std::uint8_t getDiceHand() const { return diceHand_; }
    const std::array<std::uint8_t, kHandTiles>& getHandTiles() const { return tiles_; }
    const std::array<std::uint8_t, kHandTiles>& getHandKinds() const { return kinds_; }
    const PerArea<std::int32_t>& getMyXZGold() const { return myBets_; }
    const PerArea<std::int32_t>& getMyWLGold() const { return myWinLoss_; }
    // A seat's bets; zero for a view outside 0 to 11.
    PerArea<std::int32_t> getSeatXZGold(std::int32_t view) const;
    const PerArea<std::int64_t>& getAreaXZGold() const { return areaTotals_; }
    const PerArea<std::int32_t>& getAreaResult() const { return areaResults_; }
    std::int32_t getZJBeiLv() const { return bankerMultiple_; }
    std::int64_t getZJWLGold() const { return bankerWinLoss_; }

    // Tests.
    bool isSystemZJ() const;
    bool isPlayerZJ() const;
    bool isMeZJ() const { return mySZStatus_ == TTZ_MY_SZ_STATUS::Banker; }
    bool isMeCanApplySZ() const { return mySZStatus_ == TTZ_MY_SZ_STATUS::None; }
    bool isMeCanApplyXZ() const { return mySZStatus_ == TTZ_MY_SZ_STATUS::Queued; }
    bool isStatusStart() const { return totalSeconds_ > 0 && totalSeconds_ == leftSeconds_; }
    bool isStatusXZStart() const { return phase_ == Phase::Betting && totalSeconds_ - leftSeconds_ <= 2; }
    // True once a round, the first time the banker can no longer cover the smallest chip.
    bool isXZFullMoment();
    bool isPlayerHaveWinArea() const;
    bool isPlayerHaveWinGoldArea() const;
    bool isPlayerWinXZArea(std::size_t area) const;
    bool isZJHaveWinArea() const;
    bool isZJWinXZArea(std::size_t area) const;
    bool isZJTP() const; // the banker pays every area
    bool isZJTS() const; // the banker takes every area

    // A queue answer or place for me moves my status: applied 0 → 1, cancelled 1 → 0, place 0 while queued → 0.
    void applySZResult(const MSG_SC_TTZ_SZResult& record);
    void applySZPM(const MSG_SC_TTZ_SZPM& record);

private:
    void takePhase(std::int32_t phase, std::int32_t round, const UserTTZData& banker, std::int32_t bankerVip);
    void takeUsedTiles(std::int64_t rounds);
    void followBanker(bool dealRecord);
    bool areaHasBets(std::size_t area) const { return area < kAreas && areaTotals_[area] > 0; }
    // The multiplier the limits bind and divide by: a room configured with 0 binds as 1, so that no limit divides by
    // zero and a bet still binds its own amount.
    std::int64_t binding() const { return multiplier_ == 0 ? 1 : multiplier_; }

    std::int32_t myUserId_ = 0;
    TTZ_MY_SZ_STATUS mySZStatus_ = TTZ_MY_SZ_STATUS::None;
    std::int32_t mySZPM_ = 0;
    std::int64_t myTotalWLGold_ = 0;
    bool allPlayerXZFulled_ = false;
    std::int64_t myGold_ = 0;
    std::uint8_t selectedChip_ = 0;
    std::array<std::uint32_t, kChips> chips_{};
    std::int32_t betCap_ = 0;
    std::int32_t betMinGold_ = 0;
    std::uint32_t multiplier_ = 1;
    Phase phase_ = Phase::None;
    std::int32_t totalSeconds_ = 0;
    std::int32_t leftSeconds_ = 0;
    bool newWall_ = true;
    std::int32_t round_ = 0;
    std::int32_t usedTiles_ = 0;
    UserTTZData banker_;
    UserTTZData bigWinner_;
    std::int32_t bankerVip_ = 0;
    std::array<std::uint8_t, 2> dice_{};
    std::uint8_t diceHand_ = 0;
    std::array<std::uint8_t, kHandTiles> tiles_{};
    std::array<std::uint8_t, kHandTiles> kinds_{};
    PerArea<std::int32_t> myBets_{};
    PerArea<std::int32_t> myWinLoss_{};
    std::array<PerArea<std::int32_t>, kSeats> seatBets_{};
    PerArea<std::int64_t> areaTotals_{};
    PerArea<std::int32_t> areaResults_{};
    std::int32_t bankerMultiple_ = 0;
    std::int64_t bankerWinLoss_ = 0;
    PerArea<std::int32_t> lastBets_{};
};

} // namespace hall::banker
