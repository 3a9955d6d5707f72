// What the two-player game logic asks of the table it drives: the table layer implements this by handing each call to
// the child that shows it (seats, waiting panel, information panel, badges, both hands, discards, banners,
// animations, props bar and prop effects), so the logic and its sequencer are played and tested without a screen.
// Every call is made after the hand model has taken the record, so a view may read the model instead of the record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

// A point on the table, in design units.
struct TablePoint {
    float x = 0;
    float y = 0;
};

// The states of the waiting panel (ready and change-table buttons).
namespace WaitState {
inline constexpr int kNone = 0;        // nothing shown: I am ready, or the table gets me ready itself
inline constexpr int kReady = 1;       // the ready button: offline, at the login and after a won hand
inline constexpr int kChange = 2;      // the change-table button
inline constexpr int kChangeReady = 3; // change table or ready: after a won hand or a change of table
inline constexpr int kChangeAgain = 4; // change table or play again (a ready button): after a drawn hand
} // namespace WaitState

class MJTableView {
public:
    virtual ~MJTableView() = default;

    // --- the table layer: overlays, dialogs whose only way out is leaving, clearing, sounds ---
    virtual bool getLoadingMode() const = 0; // the loading overlay is up; the sit-down sound stays silent
    virtual void loadingDismiss() = 0;
    virtual void displayGameBackDialog(const std::string& text) = 0;     // its button leaves for the lobby
    virtual void displayReEntryLobbyDialog(const std::string& text) = 0; // its button logs in again
    virtual void displayExitAllDialog(const std::string& text) = 0;      // its button quits
    virtual void displayInOtherGameDialog(const std::string& text) = 0;  // to the lobby, or to that game
    virtual void displayFdGoldNotEnough() = 0;
    virtual void toast(const std::string& text) = 0;
    virtual void clearGameDesk() = 0;     // the play data and the seats
    virtual void clearGamePlayData() = 0; // every view of the hand, the sequencer and the deal included
    virtual void clearGameEndLayer() = 0;
    virtual void clearRankLayer() = 0;
    virtual void displayGameEnd() = 0;
    virtual void playMusic(const std::string& name) = 0; // in a loop
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::string& name) = 0;
    virtual void hideSpeaker() = 0; // the loudspeaker ticker

    // --- seats ---
    virtual void seatPlayerEntry(const MSG_GC_UserBaseInfo& player) = 0;
    virtual void seatChangeStatus(int chair, USER_STATUS status) = 0;
    virtual void seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) = 0;
    virtual void seatSetBanker(int chair) = 0;
    virtual void seatsGameStart() = 0;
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

    // --- information panel, badges, task banner, private-room panel ---
    virtual void infoSetRoomInfo(int level) = 0;
    virtual void infoClearRoomFan() = 0;
    virtual void infoSetFanGold(std::int32_t gold) = 0;
    virtual void infoSetPlayerTime(int view, int seconds) = 0;
    virtual void infoClearPlayerTime() = 0;
    virtual void infoSetRemainCards(int count) = 0;
    virtual void infoReduceCards(int count) = 0;
    virtual void infoChangePos() = 0; // back to its waiting place, or to its place in play
    virtual void statusSetDouble(int view, std::int32_t multiplier) = 0;
    virtual void statusSetFlowers(int view) = 0;
    virtual void statusDisplayStreak() = 0;
    virtual void tingSetStatus(int view) = 0;
    virtual void tingClear() = 0;
    virtual void taskSetInfo(const MSG_S_TempTask& task) = 0;
    virtual void taskSetFinished(int view) = 0;
    virtual void roomSetId(std::int32_t roomId) = 0;
    virtual void roomSetWinLoss(std::int64_t gold) = 0;
    virtual void roomSetCap(std::int64_t gold) = 0;
    virtual void roomSetDissolveEnabled(bool enabled) = 0;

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

    // --- discards, banners, animations ---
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
    virtual void playTipDrawnHand() = 0;

    // --- props bar and prop effects ---
    virtual void propsScenePlaying(const MSG_GS_PLAY& record) = 0;
    virtual void propsDisplayMenu(bool shown) = 0;
    virtual void propsCheck(int propId) = 0;
    virtual void propsAddUsed(int propId) = 0;
    virtual void propsCountingRefresh(int draws) = 0;
    virtual void propsCountingResult(const MSG_S_DJ_SuanPai& record) = 0;
    virtual void propsShowOpponentWinning(const tagTingHuCard& winning, int seconds) = 0;
    virtual void propsClear() = 0;
    virtual void xRayEffectStart(int view, int seconds) = 0;
    virtual void blockEffectStart(int view, TablePoint point) = 0;

    // The calls below do nothing until the table's display shows what they name.

    // --- notices: the one-button dialog the back key may close, and a toast of its own font size ---
    virtual void displayNotice(const std::string& /*text*/) {}
    virtual void toastSized(const std::string& text, int /*fontSize*/) { toast(text); }
    virtual void displayGoldFall(std::int32_t /*gold*/) {} // relief gold given

    // --- props bar: its configuration, my counts, and the cool-downs after a use of mine ---
    virtual void propsAddConfig(const GameDJConfig& /*prop*/) {}
    virtual void propsClearCounts() {}
    virtual void propsSetCount(int /*propId*/, int /*count*/) {}
    virtual bool propsUsable(int /*propId*/) const { return false; } // as the last propsCheck left it
    virtual void propsXRayCooldownStart() {}
    virtual void propsBlockCooldownCheck() {}

    // --- God of Wealth: the progress badge, the desk menu's draw button and the draw window ---
    virtual bool wealthButtonsShown() const { return false; } // both the badge and the desk menu exist
    virtual void wealthBadgeSetPressed(bool /*on*/) {}
    virtual void wealthMenuSetEnabled(bool /*on*/) {}
    virtual bool wealthBadgeAdding() const { return false; } // the badge's progress animation is owed a refresh
    virtual void wealthBadgeEndAdding() {}
    virtual void wealthBadgeRefresh() {}
    virtual void wealthBadgePlayAdd() {}
    virtual void wealthDrawResult(bool /*won*/) {}

    // --- the red-packet layer (it reads the logic's red-packet store) ---
    virtual void redPacketRainStart() {}     // made when missing, starts its rain; the swap layer goes
    virtual void redPacketCountsChanged() {} // when the layer is there
    virtual void redPacketShowResult() {}    // when the layer is there
};

} // namespace hall::mahjong
