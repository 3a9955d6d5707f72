// The offline game service of the two-player table: in offline play it stands in for the game server. It keeps the
// authoritative state of the hand (wall, both hands, melds, discards, marks), applies the rules, and answers the five
// game requests (ready, claim, discard, ting, double) with exactly the game records a server sends. Chair 0 is the
// local player, chair 1 the computer opponent.
//
// It knows nothing of nodes: records leave through an OfflineOutput, every wait goes through an OfflineScheduler and
// every random choice through the rules' RandomSource, so the table, a headless test and the practice game server
// all drive the same service. One progress timer runs the login, the deal, the flowers and the start of play; the
// local player's request waits 0.1 s on a timer of its own, so a request never cancels a pending progress step. Play
// itself never waits on a timer: every step of a running hand follows a request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/rules/MJCard.h"
#include "mahjong/rules/RandomSource.h"
#include "net/wire/ByteIo.h"

namespace hall::mahjong {

// Where the service's records go. The table hands chair 0's game records to its game logic and chair 1's to the
// computer opponent; the practice server writes them to each player's socket.
class OfflineOutput {
public:
    virtual ~OfflineOutput() = default;
    // A game record (the payload of the in-game message) for one chair.
    virtual void gameRecord(int chair, net::ByteSpan record) = 0;
    // The login of the two seats: my game info, each seat taken, the free-table snapshot, then the table is ready.
    virtual void loginSuccess(net::ByteSpan /*record*/) {}
    virtual void userEnterDesk(net::ByteSpan /*record*/) {}
    virtual void sceneFree(net::ByteSpan /*record*/) {}
    virtual void loginFinished() {}
    // A seat's gold, gems and consecutive wins changed and should be shown.
    virtual void seatChanged(int /*chair*/, std::int64_t /*gold*/, std::int32_t /*gems*/, std::int32_t /*wins*/) {}
    // A diagnostic line.
    virtual void log(std::string_view /*line*/) {}
};

// The local player as the login shows it.
struct OfflineUser {
    std::int32_t id = 0;
    std::string nickname;     // whole, for my game info
    std::string seatNickname; // as the seat shows it (cut to the seat's width by the caller)
    bool female = false;
    std::int32_t gems = 0;
    std::int32_t faceId = 0;
};

// The offline room. None of it changes during play.
// A chair's double multiplier: the double base raised to its doubles, 0 before the first, held at INT32_MAX.
std::int32_t multiplierOf(int doubles, std::int32_t base);

struct OfflineConfig {
    std::int32_t fanGold = 100; // gold per fan
    std::int32_t qiHuFan = 1;   // the least fan total a win needs
    std::int32_t doubleBase = 2;
    std::uint8_t ownTurnSeconds = 10;
    std::uint8_t claimSeconds = 5; // a claim offer without a win
    std::uint8_t winSeconds = 5;   // a claim or own-turn offer with a win
    std::uint8_t continueSeconds = 10;
    std::int32_t winnerExtraPercent = 0;
    bool swapPhase = false;
    std::uint8_t swapCount = 0;
    std::int32_t computerId = 88888;
    std::string computerNickname = "雀友小翠";
    std::int64_t startGold = 100000;
    std::optional<std::int64_t> computerStartGold; // the computer's own gold at the start; none: startGold
    std::int64_t topUpBelow = 300;                 // a seat left with less gold after a hand is topped up
    std::int64_t topUpTo = 100000;
};

// One chair's part of the running hand.
struct OfflineSeat {
    CardCounts hand{};
    std::uint32_t mask = 0; // what the chair is offered now (operation codes); 0 nothing
    tagGangCard gangs;      // the gangs of its last own-turn offer
    tagTingCard tingTable;  // the ting table of its last offer
    bool swapped = false;
    bool ting = false;
    std::uint8_t tingDiscard = 0;
    tagTingHuCard winners; // its winning tiles after ting
    std::array<DiscardCard, kMaxDiscards> discards{};
    std::uint8_t discardCount = 0;
    int discardsMade = 0;
    int doubles = 0;
    std::int32_t offeredFans = 0; // fan total of the win last offered
    bool heavenlyTing = false;
    bool gangReplacement = false; // its last tile came from the wall after a gang
    FlowerTiles flowers{};
    std::uint8_t flowerCount = 0;
    WeaveRow melds{};
    std::uint8_t meldCount = 0;
};

// The service's state of a hand, reset at every deal.
struct OfflineHand {
    enum Status : std::uint8_t { Free = 0, Dealing = 1, Playing = 2 };
    std::uint8_t dice[2]{};
    Status status = Free;
    std::uint8_t drawStatus = 0; // 1 after a discard or the start, 2 after a draw
    int banker = -1;
    int current = -1;  // the chair to act; -1 while a claim offer is open
    int provider = -1; // who last discarded or drew
    int resume = -1;   // who draws when the open claim offer is passed
    std::uint8_t wallLeft = 0;
    std::array<std::uint8_t, kWallSize> wall{}; // drawn from the end
    std::uint8_t currentTile = 0;               // last discarded or drawn
    std::uint8_t lastDrawn = 0;
    std::uint8_t winningTile = 0;
    int winner = -1;
    std::uint8_t winKind = 0;
    bool heavenlyWin = false;
    bool earthlyWin = false;
    bool humanWin = false;
    std::array<OfflineSeat, kSeats> seats{};
};

class MJGameOfflineService {
public:
    MJGameOfflineService(OfflineOutput& output, OfflineScheduler& scheduler, RandomSource& random, OfflineUser user,
                         OfflineConfig config = {});

    // Seats the two players afresh and logs them in one second later.
    void init();

    // The local player's request, taken 0.1 s later; a newer one replaces a waiting one.
    void DelayReceiveMessage(int chair, std::uint32_t requestId, net::ByteSpan request);
    // A request handled now (the computer's, and the local player's when its wait is over). `request` is the whole
    // request record: the 45-byte head, a 32-bit 0, the request id at 49 and its fields from 53.
    void OnGameMessage(int chair, std::uint32_t requestId, net::ByteSpan request);

    // The next deal lays out this wall and these dice instead of shuffling and rolling, once: for replaying a hand
    // and for the practice server's scenarios. Refused (false) unless the wall holds each tile of the set once and
    // both dice are 1 to 6.
    bool presetNextDeal(const std::array<std::uint8_t, kWallSize>& wall, std::uint8_t die1, std::uint8_t die2);

    std::int32_t getQiHuFan() const { return config_.qiHuFan; }
    std::int32_t getDoubleBase() const { return config_.doubleBase; }
    std::int64_t getUserGoldByChairId(int chair) const { return validChair(chair) ? gold_[chair] : 0; }
    const OfflineConfig& config() const { return config_; }
    const OfflineHand& hand() const { return hand_; }
    // A ready was taken and the deal follows on the progress timer; the hand is still free until it comes.
    bool dealDue() const { return step_ == Step::Deal; }
    // The end-of-hand record of the last hand, empty when it was cleared.
    const net::Bytes& lastGameEnd() const { return lastGameEnd_; }
    // Every tile of the set where the hand has put it: wall, hands, melds, discards not taken and flowers. 72 from
    // the deal on.
    int tileCensus() const;

private:
    // Progress steps and the timer ids that set them.
    enum class Step { None, Login, Deal, Flowers, Start };
    enum class Flowers { None, Replaced, Ended };
    enum class Estimate { Discard, OwnDraw };
    struct FlowerList {
        std::uint8_t count = 0;
        FlowerTiles laidOut{};
        FlowerTiles replacements{};
    };

    static bool validChair(int chair) { return chair == 0 || chair == 1; }
    static int other(int chair) { return 1 - chair; }
    OfflineSeat& seat(int chair) { return hand_.seats[chair]; }
    const OfflineSeat& seat(int chair) const { return hand_.seats[chair]; }
    Melds melds(int chair) const { return Melds(seat(chair).melds.data(), seat(chair).meldCount); }

    // Message path and progress (OfflineService.cpp).
    void SetGameTimer(Step step, double seconds);
    void nextProgress(Step step);
    void handlePendingRequest();
    void SendData(int chair, const net::Bytes& record);
    void initUserBase();
    void initGameStartData();
    void offlineLogin();
    void OnUserZhunBei(int chair);
    void SendHandCard();
    void SendBuHua();
    Flowers GetUserBuHuaList(int chair, FlowerList& list);
    // The tile that took a laid-out flower's place at the end of its chain of replacements.
    static std::uint8_t finalReplacement(const FlowerList& list, std::uint8_t flower);
    void GameStart();
    void SendUserCard(int chair);
    void OnUserSwapCard(int chair, net::ByteSpan tiles, std::uint8_t count);
    void OnUserBoBing(int chair);
    void UserTempWriteScore(int chair, std::int64_t change);
    void changeUserGold();
    void log(const std::string& line);

    // Estimates and previews (OfflineEstimate.cpp).
    void EstimateUserAction(int chair, std::uint8_t tile, Estimate kind);
    void GetHuFanNum(int chair, tagTingCard& ting);
    void GetHuCardRemainNum(int chair, tagTingCard& ting) const;
    int visibleTo(int chair, std::uint8_t tile) const;
    void TempTingHuCard(int chair, tagTingHuCard& winners);
    std::uint8_t TempGetHuCardRemainNum(std::uint8_t tile) const;
    FanContext fanContext(int chair, std::uint8_t winKind, std::uint8_t tile) const;
    std::uint32_t ComputeFanNums(int chair, std::uint8_t winKind, std::uint8_t tile, FanScore& score) const;
    void TempClearing(int chair, std::uint8_t winKind, std::uint8_t tile, std::int32_t& fans, std::int32_t& gold);
    // The fans and gold of a win on the other chair's discard, counted in and out again; stored as offered.
    void previewDiscardWin(int chair, std::uint8_t tile, std::int32_t& fans, std::int32_t& gold);
    std::uint8_t offerSeconds(std::uint32_t mask, std::uint8_t withoutWin) const;

    // Turns, claims and settlement (OfflinePlay.cpp).
    void OnUserOutCard(int chair, std::uint8_t tile);
    void applyUserOutCard(int chair, std::uint8_t tile);
    void OnUserTingCard(int chair, std::uint8_t tile);
    void applyUserTingCard(int chair, std::uint8_t tile);
    void OnUserOperate(int chair, std::uint8_t code, std::uint8_t tile);
    void operateOwnTurn(int chair, std::uint8_t code, std::uint8_t tile);
    void operateOnDiscard(int chair, std::uint8_t code, std::uint8_t tile);
    void declareGang(int chair, std::uint8_t tile);
    void claimMeld(int chair, std::uint8_t code, std::uint8_t tile);
    void OnUserDouble(int chair);
    void passClaim(int chair);
    void appendDiscard(int chair, std::uint8_t tile);
    // After a discard or ting discard: offer the other chair a claim, or let it draw.
    void offerOrDraw(int next);
    bool SetWeaveItem(int chair, std::uint8_t kind, std::uint8_t tile, std::uint8_t index);
    bool RemoveWeaveCard(int chair, std::uint8_t tile, std::uint8_t kind);
    void sendOperateResult(MSG_S_OperateResult record, int offeredChair);
    void OnGameEnd(int winner, int kind);
    void NormalGameEnd();
    void settleNormalEnd();
    void FlowBureauEnd();

    OfflineOutput& output_;
    RandomSource& random_;
    OfflineUser user_;
    OfflineConfig config_;
    OfflineTimer progressTimer_;
    OfflineTimer requestTimer_;
    Step step_ = Step::None;

    // The waiting request of the local player.
    struct PendingRequest {
        int chair = -1;
        std::uint32_t id = 0;
        net::Bytes bytes;
    } pending_;

    std::array<std::int32_t, kSeats> userId_{};
    std::array<std::int32_t, kSeats> gems_{};
    std::array<std::int64_t, kSeats> gold_{};
    std::array<std::int32_t, kSeats> winStreak_{};

    OfflineHand hand_;
    net::Bytes lastGameEnd_;
    struct PresetDeal {
        std::array<std::uint8_t, kWallSize> wall{};
        std::uint8_t dice[2]{};
    };
    std::optional<PresetDeal> preset_;
};

} // namespace hall::mahjong
