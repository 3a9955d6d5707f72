// The hand model of the two-player table: both hands as far as they are known, discards, melds, flowers, whose turn
// it is, what is offered to me, my ting table and the last end-of-hand record, all by view (0 me, 1 the opponent).
// The game logic feeds it every game record before it tells the views, and the views read it to draw and to decide
// what I may do. Records reach it already checked by the protocol library; the model still keeps every index inside
// its arrays, whatever it is handed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/HandEnd.h"

namespace hall::mahjong {

inline constexpr int kViews = 2;

// The room values the model scores with.
struct HandConfig {
    std::int32_t fanGold = 100;    // gold per fan
    std::int32_t minFans = 2;      // fans needed to win
    std::int32_t doubleFactor = 2; // factor of one double
};

// How much of the opponent's hand is known.
enum class OpponentDisplay : std::uint8_t {
    CountOnly = 0, // only how many tiles it holds
    XRay = 1,      // part of it, shown by the x-ray prop
    Open = 2,      // all of it, shown after my ting
};

// Game status of the table, which the game logic keeps with the model.
enum MJGameStatus : int { kWaiting = 0, kPlaying = 1, kHandEnded = 2 };

enum class HandState : std::uint8_t { None = 0, Dealt = 1, Playing = 2 };

class MJGameLogicData {
public:
    explicit MJGameLogicData(HandConfig config = {});

    // The room's values (the logic reads them from the room record); the hand stays.
    void initGameConfigData(const HandConfig& config) { config_ = config; }
    const HandConfig& config() const { return config_; }
    void setDoubleFactor(std::int32_t factor) { config_.doubleFactor = factor; }
    // Resets every field of the hand; both double multipliers to 1. The configuration and my chair stay.
    void initGameStartData();

    void setMyChairID(int chair) { myChair_ = chair; }
    int getMyChairID() const { return myChair_; }
    int getViewIdByChairId(int chair) const { return (chair - myChair_) & 1; }

    // Hand edits, by view.
    void setHandCardData(int view, std::span<const std::uint8_t> tiles);
    void addHandCardData(int view, std::uint8_t tile);
    void deleteHandCardByData(int view, std::uint8_t tile);
    void sortHandCardData(int view);
    bool isNewOPJiaGang(int view, std::uint8_t kind, std::uint8_t tile) const;
    void deleteHandCardByOPResult(int view, std::uint8_t kind, const std::array<std::uint8_t, 4>& tiles, bool isPublic);
    void addWeaveItemToViewId(int view, std::uint8_t kind, bool isPublic, const std::array<std::uint8_t, 4>& tiles,
                              std::uint32_t provider = 0);
    void addDiscardOnDesk(int view, std::uint8_t tile);
    void setDiscardBeOperate(int view, std::uint8_t kind, const std::array<std::uint8_t, 4>& tiles);

    bool isViewIdCanOutCard(int view) const { return mustDiscard && currentView == view; }
    bool isMyTurnAndNoOperate() const { return mustDiscard && currentView == 0 && offeredMask == 0; }

    // One handler per game record.
    void gamePlayStartCard(const MSG_S_SendHandCard& record);
    void gamePlayBuhua(const MSG_S_UserBuHua& record);
    void gamePlayStart(const MSG_S_GameStart& record);
    void gamePlaySendCard(const MSG_S_SendCard& record);
    void gamePlayOperateResult(const MSG_S_OperateResult& record);
    void gamePlayOutCardResult(const MSG_S_OutCardResult& record);
    void gamePlayTingCardResult(const MSG_S_TingCardResult& record);
    void gamePlayDoubleResult(const MSG_S_Double& record);
    void gamePlayTaskFinish(const MSG_S_TempTaskFinish& record) { taskDone[view(record.chair)] = 1; }
    void gamePlayEndMsg(const HandEnd& end); // the two-player end record converts as it stands
    void gameSceneFreeMsg() { handState = HandState::None; }
    void gameScenePlayingMsg(const MSG_GS_PLAY& record);
    void gamePlayDJTouShi(const MSG_S_DJ_TouShi& record);
    void gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record) { drawsToMyTile = record.drawsToTile; }

    // The fields the views read.
    HandState handState = HandState::None;
    bool swapPhase = false;
    std::int32_t swapCount = 0;
    // The double factor raised to each view's number of doubles, the whole value; 1 before any double.
    std::array<std::int32_t, kViews> doubleMultiplier{1, 1};
    std::array<std::uint8_t, kViews> tingFlag{};
    std::array<std::uint8_t, kViews> taskDone{};
    OpponentDisplay displayMode = OpponentDisplay::CountOnly;
    bool mustDiscard = false;
    std::uint32_t offeredMask = 0; // offered to me
    std::uint8_t turnSeconds = 0;
    int bankerView = 0;
    int currentView = 0;
    int lastView = 0;
    std::uint8_t wallCount = 0;
    std::array<std::uint8_t, kViews> handCount{}; // kept in every display mode
    std::array<HandTiles, kViews> hands{};        // mine sorted with zeros behind; the opponent's known tiles
    std::uint8_t currentTile = 0;                 // last discarded, declared or drawn
    std::uint8_t drawnTile = 0;
    std::array<std::uint8_t, kViews> discardCount{};
    std::array<std::array<DiscardCard, kMaxDiscards>, kViews> discards{};
    std::array<std::uint8_t, kViews> meldCount{};
    std::array<WeaveRow, kViews> melds{};
    std::array<std::uint8_t, kViews> flowerCount{};
    std::array<FlowerTiles, kViews> flowers{};
    tagGangCard gangOptions;
    tagTingCard tingTable;
    tagTingHuCard winningTiles; // after my ting
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    int winnerView = 0;
    HandEnd lastEnd; // the last hand's end, whichever record brought it
    std::array<std::uint8_t, 12> propCounters{};
    std::array<std::uint8_t, 12> morePropCounters{};
    std::uint8_t opponentVisibleCount = 0; // known tiles in x-ray mode
    std::uint8_t drawsToMyTile = 0;        // card counting: draws until my next winning tile

    const HandTiles& myHand() const { return hands[0]; }

private:
    static int view01(int view) { return view & 1; }
    int view(int chair) const { return getViewIdByChairId(chair); }
    int findTile(int view, std::uint8_t tile) const;
    void removeOne(int view, std::uint8_t tile) { deleteHandCardByData(view, tile); }
    void offerOneGang(std::uint8_t tile);
    void takeFlowers(int view, const FlowerDraw& draw);
    void replaceMyFlowers(const FlowerDraw& draw);
    void setEndHand(int view, const EndHand& hand);
    void dropWall(int count);

    HandConfig config_;
    int myChair_ = 0;
};

} // namespace hall::mahjong
