// The JSON configurations of the Sichuan table, read as every mahjong table reads them: the props (3007), the prop-pack
// offers (3008; "dj" counts of see-through, egg and swap props), the gold offers (3009), the single-prop offers
// (3010) and the props I own (4011, "1" the see-through props); and the Sichuan table's prop id.
#pragma once

#include "table/mahjong/protocol/Configs.h"

namespace hall::sichuan {

namespace Prop {
inline constexpr int kSeeThrough = 1; // "toushi"
} // namespace Prop

using mjtable::FeeRule;
using mjtable::GameDJConfig;
using mjtable::OwnedProps;
using mjtable::readGoldOffers;
using mjtable::readOwnedProps;
using mjtable::readPropConfig;
using mjtable::readPropPackOffers;
using mjtable::readSinglePropOffers;
using XLCHQuickBuyInfo = mjtable::QuickBuyInfo;

} // namespace hall::sichuan
