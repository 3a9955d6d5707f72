// What an opponent's hand view knows of the hand, for every mahjong table: how many tiles the seat holds, which of
// them are known and how the hand is shown (display mode: 1 its tiles seen through a prop, the known ones first; 2
// every tile shown face up; any other mode only a count), how far the deal has gone, and a consumable search copy so
// that equal tiles map to distinct slots. Each table reloads it from its own hand model.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "table/TileSearch.h"

namespace hall::mjtable {

class OpponentTiles {
public:
    static constexpr int kSlots = 14;
    static constexpr int kSeenThrough = 1, kShown = 2;

    int getCurCardNum() const { return count_; }
    void setCurCardNum(int count) { count_ = count; }
    int getSendCardNum() const { return dealTarget_; }
    void setSendCardNum(int count) { dealTarget_ = count; }
    int getDisplayMode() const { return mode_; }
    void setDisplayMode(int mode) { mode_ = mode; }
    int getDisplayCardNum() const { return known_; }
    void setDisplayCardNum(int count) { known_ = count; }
    std::uint8_t getCardData(int index) const { return index >= 0 && index < kSlots ? tiles_[index] : 0; }
    const std::array<std::uint8_t, kSlots>& tiles() const { return tiles_; }

    void addCard(std::uint8_t tile);
    void addCards(const std::uint8_t* tiles, int count);
    void deleteCardData(std::uint8_t tile);
    void deleteCardIndx(int index);
    // Shown modes only: the tiles compacted to the front and sorted; the count (mode 2) or the known count (mode 1)
    // follows them.
    void sortCardData();
    void initSearchData() { search_.reset(tiles_, mode_ == kSeenThrough ? known_ : count_); }
    // The slot of the first (fromBack: the last) unconsumed tile equal to `tile`, consumed; -1 when none.
    int searchCardIndx(std::uint8_t tile, bool fromBack) { return search_.find(tile, fromBack); }
    bool isSendCardOver() const { return count_ >= dealTarget_; }
    // A model's tiles, count and mode, sorted.
    void reload(int mode, std::span<const std::uint8_t> tiles, int count, int known);
    void setDisplayAllCardData(int count, const std::uint8_t* tiles);
    void setDisplayToushiCardData(int count, const std::uint8_t* tiles);
    // The known tiles forgotten; the hand shown in `mode` again.
    void setDisplayNone(int mode = 0);

protected:
    bool countsOnly() const { return mode_ != kSeenThrough && mode_ != kShown; }

    int count_ = 0;
    int dealTarget_ = 13;
    int mode_ = 0;
    int known_ = 0;
    std::array<std::uint8_t, kSlots> tiles_{};
    table::TileSearch<kSlots> search_;
};

} // namespace hall::mjtable
