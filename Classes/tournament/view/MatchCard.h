// The tournament's tiles: the two-player table's rules and tile pictures, with bodies and backs of the tournament's
// own (match_ where the two-player pictures begin game_) and the two-player faces. The tournament calls only the
// picture builders, the sort and the flower test; its server decides every rule.
#pragma once

#include "mahjong/rules/MJCard.h"
#include "mahjong/view/MJTileArt.h"

namespace hall::tournament {

inline constexpr mahjong::TilePictureSet kMatchTiles{
    .normal = "match_mjd_bg1.png",
    .normalHu = "match_mjd_bg3.png",
    .stand = "match_mjx_bg2.png",
    .player = "match_mjx_bg1.png",
    .onDesk = "match_mjz_bg1.png",
    .standBack = "match_mjx_bg3.png",
    .playerBack = "match_mjx_bg4.png",
    .onDeskBack = "match_mjz_bg3.png",
    .normalBackFP = "match_mjd_fp.png",
    .choice = "match_mjd_bg4.png",
    .playerLight = "match_mjx_bg_light.png",
};

struct MatchCard : mahjong::MJCard, mahjong::TileFactory<kMatchTiles> {
    MatchCard() = delete;
};

} // namespace hall::tournament
