// An offline table without a screen: the service, a manual clock, and two seats, each the computer opponent, a
// passive test player (it lets every drawn tile go and passes every offer) or a script (nothing answers; the test
// sends the requests). Every record the service sends is kept, read back through the protocol's readers and handed
// to the seat it is for. Hands laid out by the test go in as walls built from the tiles each chair should hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/offline/MJGameOfflineService.h"
#include "mahjong/offline/PresetWall.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong_rules/HandText.h"

namespace hall::mahjong::test {

using mahjong::testing::tile;
using mahjong::testing::tiles;

enum class SeatKind { Computer, Passive, Script };

struct SentRecord {
    int chair = 0;
    std::uint32_t id = 0;
    net::Bytes bytes;
};

struct HandResult {
    bool ended = false;
    bool drawn = false;
    int winner = -1;
    std::int32_t winKind = 0;
    std::int32_t fanTotal = 0;
    std::int64_t goldSum = 0;
    std::vector<std::uint8_t> patterns;
    int steps = 0;
};

// A wall for a preset deal (see presetWall): chair 0 is dealt the last thirteen, chair 1 the thirteen before them,
// the banker the next one, and every later draw the one before that.
inline TileList operator+(TileList a, const TileList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::array<std::uint8_t, kWallSize> wallFor(const TileList& hand0, const TileList& hand1, const TileList& draws,
                                                   const TileList& bottom = {}) {
    const auto wall = presetWall(hand0, hand1, draws, bottom);
    if (!wall) throw std::invalid_argument("a tile named more often than the set holds it");
    return *wall;
}

class OfflineTable : public OfflineOutput {
public:
    explicit OfflineTable(std::uint32_t seed, SeatKind seat0 = SeatKind::Computer, SeatKind seat1 = SeatKind::Computer,
                          OfflineConfig config = {})
        : random(seed),
          service(*this, clock, random, OfflineUser{.id = 1234, .nickname = "测试玩家"}, std::move(config)),
          kinds_{seat0, seat1} {
        for (int chair = 0; chair < kSeats; ++chair) passiveTimers_[chair] = std::make_unique<OfflineTimer>(clock);
        for (int chair = 0; chair < kSeats; ++chair)
            if (kinds_[chair] == SeatKind::Computer)
                bots[chair] = std::make_unique<MJGameOfflinePlayer>(
                    clock, random, [this, chair](std::uint32_t id, net::ByteSpan request) { send(chair, id, request); },
                    service.getQiHuFan(), chair);
    }

    // ---- OfflineOutput ----
    void gameRecord(int chair, net::ByteSpan record) override {
        const auto id = gameRecordId(record);
        ASSERT_TRUE(id);
        records.push_back({chair, *id, net::Bytes(record.begin(), record.end())});
        EXPECT_TRUE(readsBack(*id, record)) << "record " << *id << " for chair " << chair << " does not read";
        if (bots[chair]) bots[chair]->gamePlayingMsg(record);
        if (kinds_[chair] == SeatKind::Passive) passive(chair, *id, record);
    }
    void seatChanged(int chair, std::int64_t gold, std::int32_t, std::int32_t) override { shownGold[chair] = gold; }
    void loginFinished() override { loggedIn = true; }

    // A request of a chair as its client sends it: chair 0's waits its 0.1 s, chair 1's is taken at once.
    void send(int chair, std::uint32_t id, net::ByteSpan request) {
        if (chair == 0)
            service.DelayReceiveMessage(0, id, request);
        else
            service.OnGameMessage(1, id, request);
    }
    void send(int chair, const GameRequest& request) { send(chair, request.offlineId, request.body); }
    void ready() { send(0, MJRequests::ready("")); }
    // A request handled at once, whichever chair sends it.
    void now(int chair, const GameRequest& request) { service.OnGameMessage(chair, request.offlineId, request.body); }

    void login() {
        service.init();
        clock.advance(1.5);
        ASSERT_TRUE(loggedIn);
    }

    // Deals the preset wall (dice 1 and 1 make chair 0 the banker, 1 and 2 chair 1) after the login and runs to the
    // first turn of play.
    void deal(const std::array<std::uint8_t, kWallSize>& wall, std::uint8_t die1 = 1, std::uint8_t die2 = 1) {
        if (!loggedIn) login();
        ASSERT_TRUE(service.presetNextDeal(wall, die1, die2));
        ready();
        untilPlaying();
        ASSERT_EQ(service.hand().status, OfflineHand::Playing);
    }

    // Runs the clock until nothing is pending or the step bound is reached.
    void settle(int maxSteps = 1000) {
        for (int i = 0; i < maxSteps && clock.runNext(); ++i) {}
    }
    // Runs until the deal's first turn is offered (the status is playing) or nothing is pending.
    void untilPlaying() {
        while (service.hand().status != OfflineHand::Playing && clock.runNext()) {}
    }

    // Plays one hand from chair 0's ready to its end, checking after every step that all 72 tiles are accounted for
    // and that the computer's copy of its hand is the service's.
    HandResult playHand(int maxSteps = 600) {
        return playHand(maxSteps, [] {});
    }
    // The same, with something done before every step.
    template <class BeforeStep>
    HandResult playHand(int maxSteps, BeforeStep beforeStep) {
        HandResult result;
        const std::size_t first = records.size();
        ready();
        bool dealt = false;
        const auto endSent = [&] {
            for (std::size_t i = first; i < records.size(); ++i)
                if (records[i].id == MSG_S_GameEnd::kId && records[i].chair == 0) return true;
            return false;
        };
        for (; result.steps < maxSteps && !result.ended; ++result.steps) {
            beforeStep();
            if (endSent()) {
                result.ended = true;
                break;
            }
            if (!clock.runNext()) break; // a stall: nothing pending and no end
            for (std::size_t i = first; i < records.size() && !dealt; ++i)
                dealt = records[i].id == MSG_S_SendHandCard::kId;
            if (dealt) {
                EXPECT_EQ(service.tileCensus(), 72) << "after step " << result.steps;
            }
            if (service.hand().status == OfflineHand::Playing) checkComputerHand();
            result.ended = endSent();
        }
        if (!result.ended) return result;
        auto end = lastRecord<MSG_S_GameEnd>(0);
        result.drawn = end->drawn;
        result.winner = end->winner;
        result.winKind = end->winKind;
        result.fanTotal = end->fanTotal;
        result.goldSum = std::int64_t{end->goldChange[0]} + end->goldChange[1];
        result.patterns.assign(end->patterns.begin(), end->patterns.begin() + end->patternCount);
        // The end stops every pending choice: nothing more is sent after it.
        settle();
        EXPECT_EQ(records.back().id, MSG_S_GameEnd::kId);
        return result;
    }

    template <class R>
    std::optional<R> lastRecord(int chair) const {
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->chair == chair && it->id == R::kId) return R::read(net::ByteReader(it->bytes));
        return std::nullopt;
    }
    std::size_t countOf(std::uint32_t id, int chair) const {
        return static_cast<std::size_t>(std::count_if(
            records.begin(), records.end(), [&](const SentRecord& r) { return r.id == id && r.chair == chair; }));
    }

    ManualScheduler clock;
    RandomSource random;
    MJGameOfflineService service;
    std::array<std::unique_ptr<MJGameOfflinePlayer>, kSeats> bots;
    std::vector<SentRecord> records;
    std::array<std::int64_t, kSeats> shownGold{};
    bool loggedIn = false;

private:
    static bool readsBack(std::uint32_t id, net::ByteSpan record) {
        const net::ByteReader in(record);
        switch (id) {
        case MSG_S_SendHandCard::kId:
            return MSG_S_SendHandCard::read(in).has_value();
        case MSG_S_UserBuHua::kId:
            return MSG_S_UserBuHua::read(in).has_value();
        case MSG_S_GameStart::kId:
            return MSG_S_GameStart::read(in).has_value();
        case MSG_S_SendCard::kId:
            return MSG_S_SendCard::read(in).has_value();
        case MSG_S_OperateResult::kId:
            // A pass is answered with operation 0, which the table's reader leaves aside.
            return net::loadU32le(record.data() + 16) == 0 || MSG_S_OperateResult::read(in).has_value();
        case MSG_S_OutCardResult::kId:
            return MSG_S_OutCardResult::read(in).has_value();
        case MSG_S_TingCardResult::kId:
            return MSG_S_TingCardResult::read(in).has_value();
        case MSG_S_Double::kId:
            return MSG_S_Double::read(in).has_value();
        case MSG_S_GameEnd::kId:
            return MSG_S_GameEnd::read(in).has_value();
        case MSG_S_UserBoBingResult::kId:
            return MSG_S_UserBoBingResult::read(in).has_value();
        default:
            return false;
        }
    }

    void checkComputerHand() {
        const auto& bot = bots[1];
        if (!bot || bot->pendingAction() == AI_ActionType::OutCard || bot->pendingAction() == AI_ActionType::Ting)
            return;
        CardCounts copy{};
        MJCard::SwitchToCardIndex(bot->handTiles(), copy);
        EXPECT_EQ(copy, service.hand().seats[1].hand) << "the computer's copy of its hand went astray";
    }

    // The passive player: lets the tile it drew go, passes every claim; after a claim or a double it was made to take
    // it discards.
    void passive(int chair, std::uint32_t id, net::ByteSpan record) {
        const net::ByteReader in(record);
        bool ownTurn = false, offered = false;
        if (id == MSG_S_GameStart::kId) ownTurn = MSG_S_GameStart::read(in)->chair == chair;
        if (id == MSG_S_SendCard::kId) ownTurn = MSG_S_SendCard::read(in)->chair == chair;
        // A claim or a double that leaves the chair to discard.
        if (id == MSG_S_OperateResult::kId)
            if (auto r = MSG_S_OperateResult::read(in)) ownTurn = r->chair == chair && r->mustDiscard;
        if (id == MSG_S_Double::kId)
            ownTurn = MSG_S_Double::read(in)->chair == chair && MSG_S_Double::read(in)->mustDiscard;
        if (id == MSG_S_OutCardResult::kId) {
            auto r = MSG_S_OutCardResult::read(in);
            offered = r->chair != chair && r->actingChair == chair && r->mask != 0;
        }
        if (id == MSG_S_TingCardResult::kId) {
            auto r = MSG_S_TingCardResult::read(in);
            offered = r->chair != chair && r->actingChair == chair && r->mask != 0;
        }
        if (id == MSG_S_GameEnd::kId) passiveTimers_[chair]->stop();
        if (!ownTurn && !offered) return;
        passiveTimers_[chair]->start(0.5, [this, chair, ownTurn] {
            if (ownTurn)
                send(chair, MJRequests::outCard("", tileToLetGo(chair)));
            else
                send(chair, MJRequests::operate("", Op::kPass, 0));
        });
    }

    // The drawn tile, or, when the chair took a claim instead, its highest.
    std::uint8_t tileToLetGo(int chair) const {
        const CardCounts& held = service.hand().seats[chair].hand;
        const std::uint8_t drawn = service.hand().currentTile;
        if (MJCard::IsValidCard(drawn) && held[MJCard::SwitchToCardIndex(drawn)] > 0) return drawn;
        for (int index = kPlayableKinds - 1; index >= 0; --index)
            if (held[index] > 0) return MJCard::SwitchToCardData(static_cast<std::uint8_t>(index));
        return 0;
    }

    std::array<SeatKind, kSeats> kinds_;
    std::array<std::unique_ptr<OfflineTimer>, kSeats> passiveTimers_;
};

} // namespace hall::mahjong::test
