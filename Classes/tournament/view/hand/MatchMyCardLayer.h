// My hand at the bottom of the tournament table: the two-player hand with the tournament's tiles and its table
// rules, which differ in these points: in ting, only the hand itself shows my winning tiles (no second area over
// the table); the start of play leaves the auto-play bar as it is and the end of a hand leaves it to the next clear;
// the bar never has a private room's look; the panel of my winning tiles shows no fan values; the hand laid open
// at the end is not dimmed. Its claim panel shows a win
// offer as the win button alone (no double beside it) and never refuses a press while auto-play is on.
#pragma once

#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJMyCardOprate.h"

namespace hall::tournament {

// The tile sprite, its list, the claim panel and its button are the two-player ones; the hand draws them in the
// tournament's set and gives the panel its rules.
using MatchMyCard = mahjong::MJMyCard;
using MatchMyCardLogic = mahjong::MJMyCardLogic;
using MatchMyCardOprate = mahjong::MJMyCardOprate;
using MatchMyCardOpItem = mahjong::MJMyCardOpItem;
using MatchMYCardOutCardMode = mahjong::MYCardOutCardMode;
using MatchMYCardSelectStatus = mahjong::MYCardSelectStatus;

class MatchMyCardLayer : public mahjong::MJMyCardLayer {
public:
    static constexpr mahjong::MyHandRules kRules{
        .tingOverTable = false,
        .trustBarAtStart = false,
        .trustBarGoesAtEnd = false,
        .privateRoomTrust = false,
        .tingFans = false,
        .dimEndHand = false,
        .claims = {.doubleBesideWin = false, .refuseUnderTrust = false},
    };

    static eng::RefPtr<MatchMyCardLayer> create() { return eng::make<MatchMyCardLayer>(); }
    bool init() override;
};

} // namespace hall::tournament
