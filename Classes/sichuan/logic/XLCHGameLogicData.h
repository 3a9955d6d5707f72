// The hand model of the Sichuan table: the client's mirror of one hand, by view (0 me, 1 my right, 2 opposite, 3 my
// left). The game logic feeds it every hand record before it tells the views; the views, the sequencer and the
// effects read it. It holds no rules: it stores what the server says and keeps the hands, meld rows, discards and won
// rows consistent with the operations reported. Records reach it checked by the protocol; the model still clamps every
// count to its array and bounds every loop by what it was handed.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "sichuan/protocol/GameRecords.h"
#include "sichuan/rules/Operations.h"

namespace hall::sichuan {

inline constexpr int kViews = kSeats;
template <class T>
using PerView = std::array<T, kViews>;

// The phases of a hand as the model keeps them (a snapshot copies the server's number).
namespace HandPhase {
inline constexpr std::uint8_t kNone = 0; // no hand, or after its end
inline constexpr std::uint8_t kDealt = 1;
inline constexpr std::uint8_t kSwap = 2;
inline constexpr std::uint8_t kMissingSuit = 3;
inline constexpr std::uint8_t kPlay = 5;
inline constexpr std::uint8_t kPlayFrom = 4; // a snapshot's phases of play start here
} // namespace HandPhase

// How a view's hand is known.
namespace ViewMode {
inline constexpr std::uint8_t kHidden = 0;
inline constexpr std::uint8_t kSeenThrough = 1; // the see-through prop shows it
inline constexpr std::uint8_t kLaidDown = 3;    // after that player's win
} // namespace ViewMode

struct XLCH_Discard {
    std::uint8_t tile = 0;
    std::uint8_t taken = 0; // 1 once an operation took it
};

// A tile a player won with: 64 or 128, 0 for a robbed kong and for won tiles restored from a snapshot.
struct XLCH_WonTile {
    std::uint8_t operation = 0;
    std::uint8_t tile = 0;
    std::uint8_t spare = 0;
};

class XLCHGameLogicData {
public:
    static constexpr int kGoldKinds = GoldKind::kCount;

    // Fields, by view where marked.
    std::uint8_t phase = HandPhase::kNone;
    PerView<std::uint8_t> won{}; // non-zero once that player has won (play goes on after a win)
    PerView<std::uint8_t> viewMode{};
    bool mayDiscard = false;
    std::uint32_t actionMask = 0; // offered to me now
    int bankerView = 0;
    int currentView = 0;
    int providerView = 0; // the last draw or discard, or the provider of the last operation
    std::int32_t turnTime = 0;
    std::uint8_t wallCount = 0;
    PerView<std::uint8_t> handCount{};
    PerView<HandTiles> hand{}; // 0 an empty slot; an opponent's are filled only while seen through and at the end
    std::uint8_t currentTile = 0;
    std::uint8_t drawnTile = 0;
    PerView<std::uint8_t> discardCount{};
    PerView<std::array<XLCH_Discard, kMaxDiscards>> discards{};
    PerView<std::uint8_t> weaveCount{};
    PerView<WeaveRow> weaves{};
    PerView<std::uint8_t> wonCount{};
    PerView<std::array<XLCH_WonTile, kMaxWonTiles>> wonTiles{};
    XLCH_KongChoices kongChoices;
    XLCH_tagTingCard tingTable;
    XLCH_tagTingHuCard waitingTiles;              // what would let me win now, with the unseen counts
    std::optional<XLCH_MSG_SC_GameEnd> endRecord; // by chair
    std::array<std::int32_t, 2> dice{};
    std::uint8_t swapDirection = 0;
    std::array<std::uint8_t, 3> tilesGiven{};
    std::array<std::uint8_t, 3> tilesReceived{};
    std::uint8_t swapSeconds = 0;
    std::array<std::uint8_t, 3> suggestedSwap{};
    PerView<std::int32_t> missingSuit{};
    std::int32_t suggestedSuit = 0;
    std::uint8_t missingSeconds = 0;
    std::array<std::uint8_t, 32> dealExtra{};
    std::array<PerView<std::int32_t>, kGoldKinds> goldTable{}; // row k: kind 1 << k, per view
    bool tableFreed = false;
    std::uint8_t robTile = 0;
    std::int32_t robChair = 0;
    std::int32_t robValue = 0;
    // Won tiles beyond the first that one shared tile gave: several players winning on one discard or one kong.
    int sharedWins = 0;

    // My chair, learnt from my seat record; every chair of a record maps to a view through it.
    void setMyChairID(int chair) { myChair_ = chair & (kSeats - 1); }
    int getMyChairID() const { return myChair_; }
    int getViewIdByChairId(int chair) const { return viewOf(chair, myChair_); }

    bool isViewIdCanOutCard(int view) const { return view == currentView && mayDiscard; }
    bool isMyTurnAndNoOperate() const { return currentView == 0 && actionMask == 0 && mayDiscard; }
    std::int32_t getMyDQResult() const { return missingSuit[0]; }
    // A view's amount of a gold kind; 0 for a kind that is not one of the thirteen.
    std::int32_t goldOf(std::uint32_t kind, int view) const {
        return GoldKind::isOne(kind) ? goldTable[std::countr_zero(kind)][view & (kViews - 1)] : 0;
    }
    bool holds(int view, std::uint8_t tile) const;
    // Every tile the model places: hands, melds, discards not taken, won rows (a shared tile once) and the wall.
    int tilesAccounted() const;

    // Building blocks.
    void initGameStartData();
    void initGameConfigData() {}
    void setHandCardData(int view, std::span<const std::uint8_t> tiles);
    void addHandCardData(int view, std::uint8_t tile);
    void deleteHandCardByData(int view, std::uint8_t tile);
    void deleteHandCardByOPResult(int view, std::uint32_t operation, std::uint8_t tile);
    void sortHandCardData(int view);
    void addWeaveItemToViewId(int view, std::uint32_t operation, std::uint8_t tile);
    void addDiscardOnDesk(int view, std::uint8_t tile);
    void setDiscardBeOperate(int view, std::uint32_t operation, std::uint8_t tile);
    void changeTingOverHuCardByOutCard(std::uint8_t tile);

    // One update per hand record.
    void gamePlayStartCard(const XLCH_MSG_SC_CardInfo& record);
    void gamePlayStartSwapCard(const XLCH_MSG_SC_SwapCard& record);
    void gamePlayStartDQ(const XLCH_MSG_SC_UserCallCard& record);
    void gameDingQueResult(const XLCH_MSG_SC_ReturnCallCard& record);
    void gamePlayStart(const XLCH_MSG_SC_GameStart& record);
    void gamePlaySendCard(const XLCH_MSG_SC_SendCard& record);
    void gamePlayOutCardResult(const XLCH_MSG_SC_OutCardResult& record);
    void gamePlayOperateResult(const XLCH_MSG_SC_OperateResult& record);
    void gameQiangGang(const XLCH_MSG_SCS_QiangGang& record);
    void gameChangeGold(const XLCH_MSG_SC_ChangeGold& record);
    void gamePlayDJTouShi(const XLCH_MSG_SC_LookCard& record);
    // My see-through prop's time is up for a view: its hand lies down again once the seat has won, else it stands.
    void seeThroughEnd(int view);
    void gamePlayEndMsg(const XLCH_MSG_SC_GameEnd& record);
    void gameScenePlayingMsg(const XLCH_MSG_GS_PLAY& record);

private:
    static bool isView(int view) { return view >= 0 && view < kViews; }
    void takeWaitingOf(const XLCH_tagTingCard& table, std::uint8_t discard);

    int myChair_ = 0;
};

} // namespace hall::sichuan
