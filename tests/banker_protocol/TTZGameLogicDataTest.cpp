// The banker table's round mirror: the bet limits in 64 bits, the intake of the round records and the result tests.
#include <gtest/gtest.h>

#include <limits>

#include "banker/logic/TTZGameLogicData.h"

namespace hall::banker {
namespace {

// The id handed to the constructor. A record carrying it counts as mine, any other id as another
// player's.
constexpr std::int32_t kMe = 5001;

UserTTZData bankerWith(std::int32_t id, std::int64_t gold) {
    UserTTZData banker;
    banker.userId = id;
    banker.gold = gold;
    return banker;
}

// A betting-phase record, so that phase, banker, totals and own bets come in as the table gets them.
MSG_SC_TTZ_StartXZ betting(std::int32_t bankerId, std::int64_t bankerGold, PerArea<std::int64_t> totals,
                           PerArea<std::int32_t> myBets, std::int32_t phase = 2) {
    // Five of the fifteen seconds are gone by default, which is past the opening moment that
    // isStatusXZStart reports. Tests that need that moment set leftSeconds themselves.
    MSG_SC_TTZ_StartXZ r;
    r.phase = phase;
    r.totalSeconds = 15;
    r.leftSeconds = 10;
    r.round = 1;
    r.banker = bankerWith(bankerId, bankerGold);
    r.areaTotals = totals;
    r.myBets = myBets;
    return r;
}

// One row of inputs and the four limits expected from them. Capacity is (banker gold − all bets ×
// multiplier) / multiplier. Ceiling is the smaller of capacity and the bet cap less my bets.
// Available is my gold plus my bets, less my bets × multiplier. Room is the smaller of the ceiling
// and available / multiplier.
struct LimitCase {
    const char* name;
    std::int64_t bankerGold;
    PerArea<std::int64_t> totals;
    std::uint32_t multiplier;
    // Caps my bets over the three areas together: in depositPast2e31 two bets of 1,000,000,000
    // leave 147,483,647 of 2,147,483,647.
    std::int32_t betCap;
    PerArea<std::int32_t> myBets;
    std::int64_t myGold;
    std::int32_t phase;
    // Puts kMe in the record as banker. In phase 2 that makes available and room 0, while in phase
    // 3 the banker's 900 gold counts again.
    bool meBanker;
    std::int64_t capacity;
    std::int64_t ceiling;
    std::int64_t available;
    std::int64_t room;
};

// Rows change one condition at a time where they can. Divisions truncate toward zero, so (10 − 4 ×
// 3) / 3 gives 0, not −1, while a shortfall of a whole unit or more stays negative.
const LimitCase kLimits[] = {
    // (10,000 − 1,500 × 3) / 3; the cap leaves 5,000 − 4,800.
    {"capacity",
     10'000,
     {1'000, 500, 0},
     3,
     5'000,
     {4'800, 0, 0},
     100'000,
     2,
     false,
     1'833,
     200,
     100'000 + 4'800 - 14'400,
     200},
    // 900 + 100 − 300 = 700 available; 700 / 3 = 233 under a wide ceiling.
    {"available", 1'000'000, {100, 0, 0}, 3, 100'000, {100, 0, 0}, 900, 2, false, 333'233, 99'900, 700, 233},
    {"bankerWhileBetting", 1'000'000, {0, 0, 0}, 1, 100'000, {0, 0, 0}, 900, 2, true, 1'000'000, 100'000, 0, 0},
    {"bankerWhileOpening", 1'000'000, {0, 0, 0}, 1, 100'000, {0, 0, 0}, 900, 3, true, 1'000'000, 100'000, 900, 900},
    {"playerOutsideBetting", 1'000'000, {0, 0, 0}, 2, 100'000, {0, 0, 0}, 901, 1, false, 500'000, 100'000, 901, 450},
    // A banker with 3,000,000,000 gold covers bets: no 32-bit wrap to a negative capacity.
    {"bankerPast2e31",
     3'000'000'000LL,
     {0, 0, 0},
     1,
     50'000,
     {0, 0, 0},
     10'000,
     2,
     false,
     3'000'000'000LL,
     50'000,
     10'000,
     10'000},
    {"totalsPast2e32",
     1'000'000'000'000LL,
     {4'000'000'000LL, 0, 0},
     10,
     2'000'000'000,
     {0, 0, 0},
     10'000,
     2,
     false,
     96'000'000'000LL,
     2'000'000'000,
     10'000,
     1'000},
    // A deposit of 4,000,000,000 (my bets 2,000,000,000 × 2) and gold of 5,000,000,000.
    {"depositPast2e31",
     100'000'000'000LL,
     {2'000'000'000LL, 0, 0},
     2,
     2'147'483'647,
     {1'000'000'000, 1'000'000'000, 0},
     5'000'000'000LL,
     2,
     false,
     48'000'000'000LL,
     147'483'647,
     3'000'000'000LL,
     147'483'647},
    // Bets past what the banker holds: the capacity is negative, truncated toward zero.
    {"overBooked", 100, {1'000, 0, 0}, 1, 5'000, {0, 0, 0}, 10'000, 2, false, -900, -900, 10'000, -900},
    {"truncatedTowardZero", 10, {4, 0, 0}, 3, 5'000, {0, 0, 0}, 10'000, 2, false, 0, 0, 10'000, 0},
    // A room configured with multiplier 0 binds as 1.
    {"multiplierZero", 10'000, {1'000, 0, 0}, 0, 5'000, {200, 0, 0}, 1'000, 2, false, 9'000, 4'800, 1'000, 1'000},
};

TEST(BankerBetLimits, TableOfCases) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.name);
        // A fresh object for each row, so no bets, banker status or limits carry over from the row
        // before.
        TTZGameLogicData data(kMe);
        data.setRoomLimits(c.betCap, 1'000, c.multiplier);
        data.setMyGold(c.myGold);
        // The record brings the banker, totals, my bets and phase together. My gold and the room
        // limits are not part of it, so they are set beforehand.
        data.gameStartXZ(betting(c.meBanker ? kMe : 101, c.bankerGold, c.totals, c.myBets, c.phase), {});
        ASSERT_EQ(data.isMeZJ(), c.meBanker);
        EXPECT_EQ(data.getAllPlayerCanXZGold(), c.capacity);
        EXPECT_EQ(data.getMyCanXZGoldMax(), c.ceiling);
        EXPECT_EQ(data.getMyAvailableGold(), c.available);
        EXPECT_EQ(data.getMyCanXZGold(), c.room);
    }
}

TEST(BankerBetLimits, TheCeilingDecidesWhichChipsFit) {
    // Bet cap 5,000, own bets 4,800, capacity 1,833: a 500 chip is past the ceiling, a 100 chip is not.
    TTZGameLogicData data(kMe);
    data.setRoomLimits(5'000, 1'000, 3);
    data.setSelectChipGoldList({100, 500, 1000, 5000, 10000});
    data.setMyGold(100'000);
    // The capacity is (10,000 − 1,500 × 3) / 3 = 1,833, but the cap leaves just 5,000 − 4,800 =
    // 200, so the ceiling is 200.
    data.gameStartXZ(betting(101, 10'000, {1'000, 500, 0}, {4'800, 0, 0}), {});
    data.setSelectChipIndx(1);
    EXPECT_GT(data.getCurSelectChipGold(), data.getMyCanXZGoldMax());
    data.setSelectChipIndx(0);
    EXPECT_LE(data.getCurSelectChipGold(), data.getMyCanXZGold());
    // Valid indexes are 0 to 4. Index 5 must leave the earlier choice of 0 in place.
    data.setSelectChipIndx(5);
    EXPECT_EQ(data.getSelectChipIndx(), 0) << "an index past the five chips is ignored";
    EXPECT_EQ(data.getXZMinGold(), 100);
    // The deposit held for my bets is the bets times the multiplier: 4,800 × 3.
    EXPECT_EQ(data.getMyXZYJ(), 14'400);
}

// The moment is true when the banker can no longer cover the smallest chip, and it must not repeat
// while the table stays full. The lasting fact is read separately through getAllPlayerXZFulled,
// which holds until the next deal.
TEST(BankerBetLimits, TheFullTableMomentComesOncePerRound) {
    TTZGameLogicData data(kMe);
    data.setRoomLimits(5'000, 1'000, 1);
    data.setSelectChipGoldList({100, 500, 1000, 5000, 10000});
    data.gameStartXZ(betting(101, 10'000, {5'000, 0, 0}, {}), {});
    EXPECT_FALSE(data.isXZFullMoment()) << "the banker still covers a 100 chip";
    // Totals of 9,950 against 10,000 gold leave 50, less than the 100 chip.
    data.gamePushData({.areaTotals = {5'000, 4'950, 0}});
    EXPECT_TRUE(data.isXZFullMoment());
    // Just 10 is left now, so the table is still full, but the moment has already been reported
    // this round.
    data.gamePushData({.areaTotals = {5'000, 4'990, 0}});
    EXPECT_FALSE(data.isXZFullMoment());
    EXPECT_TRUE(data.getAllPlayerXZFulled());
    MSG_SC_TTZ_FaPai deal;
    deal.banker = bankerWith(101, 10'000);
    data.gameStartFaPai(deal);
    EXPECT_FALSE(data.getAllPlayerXZFulled()) << "a new round may show it again";
}

TEST(BankerBetLimits, TotalsPastSixtyFourBitsDoNotWrapIntoRoom) {
    // A broken total near 2^63 must leave the banker unable to cover anything, not wrap to a vast capacity.
    TTZGameLogicData data(kMe);
    data.setRoomLimits(5'000, 1'000, 2);
    data.setMyGold(10'000);
    // The first total is already the largest 64-bit value, so adding the 1 or multiplying by 2
    // would overflow in plain signed arithmetic. My own bets are empty, so a wrapped positive
    // capacity would open room up to the 5,000 cap.
    data.gameStartXZ(betting(101, 1'000, {std::numeric_limits<std::int64_t>::max(), 1, 0}, {}), {});
    EXPECT_LT(data.getAllPlayerCanXZGold(), 0);
    EXPECT_LT(data.getMyCanXZGold(), 0);
}

// Builds a phase 1 deal record. Equal total and left seconds mean the phase has just begun; a
// smaller left means the player joined later.
MSG_SC_TTZ_FaPai deal(std::int32_t round, std::int32_t total, std::int32_t left, std::int32_t bankerId = 101) {
    MSG_SC_TTZ_FaPai r;
    r.phase = 1;
    r.round = round;
    r.totalSeconds = total;
    r.leftSeconds = left;
    r.banker = bankerWith(bankerId, 50'000);
    r.dice = {3, 5};
    r.diceHand = 2;
    return r;
}

// Each round uses eight tiles of a wall of 32. At the first second of the deal the count is (round
// − 1) × 8, later round × 8, held between 0 and 32. Round 3 thus gives 16 at 20 seconds left and
// 24 at 12.
TEST(BankerRoundIntake, TilesUsedFollowTheRoundWithinTheWall) {
    struct Case {
        std::int32_t round, total, left, used;
    };
    const Case cases[] = {
        {3, 20, 20, 16},                  // the phase's first second: this round's tiles are still on the wall
        {3, 20, 12, 24},                  // joined later
        {1, 20, 20, 0},  {0, 20, 20, 0},  // round 0 would be −8
        {4, 20, 12, 32}, {9, 20, 12, 32}, // never past the wall
        {-3, 20, 12, 0},
    };
    for (const Case& c : cases) {
        TTZGameLogicData data(kMe);
        data.gameStartFaPai(deal(c.round, c.total, c.left));
        EXPECT_EQ(data.getUsedTiles(), c.used) << c.round << " " << c.left;
    }
    TTZGameLogicData data(kMe);
    MSG_SC_TTZ_KaiPai opening;
    // 7 × 8 = 56 is held at 32.
    opening.round = 7;
    data.gameKaiPai(opening);
    EXPECT_EQ(data.getUsedTiles(), 32);
    MSG_SC_TTZ_EntryKaiPai entry;
    // An entry into the opening counts the current round's tiles as used, so round 2 gives 16 and
    // not 8.
    entry.round = 2;
    data.gameEntryKaiPai(entry);
    EXPECT_EQ(data.getUsedTiles(), 16);
}

// Becoming banker takes effect from a deal naming me and ends with a later deal naming someone
// else. A betting record naming another banker does not end it, so the order of the records
// matters here.
TEST(BankerRoundIntake, MyBankerStatusFollowsTheBanker) {
    TTZGameLogicData data(kMe);
    data.setMySZStatus(TTZ_MY_SZ_STATUS::Queued);
    data.setMySZPM(1);
    data.gameStartFaPai(deal(1, 20, 20, kMe));
    EXPECT_TRUE(data.isMeZJ());
    EXPECT_EQ(data.getMySZPM(), 0) << "the banker has no queue place";
    data.gameStartXZ(betting(101, 1, {}, {}), {});
    EXPECT_TRUE(data.isMeZJ()) << "only a deal record ends my turn as banker";
    data.gameStartFaPai(deal(2, 20, 20, 101));
    EXPECT_EQ(data.getMySZStatus(), TTZ_MY_SZ_STATUS::None);
    data.setMySZStatus(TTZ_MY_SZ_STATUS::Queued);
    data.gameStartFaPai(deal(3, 20, 20, 101));
    EXPECT_EQ(data.getMySZStatus(), TTZ_MY_SZ_STATUS::Queued) << "a queued player stays queued";
    // Before login my id is 0, and a record without a banker also carries 0. Equal ids alone must
    // therefore not make me the banker.
    TTZGameLogicData before(0);
    before.gameStartFaPai(deal(1, 20, 20, 0));
    EXPECT_FALSE(before.isMeZJ()) << "no banker is not me before my login";
}

TEST(BankerRoundIntake, QueueAnswersMoveMyStatus) {
    TTZGameLogicData data(kMe);
    data.applySZResult({.userId = 6001, .kind = 0, .detail = 2});
    EXPECT_EQ(data.getMySZStatus(), TTZ_MY_SZ_STATUS::None) << "another user's answer";
    // Kind 0 is an accepted application, and its detail is my place in the queue.
    data.applySZResult({.userId = kMe, .kind = 0, .detail = 3});
    EXPECT_TRUE(data.isMeCanApplyXZ());
    EXPECT_EQ(data.getMySZPM(), 3);
    data.applySZResult({.userId = kMe, .kind = 1, .detail = 1});
    EXPECT_TRUE(data.isMeCanApplyXZ()) << "a refusal changes nothing";
    data.applySZPM({.userId = kMe, .place = 1});
    EXPECT_EQ(data.getMySZPM(), 1);
    data.applySZPM({.userId = kMe, .place = 0});
    EXPECT_TRUE(data.isMeCanApplySZ());
    data.applySZResult({.userId = kMe, .kind = 0, .detail = 1});
    // Kind 2 takes me out of the queue, from the place 1 that the line above gave me.
    data.applySZResult({.userId = kMe, .kind = 2, .detail = 0});
    EXPECT_EQ(data.getMySZStatus(), TTZ_MY_SZ_STATUS::None);
}

TEST(BankerRoundIntake, TheOpeningKeepsMyLastBetsOnlyWhenIBet) {
    TTZGameLogicData data(kMe);
    MSG_SC_TTZ_KaiPai opening;
    opening.myBets = {100, 0, 500};
    opening.myTotalWinLoss = -600;
    // Hands are stored flat with two tiles each, so hand 1 fills indexes 2 and 3 of both the tiles
    // and the kinds.
    opening.hands[1] = {.tiles = {0x11, 0x12}, .kinds = {1, 2}};
    data.gameKaiPai(opening);
    EXPECT_EQ(data.getXZBeforeGoldTotal(), 600);
    EXPECT_EQ(data.getMyTotalWLGold(), -600);
    EXPECT_EQ(data.getHandTiles()[2], 0x11);
    EXPECT_EQ(data.getHandKinds()[3], 2);
    // An opening without bets of mine must not overwrite the remembered 100, 0 and 500.
    opening.myBets = {0, 0, 0};
    data.gameKaiPai(opening);
    EXPECT_EQ(data.getLastXZGold(), (PerArea<std::int32_t>{100, 0, 500}));
}

TEST(BankerRoundIntake, TheDealClearsTheRoundButKeepsTheRoom) {
    TTZGameLogicData data(kMe);
    data.setRoomLimits(5'000, 1'000, 3);
    data.setSelectChipGoldList({100, 500, 1000, 5000, 10000});
    data.setSelectChipIndx(2);
    MSG_SC_TTZ_KaiPai opening;
    // These values exist to be cleared: without them the zero checks after the deal would pass on
    // a fresh object too. The bet of 100 must survive as last round's bet.
    opening.myBets = {100, 0, 0};
    opening.areaResults = {1, 1, 1};
    opening.bankerWinLoss = -5;
    data.gameKaiPai(opening);
    data.gameStartFaPai(deal(2, 20, 12));
    EXPECT_EQ(data.getAreaResult(), (PerArea<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(data.getZJWLGold(), 0);
    EXPECT_EQ(data.getMyXZGold(), (PerArea<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(data.getMyTotalWLGold(), 0);
    EXPECT_EQ(data.getCurSelectChipGold(), 1000);
    EXPECT_EQ(data.getMultiplier(), 3u);
    EXPECT_EQ(data.getXZBeforeGoldTotal(), 100);
    EXPECT_EQ(data.getDice(), (std::array<std::uint8_t, 2>{3, 5}));
    EXPECT_EQ(data.getDiceHand(), 2);
    EXPECT_EQ(data.getRound(), 2);
}

TEST(BankerRoundIntake, SeatBetsComeFromTheSeatsAndTheBets) {
    TTZGameLogicData data(kMe);
    // Each entry is seat, user id and bets per area. Seats 0 to 11 are kept; 12 and −1 lie just
    // outside and must be ignored without touching a neighbour.
    const SeatBets seats[] = {
        {0, 6001, {1, 2, 3}}, {1, kMe, {9, 9, 9}}, {11, 6002, {4, 0, 0}}, {12, 6003, {7, 7, 7}}, {-1, 6004, {7, 7, 7}}};
    data.gameStartXZ(betting(101, 1, {}, {}), seats);
    EXPECT_EQ(data.getSeatXZGold(0), (PerArea<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(data.getSeatXZGold(1), (PerArea<std::int32_t>{0, 0, 0})) << "my own seat is left out";
    EXPECT_EQ(data.getSeatXZGold(11), (PerArea<std::int32_t>{4, 0, 0}));
    EXPECT_EQ(data.getSeatXZGold(12), (PerArea<std::int32_t>{0, 0, 0}));
    // The bets are the user's standing bets per area, not an increase: seat 11 goes from 4, 0, 0
    // to 4, 100, 0. The area totals replace the old ones as well, giving 5 + 105 = 110.
    MSG_SC_UserXZResult bet{.area = 1, .userId = 6002, .amount = 100, .areaTotals = {5, 105, 0}, .bets = {4, 100, 0}};
    data.gameXZResultPlayer(bet, 11);
    EXPECT_EQ(data.getSeatXZGold(11), (PerArea<std::int32_t>{4, 100, 0}));
    EXPECT_EQ(data.getTotalXZGold(), 110);
    // A seat that does not exist leaves the stored seat bets as they were.
    data.gameXZResultPlayer(bet, 40);
    EXPECT_EQ(data.getSeatXZGold(11), (PerArea<std::int32_t>{4, 100, 0}));
    // My own result goes through a separate call without a seat. It sets my bets to 500 and the
    // table total to 505 + 105 = 610.
    data.gameXZResultMe({.area = 0, .userId = kMe, .amount = 500, .areaTotals = {505, 105, 0}, .bets = {500, 0, 0}});
    EXPECT_EQ(data.getMyTotalXZGold(), 500);
    EXPECT_EQ(data.getTotalXZGold(), 610);
}

TEST(BankerRoundTests, PhasesAndResults) {
    TTZGameLogicData data(kMe);
    // Id 50 stands for the system as banker, while 101 counts as a player.
    data.gameStartXZ(betting(50, 1, {}, {}), {});
    EXPECT_TRUE(data.isSystemZJ());
    EXPECT_FALSE(data.isPlayerZJ());
    MSG_SC_TTZ_StartXZ start = betting(101, 1, {}, {});
    start.leftSeconds = 13;
    data.gameStartXZ(start, {});
    EXPECT_TRUE(data.isStatusXZStart()) << "two seconds in";
    EXPECT_TRUE(data.isPlayerZJ());
    // Three of the fifteen seconds have passed, one more than the start moment allows.
    start.leftSeconds = 12;
    data.gameStartXZ(start, {});
    EXPECT_FALSE(data.isStatusXZStart());

    // Results above 0 are wins for the players, below 0 wins for the banker, and 0 is a draw.
    // playerWinArea needs just a winning area; playerWinGold also needs bets on it.
    struct Case {
        PerArea<std::int32_t> results;
        PerArea<std::int64_t> totals;
        std::int64_t bankerWinLoss;
        // payAll needs all three areas above 0 and takeAll all three below 0. The takeAll row has
        // bets on one area alone, so the other two need none.
        bool playerWinArea, playerWinGold, bankerWinArea, payAll, takeAll;
    };
    const Case cases[] = {
        {{1, -1, 0}, {0, 10, 0}, 5, true, false, true, false, false},  // the winning area had no bets
        {{1, -1, 0}, {10, 0, 0}, -5, true, true, false, false, false}, // the losing areas had none
        {{2, 1, 3}, {1, 1, 1}, -9, true, true, false, true, false},    // the banker pays all
        {{-1, -2, -1}, {1, 0, 0}, 9, false, false, true, false, true}, // the banker takes all
        {{-1, -2, 0}, {1, 0, 0}, 9, false, false, true, false, false}, // a draw is not a loss
    };
    // The same data object takes every opening in turn, so each record must fully replace the
    // results and totals of the one before.
    for (const Case& c : cases) {
        MSG_SC_TTZ_KaiPai opening;
        opening.areaResults = c.results;
        opening.areaTotals = c.totals;
        opening.bankerWinLoss = c.bankerWinLoss;
        data.gameKaiPai(opening);
        EXPECT_EQ(data.isPlayerHaveWinArea(), c.playerWinArea);
        EXPECT_EQ(data.isPlayerHaveWinGoldArea(), c.playerWinGold);
        EXPECT_EQ(data.isZJHaveWinArea(), c.bankerWinArea);
        EXPECT_EQ(data.isZJTP(), c.payAll);
        EXPECT_EQ(data.isZJTS(), c.takeAll);
    }
    // Areas run from 0 to 2, so index 3 must answer false for both sides.
    EXPECT_FALSE(data.isPlayerWinXZArea(3));
    EXPECT_FALSE(data.isZJWinXZArea(3));
}

} // namespace
} // namespace hall::banker
