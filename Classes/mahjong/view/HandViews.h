// The hand part of a two-player-style table's interface, handed to the views that show it: a table layer derives from
// HandViews over its own table interface (which derives from HandTableView) and is its own HandHost, and every call
// of the hand driver reaches the sibling view the host names (a view the table did not build is skipped). What is
// the table's own (clearing, music, the seats, the screens over the table) the table layer still implements, and it
// may override any call here.
//
// The members are defined in HandViewsImpl.h, which a table includes once in a source file of its own to instantiate
// the template over its interface.
#pragma once

#include "mahjong/logic/HandHost.h"
#include "mahjong/logic/HandTableView.h"

namespace hall::mahjong {

template <class TableView>
class HandViews : public TableView {
public:
    // --- my hand ---
    void myAddDealtTiles(std::span<const std::uint8_t> tiles) override;
    void myAddFlowers(const FlowerDraw& flowers) override;
    void myLayOutFlowers() override;
    int myDealTiles(int count, float seconds) override;
    void myScenePlaying(const MSG_GS_PLAY& record) override;
    void myGameStart() override;
    void mySendCard(const MSG_S_SendCard& record) override;
    void myOutCardResult(const MSG_S_OutCardResult& record) override;
    void myOtherOutCardResult(const MSG_S_OutCardResult& record) override;
    void myOpResult(const MSG_S_OperateResult& record) override;
    void myTingResult(const MSG_S_TingCardResult& record) override;
    void myOtherTingResult(const MSG_S_TingCardResult& record) override;
    void myDoubleResult(const MSG_S_Double& record) override;
    void myGameEnd() override;
    void myEndDisplayCard() override;
    void myTrustResult(bool on, std::uint8_t flag) override;
    void myCoverTiles(const MSG_S_DJ_ZheDang& record, std::uint8_t covered) override;

    // --- the opponent's hand ---
    void oppSetDealtCount(int count) override;
    void oppAddFlowers(const FlowerDraw& flowers) override;
    void oppLayOutFlowers() override;
    int oppDealTiles(int count, float seconds) override;
    void oppScenePlaying() override;
    void oppGameStart() override;
    void oppSendCard(const MSG_S_SendCard& record) override;
    void oppThrowOutCard(std::uint8_t tile) override;
    void oppOpResult(const MSG_S_OperateResult& record) override;
    void oppTingResult(const MSG_S_TingCardResult& record) override;
    void oppDisplayCard(std::span<const std::uint8_t> tiles) override;
    void oppXRayResult(const MSG_S_DJ_TouShi& record) override;
    TablePoint oppBlockTarget(const MSG_S_DJ_ZheDang& record) override;
    void oppSelectCard(std::uint8_t index) override;
    void oppClear() override;
    void oppEndDisplayCard() override;

    // --- clock, wall, badges, ting markers ---
    void infoSetPlayerTime(int view, int seconds) override;
    void infoClearPlayerTime() override;
    void infoSetRemainCards(int count) override;
    void infoReduceCards(int count) override;
    void infoChangePos() override;
    void statusSetDouble(int view, std::int32_t multiplier) override;
    void statusSetFlowers(int view) override;
    void statusDisplayStreak() override;
    void tingSetStatus(int view) override;
    void tingClear() override;

    // --- discards, banners, animations ---
    void throwScenePlaying(const MSG_GS_PLAY& record) override;
    void throwDeleteOperateCard(int providerView, int operation) override;
    void throwClearArrow() override;
    void outTipDisplay(int view, std::uint8_t tile, bool offered) override;
    void outTipClear() override;
    void opTipStart(int view, int operation, std::int32_t value) override;
    void myOpAnimStart(const MSG_S_OperateResult& record) override;
    void myOpAnimWin() override;
    void myOpAnimClear() override;
    void huAnimStart(int view) override;
    void playTipDrawnHand() override;

    // --- props bar and prop effects ---
    void propsScenePlaying(const MSG_GS_PLAY& record) override;
    void propsDisplayMenu(bool shown) override;
    void propsCheck(int propId) override;
    void propsAddUsed(int propId) override;
    void propsCountingRefresh(int draws) override;
    void propsCountingResult(const MSG_S_DJ_SuanPai& record) override;
    void propsShowOpponentWinning(const tagTingHuCard& winning, int seconds) override;
    void propsClear() override;
    void xRayEffectStart(int view, int seconds) override;
    void blockEffectStart(int view, TablePoint point) override;
    void propsAddConfig(const GameDJConfig& prop) override;
    void propsClearCounts() override;
    void propsSetCount(int propId, int count) override;
    bool propsUsable(int propId) const override;
    void propsXRayCooldownStart() override;
    void propsBlockCooldownCheck() override;

protected:
    // The views of the hand: the table layer itself.
    virtual const HandHost& handHost() const = 0;
};

} // namespace hall::mahjong
