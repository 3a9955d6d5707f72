// My hand's tile list.
#include "mahjong/view/MJMyCardLogic.h"

#include <algorithm>

#include "mahjong/rules/MJCard.h"

namespace hall::mahjong {

// Brings the list into line with the model in two ways: a full reload from seat 0's tiles, or
// removal of just the tiles a claim took from the hand, followed by a sort. The flower arrays and
// their count are filled together by addBuHuaData and emptied together by clearCurBuHuaData.
void MJMyCardLogic::sortCardData() {
    sortWith([](std::span<std::uint8_t> tiles) { return MJCard::sortHandCard(tiles); });
}

void MJMyCardLogic::updateHandCardData(const MJGameLogicData& data) {
    addCards(data.hands[0].data(), data.handCount[0]);
}

bool MJMyCardLogic::isHandCardCorrect(const MJGameLogicData& data) {
    return sameTilesAs(data.hands[0], data.handCount[0]);
}

void MJMyCardLogic::addBuHuaData(const FlowerTiles& flowers, const FlowerTiles& replacements, int count) {
    clearCurBuHuaData();
    flowerCount_ = std::clamp(count, 0, static_cast<int>(kMaxFlowers));
    flowers_ = flowers;
    replacements_ = replacements;
    // The entry where a chain of flowers began takes the first replacement that is not a flower.
    for (int i = 0; i < flowerCount_; ++i) {
        // Reads on in the parameter, not in the member being rewritten. With replacements flower,
        // flower, X and count 3, entries 0 and 1 both end as X.
        int j = i;
        while (MJCard::IsHuaCard(replacements_[i]) && j + 1 < flowerCount_) replacements_[i] = replacements[++j];
    }
}

void MJMyCardLogic::clearCurBuHuaData() {
    flowerCount_ = 0;
    flowers_ = {};
    replacements_ = {};
}

void MJMyCardLogic::deleteOpEndHandCard(int operation, const std::array<std::uint8_t, 4>& t) {
    auto drop = [this](std::initializer_list<std::uint8_t> tiles) {
        for (std::uint8_t tile : tiles)
            if (tile != 0) deleteCardData(tile);
    };
    // The claimed tile never stood in my hand: a left chi of 5 melds 5-6-7 and drops only 6 and 7.
    switch (operation) {
    case Op::kLeftChi:
        drop({t[1], t[2]});
        break;
    case Op::kMiddleChi:
        drop({t[0], t[2]});
        break;
    case Op::kRightChi:
    case Op::kPeng:
        drop({t[0], t[1]});
        break;
    case Op::kGang:
        drop({t[0], t[1], t[2], t[3]});
        break;
    default:
        break;
    }
    sortCardData();
}

} // namespace hall::mahjong
