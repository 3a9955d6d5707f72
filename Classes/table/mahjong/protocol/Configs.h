// The JSON configurations every mahjong table reads: the props its props bar offers, the props I own and the in-table
// shop's gold, prop-pack and single-prop offers. Each reader takes the message's text
// (bounded by its payload, see payloadText) and gives nullopt when the text is not JSON; an absent member reads as 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall::mjtable {

// One prop of the props bar: "bc" and "value" are kept as the server sends them, "cc" and "tt" are its cool-down
// period and length; at most the first 20 "cards" are taken.
struct GameDJConfig {
    static constexpr std::size_t kMaxCards = 20;
    int id = 0;
    int enabled = 0;
    int bc = 0;
    int price = 0;
    int value = 0;
    int cc = 0;
    int tt = 0;
    std::vector<int> cards;
};
std::optional<std::vector<GameDJConfig>> readPropConfig(std::string_view text);

// The counts I own of the x-ray (see-through) and the block prop.
struct OwnedProps {
    int xRay = 0;
    int block = 0;
};
std::optional<OwnedProps> readOwnedProps(std::string_view text);

// Whether the phone wants a payment fee code with each offer, and whether it comes as text.
struct FeeRule {
    bool needSetFee = false;
    bool needStringFee = false;
};

// One offer of the in-table shop: gold for gems, a prop pack, or a single prop.
struct QuickBuyInfo {
    int id = 0;
    int gold = 0;
    int gem = 0;             // the gem price
    std::string feeId = "0"; // the payment fee code, kept as text
    int DJ_TS = 0;           // x-ray (see-through) props in a pack
    int DJ_SP = 0;           // card-counting props
    int DJ_QT = 0;           // eavesdrop props
    int DJ_ZD = 0;           // block props
    int DJ_HP = 0;           // swap props
    int DJID = 0;            // a single prop's id
    int DJNum = 0;           // and its count
};
std::optional<std::vector<QuickBuyInfo>> readGoldOffers(std::string_view text, FeeRule fee);
std::optional<std::vector<QuickBuyInfo>> readPropPackOffers(std::string_view text, FeeRule fee);
std::optional<std::vector<QuickBuyInfo>> readSinglePropOffers(std::string_view text, FeeRule fee);

} // namespace hall::mjtable
