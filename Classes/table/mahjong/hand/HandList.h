// The tile list of my own hand as a hand view shows it, shared by the mahjong tables: the tiles in slot order (0 an
// empty slot) with a consumable search copy, so that equal tiles map to distinct slots, and the queue of tiles the
// deal lays in pass by pass. Each table sorts it by its own rule and keeps it in line with its hand model.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "table/TileSearch.h"

namespace hall::mjtable {

template <std::size_t N>
class HandList {
public:
    static constexpr int kMaxTiles = static_cast<int>(N);
    using Tiles = std::array<std::uint8_t, N>;

    virtual ~HandList() = default;
    virtual int getCurCardNum() const { return count_; }
    virtual void setCurCardNum(int count) { count_ = std::clamp(count, 0, kMaxTiles); }
    std::uint8_t getCardData(int index) const { return valid(index) ? hand_[index] : 0; }
    std::uint8_t getCardDataByIndx(int index) const { return getCardData(index); }
    std::uint8_t getCardDataLast() const { return count_ > 0 ? hand_[count_ - 1] : 0; }
    const Tiles& cards() const { return hand_; }

    // Appends at the end; a full hand is left as it is.
    void addCard(std::uint8_t tile) {
        if (count_ < kMaxTiles) hand_[count_++] = tile;
    }
    // The list becomes the first `count` tiles given, clamped to the hand.
    void addCards(const std::uint8_t* tiles, int count) {
        hand_ = {};
        count_ = std::clamp(count, 0, kMaxTiles);
        std::copy_n(tiles, count_, hand_.begin());
    }
    // Clears the first slot holding the tile; 1 when one was found. Every slot is looked at, not only those below
    // the count: removals leave gaps until the next sort, and a tile pushed past the shrinking count must still be
    // found (a kong of the last four tiles of a hand takes all four).
    int deleteCardData(std::uint8_t tile) {
        for (int i = 0; i < kMaxTiles; ++i)
            if (hand_[i] == tile && tile != 0) {
                hand_[i] = 0;
                --count_;
                return 1;
            }
        return 0;
    }
    void deleteCardIndx(int index) {
        if (!valid(index) || hand_[index] == 0) return;
        hand_[index] = 0;
        --count_;
    }
    void replaceCardData(int index, std::uint8_t tile) {
        if (valid(index)) hand_[index] = tile;
    }
    // Sorts by the table's rule, which packs the tiles to the front and answers their number.
    template <class Rule>
    void sortWith(Rule&& rule) {
        count_ = std::clamp(static_cast<int>(rule(std::span<std::uint8_t>(hand_))), 0, kMaxTiles);
        initSearchData();
    }

    void initSearchData() { search_.reset(hand_, count_); }
    // From the front when start is -1, else from the back; the entry found is consumed.
    int searchCardIndx(std::uint8_t tile, int start) { return search_.find(tile, start != -1); }
    // Multiset equality with a model's hand of `count` tiles.
    bool sameTilesAs(std::span<const std::uint8_t> tiles, int count) {
        if (count_ != count) return false;
        initSearchData();
        for (int i = 0; i < count && i < kMaxTiles && i < static_cast<int>(tiles.size()); ++i)
            if (searchCardIndx(tiles[i], -1) < 0) return false;
        return true;
    }

    // The deal queue: filled once, read until an empty entry or its end.
    void addSendCards(std::span<const std::uint8_t> tiles) {
        deal_ = {};
        std::copy_n(tiles.begin(), std::min(tiles.size(), N), deal_.begin());
        dealIndex_ = 0;
    }
    std::uint8_t getNextSendCard() {
        if (dealIndex_ >= kMaxTiles || deal_[dealIndex_] == 0) return 0;
        return deal_[dealIndex_++];
    }

    // Whether the tile at the index is one of a ready-hand table's discard candidates, and that candidate's entry
    // (a zeroed entry when it is none). The table is the protocol's: a count, the candidates and one entry each.
    template <class Table>
    bool isTingCardIndx(int index, const Table& table) const {
        return candidate(getCardData(index), table) >= 0;
    }
    template <class Table>
    auto tingEntryOf(int index, const Table& table) const {
        const int at = candidate(getCardData(index), table);
        using Entry = std::remove_cvref_t<decltype(table.entries[0])>;
        return at >= 0 ? table.entries[static_cast<std::size_t>(at)] : Entry{};
    }

    void clearList() {
        count_ = 0;
        hand_ = {};
        search_ = {};
        deal_ = {};
        dealIndex_ = 0;
    }

protected:
    bool valid(int index) const { return index >= 0 && index < kMaxTiles; }
    template <class Table>
    static int candidate(std::uint8_t tile, const Table& table) {
        const int n =
            std::min<int>(table.count, static_cast<int>(std::min(table.discards.size(), table.entries.size())));
        for (int i = 0; tile != 0 && i < n; ++i)
            if (table.discards[static_cast<std::size_t>(i)] == tile) return i;
        return -1;
    }

    int count_ = 0;
    Tiles hand_{};
    table::TileSearch<N> search_;
    Tiles deal_{};
    int dealIndex_ = 0;
};

} // namespace hall::mjtable
