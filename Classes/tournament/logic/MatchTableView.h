// What the tournament logic asks of the screens it drives, so that the logic, its sequencer and its heartbeat are
// played and tested without a screen:
// - `MatchSceneView`, the tournament scene: which of its two layers is shown, and the dialogs, overlays and toasts it
//   passes to the hall or the table, whichever is shown;
// - `MatchTableView`, the tournament table layer once its views are built: it hands each call to the child that shows
//   it. Its hand part (both hands, discards, banners, claim animations, props bar and prop effects) bears the names
//   every mahjong table's hand uses; its table part is the tournament's own (seats, pairing, start chips, desk panel,
//   match result, prize draw).
// Every call is made after the mirror has taken the record, so a view may read the mirror instead of the record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/TableRecords.h"

namespace hall::tournament {

struct MatchPlayerInfo;

// A point on the table, in design units.
struct TablePoint {
    float x = 0;
    float y = 0;
};

class MatchTableView {
public:
    virtual ~MatchTableView() = default;

    // --- the table layer ---
    virtual void clearGameDesk() = 0;     // the play data, the sequencer and the seats
    virtual void clearGamePlayData() = 0; // every view of the hand
    virtual void displayMatchResult() = 0;
    virtual void clearMatchResultLayer() = 0;
    virtual void clearBCSLayer() = 0; // the prize draw
    // The prize draw's answer: whether it succeeded, the prize kind and amount (0 and 0 when it failed).
    virtual void baiCSResult(bool success, std::int32_t kind, std::int32_t amount) = 0;
    virtual void playMusic(const std::string& name) = 0; // in a loop
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::string& name) = 0;
    virtual void hideSpeaker() = 0; // the loudspeaker ticker hides its bar at once

    // --- seats, pairing, desk panel ---
    virtual void seatPlayerEntry(const MatchPlayerInfo& player) = 0;
    virtual void seatChangeStatus(int chair, USER_STATUS status) = 0;
    // The seat of a view shows this gold (the start chips already added while they count) and these gems.
    virtual void seatShowGold(int view, std::int64_t gold, std::int32_t gems) = 0;
    virtual void seatSetBanker(int chair) = 0;
    virtual void seatsRefreshGold() = 0;     // every seat redraws its gold
    virtual void seatsGamePlaying() = 0;     // the seats' layout of a running hand
    virtual void deskGamePlaying() = 0;      // the desk panel's layout of a running hand
    virtual void pairingFoundOpponent() = 0; // the pairing screen plays its opponent-found effect

    // --- centre panel, badges, banners, ting marker ---
    virtual void infoSetPlayerTime(int view, int seconds) = 0;
    virtual void infoClearPlayerTime() = 0;
    virtual void infoSetRemainCards(int count) = 0;
    virtual void infoReduceCards(int count) = 0;
    virtual void infoChangePos() = 0; // to its place in play
    virtual void statusSetDouble(int view, std::int32_t doubles) = 0;
    virtual void statusSetFlowers(int view) = 0;
    virtual void statusDisplayStreak() = 0;
    virtual void tingSetStatus(int view) = 0;
    virtual void tingClear() = 0;
    virtual void tipMatchStart() = 0;    // the match-start banner
    virtual void tipFanSummary() = 0;    // the fan summary of the end record
    virtual void playTipDrawnHand() = 0; // the drawn-hand banner
    virtual void startChipsShow() = 0;   // the start-chips banner

    // --- my hand ---
    virtual void myAddDealtTiles(std::span<const std::uint8_t> tiles) = 0;
    virtual void myAddFlowers(const FlowerDraw& flowers) = 0;
    virtual void myLayOutFlowers() = 0;
    // Shows up to `count` more dealt tiles, each moving for `seconds`; how many it showed.
    virtual int myDealTiles(int count, float seconds) = 0;
    virtual void myScenePlaying(const MSG_GS_PLAY& record) = 0;
    virtual void myGameStart() = 0;
    virtual void mySendCard(const MSG_S_SendCard& record) = 0;
    virtual void myOutCardResult(const MSG_S_OutCardResult& record) = 0;
    virtual void myOtherOutCardResult(const MSG_S_OutCardResult& record) = 0; // a claim is offered to me
    virtual void myOpResult(const MSG_S_OperateResult& record) = 0;
    virtual void myTingResult(const MSG_S_TingCardResult& record) = 0;      // I declared
    virtual void myOtherTingResult(const MSG_S_TingCardResult& record) = 0; // the opponent did; a claim is offered
    virtual void myDoubleResult(const MSG_S_Double& record) = 0;
    virtual void myGameEnd() = 0;
    virtual void myClear() = 0;
    virtual void myEndDisplayCard() = 0;
    virtual void myTrustResult(bool on, std::uint8_t flag) = 0;
    virtual void myCoverTiles(const MSG_S_DJ_ZheDang& record, std::uint8_t covered) = 0;

    // --- the opponent's hand ---
    virtual void oppSetDealtCount(int count) = 0;
    virtual void oppAddFlowers(const FlowerDraw& flowers) = 0;
    virtual void oppLayOutFlowers() = 0;
    virtual int oppDealTiles(int count, float seconds) = 0;
    virtual void oppScenePlaying() = 0;
    virtual void oppGameStart() = 0;
    virtual void oppSendCard(const MSG_S_SendCard& record) = 0;
    virtual void oppThrowOutCard(std::uint8_t tile) = 0;
    virtual void oppOpResult(const MSG_S_OperateResult& record) = 0;
    virtual void oppTingResult(const MSG_S_TingCardResult& record) = 0;
    virtual void oppDisplayCard(std::span<const std::uint8_t> tiles) = 0; // face up after my ting
    virtual void oppXRayResult(const MSG_S_DJ_TouShi& record) = 0;
    virtual TablePoint oppBlockTarget(const MSG_S_DJ_ZheDang& record) = 0; // where my egg lands
    virtual void oppSelectCard(std::uint8_t index) = 0;
    virtual void oppClear() = 0;
    virtual void oppEndDisplayCard() = 0;

    // --- discards, claim banners, animations ---
    virtual void throwScenePlaying(const MSG_GS_PLAY& record) = 0;
    virtual void throwDeleteOperateCard(int providerView, int operation) = 0;
    virtual void throwClearArrow() = 0;
    virtual void outTipDisplay(int view, std::uint8_t tile, bool offered) = 0;
    virtual void outTipClear() = 0;
    virtual void opTipStart(int view, int operation, std::int32_t value) = 0;
    virtual void myOpAnimStart(const MSG_S_OperateResult& record) = 0;
    virtual void myOpAnimWin() = 0;
    virtual void myOpAnimClear() = 0;
    virtual void huAnimStart(int view) = 0;
    virtual void huAnimClear() = 0;

    // --- props bar and prop effects ---
    virtual void propsScenePlaying(const MSG_GS_PLAY& record) = 0;
    virtual void propsDisplayMenu(bool shown) = 0;
    virtual void propsCheck(int propId) = 0;
    virtual void propsAddUsed(int propId) = 0;
    virtual void propsCountingRefresh(int draws) = 0;
    virtual void propsCountingResult(const MSG_S_DJ_SuanPai& record) = 0;
    virtual void propsShowOpponentWinning(const mahjong::tagTingHuCard& winning, int seconds) = 0;
    virtual void propsClear() = 0;
    virtual void propsClearCounts() = 0;
    virtual void propsSetCount(int propId, int count) = 0;
    virtual bool propsUsable(int propId) const = 0; // as the last propsCheck left it
    virtual void propsXRayCooldownStart() = 0;
    virtual void propsBlockCooldownCheck() = 0;
    virtual void xRayEffectStart(int view, int seconds) = 0;
    virtual void blockEffectStart(int view, TablePoint point) = 0;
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
