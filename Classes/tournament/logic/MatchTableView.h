// What the tournament logic asks of the screens it drives, so that the logic, its sequencer and its heartbeat are
// played and tested without a screen:
// - `MatchSceneView`, the tournament scene: which of its two layers is shown, and the dialogs, overlays and toasts it
//   passes to the hall or the table, whichever is shown;
// - `MatchTableView`, the tournament table layer once its views are built: it hands each call to the child that shows
//   it. Its hand part is the one every two-player-style table shows (both hands, discards, banners, claim animations,
//   props bar and prop effects); the rest is the tournament's own (seats, pairing, start chips, match result, prize
//   draw).
// Every call is made after the mirror has taken the record, so a view may read the mirror instead of the record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mahjong/logic/HandTableView.h"
#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/TableRecords.h"

namespace hall::tournament {

struct MatchPlayerInfo;

using mahjong::TablePoint;

class MatchTableView : public mahjong::HandTableView {
public:
    // The result screen of the last match is `clearGameEndLayer`, its prize draw `clearRankLayer`.

    // --- the table layer ---
    virtual void clearGameDesk() = 0; // the play data, the sequencer and the seats
    virtual void displayMatchResult() = 0;
    // The prize draw's answer: whether it succeeded, the prize kind and amount (0 and 0 when it failed).
    virtual void baiCSResult(bool success, std::int32_t kind, std::int32_t amount) = 0;

    // --- seats, pairing ---
    virtual void seatPlayerEntry(const MatchPlayerInfo& player) = 0;
    virtual void seatChangeStatus(int chair, USER_STATUS status) = 0;
    // The seat of a view shows this gold (the start chips already added while they count) and these gems.
    virtual void seatShowGold(int view, std::int64_t gold, std::int32_t gems) = 0;
    virtual void seatsRefreshGold() = 0;     // every seat redraws its gold
    virtual void pairingFoundOpponent() = 0; // the pairing screen plays its opponent-found effect

    // --- banners ---
    virtual void tipMatchStart() = 0;  // the match-start banner
    virtual void tipFanSummary() = 0;  // the fan summary of the end record
    virtual void startChipsShow() = 0; // the start-chips banner

    // --- the end of a hand: the views the two-player table leaves to its result screen ---
    virtual void myClear() = 0;
    virtual void huAnimClear() = 0;
};

// The tournament scene's modes.
enum class MatchSceneMode : int { Switching = 0, Hall = 1, Table = 2 };

class MatchSceneView {
public:
    virtual ~MatchSceneView() = default;

    virtual MatchSceneMode getSceneMode() const = 0;
    // The table, when it is shown and its views are built; null otherwise.
    virtual MatchTableView* builtTable() = 0;

    // --- passed to the hall or the table, whichever is shown ---
    virtual void displayLoading() = 0;
    virtual void loadingDismiss() = 0;
    virtual void dialogDismiss() = 0;
    virtual void displayDialog(const std::string& text) = 0; // one button that closes it; the back key may too
    virtual void displayGoldNotEnoughDialog(const std::string& text) = 0;
    virtual void displayGemNotEnoghDialog(const std::string& text) = 0;
    virtual void displayInOtherGameDialog(const std::string& text) = 0;  // to the lobby, or to that game
    virtual void displayGameBackDialog(const std::string& text) = 0;     // its button leaves for the lobby
    virtual void displayReEntryLobbyDialog(const std::string& text) = 0; // its button logs in again
    virtual void displayExitAllDialog(const std::string& text) = 0;      // its button quits
    virtual void toast(const std::string& text, int fontSize) = 0;
    virtual void displayGoldFall(std::int32_t gold) = 0; // the falling-gold reward

    // --- the hall's own ---
    virtual void hallDisplayGamePlayingDialog() = 0; // go back into the running hand?
    virtual void hallDisplayRoomNum() = 0;           // the grade room panel redraws my grade
};

} // namespace hall::tournament
