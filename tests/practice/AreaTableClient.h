// A wheel or dice table as the practice rooms' tests play it: every record the room sends is read with the table's
// own readers, and a bet goes out only after the table's own checks (the cap, the least gold, the chip's value against
// my gold, and at the dice table the banker's cover), so that the room is judged by what the hall would see and do.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/dice/DiceTable.h"
#include "content/wheel/WheelTable.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "table/bets/protocol/AreaRecords.h"

namespace practice::testing {

inline constexpr const char* kAreaSession = "PS80001-1";

// What differs between the two tables' records, for the client.
struct WheelSide {
    using Table = wheel::WheelTable;
    using Requests = hall::wheel::BenzRequests;
    static constexpr std::size_t kAreas = wheel::kAreas;
    using Info = hall::wheel::MSG_SC_BZBM_UserGameInfo;
    using Betting = hall::wheel::MSG_SC_BZBM_XZData;
    using Reveal = hall::wheel::MSG_SC_BZBM_KPData;
    using BetResult = hall::wheel::MSG_SC_BZBM_UserXZResult;
    using Wait = hall::wheel::MSG_SC_BZBM_WaitData;
    using HistoryRecord = hall::wheel::MSG_SC_BZBM_History;
    // A payload the config reader rejects gives an empty list, and with no chips wouldBet refuses
    // every chip index.
    static std::vector<std::int64_t> chipsOf(hall::net::ByteSpan payload) {
        auto config = hall::wheel::MSG_SC_BZBM_CarConfig::read(payload);
        return config ? config->chips : std::vector<std::int64_t>{};
    }
    // The two tables settle this differently: the wheel's reveal has its own validity check, while
    // the dice reveal counts as showing once a roll can be read out of it.
    static bool revealShows(const Reveal& reveal) { return reveal.valid(); }
    static std::int64_t myTotalOf(const Reveal& reveal) { return reveal.mySettlement; }
};

// The member names must match those of WheelSide, since AreaTableClient reaches both tables'
// records only through them.
struct DiceSide {
    using Table = dice::DiceTable;
    using Requests = hall::dice::YBaoRequests;
    static constexpr std::size_t kAreas = dice::kAreas;
    using Info = hall::dice::MSG_SC_YBao_UserGameInfo;
    using Betting = hall::dice::MSG_SC_YBao_XZData;
    using Reveal = hall::dice::MSG_SC_YBao_KPData;
    using BetResult = hall::dice::MSG_SC_YBao_UserXZResult;
    using Wait = hall::dice::MSG_SC_YBao_WaitData;
    using HistoryRecord = hall::dice::MSG_SC_YBao_History;
    static std::vector<std::int64_t> chipsOf(hall::net::ByteSpan payload) {
        auto config = hall::dice::MSG_SC_YBao_ChipConfig::read(payload);
        return config ? config->chips : std::vector<std::int64_t>{};
    }
    static bool revealShows(const Reveal& reveal) { return reveal.roll().has_value(); }
    static std::int64_t myTotalOf(const Reveal& reveal) { return reveal.myTotal; }
};

struct AreaRecord {
    std::uint32_t id = 0;
    hall::net::Bytes payload;
    double at = 0; // on the room's clock
};

// Side supplies the table type, the area count and the record readers, so one client follows
// either table.
template <class Side>
class AreaTableClient {
public:
    static constexpr std::size_t kAreas = Side::kAreas;
    static constexpr const practice::bets::AreaRecordIds& ids = Side::Table::kRecords;
    using Amounts = std::array<std::int64_t, kAreas>;

    // The clock is kept by reference and read at every record, so it must outlive the client.
    explicit AreaTableClient(const hall::mahjong::ManualScheduler& clock) : clock_(clock) {}

    // The record is stored before it is read, so count and idsSince also see unknown ids and
    // payloads that no reader accepts. A payload that can't be read leaves the values it would
    // have set as they were, except the chips and the reveal, which become empty.
    void take(std::uint32_t id, const hall::net::Bytes& payload) {
        records.push_back({id, payload, clock_.now()});
        hall::net::ByteSpan bytes(payload);
        if (id == ids.loginSuccess) {
            if (auto info = Side::Info::read(bytes)) {
                myId = info->userId;
                gold = info->gold;
                gems = info->gems;
            }
        } else if (id == ids.limits) {
            if (auto read = hall::bets::AreaLimits::read(bytes)) limits = *read;
        } else if (id == ids.carConfig) {
            chips = Side::chipsOf(bytes);
        } else if (id == ids.wait) {
            if (auto wait = Side::Wait::read(bytes)) bankerId = wait->banker.userId;
            // The phase follows the record's id alone, so it changes even when the payload can't
            // be read.
            phase = bets::AreaPhase::Wait;
        } else if (id == ids.betting) {
            if (auto betting = Side::Betting::read(bytes)) {
                bankerId = betting->banker.userId;
                bankerGold = betting->banker.gold;
                // The room's totals replace the client's own sums, as they do in a totals push;
                // only single bet results are added up.
                totals = betting->areaTotals;
            }
            myBets = {};
            phase = bets::AreaPhase::Betting;
        } else if (id == ids.pushTotals) {
            if (auto push = hall::bets::AreaTotals<kAreas>::read(bytes)) totals = push->totals;
        } else if (id == ids.betResult) {
            // The area indexes fixed-size arrays, so a result that fails valid() is dropped before
            // it is used.
            if (auto bet = Side::BetResult::read(bytes); bet && bet->valid()) {
                totals[bet->area] += bet->amount;
                if (static_cast<std::int32_t>(bet->userId) == myId) {
                    myBets[bet->area] += bet->amount;
                    // My stake leaves my gold as soon as the bet is confirmed; the reveal puts it
                    // back before the settlement is counted.
                    gold -= bet->amount;
                }
            }
        } else if (id == ids.reveal) {
            phase = bets::AreaPhase::Reveal;
            reveal = Side::Reveal::read(bytes);
            // The table counts my gold up by my bets of the round and my settlement.
            if (reveal && reveal->leftSeconds == reveal->totalSeconds) {
                // Only a reveal with its whole countdown left settles the round, so one sent again
                // later in the phase doesn't pay twice.
                std::int64_t staked = 0;
                for (std::size_t a = 0; a < kAreas; ++a) {
                    // A round without bets of mine writes zeros here, after which wouldRepeat
                    // answers no.
                    lastBets[a] = reveal->myBets[a];
                    staked += reveal->myBets[a];
                }
                // The settlement is net of the stakes. With 1000 gold and bets of 100 and 50, 850
                // is left; a settlement of 200 gives 850 + 150 + 200 = 1200, and one of -150 gives
                // 850.
                gold += staked + Side::myTotalOf(*reveal);
            }
            myBets = {};
        } else if (id == ids.gemGold) {
            if (auto change = hall::bets::GemGoldChange::read(bytes); change && change->userId == myId) {
                gold = change->gold;
                gems = change->gems;
            }
        }
    }

    // Both ids start at 0, so this is true until a login or a banker's record sets them apart.
    bool isMeBanker() const { return bankerId == myId; }
    static std::int64_t sum(const Amounts& amounts) {
        std::int64_t total = 0;
        for (const std::int64_t a : amounts) total += a;
        return total;
    }

    // Whether the table would send a bet of this chip now, by its checks in their order.
    bool wouldBet(std::size_t chip) const {
        if (phase != bets::AreaPhase::Betting || isMeBanker() || chip >= chips.size()) return false;
        const std::int64_t v = chips[chip];
        // Reaching the cap exactly is allowed: with a cap of 1000 and 900 staked, a chip of 100
        // goes out and one of 200 doesn't.
        if (sum(myBets) + v > limits.betCap) return false;
        // A divisor of 0 switches the cover check off. The bets of all players count, and reaching
        // the limit is already too much: banker's gold of 1000 with a divisor of 3 gives 333, so
        // on totals of 300 a chip of 32 passes and one of 33 doesn't.
        if (limits.coverDivisor > 0 && sum(totals) + v >= bankerGold / limits.coverDivisor) return false;
        return gold >= limits.betMinGold && gold >= v;
    }
    // Whether the table would send the repeat bets now.
    bool wouldRepeat() const {
        const std::int64_t last = sum(lastBets);
        // The last round's bets are repeated as a whole or not at all, and only before any bet of
        // this round.
        return last > 0 && phase == bets::AreaPhase::Betting && !isMeBanker() && gold >= last && sum(myBets) == 0;
    }

    std::size_t count(std::uint32_t id) const {
        std::size_t n = 0;
        for (const AreaRecord& record : records) n += record.id == id ? 1 : 0;
        return n;
    }
    // Takes an index into records, such as their size noted before a step; an index at or past the
    // end gives an empty list.
    std::vector<std::uint32_t> idsSince(std::size_t from) const {
        std::vector<std::uint32_t> out;
        for (std::size_t i = from; i < records.size(); ++i) out.push_back(records[i].id);
        return out;
    }

    std::int32_t myId = 0;
    std::int64_t gold = 0;
    std::int32_t gems = 0;
    hall::bets::AreaLimits limits;
    std::vector<std::int64_t> chips;
    std::int32_t bankerId = 0;
    std::int64_t bankerGold = 0;
    bets::AreaPhase phase = bets::AreaPhase::None;
    // Everybody's bets on each area, mine included.
    Amounts totals{};
    Amounts myBets{};
    Amounts lastBets{};
    std::optional<typename Side::Reveal> reveal;
    std::vector<AreaRecord> records;

private:
    const hall::mahjong::ManualScheduler& clock_;
};

} // namespace practice::testing
