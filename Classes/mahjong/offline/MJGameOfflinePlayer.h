// The computer opponent of offline play. It reads every game record the offline service sends to its chair, keeps
// its own copy of its hand, and answers with the requests a client sends, after a short random delay. Its play is a
// fixed priority list, not a search: it takes every win it may take (doubling instead when the win is worth too
// little), declares every ting, gang, peng and chi it is offered, and discards by position in its sorted hand;
// once it has declared ting it lets each drawn tile go.
//
// Like the service it knows nothing of nodes: its requests leave through a callback, its delays wait on an
// OfflineScheduler and draw from the rules' RandomSource. The table seats it in chair 1; a headless test may seat
// another in chair 0.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "mahjong/offline/OfflineScheduler.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/rules/RandomSource.h"
#include "net/wire/ByteIo.h"

namespace hall::mahjong {

// What the opponent means to do next ("AI" action).
enum class AI_ActionType : std::uint32_t {
    None = 0,
    Ready = 1,
    Pass = 2,
    OutCard = 3,
    LeftChi = 4,
    MiddleChi = 5,
    RightChi = 6,
    Peng = 7,
    Gang = 8,
    Ting = 9,
    ChiHu = 10, // win on a discard
    ZiMo = 11,  // self-drawn win
    Double = 12,
};

class MJGameOfflinePlayer {
public:
    // A request as a client sends it: the request id and the whole request record.
    using SendRequest = std::function<void(std::uint32_t requestId, net::ByteSpan request)>;

    MJGameOfflinePlayer(OfflineScheduler& scheduler, RandomSource& random, SendRequest send, std::int32_t qiHuFan,
                        int chair = 1);

    bool init() { return true; }
    // Every record the service sends to this chair, and every record it sends to both.
    void gamePlayingMsg(net::ByteSpan record);

    bool getTingStatus() const { return tingStatus_; }
    void setTingStatus(bool ting) { tingStatus_ = ting; }
    int chair() const { return chair_; }
    // Its copy of its hand, sorted.
    std::span<const std::uint8_t> handTiles() const { return {hand_.data(), static_cast<std::size_t>(count_)}; }
    AI_ActionType pendingAction() const { return actionType_; }
    std::uint8_t pendingTile() const { return actionTile_; }

    // The requests, handed on at once.
    void sendZhunBeiMsg();
    void sendGameOperateMsg(std::int32_t operation, std::uint8_t tile);
    void sendGameOutCardMsg(std::uint8_t tile);
    void sendGameTingMsg(std::uint8_t tile);
    void sendGameDoubleMsg();

private:
    void gamePlayStartCard(const MSG_S_SendHandCard& record);
    void gamePlayBuhua(const MSG_S_UserBuHua& record);
    void gamePlayStart(const MSG_S_GameStart& record);
    void gamePlaySendCard(const MSG_S_SendCard& record);
    void gamePlayOperateResult(const MSG_S_OperateResult& record);
    void gamePlayOutCardResult(const MSG_S_OutCardResult& record);
    void gamePlayTingCardResult(const MSG_S_TingCardResult& record);
    void gamePlayDoubleResult(const MSG_S_Double& record);
    void gamePlayEndMsg();

    // Scheduling: one pending action, which a newer one replaces.
    void AIPlayerAction(AI_ActionType type, std::uint8_t tile, double baseSeconds);
    void stopAIAction();
    void nextPlayerAction();
    // Chooses from an offer; false when nothing was scheduled.
    bool setOpAction(std::uint32_t mask, std::int32_t fans);
    // An offer on the other chair's discard or ting discard.
    void answerDiscard(std::uint32_t mask, std::int32_t fans);
    // Nothing chosen on its own turn: the drawn tile once ready, else the highest.
    void discardOnOwnTurn();
    void AIOutCardFinal();
    void AIOutCardRand();
    void storeOffer(const TurnOffer& offer);

    // Hand upkeep.
    void addCard(std::uint8_t tile);
    void deleteCard(std::uint8_t tile);
    void replaceCard(std::uint8_t from, std::uint8_t to);
    void sortCard();

    OfflineTimer timer_;
    RandomSource& random_;
    SendRequest send_;
    std::int32_t qiHuFan_;
    int chair_;

    bool tingStatus_ = false;
    std::array<std::uint8_t, kMaxHandTiles> hand_{};
    int count_ = 0;
    AI_ActionType actionType_ = AI_ActionType::None;
    std::uint8_t actionTile_ = 0;
    tagGangCard gangs_;
    tagTingCard tingTable_;
    tagTingHuCard winners_;
    std::uint8_t lastOwnTile_ = 0; // the tile it would win with by self-draw
    std::uint8_t lastDiscard_ = 0; // the other chair's latest discard
};

} // namespace hall::mahjong
