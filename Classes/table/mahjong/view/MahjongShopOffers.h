// What the mahjong tables' in-table shops show of the offers their logic keeps: each offer as the shop dialog lays
// it out, and the pictures of the two props sold one by one (the see-through and the block card).
#pragma once

#include <optional>
#include <vector>

#include "table/mahjong/protocol/Configs.h"
#include "table/shop/TableShopLayer.h"

namespace hall::mjtable {

inline constexpr int kShopSeeThroughProp = 1;
inline constexpr int kShopBlockProp = 4; // the egg
inline const char* const kSeeThroughGoods = "com_icon_sc_tsk.png";
inline const char* const kSeeThroughName = "pcbz_gz.png";
inline const char* const kBlockGoods = "com_icon_sc_zdk.png";
inline const char* const kBlockName = "pcbz_jbz.png";

std::vector<table::ShopOffer> shopOffersOf(const std::vector<const QuickBuyInfo*>& offers);
// None for a prop the shops do not sell one by one: its place stays empty.
std::optional<table::TableShopLayer::PropArt> shopPropArt(int propId);

} // namespace hall::mjtable
