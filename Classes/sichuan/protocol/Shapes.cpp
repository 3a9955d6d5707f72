// Checking the shapes inside the Sichuan in-game records.
#include "sichuan/protocol/Shapes.h"

#include <algorithm>

namespace hall::sichuan::shape {

namespace {

// The kind must equal one of the three codes, so a combination such as 4 + 8 = 12 is refused.
bool isKongKind(std::uint8_t kind) {
    return kind == Op::kAddedKong || kind == Op::kDirectKong || kind == Op::kConcealedKong;
}

} // namespace

bool valid(const WeaveRow& row, std::size_t count) {
    // Must come first: the count sets the end of the range below. A count of 0 is valid.
    if (count > row.size()) return false;
    return std::all_of(
        row.begin(), row.begin() + static_cast<std::ptrdiff_t>(count),
        [](const XLCH_StuCardGroup& weave) { return Op::isMeld(weave.operation) && isTile(weave.tile); });
}

// All nine slots are checked, even past the count, so unused ones must hold a tile or none.
bool valid(const XLCH_tagTingHuCard& card) { return card.count <= kMaxWinningTiles && allTiles(card.tiles); }

bool valid(const XLCH_tagTingCard& table) {
    if (table.count > kMaxTingDiscards || !allTiles(table.discards)) return false;
    // Likewise covers all fourteen entries, whatever the count.
    return std::all_of(table.entries.begin(), table.entries.end(),
                       [](const XLCH_tagTingHuCard& entry) { return valid(entry); });
}

bool valid(const XLCH_KongChoices& choices) {
    if (choices.count > kMaxKongChoices) return false;
    // Here only the first `count` choices are checked.
    for (std::size_t i = 0; i < choices.count; ++i)
        if (!isKongKind(choices.kinds[i]) || !isTile(choices.tiles[i])) return false;
    return true;
}

bool valid(const XLCH_StuGameRecord& record) { return record.empty() || isChair(record.counterpart); }

} // namespace hall::sichuan::shape
