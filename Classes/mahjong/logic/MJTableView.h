// What the two-player game logic asks of the table it drives beyond the hand (HandTableView): the table layer's
// overlays and dialogs, the seats' arrivals, the waiting panel, the room panels, the task banner, God of Wealth and
// the red packets. The table layer implements it by handing each call to the child that shows it, so the logic and
// its sequencer are played and tested without a screen.
#pragma once

#include <cstdint>
#include <string>

#include "mahjong/logic/HandTableView.h"
#include "mahjong/protocol/TableRecords.h"
#include "table/mahjong/logic/WealthCounter.h"

namespace hall::mahjong {

// The states of the waiting panel (ready and change-table buttons).
namespace WaitState {
inline constexpr int kNone = 0;        // nothing shown: I am ready, or the table gets me ready itself
inline constexpr int kReady = 1;       // the ready button: offline, at the login and after a won hand
inline constexpr int kChange = 2;      // the change-table button
inline constexpr int kChangeReady = 3; // change table or ready: after a won hand or a change of table
inline constexpr int kChangeAgain = 4; // change table or play again (a ready button): after a drawn hand
} // namespace WaitState

class MJTableView : public HandTableView, public mjtable::WealthView {
public:
    // --- the table layer: overlays, dialogs whose only way out is leaving, clearing the desk, the end panel ---
    virtual bool getLoadingMode() const = 0; // the loading overlay is up; the sit-down sound stays silent
    virtual void loadingDismiss() = 0;
    virtual void displayGameBackDialog(const std::string& text) = 0;     // its button leaves for the lobby
    virtual void displayReEntryLobbyDialog(const std::string& text) = 0; // its button logs in again
    virtual void displayExitAllDialog(const std::string& text) = 0;      // its button quits
    virtual void displayInOtherGameDialog(const std::string& text) = 0;  // to the lobby, or to that game
    virtual void displayFdGoldNotEnough() = 0;
    virtual void clearGameDesk() = 0; // the play data and the seats
    virtual void displayGameEnd() = 0;

    // --- seats ---
    virtual void seatPlayerEntry(const MSG_GC_UserBaseInfo& player) = 0;
    virtual void seatChangeStatus(int chair, USER_STATUS status) = 0;
    virtual void seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) = 0;
    virtual void seatsGameEnd() = 0;
    virtual void provideUserDataStart() = 0;
    virtual void provideUserDataItem(const UserProvideInfo& player) = 0;
    virtual void provideUserDataEnd() = 0;

    // --- waiting panel ---
    virtual void waitInitStatus(int state, bool ready) = 0;
    virtual void waitInitMenu() = 0;
    virtual void waitRefreshChangeTime() = 0; // restart the change-table countdown
    virtual void waitStartChangeCountdown() = 0;
    virtual void waitShowReadyHint() = 0; // the other player must get ready
    virtual void waitClearReadyHint() = 0;
    virtual void waitClear() = 0;

    // --- information panel, task banner, private-room panel ---
    virtual void infoSetRoomInfo(int level) = 0;
    virtual void infoClearRoomFan() = 0;
    virtual void infoSetFanGold(std::int32_t gold) = 0;
    virtual void taskSetInfo(const MSG_S_TempTask& task) = 0;
    virtual void taskSetFinished(int view) = 0;
    virtual void roomSetId(std::int32_t roomId) = 0;
    virtual void roomSetWinLoss(std::int64_t gold) = 0;
    virtual void roomSetCap(std::int64_t gold) = 0;
    virtual void roomSetDissolveEnabled(bool enabled) = 0;

    // The calls below do nothing until the table's display shows what they name.

    // --- notices: the one-button dialog the back key may close, and the relief gold falling ---
    virtual void displayNotice(const std::string& /*text*/) {}
    virtual void displayGoldFall(std::int32_t /*gold*/) {} // relief gold given

    // (God of Wealth: the progress badge, the desk menu's draw button and the draw window are mjtable::WealthView's.)

    // --- the red-packet layer (it reads the logic's red-packet store) ---
    virtual void redPacketRainStart() {}     // made when missing, starts its rain; the swap layer goes
    virtual void redPacketCountsChanged() {} // when the layer is there
    virtual void redPacketShowResult() {}    // when the layer is there
    virtual void redPacketAnswered() {}      // an answer to my grab is filed: the layer shows it
};

} // namespace hall::mahjong
