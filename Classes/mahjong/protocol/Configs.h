// The JSON configurations of the two-player table, read as every mahjong table reads them: the props the props bar
// offers (3010), the props I own (4011) and the in-table shop's gold, prop-pack and single-prop offers (3015, 3014,
// 3016); and the two-player table's prop ids.
#pragma once

#include "table/mahjong/protocol/Configs.h"

namespace hall::mahjong {

// Prop ids of the two-player table.
namespace Prop {
inline constexpr int kXRay = 1;  // "toushi"
inline constexpr int kBlock = 4; // the egg, "zhedang"
inline constexpr int kSwap = 5;  // "huanpai"
} // namespace Prop

using mjtable::FeeRule;
using mjtable::GameDJConfig;
using mjtable::OwnedProps;
using mjtable::QuickBuyInfo;
using mjtable::readGoldOffers;
using mjtable::readOwnedProps;
using mjtable::readPropConfig;
using mjtable::readPropPackOffers;
using mjtable::readSinglePropOffers;

} // namespace hall::mahjong
