// What the Sichuan game logic and its hand sequencer ask of the table they drive: the table layer implements this by
// handing each call to the child that shows it (seats, waiting panel, table information, direction picture, badges,
// action tips, the four hands, claim panel, discards, the effects of a hand, props bar), so the logic is played and
// tested without a screen. Every call is made after the hand model has taken the record, so a view may read the
// model instead of the record. A seat's new meld and won tile are laid hidden by its hand view; the weave effect and
// the win show reveal them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sichuan/protocol/Configs.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/TableRecords.h"
#include "table/mahjong/logic/WealthCounter.h"

namespace hall::sichuan {

// The seat copy the seat panels show when all players appear at once: the seat record as received, with the gold and
// gem count of the latest gold change about that player (0 until one comes).
struct XLCH_SaveUserBaseInfo {
    MSG_GC_XLCHUserBaseInfo seat;
    std::int64_t gold = 0;
    std::int32_t gems = 0;
};

// The states of the waiting panel.
namespace WaitState {
inline constexpr int kHidden = 0;
inline constexpr int kTableFreed = 1;
inline constexpr int kMatching = 2;
inline constexpr int kSwap = 3;
inline constexpr int kReady = 5;
} // namespace WaitState

// The seat badges (`statusBadge`): shown, and the one that ends the topping-up badges.
namespace Badge {
inline constexpr int kGaveUp = 1;
inline constexpr int kToppingUp = 2;
inline constexpr int kToppingUpEnds = 3;
} // namespace Badge

class XLCHTableView : public mjtable::WealthView {
public:
    ~XLCHTableView() override = default;

    // --- the table layer: overlays, dialogs, clearing, music ---
    virtual void loadingDismiss() = 0;
    virtual void displayGameBackDialog(const std::string& text) = 0;     // its button leaves for the lobby
    virtual void displayReEntryLobbyDialog(const std::string& text) = 0; // its button logs in again
    virtual void displayExitAllDialog(const std::string& text) = 0;      // its button quits
    virtual void displayInOtherGameDialog(const std::string& text) = 0;  // to the lobby, or to that game
    // After a keep-waiting answer: true offers a change of table, false more waiting.
    virtual void displayInMatchingTimeOutDialog(bool changeDesk) = 0;
    virtual void toast(const std::string& text, int fontSize) = 0;
    virtual void clearGamePlayData() = 0; // every view of the hand
    virtual void clearGameDesk() = 0;     // that and the seats
    virtual void clearGameEndLayer() = 0;
    virtual void displayGameEnd() = 0;
    virtual void displayGoldNotEnoughLayer(bool iHaveWon) = 0;
    virtual void playMusic(const std::string& name) = 0; // in a loop
    virtual void stopMusic() = 0;
    virtual void showFallingGold(std::int32_t amount) = 0;

    // --- seats, waiting panel, start animation ---
    virtual void seatPlayerEntry(int view, const XLCH_SaveUserBaseInfo& seat) = 0;
    virtual void seatChangeStatus(int chair, USER_STATUS status) = 0;
    virtual void seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) = 0;
    virtual void seatStartTurn(int view) = 0;
    virtual void seatsClearOthers() = 0;
    virtual void seatClearMine() = 0;
    virtual void waitInitStatus(int state, int seconds) = 0;
    virtual void waitPlayerReady(int view) = 0;
    virtual void waitClear() = 0;
    virtual void matchingStart() = 0; // the matching animation
    virtual void startAnimaStart() = 0;
    virtual void startAnimaClear() = 0;

    // --- table information, direction picture, tips, badges ---
    virtual void infoSetRoomInfo() = 0;
    virtual void infoDimRoomInfo() = 0;
    virtual void infoSetRemainCards(int count) = 0;
    virtual void infoReduceCards(int count) = 0;
    virtual void infoSetPlayerTime(int view, int seconds) = 0;
    virtual void infoClearPlayerTime() = 0;
    virtual void infoSetCurTime(int seconds) = 0;
    virtual void infoSetPlayAudio(bool on) = 0;
    virtual void directionTurnTo(int view) = 0;
    virtual void tipsSetGenders(const std::array<bool, kSeats>& femaleByView) = 0;
    virtual void tipsStart(int view, std::uint32_t operation) = 0;
    virtual void outCardTipClear() = 0;
    virtual void playTipEnd() = 0;
    virtual void statusBadge(int view, int badge) = 0;
    virtual void goldBadge(std::int64_t gold, bool shown) = 0;
    virtual void chatButton(bool enabled) = 0;
    virtual void taskSetInfo(const MSG_S_TempTask& task) = 0;
    virtual void taskSetFinished(int view) = 0; // the done mark of that seat

    // --- the hands: mine (view 0) and the opponents' (1-3) ---
    virtual void myHandDeal() = 0;
    virtual void oppSetCount(int view, int count) = 0;
    virtual void mySetCanTouch(bool on) = 0;
    virtual void handDraw(int view, const XLCH_MSG_SC_SendCard& record) = 0;
    virtual void myOutCardResult() = 0;
    virtual void oppThrowOutCard(int view, std::uint8_t tile) = 0;
    virtual void oppRefreshWinningMarks() = 0;
    virtual void oppSeeThrough(const XLCH_MSG_SC_LookCard& record) = 0; // my prop: the three hands shown for a time
    virtual void myOfferClaim(const XLCH_MSG_SC_OutCardResult& record) = 0;
    virtual void handOperation(int view, const XLCH_MSG_SC_OperateResult& record) = 0;
    virtual void handDelRobbedKong(int view, std::uint8_t tile) = 0;
    virtual void myTrustResult(bool on, std::uint8_t flag) = 0;
    virtual void myShowDefaultSwap(const std::array<std::uint8_t, 3>& tiles) = 0;
    virtual void mySortAndGreyMissing() = 0;
    virtual void handsGameStart() = 0;
    virtual void myHandGameEnd() = 0;
    virtual void handsEndDisplay() = 0;
    virtual void handSnapshot(int view) = 0;
    virtual void claimClear() = 0;
    virtual void claimOffer(std::uint32_t operation) = 0;

    // --- discards ---
    virtual void discardsRemoveClaimed(int providerView, std::uint32_t operation) = 0;
    virtual void discardsClearArrow() = 0;
    virtual void discardsSnapshot() = 0;

    // --- the effects of a hand ---
    virtual void claimAnima(const XLCH_MSG_SC_OperateResult& record, int view) = 0;
    virtual void kongEffect(int view, std::uint32_t operation, std::uint32_t goldKinds) = 0; // wind or rain
    virtual void huAnimaStart(const XLCH_MSG_SC_OperateResult& record) = 0;
    virtual float huAnimaTotalTime() const = 0;
    virtual void diceThrow(std::int32_t first, std::int32_t second) = 0;
    virtual void dealAnimaStart() = 0; // ends its step through the sequencer when it has dealt
    virtual void dealAnimaClear() = 0;
    virtual void swapChoosing(bool on) = 0;
    virtual void swapAnimaStart() = 0;
    virtual void dingQueStart() = 0;
    virtual void dingQueResult() = 0;
    virtual void dingQueShowAll(const PerChair<std::int32_t>& suitsByView) = 0;
    virtual void dingQueClean() = 0;
    virtual void endAnimaFlowerPig() = 0;
    virtual void endAnimaNotReady() = 0;
    virtual void propsShow(bool shown) = 0;
    virtual void propsClear() = 0;
    virtual void propsSnapshot() = 0;
    virtual void reliefClose() = 0;

    // --- the red-packet layer, which the chat area builds ---
    virtual void redPacketRainStart() {}     // opened when missing, starts its rain
    virtual void redPacketCountsChanged() {} // when the layer is there
    virtual void redPacketShowResult() {}    // when the layer is there
    virtual void redPacketAnswered() {}      // an answer to my grab is filed: the layer shows it
    // The props bar fed by the server: configurations, my counts, the enable rule after an answer, my counted use
    // and its cool-down; the see-through effect at a seat, my use's cost rising, and the loudspeaker hidden.
    virtual void propsAddConfig(const GameDJConfig& prop) = 0;
    virtual void propsClearCounts() = 0;
    virtual void propsSetCount(int propId, int count) = 0;
    virtual bool propsCheck(int propId) = 0; // true when the button may be pressed
    virtual void propsAddUsed(int propId) = 0;
    virtual void propsCooldownStart() = 0;
    virtual void propsSeeThroughEffect(int view, int seconds) = 0;
    virtual void propsCostRise() = 0;
    virtual void hideSpeaker() = 0;
    // The table dialog with one button that only closes it: the answers to the shop's purchases.
    virtual void displayNotice(const std::string& text) = 0;
};

} // namespace hall::sichuan
