// My hand's tile list.
#include "mahjong/view/MJMyCardLogic.h"

#include <algorithm>

#include "mahjong/rules/MJCard.h"

namespace hall::mahjong {

void MJMyCardLogic::addCard(std::uint8_t tile) {
    if (count_ < kMaxTiles) hand_[count_++] = tile;
}

void MJMyCardLogic::addCards(const std::uint8_t* tiles, int count) {
    hand_ = {};
    count_ = std::clamp(count, 0, kMaxTiles);
    std::copy_n(tiles, count_, hand_.begin());
}

int MJMyCardLogic::deleteCardData(std::uint8_t tile) {
    for (int i = 0; i < count_; ++i)
        if (hand_[i] == tile && tile != 0) {
            hand_[i] = 0;
            --count_;
            return 1;
        }
    return 0;
}

void MJMyCardLogic::deleteCardIndx(int index) {
    if (!valid(index) || hand_[index] == 0) return;
    hand_[index] = 0;
    --count_;
}

void MJMyCardLogic::replaceCardData(int index, std::uint8_t tile) {
    if (valid(index)) hand_[index] = tile;
}

void MJMyCardLogic::sortCardData() {
    count_ = MJCard::sortHandCard(hand_);
    initSearchData();
}

void MJMyCardLogic::clear() { *this = MJMyCardLogic(); }

void MJMyCardLogic::updateHandCardData(const MJGameLogicData& data) {
    addCards(data.hands[0].data(), data.handCount[0]);
}

bool MJMyCardLogic::isHandCardCorrect(const MJGameLogicData& data) {
    if (count_ != data.handCount[0]) return false;
    initSearchData();
    for (int i = 0; i < data.handCount[0] && i < kMaxTiles; ++i)
        if (searchCardIndx(data.hands[0][i], -1) < 0) return false;
    return true;
}

void MJMyCardLogic::addSendCards(const HandTiles& tiles) {
    deal_ = tiles;
    dealIndex_ = 0;
}

std::uint8_t MJMyCardLogic::getNextSendCard() {
    if (dealIndex_ >= kMaxTiles || deal_[dealIndex_] == 0) return 0;
    return deal_[dealIndex_++];
}

bool MJMyCardLogic::isTingCardIndx(int index, const MJGameLogicData& data) const {
    const std::uint8_t tile = getCardData(index);
    if (tile == 0) return false;
    const tagTingCard& table = data.tingTable;
    for (int i = 0; i < table.count && i < static_cast<int>(kMaxTingDiscards); ++i)
        if (table.discards[i] == tile) return true;
    return false;
}

const tagTingHuCard& MJMyCardLogic::getSelectTingHuCardData(int index, const MJGameLogicData& data) {
    selectedTing_ = {};
    const std::uint8_t tile = getCardData(index);
    const tagTingCard& table = data.tingTable;
    for (int i = 0; tile != 0 && i < table.count && i < static_cast<int>(kMaxTingDiscards); ++i)
        if (table.discards[i] == tile) selectedTing_ = table.entries[i];
    return selectedTing_;
}

void MJMyCardLogic::addBuHuaData(const FlowerTiles& flowers, const FlowerTiles& replacements, int count) {
    clearCurBuHuaData();
    flowerCount_ = std::clamp(count, 0, static_cast<int>(kMaxFlowers));
    flowers_ = flowers;
    replacements_ = replacements;
    // The entry where a chain of flowers began takes the first replacement that is not a flower.
    for (int i = 0; i < flowerCount_; ++i) {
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
