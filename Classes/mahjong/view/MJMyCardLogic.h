// The tile list of my hand at the two-player table: the tables' own-hand list (tiles in slot order, the search copy,
// the deal queue) sorted by the two-player order, with the flowers laid out with their replacements and the ting
// entry of the tile chosen in the ting choice. The view keeps it in line with the hand model.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/logic/MJGameLogicData.h"
#include "table/mahjong/hand/HandList.h"

namespace hall::mahjong {

class MJMyCardLogic : public mjtable::HandList<kMaxHandTiles> {
public:
    void sortCardData();
    void clear() { *this = MJMyCardLogic(); }

    void updateHandCardData(const MJGameLogicData& data);
    bool isHandCardCorrect(const MJGameLogicData& data);

    void addSendCards(const HandTiles& tiles) { HandList::addSendCards(tiles); }

    bool isTingCardIndx(int index, const MJGameLogicData& data) const {
        return HandList::isTingCardIndx(index, data.tingTable);
    }
    const tagTingHuCard& getSelectTingHuCardData(int index, const MJGameLogicData& data) {
        selectedTing_ = tingEntryOf(index, data.tingTable);
        return selectedTing_;
    }

    // Flowers laid out now with their replacements; a chain of flowers ends on the first non-flower replacement.
    void addBuHuaData(const FlowerTiles& flowers, const FlowerTiles& replacements, int count);
    int getCurBuHuaNum() const { return flowerCount_; }
    std::uint8_t getCurHuaCardData(int i) const { return i >= 0 && i < 8 ? flowers_[i] : 0; }
    std::uint8_t getCurBuCardData(int i) const { return i >= 0 && i < 8 ? replacements_[i] : 0; }
    void clearCurBuHuaData();

    // Removes the hand tiles a claim used, from its four meld tiles, then sorts.
    void deleteOpEndHandCard(int operation, const std::array<std::uint8_t, 4>& tiles);

private:
    int flowerCount_ = 0;
    FlowerTiles flowers_{};
    FlowerTiles replacements_{};
    tagTingHuCard selectedTing_;
};

} // namespace hall::mahjong
