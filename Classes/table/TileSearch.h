// The consumable search copy a hand view keeps beside its tile list, so that equal tiles map to distinct slots:
// each found entry is zeroed, and the next search for the same tile finds the next one. Every table's hand views
// use it over their own lists.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hall::table {

template <std::size_t N>
class TileSearch {
public:
    // A fresh copy of the first `count` tiles of the list.
    void reset(std::span<const std::uint8_t> tiles, int count) {
        copy_.fill(0);
        count_ = std::clamp(count, 0, static_cast<int>(std::min(N, tiles.size())));
        std::copy_n(tiles.begin(), count_, copy_.begin());
    }
    // The index of the first (fromBack: the last) unconsumed entry holding the tile, consumed; -1 when none. Tile 0
    // is never found.
    int find(std::uint8_t tile, bool fromBack = false) {
        if (tile == 0) return -1;
        if (fromBack) {
            for (int i = count_ - 1; i >= 0; --i)
                if (copy_[i] == tile) return take(i);
        } else {
            for (int i = 0; i < count_; ++i)
                if (copy_[i] == tile) return take(i);
        }
        return -1;
    }
    int count() const { return count_; }

private:
    int take(int i) {
        copy_[i] = 0;
        return i;
    }
    std::array<std::uint8_t, N> copy_{};
    int count_ = 0;
};

} // namespace hall::table
