// The tile list of my hand as the hand view shows it: the tiles in slot order with a consumable search copy (so
// that equal tiles map to distinct slots), the queue of dealt tiles, the flowers laid out with their replacements,
// and the ting entry of the tile chosen in the ting choice. The view keeps it in line with the hand model.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/logic/MJGameLogicData.h"
#include "table/TileSearch.h"

namespace hall::mahjong {

class MJMyCardLogic {
public:
    static constexpr int kMaxTiles = static_cast<int>(kMaxHandTiles);

    int getCurCardNum() const { return count_; }
    void setCurCardNum(int count) { count_ = count; }
    std::uint8_t getCardData(int index) const { return valid(index) ? hand_[index] : 0; }
    const HandTiles& cards() const { return hand_; }

    void addCard(std::uint8_t tile);
    void addCards(const std::uint8_t* tiles, int count);
    int deleteCardData(std::uint8_t tile);
    void deleteCardIndx(int index);
    void replaceCardData(int index, std::uint8_t tile);
    void sortCardData();
    std::uint8_t getCardDataLast() const { return count_ > 0 ? hand_[count_ - 1] : 0; }
    void clear();

    void initSearchData() { search_.reset(hand_, count_); }
    // From the front when start is -1, else from the back; the entry found is consumed.
    int searchCardIndx(std::uint8_t tile, int start) { return search_.find(tile, start != -1); }

    void updateHandCardData(const MJGameLogicData& data);
    bool isHandCardCorrect(const MJGameLogicData& data);

    void addSendCards(const HandTiles& tiles);
    std::uint8_t getNextSendCard();

    bool isTingCardIndx(int index, const MJGameLogicData& data) const;
    const tagTingHuCard& getSelectTingHuCardData(int index, const MJGameLogicData& data);

    // Flowers laid out now with their replacements; a chain of flowers ends on the first non-flower replacement.
    void addBuHuaData(const FlowerTiles& flowers, const FlowerTiles& replacements, int count);
    int getCurBuHuaNum() const { return flowerCount_; }
    std::uint8_t getCurHuaCardData(int i) const { return i >= 0 && i < 8 ? flowers_[i] : 0; }
    std::uint8_t getCurBuCardData(int i) const { return i >= 0 && i < 8 ? replacements_[i] : 0; }
    void clearCurBuHuaData();

    // Removes the hand tiles a claim used, from its four meld tiles, then sorts.
    void deleteOpEndHandCard(int operation, const std::array<std::uint8_t, 4>& tiles);

private:
    bool valid(int index) const { return index >= 0 && index < kMaxTiles; }

    int count_ = 0;
    HandTiles hand_{};
    table::TileSearch<kMaxHandTiles> search_;
    HandTiles deal_{};
    int dealIndex_ = 0;
    int flowerCount_ = 0;
    FlowerTiles flowers_{};
    FlowerTiles replacements_{};
    tagTingHuCard selectedTing_;
};

} // namespace hall::mahjong
