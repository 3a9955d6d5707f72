// Tile codes, the count form and the list utilities of the two-player game.
#include "mahjong/rules/Tiles.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

constexpr const char* kUnknownName = "未知";

// The name tables are indexed by rank - 1, so their order must follow the tile codes.
constexpr std::array<const char*, 9> kCharacterNames{"一万", "二万", "三万", "四万", "五万",
                                                     "六万", "七万", "八万", "九万"};
constexpr std::array<const char*, 7> kHonourNames{"东风", "南风", "西风", "北风", "红中", "发财", "白板"};
constexpr std::array<const char*, 8> kFlowerNames{"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"};

} // namespace

// Invalid codes and the zeros of unused entries are skipped; without that check a 0 would be
// counted as 0x01. The result can therefore be smaller than the list.
std::uint8_t MJTiles::SwitchToCardIndex(std::span<const std::uint8_t> list, CardCounts& counts) {
    counts.fill(0);
    std::uint8_t counted = 0;
    for (std::uint8_t code : list) {
        if (!IsValidCard(code)) continue;
        ++counts[SwitchToCardIndex(code)];
        ++counted;
    }
    return counted;
}

std::uint8_t MJTiles::SwitchToCardData(const CardCounts& counts, std::span<std::uint8_t> list) {
    // The total is capped by the room in the list, and both loops stop on it. Entries behind the
    // last one written keep their old values, so callers must use the returned length.
    const std::size_t total = std::min<std::size_t>(GetCardCount(counts), list.size());
    std::size_t written = 0;
    // Index order is also ascending code order: two at index 0 and one at index 9 come out as
    // 0x01, 0x01, 0x11.
    for (std::size_t index = 0; index < counts.size() && written < total; ++index)
        for (int n = 0; n < counts[index] && written < total; ++n)
            list[written++] = SwitchToCardData(static_cast<std::uint8_t>(index));
    return static_cast<std::uint8_t>(written);
}

bool MJTiles::IsValidCard(std::uint8_t code) {
    const int suit = code >> 4, rank = code & 0x0F;
    // The ranks end at 9, 7 and 8 by suit, so 0x0A, 0x18 and 0x29 are refused, as is any suit
    // above 2.
    return (suit == 0 && rank >= 1 && rank <= 9) || (suit == 1 && rank >= 1 && rank <= 7) ||
           (suit == 2 && rank >= 1 && rank <= 8);
}

std::uint8_t MJTiles::GetCardCount(const CardCounts& counts) {
    unsigned total = 0;
    for (std::uint8_t count : counts) total += count;
    return static_cast<std::uint8_t>(total);
}

// The centre is not checked: a chi needs one whose neighbours exist, as the offsets are plain
// arithmetic on the code. Centre 0x05 as a middle chi gives 0x04, 0x05, 0x06. For three-tile melds
// out[3] is left as it was, so the caller clears it if it matters.
std::uint8_t MJTiles::GetWeaveCard(std::uint8_t kind, std::uint8_t centre, std::span<std::uint8_t, 4> out) {
    const auto at = [centre](int offset) { return static_cast<std::uint8_t>(centre + offset); };
    switch (kind) {
    case Op::kLeftChi:
        out[0] = centre, out[1] = at(1), out[2] = at(2);
        return 3;
    case Op::kMiddleChi:
        out[0] = at(-1), out[1] = centre, out[2] = at(1);
        return 3;
    case Op::kRightChi:
        out[0] = at(-2), out[1] = at(-1), out[2] = centre;
        return 3;
    case Op::kPeng:
        out[0] = out[1] = out[2] = centre;
        return 3;
    case Op::kGang:
        out[0] = out[1] = out[2] = out[3] = centre;
        return 4;
    default:
        return 0;
    }
}

bool MJTiles::RemoveCard(CardCounts& counts, std::uint8_t code) {
    // An invalid code would take a tile of another kind (0 shares the index of 0x01) or fall outside the counters.
    if (!IsValidCard(code)) return false;
    std::uint8_t& count = counts[SwitchToCardIndex(code)];
    if (count == 0) return false;
    --count;
    return true;
}

bool MJTiles::RemoveCard(CardCounts& counts, std::span<const std::uint8_t> codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (RemoveCard(counts, codes[i])) continue;
        // Puts back what the earlier passes took. Those codes were all removed successfully, so
        // they are valid and can index the counters. Removing 0x01 twice from a hand with one
        // fails on the second and restores the first.
        for (std::size_t j = 0; j < i; ++j) ++counts[SwitchToCardIndex(codes[j])];
        return false;
    }
    return true;
}

bool MJTiles::RemoveCard(std::span<std::uint8_t> list, std::span<const std::uint8_t> codes) {
    // Must come before the copy, since the work array has room for only 14 entries.
    if (list.size() > kMaxHandTiles) return false;
    // The search runs on a copy, so a missing tile can return false with the caller's list
    // untouched. Clearing each match makes a code listed twice need two separate entries.
    std::array<std::uint8_t, kMaxHandTiles> work{};
    std::copy(list.begin(), list.end(), work.begin());
    const auto used = std::span(work).first(list.size());
    for (std::uint8_t code : codes) {
        // Zero is what a cleared entry holds: it cannot be removed.
        auto found = code == 0 ? used.end() : std::find(used.begin(), used.end(), code);
        if (found == used.end()) return false;
        *found = 0;
    }
    // Reads from the copy and writes to the list, so nothing is overwritten before it is read.
    // Taking 0x02 out of 01 02 02 05 leaves 01 02 05 00; zeros already in the list also move to
    // the back.
    auto end = std::copy_if(used.begin(), used.end(), list.begin(), [](std::uint8_t c) { return c != 0; });
    std::fill(end, list.end(), std::uint8_t{0});
    return true;
}

std::uint8_t MJTiles::sortHandCard(std::span<std::uint8_t> list) {
    // Zeros must be moved away before sorting, as they would otherwise sort to the front; only the
    // part before end is then ordered.
    auto end = std::stable_partition(list.begin(), list.end(), [](std::uint8_t c) { return c != 0; });
    std::sort(list.begin(), end);
    return static_cast<std::uint8_t>(end - list.begin());
}

bool MJTiles::SortCardList(std::span<std::uint8_t> list) {
    if (list.empty() || list.size() > kMaxHandTiles) return false;
    // Unlike sortHandCard this treats zeros as ordinary values, so empty entries end up at the
    // front.
    std::sort(list.begin(), list.end());
    return true;
}

std::string MJTiles::getCardName(std::uint8_t code) {
    // This check also keeps rank inside the name tables below and leaves flowers as the only suit
    // that reaches the default case.
    if (!IsValidCard(code)) return kUnknownName;
    const int rank = (code & 0x0F) - 1;
    switch (code >> 4) {
    case 0:
        return kCharacterNames[rank];
    case 1:
        return kHonourNames[rank];
    default:
        return kFlowerNames[rank];
    }
}

std::string MJTiles::getActionName(std::uint32_t operation) {
    // Matches one exact operation, not a mask: an offer of 3, left and middle chi together, gets
    // the unknown name, so a mask must be taken apart first.
    switch (operation) {
    case Op::kPass:
        return "过";
    case Op::kLeftChi:
        return "左吃";
    case Op::kMiddleChi:
        return "中吃";
    case Op::kRightChi:
        return "右吃";
    case Op::kPeng:
        return "碰";
    case Op::kGang:
        return "杠";
    case Op::kTing:
        return "听";
    case Op::kChiHu:
        return "吃胡";
    case Op::kZiMo:
        return "自摸";
    default:
        return kUnknownName;
    }
}

} // namespace hall::mahjong
