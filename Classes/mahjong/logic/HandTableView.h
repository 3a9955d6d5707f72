// What the hand driver asks of a two-player-style mahjong table: the views of one hand (both hands, discards, the
// clock and wall, badges, banners, the claim and win shows, the props bar and its effects) and the few table calls a
// hand needs. Every such table implements it by handing each call to the child that shows it; the two-player table
// adds its own extras on top (MJTableView). Every call is made after the hand model has taken the record, so a view
// may read the model instead of the record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/GameRecords.h"

namespace hall::mahjong {

// A point on the table, in design units.
struct TablePoint {
    float x = 0;
    float y = 0;
};

class HandTableView {
public:
    virtual ~HandTableView() = default;

    // --- the table: clearing a hand, the screens over it, music and sounds ---
    virtual void clearGamePlayData() = 0; // every view of the hand, the sequencer and the deal included
    virtual void clearGameEndLayer() = 0; // the result screen of the last hand
    virtual void clearRankLayer() = 0;    // what the last hand's result opened over the table (a ranking, a draw)
    virtual void playMusic(const std::string& name) = 0; // in a loop
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::string& name) = 0;
    virtual void hideSpeaker() = 0; // the loudspeaker ticker
    virtual void toast(const std::string& text) = 0;
    virtual void toastSized(const std::string& text, int /*fontSize*/) { toast(text); }

    // --- seats ---
    virtual void seatSetBanker(int chair) = 0;
    virtual void seatsGameStart() = 0; // the seats (and the desk panel) in their playing places

    // --- clock, wall, badges, ting markers ---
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

    // --- props bar: its configuration, my counts, and the cool-downs after a use of mine ---
    virtual void propsAddConfig(const GameDJConfig& /*prop*/) {}
    virtual void propsClearCounts() {}
    virtual void propsSetCount(int /*propId*/, int /*count*/) {}
    virtual bool propsUsable(int /*propId*/) const { return false; } // as the last propsCheck left it
    virtual void propsXRayCooldownStart() {}
    virtual void propsBlockCooldownCheck() {}
};

} // namespace hall::mahjong
