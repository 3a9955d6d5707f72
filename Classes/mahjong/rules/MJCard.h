// MJCard: the one name under which the two-player game reaches its rules, as static functions: tile codes and the
// count form, the wall, tile pictures' names, claims and hand analysis, and the scoring of a win. Each topic lives in
// its own header; this class only gathers them.
#pragma once

#include "mahjong/rules/HandAnalysis.h"
#include "mahjong/rules/Scoring.h"
#include "mahjong/rules/TilePictures.h"
#include "mahjong/rules/Tiles.h"
#include "mahjong/rules/Wall.h"

namespace hall::mahjong {

struct MJCard : MJTiles, MJWall, MJTilePictures, MJHandAnalysis, MJScoring {
    MJCard() = delete;
};

} // namespace hall::mahjong
