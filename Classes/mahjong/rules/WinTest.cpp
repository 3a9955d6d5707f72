// The complete-hand test: honours by their counts, characters by a table of shapes.
#include "mahjong/rules/WinTest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace hall::mahjong::wintest {

namespace {

using Ranks = std::array<int, kCharacterKinds>;

// Characters that must form melds only. At the lowest held rank, its tiles go into pengs of it and chis that start at
// it; three such chis are as good as three pengs, so exactly count % 3 chis start there.
bool formMelds(Ranks counts) {
    for (int i = 0; i < kCharacterKinds; ++i) {
        const int chis = counts[i] % 3;
        if (chis == 0) continue;
        if (i > 6 || counts[i + 1] < chis || counts[i + 2] < chis) return false;
        counts[i + 1] -= chis;
        counts[i + 2] -= chis;
    }
    return true;
}

// Characters that form melds and one pair. Every meld's ranks sum to a multiple of three, so the pair's rank p
// satisfies 2p = (sum of rank x count) mod 3: only every third rank from that one can hold the pair.
bool formMeldsAndPair(const Ranks& counts) {
    int weighted = 0;
    for (int i = 0; i < kCharacterKinds; ++i) weighted += i * counts[i];
    for (int pair = (2 * weighted) % 3; pair < kCharacterKinds; pair += 3) {
        if (counts[pair] < 2) continue;
        Ranks rest = counts;
        rest[pair] -= 2;
        if (formMelds(rest)) return true;
    }
    return false;
}

// Melds when the characters are 3k tiles, melds and one pair when they are 3k + 2.
bool fitsRankByRank(const Ranks& counts) {
    int tiles = 0;
    for (int n : counts) tiles += n;
    return tiles % 3 == 0 ? formMelds(counts) : tiles % 3 == 2 && formMeldsAndPair(counts);
}

constexpr int kMostOfAKind = 4;

// Every shape of the nine character ranks with up to four of each, keyed by the counts read as a base-5 number
// (rank 1 the lowest digit), one bit a shape: whether it is melds (a count of 3k) or melds and one pair (3k + 2).
// A quarter of a megabyte, made once on first use.
class Shapes {
public:
    static const Shapes& instance() {
        static const Shapes shapes;
        return shapes;
    }
    bool fits(std::uint32_t key) const { return (bits_[key >> 3] >> (key & 7)) & 1; }

private:
    static constexpr std::uint32_t kKeys = 1953125; // 5^9

    Shapes() : bits_((kKeys + 7) / 8) {
        Ranks counts{};
        fill(counts, kCharacterKinds - 1, 0);
    }
    void fill(Ranks& counts, int rank, std::uint32_t key) {
        for (int n = 0; n <= kMostOfAKind; ++n) {
            counts[rank] = n;
            const std::uint32_t next = key * 5 + std::uint32_t(n);
            if (rank > 0)
                fill(counts, rank - 1, next);
            else if (fitsRankByRank(counts))
                bits_[next >> 3] |= std::uint8_t(1u << (next & 7));
        }
        counts[rank] = 0;
    }

    std::vector<std::uint8_t> bits_;
};

// The words are read in memory order: byte i of a word is count i.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte above four (a count the table does not hold).
std::uint64_t overfull(std::uint64_t word) { return (word | (word + 0x7B * kOnes)) & kHighBits; }
// The sum of the eight bytes (at most 8 x 4 here, so no byte of the product overflows).
unsigned byteSum(std::uint64_t word) { return unsigned((word * kOnes) >> 56); }
// The high bit of each byte that equals `value`, exactly (no borrow runs from one byte into the next).
std::uint64_t bytesEqual(std::uint64_t word, std::uint8_t value) {
    const std::uint64_t diff = word ^ (value * kOnes);
    return ~(((diff & ~kHighBits) + ~kHighBits) | diff) & kHighBits;
}
// The characters' key from the two words.
std::uint32_t characterKey(std::uint64_t low, std::uint64_t high) {
    const auto at = [low](int i) { return std::uint32_t((low >> (8 * i)) & 0xFF); };
    return at(0) + 5u * at(1) + 25u * at(2) + 125u * at(3) + 625u * at(4) + 3125u * at(5) + 15625u * at(6) +
           78125u * at(7) + 390625u * std::uint32_t(high & 0xFF);
}

// The same answer worked out count by count, for made-up hands with more than four of a kind.
bool completeRankByRank(const CardCounts& hand, int extra, std::size_t meldCount) {
    std::array<int, kPlayableKinds> counts{};
    int tiles = 0, honourPairs = 0;
    bool odd = false, stuck = false;
    for (int i = 0; i < kPlayableKinds; ++i) {
        counts[i] = hand[i] + (i == extra);
        tiles += counts[i];
        odd |= counts[i] % 2 != 0;
        if (i < kCharacterKinds) continue;
        stuck |= counts[i] % 3 == 1;
        honourPairs += counts[i] % 3 == 2;
    }
    if (!stuck && honourPairs <= 1 && tiles % 3 == 2 && tiles + 3 * int(meldCount) <= 14) {
        Ranks characters{};
        std::copy(counts.begin(), counts.begin() + kCharacterKinds, characters.begin());
        if (fitsRankByRank(characters)) return true;
    }
    return meldCount == 0 && tiles == 14 && !odd;
}

} // namespace

bool completeWith(const CardCounts& hand, int extra, std::size_t meldCount) {
    // The sixteen playable counts as two words of eight bytes (characters 1-8; character 9 and the seven honours),
    // worked on all at once: hands come in any order, and a branch on each count would be guessed wrong half the
    // time. The one branch left spares the table's memory for hands the honours or the tile count rule out.
    if (meldCount > kMaxMelds) return false;
    std::uint64_t low, high;
    std::memcpy(&low, hand.data(), 8);
    std::memcpy(&high, hand.data() + 8, 8);
    if (extra >= 0) {
        // A count of 255 would carry into its neighbour.
        if (hand[extra] == 0xFF) return completeRankByRank(hand, extra, meldCount);
        (extra < 8 ? low : high) += std::uint64_t{1} << (8 * (extra & 7));
    }
    if ((overfull(low) | overfull(high)) != 0) return completeRankByRank(hand, extra, meldCount);
    const unsigned tiles = byteSum(low) + byteSum(high);
    const bool odd = ((low | high) & kOnes) != 0;
    // Honours (bytes 1-7 of the second word): 1 or 4 cannot be placed, 2 is the pair.
    const std::uint64_t honours = high & ~std::uint64_t{0xFF};
    const std::uint64_t stuck = bytesEqual(honours, 1) | bytesEqual(honours, 4);
    const std::uint64_t pairs = bytesEqual(honours, 2);
    const bool mayMeld = (stuck == 0) & ((pairs & (pairs - 1)) == 0) & (tiles % 3 == 2) & (tiles + 3 * meldCount <= 14);
    // With the honours' pair (or none) the characters are 3k tiles (or 3k + 2): their shape says the rest.
    if (mayMeld && Shapes::instance().fits(characterKey(low, high))) return true;
    return (meldCount == 0) & (tiles == 14) & !odd;
}

bool complete(const CardCounts& hand, std::size_t meldCount) { return completeWith(hand, -1, meldCount); }

bool sevenPairs(const CardCounts& hand, std::size_t meldCount) {
    if (meldCount != 0) return false;
    int tiles = 0, odd = 0;
    for (int i = 0; i < kPlayableKinds; ++i) {
        odd |= hand[i] & 1;
        tiles += hand[i];
    }
    return odd == 0 && tiles == 14;
}

} // namespace hall::mahjong::wintest
