// What the banker table's logic, its round sequencer and its heartbeat ask of the table layer, so that they are
// played and tested without a screen. The layer implements it by handing each call to the child widget that shows
// it (own panel, chip selector, room board, wall, dice, desk clock, desk menu, seats, hands, betting areas, chip
// piles, round tips, banners, big winner, banker queue dialog). Every call is made after the round data has taken
// the record, so a widget reads the round data (TTZGameLogic::getGameLogicData) rather than being handed it.
#pragma once

#include <eng/base/Geometry.h>

#include <array>
#include <cstdint>
#include <string>

#include "banker/protocol/Records.h"
#include "table/bets/logic/RoomView.h"

namespace hall::banker {

// A bet the server accepted, as the chip piles show it: its area, its amount and the areas' totals after it.
struct BetShown {
    std::size_t area = 0;
    std::int64_t amount = 0;
    std::array<std::int64_t, kAreas> totals{};
};

class BankerTableView : public bets::RoomView {
public:
    // --- the layer ---
    virtual void clearGamePlayData() = 0; // every widget of the round: clock, sequencer, tips, hands, areas, piles
    virtual void checkBankrupt() = 0;     // the bankruptcy dialog when the relief record offers one

    // --- own panel and chip selector (my gold, gems and bets) ---
    virtual void myTableSetMyBaseInfo(const std::string& name, std::int32_t vipLevel, std::int32_t gems,
                                      std::int64_t gold, std::uint8_t userTag) = 0;
    virtual void myTableSetMyGold(std::int64_t gold) = 0;
    virtual void myTableSetMyGem(std::int32_t gems) = 0;
    virtual void myTableChangeGoldEffect() = 0; // the shown gold counts up to my gold
    virtual void myTableXZSelectStart() = 0;    // the deal began: the chip selector rises
    virtual void myTableXZStart() = 0;          // betting began: chips may be chosen, repeat-bets offered
    virtual void myTableXZStop() = 0;           // betting ended
    virtual void chipSelectRefreashChipGold(const std::array<std::uint32_t, 5>& values) = 0;
    virtual void chipSelectCheckCanSelectChip() = 0; // which chips I can still afford

    // --- room board, wall, dice ---
    virtual void roomBoardEnterNewRoom(const std::string& name) = 0;
    virtual void standInitCardStand() = 0;    // the wall stands with the tiles not yet used
    virtual void standShuffleCardStart() = 0; // the wall is shuffled
    virtual void shaiziStartRock() = 0;       // the dice are rolled

    // --- desk clock, desk menu, round tips and banners ---
    virtual void deskInfoSetGameStatusTime(std::int32_t phase, std::int32_t seconds, bool waiting) = 0;
    virtual void deskInfoSetEntryMiddleTip() = 0;    // I came in mid-round
    virtual void deskMenuRefreashSZMenuStatus() = 0; // the banker button follows my banker status
    virtual void statusTipXzStartTip() = 0;
    virtual void statusTipXzStopTip() = 0;
    virtual void statisticTipZJTP() = 0; // the banker pays every area
    virtual void statisticTipZJTS() = 0; // the banker takes every area
    virtual void bigWinnerDisplay() = 0;

    // --- seats ---
    virtual void playerRefreash() = 0;                 // every seat redraws from the desk players
    virtual void zjRefreash(bool withEntryEffect) = 0; // the banker seat shows the round's banker
    virtual bool isNextNewZJ() const = 0;              // the round's banker is not the one shown
    virtual void seatSetUserGold(int view, std::int64_t gold) = 0;
    virtual void seatThrowChipMove(int view, std::size_t area) = 0; // the seat hops towards the area it bet on
    virtual eng::Vec2 seatHeadPoint(int view) const = 0;            // where a seat's chips fly from

    // --- the four hands ---
    virtual void cardsDisplayAllCard() = 0;            // the hands as they lie, without dealing
    virtual void cardsSendCardStart() = 0;             // the hands are dealt from the wall
    virtual void cardsOpenCardStart() = 0;             // the hands are opened one by one
    virtual float cardsGetOpenAllCardTime() const = 0; // how long the opening just started lasts
    virtual void cardsCollectMyWLGold() = 0;           // my win or loss flies into my panel

    // --- betting areas and chip piles ---
    virtual void xzRectGameXZInfoInit() = 0; // the areas take the round's bets without counting
    virtual void xzRectGameXZMenuEnable(bool enable) = 0;
    virtual void xzRectRefreashXZInfo() = 0; // the areas count up to the new totals
    virtual void xzRectGameXZStop() = 0;
    virtual void xzRectGameEndWinLight() = 0; // the areas that beat the banker light up
    virtual void xzStackGameXZStart() = 0;    // the piles show the bets made before I came
    virtual void xzStackMyXZResult(const BetShown& bet) = 0;
    virtual void xzStackPlayerXZResult(const BetShown& bet, eng::Vec2 from) = 0;
    virtual void xzStackGamePushData(const std::array<std::int64_t, kAreas>& totals) = 0;
    virtual void xzStackZjCollectChip() = 0;     // the banker takes the chips of the areas it won
    virtual void xzStackPlayerCollectChip() = 0; // the players take the chips of the areas they won

    // --- the banker queue dialog, when open ---
    virtual void szLayerRefreashButton() = 0;
    virtual void szLayerReloadList() = 0;
};

} // namespace hall::banker
