// The banker table's round mirror and its betting limits.
#include "banker/logic/TTZGameLogicData.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "table/bets/data/RoomLists.h"

namespace hall::banker {

namespace {

// Mirrors one round from the server's records and derives limits and result tests from it. The
// deal record wipes the previous round, and the betting, bet and opening records then overwrite
// their own parts with absolute values. Limits are computed afresh on each call from the stored
// gold, bets and multiplier, using the saturating helpers below.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Sums and products of amounts that a broken record could push past 64 bits stop at the limit instead of wrapping.
std::int64_t addSat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
    return r;
}
std::int64_t subSat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // Taking away a negative b can only overflow upwards, a positive one only downwards.
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kMax : kMin;
    return r;
}
std::int64_t mulSat(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? kMax : kMin;
    return r;
}

template <class T>
std::int64_t sum(const PerArea<T>& values) {
    std::int64_t total = 0;
    for (T value : values) total = addSat(total, value);
    return total;
}

} // namespace

void TTZGameLogicData::takePhase(std::int32_t phase, std::int32_t round, const UserTTZData& banker,
                                 std::int32_t bankerVip) {
    phase_ = static_cast<Phase>(phase);
    round_ = round;
    banker_ = banker;
    bankerVip_ = bankerVip;
}

void TTZGameLogicData::takeUsedTiles(std::int64_t rounds) {
    // Round 3 gives 24 tiles; round 5 would give 40 and stops at 32, and a count of -1 stops at 0.
    usedTiles_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(rounds * kTilesPerRound, 0, kWallTiles));
}

// Any round record can make me banker, but only a deal record takes the status away. A queued
// status survives a deal that names someone else.
void TTZGameLogicData::followBanker(bool dealRecord) {
    if (myUserId_ > 0 && banker_.userId == myUserId_) {
        mySZStatus_ = TTZ_MY_SZ_STATUS::Banker;
        mySZPM_ = 0;
    } else if (dealRecord && mySZStatus_ == TTZ_MY_SZ_STATUS::Banker) {
        mySZStatus_ = TTZ_MY_SZ_STATUS::None;
    }
}

void TTZGameLogicData::gameStartFaPai(const MSG_SC_TTZ_FaPai& record) {
    // Must come first, as it would erase what the record brings.
    clear();
    takePhase(record.phase, record.round, record.banker, record.bankerVip);
    // Both times must be set before isStatusStart is asked below: round 1 counts 0 used tiles at
    // its first second and 8 after it.
    totalSeconds_ = record.totalSeconds;
    leftSeconds_ = record.leftSeconds;
    newWall_ = record.newWall;
    dice_ = record.dice;
    diceHand_ = std::min<std::uint8_t>(record.diceHand, kBankerHand);
    tiles_ = record.tiles;
    // At the phase's first second this round's tiles are still on the wall.
    takeUsedTiles(isStatusStart() ? std::int64_t{record.round} - 1 : record.round);
    followBanker(true);
}

// There is no clear() here, so the dice from the deal stay. The record brings tiles, my bets and
// totals itself, which also serves someone who missed the deal.
void TTZGameLogicData::gameStartXZ(const MSG_SC_TTZ_StartXZ& record, std::span<const SeatBets> seats) {
    takePhase(record.phase, record.round, record.banker, record.bankerVip);
    totalSeconds_ = record.totalSeconds;
    leftSeconds_ = record.leftSeconds;
    takeUsedTiles(record.round);
    tiles_ = record.tiles;
    myBets_ = record.myBets;
    areaTotals_ = record.areaTotals;
    initPlayerXZGold(seats);
    followBanker(false);
}

void TTZGameLogicData::gameKaiPai(const MSG_SC_TTZ_KaiPai& record) {
    takePhase(record.phase, record.round, record.banker, record.bankerVip);
    totalSeconds_ = record.totalSeconds;
    leftSeconds_ = record.leftSeconds;
    takeUsedTiles(record.round);
    bigWinner_ = record.bigWinner;
    for (std::size_t h = 0; h < kHands; ++h) {
        for (std::size_t t = 0; t < 2; ++t) {
            // Hand h fills slots 2h and 2h + 1, so the second tile of hand 3 lands in slot 7.
            tiles_[2 * h + t] = record.hands[h].tiles[t];
            kinds_[2 * h + t] = record.hands[h].kinds[t];
        }
    }
    myBets_ = record.myBets;
    myWinLoss_ = record.myWinLoss;
    areaTotals_ = record.areaTotals;
    areaResults_ = record.areaResults;
    myTotalWLGold_ = record.myTotalWinLoss;
    bankerMultiple_ = record.bankerMultiple;
    bankerWinLoss_ = record.bankerWinLoss;
    if (sum(myBets_) > 0) lastBets_ = myBets_;
    followBanker(false);
}

void TTZGameLogicData::gameEntryKaiPai(const MSG_SC_TTZ_EntryKaiPai& record) {
    // The clock, hands and bets are left as they were.
    takePhase(record.phase, record.round, record.banker, record.bankerVip);
    takeUsedTiles(record.round);
    followBanker(false);
}

void TTZGameLogicData::gamePushData(const MSG_SC_PushDataMsg& record) { areaTotals_ = record.areaTotals; }

void TTZGameLogicData::gameXZResultMe(const MSG_SC_UserXZResult& record) {
    // Totals replace the old ones rather than being added, so a repeated record counts nothing
    // twice.
    areaTotals_ = record.areaTotals;
    myBets_ = record.bets;
}

void TTZGameLogicData::gameXZResultPlayer(const MSG_SC_UserXZResult& record, std::int32_t view) {
    areaTotals_ = record.areaTotals;
    if (view >= 0 && static_cast<std::size_t>(view) < kSeats) seatBets_[static_cast<std::size_t>(view)] = record.bets;
}

void TTZGameLogicData::setRoomLimits(std::int32_t betCap, std::int32_t betMinGold, std::uint32_t multiplier) {
    betCap_ = betCap;
    betMinGold_ = betMinGold;
    multiplier_ = multiplier;
}

// Resets the round only. My queue status, gold, chips, room limits and last bets carry over to the
// next one.
void TTZGameLogicData::clear() {
    phase_ = Phase::None;
    totalSeconds_ = 0;
    leftSeconds_ = 0;
    bankerVip_ = 0;
    myTotalWLGold_ = 0;
    allPlayerXZFulled_ = false;
    banker_ = {};
    bigWinner_ = {};
    dice_ = {};
    diceHand_ = 0;
    tiles_ = {};
    kinds_ = {};
    myBets_ = {};
    myWinLoss_ = {};
    seatBets_ = {};
    areaTotals_ = {};
    areaResults_ = {};
    bankerMultiple_ = 0;
    bankerWinLoss_ = 0;
}

void TTZGameLogicData::setSelectChipIndx(std::uint8_t index) {
    // Keeps selectedChip_ a valid index, which getCurSelectChipGold relies on without a check.
    if (index < kChips) selectedChip_ = index;
}

void TTZGameLogicData::initPlayerXZGold(std::span<const SeatBets> seats) {
    seatBets_ = {};
    for (const SeatBets& seat : seats) {
        if (seat.view < 0 || static_cast<std::size_t>(seat.view) >= kSeats) continue;
        if (seat.userId == myUserId_) continue;
        seatBets_[static_cast<std::size_t>(seat.view)] = seat.bets;
    }
}

PerArea<std::int32_t> TTZGameLogicData::getSeatXZGold(std::int32_t view) const {
    if (view < 0 || static_cast<std::size_t>(view) >= kSeats) return {};
    return seatBets_[static_cast<std::size_t>(view)];
}

std::int64_t TTZGameLogicData::getTotalXZGold() const { return sum(areaTotals_); }
std::int64_t TTZGameLogicData::getMyTotalXZGold() const { return sum(myBets_); }
std::int64_t TTZGameLogicData::getMyXZYJ() const { return mulSat(getMyTotalXZGold(), binding()); }
std::int64_t TTZGameLogicData::getXZBeforeGoldTotal() const { return sum(lastBets_); }

std::int64_t TTZGameLogicData::getAllPlayerCanXZGold() const {
    // With banker gold 10000, bets of 1500 and multiplier 4 this is (10000 - 6000) / 4 = 1000;
    // with bets of 3000 it is -500.
    return subSat(banker_.gold, mulSat(getTotalXZGold(), binding())) / binding();
}

std::int64_t TTZGameLogicData::getMyCanXZGoldMax() const {
    // A cap of 2000 with 500 already bet leaves 1500, but a banker covering 1000 lowers it to
    // 1000. Callers must expect a negative result.
    return std::min(subSat(betCap_, getMyTotalXZGold()), getAllPlayerCanXZGold());
}

std::int64_t TTZGameLogicData::getMyAvailableGold() const {
    if (isMeZJ()) return phase_ == Phase::Deal || phase_ == Phase::Betting ? 0 : myGold_;
    // The deposit replaces the plain bets: gold 5000, bets 300 and multiplier 4 give 5000 + 300 -
    // 1200 = 4100.
    if (phase_ == Phase::Betting) return subSat(addSat(myGold_, getMyTotalXZGold()), getMyXZYJ());
    return myGold_;
}

std::int64_t TTZGameLogicData::getMyCanXZGold() const {
    // Those 4100 divided by 4 allow 1025, so a ceiling of 1000 decides.
    return std::min(getMyAvailableGold() / binding(), getMyCanXZGoldMax());
}

bool TTZGameLogicData::isSystemZJ() const { return bets::isSystemUser(banker_.userId); }
bool TTZGameLogicData::isPlayerZJ() const { return bets::isPlayerUser(banker_.userId); }

bool TTZGameLogicData::isXZFullMoment() {
    // The flag makes this true once until clear(). With a smallest chip of 100, cover of 100 is
    // not yet full and 99 is.
    if (allPlayerXZFulled_ || getAllPlayerCanXZGold() >= getXZMinGold()) return false;
    allPlayerXZFulled_ = true;
    return true;
}

bool TTZGameLogicData::isPlayerHaveWinArea() const {
    return std::any_of(areaResults_.begin(), areaResults_.end(), [](std::int32_t result) { return result > 0; });
}

// areaHasBets also checks the index, so it must stand before the array access.
bool TTZGameLogicData::isPlayerWinXZArea(std::size_t area) const { return areaHasBets(area) && areaResults_[area] > 0; }

// A result of 0 counts for the banker here, whereas isZJTS wants every result below 0.
bool TTZGameLogicData::isZJWinXZArea(std::size_t area) const { return areaHasBets(area) && areaResults_[area] <= 0; }

bool TTZGameLogicData::isPlayerHaveWinGoldArea() const {
    for (std::size_t a = 0; a < kAreas; ++a) {
        if (isPlayerWinXZArea(a)) return true;
    }
    return false;
}

bool TTZGameLogicData::isZJHaveWinArea() const {
    for (std::size_t a = 0; a < kAreas; ++a) {
        if (isZJWinXZArea(a)) return true;
    }
    return false;
}

bool TTZGameLogicData::isZJTP() const {
    // Area results count even where nobody bet, so the banker must also have really lost gold.
    return bankerWinLoss_ < 0 &&
           std::all_of(areaResults_.begin(), areaResults_.end(), [](std::int32_t result) { return result > 0; });
}

bool TTZGameLogicData::isZJTS() const {
    return bankerWinLoss_ > 0 &&
           std::all_of(areaResults_.begin(), areaResults_.end(), [](std::int32_t result) { return result < 0; });
}

void TTZGameLogicData::applySZResult(const MSG_SC_TTZ_SZResult& record) {
    // Answers about other users, or any before my id is known, change nothing.
    if (myUserId_ <= 0 || record.userId != myUserId_) return;
    if (record.kind == static_cast<std::uint8_t>(bets::QueueAnswerKind::Applied)) {
        mySZStatus_ = TTZ_MY_SZ_STATUS::Queued;
        // For an accepted application the detail is my place in the queue.
        mySZPM_ = record.detail;
    } else if (record.kind == static_cast<std::uint8_t>(bets::QueueAnswerKind::Cancelled)) {
        mySZStatus_ = TTZ_MY_SZ_STATUS::None;
        mySZPM_ = 0;
    }
}

void TTZGameLogicData::applySZPM(const MSG_SC_TTZ_SZPM& record) {
    if (myUserId_ <= 0 || record.userId != myUserId_) return;
    mySZPM_ = record.place;
    // Place 0 ends only a queued status; a banker stays banker.
    if (mySZPM_ == 0 && mySZStatus_ == TTZ_MY_SZ_STATUS::Queued) mySZStatus_ = TTZ_MY_SZ_STATUS::None;
}

} // namespace hall::banker
