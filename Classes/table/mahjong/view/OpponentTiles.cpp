// An opponent's tile list by display mode.
#include "table/mahjong/view/OpponentTiles.h"

#include <algorithm>
#include <vector>

namespace hall::mjtable {

// Keeps an opponent's hand as a tile count plus, in the two shown modes, a 14-slot array in which
// 0 marks an empty slot. Deleting zeroes a slot and leaves a gap; sortCardData closes the gaps,
// recounts and refreshes the search copy. Shown tiles are appended at the count, so sort between a
// deletion and the next addition, or the addition may land on a tile still held.
void OpponentTiles::addCard(std::uint8_t tile) {
    if (mode_ == kShown) {
        if (count_ < kSlots) tiles_[count_++] = tile;
        return;
    }
    if (count_ < kSlots) ++count_;
}

void OpponentTiles::addCards(const std::uint8_t* tiles, int count) {
    if (mode_ != kShown) {
        count_ = std::clamp(count, 0, kSlots);
        return;
    }
    for (int i = 0; i < count && count_ < kSlots; ++i) tiles_[count_++] = tiles[i];
}

// Seen through, the count drops even when the tile is not among the known ones, since an unknown
// tile may have gone; face up, it drops only when the tile was found.
void OpponentTiles::deleteCardData(std::uint8_t tile) {
    auto zeroFirst = [&](int limit) {
        for (int i = 0; i < limit && i < kSlots; ++i)
            if (tiles_[i] == tile && tile != 0) {
                tiles_[i] = 0;
                return true;
            }
        return false;
    };
    if (countsOnly()) {
        count_ = std::max(0, count_ - 1);
    } else if (mode_ == kSeenThrough) {
        zeroFirst(known_);
        count_ = std::max(0, count_ - 1);
    } else if (zeroFirst(count_)) {
        --count_;
    }
}

void OpponentTiles::deleteCardIndx(int index) {
    if (index < 0 || index >= kSlots) return;
    if (countsOnly()) {
        count_ = std::max(0, count_ - 1);
    } else if (mode_ == kSeenThrough) {
        if (tiles_[index] != 0) tiles_[index] = 0;
        count_ = std::max(0, count_ - 1);
    } else if (tiles_[index] != 0) {
        tiles_[index] = 0;
        --count_;
    }
}

// In mode 2, {5, 0, 3} becomes {3, 5} and the count 2. The search copy is reset last because it
// reads the tiles and the count set just above.
void OpponentTiles::sortCardData() {
    if (countsOnly()) return;
    std::vector<std::uint8_t> kept;
    for (std::uint8_t tile : tiles_)
        if (tile != 0) kept.push_back(tile);
    std::sort(kept.begin(), kept.end());
    tiles_ = {};
    std::copy(kept.begin(), kept.end(), tiles_.begin());
    if (mode_ == kSeenThrough)
        known_ = static_cast<int>(kept.size());
    else
        count_ = static_cast<int>(kept.size());
    initSearchData();
}

void OpponentTiles::reload(int mode, std::span<const std::uint8_t> tiles, int count, int known) {
    mode_ = mode;
    tiles_ = {};
    std::copy_n(tiles.begin(), std::min<std::size_t>(tiles.size(), kSlots), tiles_.begin());
    count_ = std::clamp(count, 0, kSlots);
    // The known count has a meaning only in mode 1; in mode 2 the sort below also replaces the
    // given count by the number of non-zero tiles.
    known_ = mode_ == kSeenThrough ? std::clamp(known, 0, kSlots) : 0;
    sortCardData();
}

void OpponentTiles::setDisplayAllCardData(int count, const std::uint8_t* tiles) {
    tiles_ = {};
    count_ = std::clamp(count, 0, kSlots);
    std::copy_n(tiles, count_, tiles_.begin());
    mode_ = kShown;
    sortCardData();
}

void OpponentTiles::setDisplayToushiCardData(int count, const std::uint8_t* tiles) {
    tiles_ = {};
    known_ = std::clamp(count, 0, kSlots);
    std::copy_n(tiles, known_, tiles_.begin());
    // The mode must be set before sorting, which picks by it the count to update; the hand's total
    // count stays as it was.
    mode_ = kSeenThrough;
    sortCardData();
}

void OpponentTiles::setDisplayNone(int mode) {
    tiles_ = {};
    known_ = 0;
    mode_ = mode;
}

} // namespace hall::mjtable
