// MatchCard: the tournament table's tile class. Its rules are the two-player ones operation for operation (the server
// decides every rule; the table only sorts a hand and tells flowers apart), and its faces are the two-player faces;
// only the tile bodies and backs are its own, the jade "match_" set, which every view of the tournament table draws
// with.
#pragma once

#include <cstdint>

#include "mahjong/rules/MJCard.h"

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

struct MatchCard : mahjong::MJCard {
    MatchCard() = delete;

    // The pictures of a code, and the backs, in the tournament's bodies.
    static mahjong::TilePicture cardPicture(mahjong::TileFamily family, std::uint8_t code) {
        return MJCard::cardPicture(family, code, kMatchTiles);
    }
    static mahjong::TilePicture backPicture(mahjong::TileBack back) { return MJCard::backPicture(back, kMatchTiles); }
};

} // namespace hall::tournament
