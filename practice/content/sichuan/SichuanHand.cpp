// The practice server's rules of a Sichuan hand.
#include "content/sichuan/SichuanHand.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace practice::sichuan {

namespace {

constexpr int kRanks = 9;
constexpr int kSuits = 3;
constexpr int kMaxMultiple = 64;
constexpr int kFlowerPigMultiple = 16;
constexpr int kNotReadyMultiple = 4;

// The suit less one sits in the high four bits and the rank in the low four: suit 2, rank 5 is 16
// + 5 = 21. Tiles therefore sort by suit, then by rank.
constexpr Tile tileOf(int suit, int rank) { return static_cast<Tile>(((suit - 1) << 4) | rank); }
constexpr int rankOf(Tile tile) { return tile & 0x0F; }

// Builds 3 x 9 x 4 = 108 tiles in ascending order. laidOut depends on that order, as it compares a
// sorted list with this one.
std::vector<Tile> fullWall() {
    std::vector<Tile> wall;
    wall.reserve(kWallTiles);
    for (int suit = 1; suit <= kSuits; ++suit)
        for (int rank = 1; rank <= kRanks; ++rank)
            for (int copy = 0; copy < 4; ++copy) wall.push_back(tileOf(suit, rank));
    return wall;
}

int countOf(const std::vector<Tile>& tiles, Tile tile) {
    return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile));
}

// Takes out a single copy and keeps the order of the rest; false when the tile is not there,
// leaving the list as it was.
bool removeOne(std::vector<Tile>& tiles, Tile tile) {
    const auto at = std::find(tiles.begin(), tiles.end(), tile);
    if (at == tiles.end()) return false;
    tiles.erase(at);
    return true;
}

// Counts by suit and rank, ranks 1-9 (index 0 unused).
using Counts = std::array<std::array<int, kRanks + 1>, kSuits>;

Counts countsOf(const std::vector<Tile>& tiles) {
    Counts counts{};
    for (const Tile tile : tiles) ++counts[suitOf(tile) - 1][rankOf(tile)];
    return counts;
}

// One suit splits into pungs and chows: at the lowest rank left, three alike are a pung (three chows from there
// would use the same tiles), fewer must start chows.
bool allMelds(std::array<int, kRanks + 1> suit) {
    // Works on its own copy, as the suit came in by value. Counts of 1, 2, 2, 1 on ranks 1 to 4 go
    // through: one chow from rank 1 leaves 1, 1, 1 on ranks 2 to 4, which is the second chow.
    for (int rank = 1; rank <= kRanks; ++rank) {
        if (suit[rank] >= 3) suit[rank] -= 3;
        const int chows = suit[rank];
        if (chows == 0) continue;
        // A chow cannot start above rank 7, so a tile left over on 8 or 9 fails the suit, as does
        // a missing neighbour.
        if (rank > kRanks - 2 || suit[rank + 1] < chows || suit[rank + 2] < chows) return false;
        suit[rank] = 0;
        suit[rank + 1] -= chows;
        suit[rank + 2] -= chows;
    }
    return true;
}

bool meldsAndPair(Counts counts) {
    // Each tile held at least twice is tried as the pair. The two tiles are put back before the
    // next try, so every attempt starts from the full hand.
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            if (counts[suit][rank] < 2) continue;
            counts[suit][rank] -= 2;
            const bool fits = std::all_of(counts.begin(), counts.end(), allMelds);
            counts[suit][rank] += 2;
            if (fits) return true;
        }
    }
    return false;
}

} // namespace

bool isWinningShape(const std::vector<Tile>& tiles) {
    // A complete hand has a pair and melds of three, so 14, 11, 8, 5 or 2 tiles; each exposed meld
    // takes three out of the hand. The missing suit is not looked at here, the callers do that.
    if (tiles.size() % 3 != 2) return false;
    const Counts counts = countsOf(tiles);
    if (tiles.size() == 14) {
        // Four alike pass as two pairs, since only even counts are asked for. With 14 tiles this
        // needs a hand without exposed melds.
        const bool pairs = std::all_of(counts.begin(), counts.end(), [](const auto& suit) {
            return std::all_of(suit.begin(), suit.end(), [](int n) { return n % 2 == 0; });
        });
        if (pairs) return true;
    }
    return meldsAndPair(counts);
}

std::vector<Tile> waitingTiles(const std::vector<Tile>& hand, int missingSuit) {
    std::vector<Tile> waits;
    // A tile of the missing suit must go before the hand can win, so such a hand waits on nothing.
    if (std::any_of(hand.begin(), hand.end(), [&](Tile t) { return suitOf(t) == missingSuit; })) return waits;
    std::vector<Tile> trial = hand;
    for (int suit = 1; suit <= kSuits; ++suit) {
        if (suit == missingSuit) continue;
        for (int rank = 1; rank <= kRanks; ++rank) {
            const Tile tile = tileOf(suit, rank);
            // All four copies are already in this hand and a fifth does not exist. Copies in melds
            // or on the table are not considered.
            if (countOf(hand, tile) == 4) continue;
            trial.push_back(tile);
            // One tile completes the trial hand, so the hand passed in must hold 13, 10, 7, 4 or 1
            // tiles; another size gives an empty list. A single 5 left beside four melds waits on
            // the other 5.
            if (isWinningShape(trial)) waits.push_back(tile);
            trial.pop_back();
        }
    }
    return waits;
}

SichuanHand::SichuanHand(hall::mahjong::RandomSource& random, int banker, std::int32_t base)
    : random_(&random), base_(base), banker_(banker % kChairs) {
    // The shuffle takes its random numbers before the dice do. Changing that order, or the number
    // of draws, changes the hand a given seed produces.
    wall_ = fullWall();
    for (int i = kWallTiles - 1; i > 0; --i)
        std::swap(wall_[i], wall_[random_->below(static_cast<std::uint32_t>(i + 1))]);
    die1_ = 1 + static_cast<int>(random_->below(6));
    die2_ = 1 + static_cast<int>(random_->below(6));
    // Three passes of four tiles, then one each, and the banker's fourteenth.
    for (int pass = 0; pass < 4; ++pass) {
        // 4 + 4 + 4 + 1 makes 13 for each chair, dealt from the banker onwards. next_ marks the
        // first tile of the wall not yet handed out.
        const int take = pass < 3 ? 4 : 1;
        for (int i = 0; i < kChairs; ++i) {
            auto& hand = seats_[(banker_ + i) % kChairs].hand;
            for (int n = 0; n < take; ++n) hand.push_back(wall_[next_++]);
        }
    }
    seats_[banker_].hand.push_back(wall_[next_++]);
}

std::optional<SichuanHand> SichuanHand::laidOut(hall::mahjong::RandomSource& random, const Layout& layout,
                                                std::int32_t base) {
    // A layout must name its swap direction, as 0 would stand for one not yet drawn.
    if (layout.banker < 0 || layout.banker >= kChairs || layout.direction < 1 || layout.direction > 3)
        return std::nullopt;
    std::vector<Tile> every = layout.wall;
    for (int chair = 0; chair < kChairs; ++chair) {
        const std::size_t dealt = chair == layout.banker ? kDealt + 1 : kDealt;
        // The banker's hand already includes its extra tile, because play starts with a discard
        // and no draw.
        if (layout.hands[chair].size() != dealt) return std::nullopt;
        every.insert(every.end(), layout.hands[chair].begin(), layout.hands[chair].end());
    }
    std::sort(every.begin(), every.end());
    // Wall and hands together must be exactly the full set. One tile too many, too few or swapped
    // for another makes the sorted lists differ, so a bad layout is refused as a whole.
    if (every != fullWall()) return std::nullopt;
    SichuanHand hand(random, base);
    hand.banker_ = layout.banker;
    // Dice are only shown, so a value out of range is brought to the nearest face instead of
    // refusing the layout: 0 becomes 1 and 9 becomes 6.
    hand.die1_ = std::clamp(layout.die1, 1, 6);
    hand.die2_ = std::clamp(layout.die2, 1, 6);
    hand.direction_ = layout.direction;
    for (int chair = 0; chair < kChairs; ++chair) hand.seats_[chair].hand = layout.hands[chair];
    hand.wall_ = layout.wall;
    return hand;
}

void SichuanHand::start() {
    // The event holds copies of the hands, so later moves do not change what was dealt.
    Event::Dealt dealt{.banker = banker_, .die1 = die1_, .die2 = die2_, .hands = {}, .wallLeft = wallLeft()};
    Event::SwapBegins swap;
    for (int chair = 0; chair < kChairs; ++chair) {
        dealt.hands[chair] = seats_[chair].hand;
        swap.suggested[chair] = suggestedSwap(chair);
    }
    emit(std::move(dealt));
    emit(swap);
    phase_ = Phase::Swap;
}

// Leaves an empty queue behind, so each event is handed over once and in the order it was emitted.
std::vector<HandEvent> SichuanHand::takeEvents() { return std::exchange(events_, {}); }

std::vector<Tile> SichuanHand::allTiles() const {
    // Every tile of the set should turn up here exactly once at any point of the hand, which makes
    // this a check on the moves: a claimed discard must leave the discarder's row when it joins a
    // meld or a won row.
    std::vector<Tile> every(wall_.begin() + next_, wall_.end());
    for (const Seat& seat : seats_) {
        every.insert(every.end(), seat.hand.begin(), seat.hand.end());
        every.insert(every.end(), seat.discards.begin(), seat.discards.end());
        every.insert(every.end(), seat.won.begin(), seat.won.end());
        for (const Meld& meld : seat.melds) every.insert(every.end(), meld.op == Op::kPeng ? 3 : 4, meld.tile);
    }
    // A tile won by several players at once lies in each won row but exists once.
    for (const Tile echo : echoes_) removeOne(every, echo);
    return every;
}

// --- what a chair holds and may do ---------------------------------------------------------------------------

bool SichuanHand::holdsMissing(int chair) const {
    const Seat& seat = seats_[chair];
    // Before the suits are chosen missingSuit is 0, which matches no tile, so the answer is false.
    return std::any_of(seat.hand.begin(), seat.hand.end(), [&](Tile t) { return suitOf(t) == seat.missingSuit; });
}

bool SichuanHand::canWinWith(int chair, Tile tile) const {
    const Seat& seat = seats_[chair];
    // Having won already is no obstacle: a winner stays in the hand and may win again with the
    // same waits.
    if (seat.gaveUp || suitOf(tile) == seat.missingSuit || holdsMissing(chair)) return false;
    std::vector<Tile> trial = seat.hand;
    trial.push_back(tile);
    return isWinningShape(trial);
}

std::uint32_t SichuanHand::turnMask(int chair) const {
    const Seat& seat = seats_[chair];
    // Only a hand with a tile too many may act. After a peng 11 tiles are left, and 11 % 3 is 2,
    // so the claimer may act without having drawn.
    if (seat.hand.size() % 3 != 2) return 0;
    std::uint32_t mask = 0;
    if (!holdsMissing(chair) && isWinningShape(seat.hand)) mask |= Op::kSelfDrawn;
    // A kong needs a replacement tile, so none is offered on an empty wall; the win stays
    // possible.
    if (wallLeft() == 0) return mask;
    // A player who has won keeps the hand it won with: only a kong of the tile just drawn leaves its waits alone,
    // and the practice server offers none.
    if (hasWon(chair)) return mask;
    // Four alike set the same bit four times, which changes nothing. The mask tells that a kong is
    // possible but not on which tile, so operate checks the tile again.
    for (const Tile tile : seat.hand) {
        if (suitOf(tile) == seat.missingSuit) continue;
        if (countOf(seat.hand, tile) == 4) mask |= Op::kConcealedKong;
        for (const Meld& meld : seat.melds)
            if (meld.op == Op::kPeng && meld.tile == tile) mask |= Op::kAddedKong;
    }
    return mask;
}

std::uint32_t SichuanHand::claimMask(int chair, Tile tile) const {
    const Seat& seat = seats_[chair];
    std::uint32_t mask = 0;
    if (canWinWith(chair, tile)) mask |= Op::kWinOnDiscard;
    // A winner may only win again, since a peng or kong would break up its waits.
    if (hasWon(chair) || seat.gaveUp || suitOf(tile) == seat.missingSuit) return mask;
    const int held = countOf(seat.hand, tile);
    // Three held tiles offer the peng and the kong together. The kong also needs a wall to draw
    // its replacement from, the peng does not.
    if (held >= 2) mask |= Op::kPeng;
    if (held == 3 && wallLeft() > 0) mask |= Op::kDirectKong;
    return mask;
}

std::uint32_t SichuanHand::offered(int chair) const {
    switch (phase_) {
    case Phase::Turn:
        return chair == current_ ? turnMask(chair) : 0;
    case Phase::Claim:
    case Phase::Rob:
        // An answered seat is offered nothing more, though the others may still be thinking.
        return claimAnswers_[chair] ? 0 : claimMasks_[chair];
    default:
        return 0;
    }
}

bool SichuanHand::waitingFor(int chair) const {
    // Broader than offered: in the swap and suit phases a seat owes an answer although its mask is
    // 0, and on its turn it owes a discard even with nothing else to do.
    switch (phase_) {
    case Phase::Swap:
        return !seats_[chair].swapOut.has_value();
    case Phase::Suit:
        return seats_[chair].missingSuit == 0;
    case Phase::Turn:
        return chair == current_;
    case Phase::Claim:
    case Phase::Rob:
        return claimMasks_[chair] != 0 && !claimAnswers_[chair];
    case Phase::Ended:
        return false;
    }
    return false;
}

SichuanHand::Shape SichuanHand::shapeOf(int chair, Tile extra, bool selfDrawn) const {
    const Seat& seat = seats_[chair];
    std::vector<Tile> tiles = seat.hand;
    // On a self-drawn win the tile is already in the hand; adding it again would make 15.
    if (!selfDrawn) tiles.push_back(extra);
    Shape shape;
    const Counts counts = countsOf(tiles);
    // Expects tiles that already win: then a closed hand of 14 that does not split into melds and
    // a pair can only be seven pairs. A hand that splits both ways counts as melds.
    shape.sevenPairs = seat.melds.empty() && tiles.size() == 14 && !meldsAndPair(counts);
    std::vector<Tile> every = tiles;
    // One tile stands for the whole meld, which is enough to tell its suit.
    for (const Meld& meld : seat.melds) every.push_back(meld.tile);
    shape.oneSuit = std::all_of(every.begin(), every.end(), [&](Tile t) { return suitOf(t) == suitOf(every.front()); });
    // Every set a pung: no tile count of 1 or (besides the pair) 2 in hand.
    if (!shape.sevenPairs) {
        int pairs = 0;
        bool pungs = true;
        // Exposed melds are pungs or kongs in any case, so only the hand is looked at. Counts of
        // 3, 3, 3, 3 and 2 pass with their single pair.
        for (const auto& suit : counts)
            for (int rank = 1; rank <= kRanks; ++rank) {
                if (suit[rank] == 2)
                    ++pairs;
                else if (suit[rank] == 1 || suit[rank] == 4)
                    pungs = false;
            }
        shape.pungs = pungs && pairs == 1;
    }
    // Three sources add up: exposed or concealed kongs, four alike still in the hand, and a peng
    // whose fourth tile is in the hand.
    shape.fours = static_cast<int>(
        std::count_if(seat.melds.begin(), seat.melds.end(), [](const Meld& m) { return m.op != Op::kPeng; }));
    for (const auto& suit : counts) shape.fours += static_cast<int>(std::count(suit.begin(), suit.end(), 4));
    for (const Meld& meld : seat.melds)
        if (meld.op == Op::kPeng && countOf(tiles, meld.tile) == 1) ++shape.fours;
    return shape;
}

// Factors multiply, starting from 1. One suit, all pungs and one four give 4 x 2 x 2 = 16.
// One-suit seven pairs with three fours would give 4 x 4 x 8 = 128 and is held at 64.
int SichuanHand::multipleOf(int chair, Tile extra, bool selfDrawn, bool kongBloom) const {
    const Shape shape = shapeOf(chair, extra, selfDrawn);
    int multiple = 1;
    if (shape.sevenPairs) multiple *= 4;
    if (shape.oneSuit) multiple *= 4;
    if (shape.pungs) multiple *= 2;
    for (int n = 0; n < shape.fours; ++n) multiple *= 2;
    if (kongBloom) multiple *= 2;
    return std::min(multiple, kMaxMultiple);
}

WinFan SichuanHand::fanOf(int chair, Tile extra, bool selfDrawn, bool kongBloom, bool robbed) const {
    const Shape shape = shapeOf(chair, extra, selfDrawn);
    WinFan fan;
    // Seven pairs are type 4, or 8 with a four; in one suit 9, or 11 with a four. Other hands are
    // type 1, all pungs 2, one suit 3, and both together 7. No win has type 0, which lets pay tell
    // a filled entry from an empty one.
    if (shape.sevenPairs)
        fan.fanType = shape.oneSuit ? (shape.fours > 0 ? 11 : 9) : (shape.fours > 0 ? 8 : 4);
    else
        fan.fanType = shape.oneSuit ? (shape.pungs ? 7 : 3) : (shape.pungs ? 2 : 1);
    // Seven pairs with a four name that four in their pattern; any other four counts apart.
    fan.extras[WinFan::kFours] = shape.sevenPairs ? std::max(0, shape.fours - 1) : shape.fours;
    fan.extras[WinFan::kKongBloom] = kongBloom ? 1 : 0;
    fan.extras[WinFan::kRobbedKong] = robbed ? 1 : 0;
    return fan;
}

// --- the computer's choices ----------------------------------------------------------------------------------

std::array<Tile, kSwapTiles> SichuanHand::suggestedSwap(int chair) const {
    std::vector<Tile> hand = seats_[chair].hand;
    // Sorted so that the lowest ranks of the chosen suit are the ones given away.
    std::sort(hand.begin(), hand.end());
    int best = 0, bestCount = 99;
    for (int suit = 1; suit <= kSuits; ++suit) {
        const int n =
            static_cast<int>(std::count_if(hand.begin(), hand.end(), [&](Tile t) { return suitOf(t) == suit; }));
        // The shortest suit that can still fill the swap. With 1, 5 and 7 tiles the first is too
        // short and the second is chosen. On a tie the lower suit stays.
        if (n >= kSwapTiles && n < bestCount) best = suit, bestCount = n;
    }
    std::array<Tile, kSwapTiles> picks{};
    int taken = 0;
    for (const Tile tile : hand)
        if (suitOf(tile) == best && taken < kSwapTiles) picks[taken++] = tile;
    return picks;
}

int SichuanHand::suggestedSuit(int chair) const {
    const auto& hand = seats_[chair].hand;
    int best = 1, bestCount = 99;
    for (int suit = 1; suit <= kSuits; ++suit) {
        const int n =
            static_cast<int>(std::count_if(hand.begin(), hand.end(), [&](Tile t) { return suitOf(t) == suit; }));
        // A suit with no tiles at all is the best choice here, unlike in suggestedSwap, since
        // nothing would have to be discarded first.
        if (n < bestCount) best = suit, bestCount = n;
    }
    return best;
}

Tile SichuanHand::suggestedDiscard(int chair) const {
    const Seat& seat = seats_[chair];
    if (seat.hand.empty()) return 0;
    // discard accepts only the drawn tile from a winner, so anything else suggested here would be
    // refused.
    if (hasWon(chair)) return chair == current_ && lastDrawn_ != 0 ? lastDrawn_ : seat.hand.back();
    if (holdsMissing(chair)) {
        for (const Tile tile : seat.hand)
            if (suitOf(tile) == seat.missingSuit) return tile;
    }
    // Keep a ready hand if one discard gives it; otherwise let go of the tile with the fewest neighbours.
    Tile best = seat.hand.back();
    // The lowest score is let go, so the start value only has to be above any real score.
    int bestScore = 1 << 20;
    for (const Tile tile : seat.hand) {
        std::vector<Tile> rest = seat.hand;
        removeOne(rest, tile);
        int score = 0;
        for (const Tile other : rest) {
            if (suitOf(other) != suitOf(tile)) continue;
            const int gap = std::abs(rankOf(other) - rankOf(tile));
            // Another copy counts 6, a neighbour 3 and a tile two ranks off 1: the more a tile
            // works with the rest, the longer it is kept.
            score += gap == 0 ? 6 : gap == 1 ? 3 : gap == 2 ? 1 : 0;
        }
        // Multiplying by 4 keeps the rank part, which runs from 2 at ranks 1 and 9 to 4 in the
        // middle, from outweighing a real neighbour point. A lone 1 scores 2 and a lone 5 scores
        // 4, so the 1 goes.
        score = score * 4 + (4 - std::abs(rankOf(tile) - 5) / 2); // terminals go first among equals
        // Far larger than any neighbour score, so a discard that leaves the hand waiting beats all
        // that do not; among several of those the ordinary score decides.
        if (!waitingTiles(rest, seat.missingSuit).empty()) score -= 1 << 16;
        if (score < bestScore) best = tile, bestScore = score;
    }
    return best;
}

// --- the players' choices ------------------------------------------------------------------------------------

bool SichuanHand::swap(int chair, const std::array<Tile, kSwapTiles>& tiles) {
    if (phase_ != Phase::Swap || chair < 0 || chair >= kChairs || seats_[chair].swapOut) return false;
    // Checked on a copy, so a refused choice leaves the hand untouched. Removing tile by tile also
    // catches a choice that names one tile twice when only one is held.
    std::vector<Tile> hand = seats_[chair].hand;
    for (const Tile tile : tiles)
        if (!isTile(tile) || suitOf(tile) != suitOf(tiles[0]) || !removeOne(hand, tile)) return false;
    seats_[chair].swapOut = tiles;
    // The tiles stay in the hand until the last seat has chosen. That last choice carries out the
    // exchange within the same call, so the phase may have changed on return.
    if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.swapOut.has_value(); })) exchange();
    return true;
}

void SichuanHand::exchange() {
    // A laid-out hand brings its direction along; otherwise it is drawn only now, after all seats
    // have chosen.
    if (direction_ == 0) direction_ = 1 + static_cast<int>(random_->below(3));
    // Clockwise the tiles go to the player on one's left, anticlockwise to the right, else across.
    const int step = direction_ == 1 ? kChairs - 1 : direction_ == 2 ? 1 : 2;
    Event::Swapped swapped{.direction = direction_, .given = {}, .received = {}, .suggestedSuit = {}};
    for (int chair = 0; chair < kChairs; ++chair) {
        // All gifts are noted before any hand changes. With a step of 1, chair 0 gives to chair 1
        // and the last chair gives to chair 0.
        swapped.given[chair] = *seats_[chair].swapOut;
        swapped.received[(chair + step) % kChairs] = *seats_[chair].swapOut;
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        auto& hand = seats_[chair].hand;
        for (const Tile tile : swapped.given[chair]) removeOne(hand, tile);
        hand.insert(hand.end(), swapped.received[chair].begin(), swapped.received[chair].end());
    }
    // Suggested from the hands after the exchange, hence a loop of its own once all of them are
    // complete.
    for (int chair = 0; chair < kChairs; ++chair) swapped.suggestedSuit[chair] = suggestedSuit(chair);
    emit(swapped);
    phase_ = Phase::Suit;
}

bool SichuanHand::chooseSuit(int chair, int suit) {
    if (phase_ != Phase::Suit || chair < 0 || chair >= kChairs || suit < 1 || suit > kSuits ||
        seats_[chair].missingSuit != 0)
        return false;
    seats_[chair].missingSuit = suit;
    // A choice is final, and the last one starts play within this call.
    if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.missingSuit != 0; })) beginPlay();
    return true;
}

void SichuanHand::beginPlay() {
    Event::SuitsChosen chosen;
    for (int chair = 0; chair < kChairs; ++chair) chosen.suits[chair] = seats_[chair].missingSuit;
    emit(chosen);
    phase_ = Phase::Turn;
    current_ = banker_;
    // The banker starts with its extra tile and no draw, so no tile counts as drawn: the turn
    // event says 0, and winSelfDrawn takes the last tile of the hand instead.
    lastDrawn_ = 0;
    emit(Event::Turn{.chair = banker_, .drawn = 0, .mask = turnMask(banker_), .wallLeft = wallLeft()});
}

bool SichuanHand::discard(int chair, Tile tile) {
    if (phase_ != Phase::Turn || chair != current_) return false;
    Seat& seat = seats_[chair];
    // The hand must be one tile over: this stops a second discard in the same turn.
    if (seat.hand.size() % 3 != 2 || countOf(seat.hand, tile) == 0) return false;
    // A winner's hand is fixed: it lets its draw go. Anyone else lets the missing suit go first.
    if (hasWon(chair) && lastDrawn_ != 0 && tile != lastDrawn_) return false;
    // The missing suit goes first, so another tile is refused while one of that suit is held.
    if (holdsMissing(chair) && suitOf(tile) != seat.missingSuit) return false;
    removeOne(seat.hand, tile);
    seat.discards.push_back(tile);
    // The konger is remembered only for the discard that directly follows its replacement draw. If
    // that discard is won on, resolveClaims hands the kong's gold on to the first winner; any
    // other discard forgets the kong.
    if (lastKonger_ != chair || !kongDraw_) lastKonger_ = -1;
    kongDraw_ = false;
    Event::Discarded discarded{.chair = chair, .tile = tile, .masks = {}};
    for (int other = 0; other < kChairs; ++other)
        if (other != chair) discarded.masks[other] = claimMask(other, tile);
    emit(discarded);
    claimTile_ = tile;
    claimFrom_ = chair;
    claimMasks_ = discarded.masks;
    claimAnswers_ = {};
    // A claim window opens only if somebody can use the tile; otherwise the next player draws at
    // once, within this call.
    if (std::any_of(claimMasks_.begin(), claimMasks_.end(), [](std::uint32_t m) { return m != 0; })) {
        phase_ = Phase::Claim;
        return true;
    }
    afterDiscardOrPass(chair);
    return true;
}

bool SichuanHand::operate(int chair, std::uint32_t op, Tile tile) {
    if (chair < 0 || chair >= kChairs) return false;
    // A pass while a kong may be robbed declines the robbing, as the rob answer's "no" does.
    if (phase_ == Phase::Rob) return op == Op::kPass && tile == 0 && robKong(chair, false);
    if (phase_ == Phase::Claim) {
        // One answer for each asked seat, and it cannot be changed while the others think.
        if (claimAnswers_[chair] || claimMasks_[chair] == 0) return false;
        if (op != Op::kPass && ((claimMasks_[chair] & op) == 0 || tile != claimTile_)) return false;
        // The mask test above lets through a value with several bits when one of them is offered,
        // such as a peng and a win together. Only a single known operation may be stored as the
        // answer.
        if (op != Op::kPass && op != Op::kPeng && op != Op::kDirectKong && op != Op::kWinOnDiscard) return false;
        claimAnswers_[chair] = op;
        // Called after each answer; it does nothing until the last asked seat has spoken.
        resolveClaims();
        return true;
    }
    if (phase_ != Phase::Turn || chair != current_ || (turnMask(chair) & op) == 0) return false;
    if (op == Op::kSelfDrawn) {
        winSelfDrawn(chair);
        return true;
    }
    const Seat& seat = seats_[chair];
    // The mask only says that some kong is possible, so the tile named by the player is checked
    // here and below. Four 3s in hand do not permit a kong of 7s.
    if (suitOf(tile) == seat.missingSuit) return false;
    if (op == Op::kConcealedKong && countOf(seat.hand, tile) == 4) {
        declareKong(chair, op, tile);
        return true;
    }
    const bool hasPeng = std::any_of(seat.melds.begin(), seat.melds.end(),
                                     [&](const Meld& m) { return m.op == Op::kPeng && m.tile == tile; });
    if (op == Op::kAddedKong && hasPeng && countOf(seat.hand, tile) > 0) {
        declareKong(chair, op, tile);
        return true;
    }
    return false;
}

bool SichuanHand::robKong(int chair, bool rob) {
    // Only seats asked by declareKong have a mask, and each answers once.
    if (phase_ != Phase::Rob || chair < 0 || chair >= kChairs || claimMasks_[chair] == 0 || claimAnswers_[chair])
        return false;
    claimAnswers_[chair] = rob ? Op::kRobKong : Op::kPass;
    resolveRob();
    return true;
}

bool SichuanHand::giveUp(int chair) {
    if (chair < 0 || chair >= kChairs || seats_[chair].gaveUp) return false;
    if (phase_ == Phase::Swap || phase_ == Phase::Suit || phase_ == Phase::Ended) return false;
    if (phase_ == Phase::Claim || phase_ == Phase::Rob) {
        // Its claim is dropped before it leaves, so the window closes on the others' answers.
        if (waitingFor(chair)) claimAnswers_[chair] = Op::kPass;
        seats_[chair].gaveUp = true;
        if (phase_ == Phase::Claim)
            resolveClaims();
        else
            resolveRob();
        return true;
    }
    seats_[chair].gaveUp = true;
    // If it was this player's turn, the next one draws. Otherwise play does not stop, and draw
    // passes over the seat when its turn comes.
    if (current_ == chair) afterDiscardOrPass(chair);
    return true;
}

void SichuanHand::expire() {
    switch (phase_) {
    case Phase::Swap:
        // The phase is tested on each round because the last missing choice moves the hand on.
        // Without the test the loop would go on into a phase it does not belong to.
        for (int chair = 0; chair < kChairs && phase_ == Phase::Swap; ++chair)
            if (!seats_[chair].swapOut) swap(chair, suggestedSwap(chair));
        break;
    case Phase::Suit:
        for (int chair = 0; chair < kChairs && phase_ == Phase::Suit; ++chair)
            if (seats_[chair].missingSuit == 0) chooseSuit(chair, suggestedSuit(chair));
        break;
    case Phase::Turn:
        // Time running out always costs the turn a discard, even if a win was offered; claims and
        // robberies are passed below in the same way.
        discard(current_, suggestedDiscard(current_));
        break;
    case Phase::Claim:
        for (int chair = 0; chair < kChairs && phase_ == Phase::Claim; ++chair)
            if (waitingFor(chair)) operate(chair, Op::kPass, 0);
        break;
    case Phase::Rob:
        for (int chair = 0; chair < kChairs && phase_ == Phase::Rob; ++chair)
            if (waitingFor(chair)) robKong(chair, false);
        break;
    case Phase::Ended:
        break;
    }
}

// --- the hand's course ---------------------------------------------------------------------------------------

int SichuanHand::winnerCount() const {
    // Counts seats, not wins: a player with three tiles in its won row counts once, and one who
    // gave up counts as out of the hand.
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.won.empty() || s.gaveUp; }));
}

void SichuanHand::draw(int chair, bool afterKong) {
    // Every way of passing the turn on by a draw comes through here, so this is where the hand
    // ends. Checked before a tile is taken, so the wall is not read past its end.
    if (wallLeft() == 0 || winnerCount() >= kMaxWinners) {
        endHand();
        return;
    }
    // Who gave up draws no more: the turn goes to the next player still in.
    for (int i = 0; i < kChairs && seats_[chair].gaveUp; ++i) chair = (chair + 1) % kChairs;
    const Tile tile = wall_[next_++];
    seats_[chair].hand.push_back(tile);
    lastDrawn_ = tile;
    current_ = chair;
    // Remembered until the discard or the win that follows: it makes a win a kong bloom, and lets
    // discard keep the konger on record.
    kongDraw_ = afterKong;
    phase_ = Phase::Turn;
    emit(Event::Turn{.chair = chair, .drawn = tile, .mask = turnMask(chair), .wallLeft = wallLeft()});
}

void SichuanHand::afterDiscardOrPass(int discarder) {
    // Nobody took the discard, so a kong before it has no more effect.
    lastKonger_ = -1;
    draw((discarder + 1) % kChairs, false);
}

void SichuanHand::resolveClaims() {
    // A peng may not go ahead while another seat could still win on the tile, so nothing happens
    // until all asked seats have answered.
    for (int chair = 0; chair < kChairs; ++chair)
        if (claimMasks_[chair] != 0 && !claimAnswers_[chair]) return;
    const Tile tile = claimTile_;
    const int from = claimFrom_;
    Seat& giver = seats_[from];
    // Wins first, in turn order from the discarder; then a peng or kong (one player at most can make it).
    Event::Operated win{.acting = {},
                        .provider = from,
                        .op = Op::kWinOnDiscard,
                        .tile = tile,
                        .mayDiscard = false,
                        .kinds = Kind::kWinOnDiscard};
    std::vector<int> winners;
    for (int step = 1; step < kChairs; ++step) {
        // From chair 2 of four the order is 3, 0, 1. It decides who receives a kong's gold and who
        // draws next.
        const int chair = (from + step) % kChairs;
        if (claimAnswers_[chair] == Op::kWinOnDiscard) winners.push_back(chair);
    }
    if (!winners.empty()) {
        // The tile moves from the discards to the won rows, so it is not counted in both places.
        removeOne(giver.discards, tile);
        const bool transfer = lastKonger_ == from;
        if (winners.size() > 1) win.kinds |= Kind::kManyWinners;
        if (transfer) win.kinds |= Kind::kTransfer;
        std::array<std::int32_t, kChairs> amounts{};
        std::array<WinFan, kChairs> fans{};
        for (std::size_t i = 0; i < winners.size(); ++i) {
            const int chair = winners[i];
            win.acting[chair] = true;
            fans[chair] = fanOf(chair, tile, false, false, false);
            // Each winner is paid by its own hand and the discarder pays them all: with base 100,
            // multiples of 2 and 4 cost it 600.
            const std::int32_t gold = base_ * multipleOf(chair, tile, false, false);
            amounts[chair] += gold;
            amounts[from] -= gold;
            seats_[chair].won.push_back(tile);
            // The first winner's copy is the real tile; the further ones are noted so that
            // allTiles can take them out again.
            if (i > 0) echoes_.push_back(tile);
        }
        emit(win);
        // Several winners of one discard are paid under their own kind, which the win's show reads the gold of.
        pay(win.kinds & ~Kind::kTransfer, amounts, fans);
        if (transfer) {
            std::array<std::int32_t, kChairs> moved{};
            // On top of the win, what the discarder took for its last kong goes to the first
            // winner: 600 taken for a kong is 600 moved.
            moved[from] = -lastKongGold_[from];
            moved[winners.front()] = lastKongGold_[from];
            pay(Kind::kTransfer, moved);
        }
        // Play goes on after the last winner in turn order, so seats between the discarder and
        // that winner lose their draw.
        draw((winners.back() + 1) % kChairs, false);
        return;
    }
    for (int chair = 0; chair < kChairs; ++chair) {
        // Reached only when nobody won. Seats that were not asked have no answer and read as a
        // pass.
        const std::uint32_t answer = claimAnswers_[chair].value_or(Op::kPass);
        if (answer != Op::kPeng && answer != Op::kDirectKong) continue;
        removeOne(giver.discards, tile);
        if (answer == Op::kDirectKong) {
            // Three tiles from the hand and the discard make the kong, which is recorded as one
            // meld.
            for (int n = 0; n < 3; ++n) removeOne(seats_[chair].hand, tile);
            seats_[chair].melds.push_back({Op::kDirectKong, tile});
            emit(Event::Operated{.acting = oneChair(chair),
                                 .provider = from,
                                 .op = Op::kDirectKong,
                                 .tile = tile,
                                 .mayDiscard = false,
                                 .kinds = Kind::kWind});
            // A winner who lets its draw go has left play: a kong on that tile is paid by nobody.
            std::array<std::int32_t, kChairs> amounts{};
            if (!hasWon(from)) {
                amounts[chair] = 2 * base_;
                amounts[from] = -2 * base_;
            }
            // Noted before the draw, so that the discard after the replacement tile can still pass
            // this gold on. From a winner's discard the amount noted is 0.
            kongTakings(chair, amounts);
            if (!hasWon(from)) pay(Kind::kWind, amounts);
            draw(chair, true);
            return;
        }
        // Two tiles from the hand and the discard. The claimer now discards without drawing, so no
        // tile counts as drawn and no gold moves.
        for (int n = 0; n < 2; ++n) removeOne(seats_[chair].hand, tile);
        seats_[chair].melds.push_back({Op::kPeng, tile});
        lastKonger_ = -1;
        current_ = chair;
        lastDrawn_ = 0;
        phase_ = Phase::Turn;
        emit(Event::Operated{.acting = oneChair(chair),
                             .provider = from,
                             .op = Op::kPeng,
                             .tile = tile,
                             .mayDiscard = true,
                             .kinds = 0});
        return;
    }
    // All asked seats passed, so the turn goes on from the discarder as if nobody had been asked.
    afterDiscardOrPass(from);
}

void SichuanHand::declareKong(int chair, std::uint32_t op, Tile tile) {
    if (op == Op::kAddedKong) {
        // The others may rob it first.
        Event::RobOffered offer{.konger = chair, .tile = tile, .asked = {}};
        // The claim fields serve the robbery too. They are cleared first, because those of the
        // last discard may still be in them.
        claimMasks_ = {};
        claimAnswers_ = {};
        for (int other = 0; other < kChairs; ++other) {
            if (other == chair || !canWinWith(other, tile)) continue;
            claimMasks_[other] = Op::kRobKong;
            offer.asked[other] = true;
        }
        // The tile stays in the konger's hand while the others decide; resolveRob then either
        // completes the kong or takes the tile away.
        claimTile_ = tile;
        claimFrom_ = chair;
        if (std::any_of(offer.asked.begin(), offer.asked.end(), [](bool b) { return b; })) {
            phase_ = Phase::Rob;
            emit(offer);
            return;
        }
        completeAddedKong(chair, tile);
        return;
    }
    Seat& seat = seats_[chair];
    // A concealed kong cannot be robbed and takes effect at once. With base 100 and three others
    // still in, each pays 200 and the konger gets 600.
    for (int n = 0; n < 4; ++n) removeOne(seat.hand, tile);
    seat.melds.push_back({Op::kConcealedKong, tile});
    emit(Event::Operated{.acting = oneChair(chair),
                         .provider = chair,
                         .op = Op::kConcealedKong,
                         .tile = tile,
                         .mayDiscard = false,
                         .kinds = Kind::kRain});
    const auto amounts = fromPlayersIn(chair, 2 * base_);
    kongTakings(chair, amounts);
    pay(Kind::kRain, amounts);
    draw(chair, true);
}

void SichuanHand::completeAddedKong(int chair, Tile tile) {
    Seat& seat = seats_[chair];
    removeOne(seat.hand, tile);
    // The peng turns into the kong in place, so the seat keeps its number of melds and allTiles
    // counts four tiles for it.
    for (Meld& meld : seat.melds)
        if (meld.op == Op::kPeng && meld.tile == tile) meld.op = Op::kAddedKong;
    emit(Event::Operated{.acting = oneChair(chair),
                         .provider = chair,
                         .op = Op::kAddedKong,
                         .tile = tile,
                         .mayDiscard = false,
                         .kinds = Kind::kWind});
    const auto amounts = fromPlayersIn(chair, base_);
    kongTakings(chair, amounts);
    pay(Kind::kWind, amounts);
    draw(chair, true);
}

void SichuanHand::kongTakings(int chair, const std::array<std::int32_t, kChairs>& amounts) {
    lastKonger_ = chair;
    // Only the latest kong is kept: the array is cleared, and just the konger's own gain is stored
    // for a later transfer.
    lastKongGold_ = {};
    lastKongGold_[chair] = amounts[chair];
}

void SichuanHand::resolveRob() {
    for (int chair = 0; chair < kChairs; ++chair)
        if (claimMasks_[chair] != 0 && !claimAnswers_[chair]) return;
    const int konger = claimFrom_;
    const Tile tile = claimTile_;
    std::vector<int> robbers;
    for (int step = 1; step < kChairs; ++step) {
        const int chair = (konger + step) % kChairs;
        if (claimAnswers_[chair] == Op::kRobKong) robbers.push_back(chair);
    }
    // With no robber the kong goes through as declared, with its gold and its replacement tile.
    if (robbers.empty()) {
        completeAddedKong(konger, tile);
        return;
    }
    // The robbed tile leaves the hand and the meld remains a peng. No kong gold is paid, as
    // completeAddedKong is not reached.
    removeOne(seats_[konger].hand, tile);
    Event::Operated robbed{.acting = {},
                           .provider = konger,
                           .op = Op::kRobKong,
                           .tile = tile,
                           .mayDiscard = false,
                           .kinds = Kind::kRobbedKong};
    if (robbers.size() > 1) robbed.kinds |= Kind::kManyWinners;
    std::array<std::int32_t, kChairs> amounts{};
    std::array<WinFan, kChairs> fans{};
    for (std::size_t i = 0; i < robbers.size(); ++i) {
        const int chair = robbers[i];
        robbed.acting[chair] = true;
        fans[chair] = fanOf(chair, tile, false, false, true);
        // Robbing doubles the win: base 100 and a multiple of 4 give 800 for each robber, all paid
        // by the konger.
        const std::int32_t gold = base_ * multipleOf(chair, tile, false, false) * 2;
        amounts[chair] += gold;
        amounts[konger] -= gold;
        seats_[chair].won.push_back(tile);
        if (i > 0) echoes_.push_back(tile);
    }
    emit(robbed);
    pay(Kind::kRobbedKong, amounts, fans);
    lastKonger_ = -1;
    draw((robbers.back() + 1) % kChairs, false);
}

void SichuanHand::winSelfDrawn(int chair) {
    Seat& seat = seats_[chair];
    // Without a draw, as for the banker's first turn, the last tile of the hand stands in as the
    // winning one.
    const Tile tile = lastDrawn_ != 0 ? lastDrawn_ : seat.hand.back();
    const bool bloom = kongDraw_;
    // Worked out while the tile is still in the hand, which is what the self-drawn form of shapeOf
    // expects. It has to come before the removal below.
    const std::int32_t gold = base_ * multipleOf(chair, tile, true, bloom);
    std::array<WinFan, kChairs> fans{};
    fans[chair] = fanOf(chair, tile, true, bloom, false);
    // What is left is the waiting hand, which the winner keeps: it can win on the same tiles
    // again.
    removeOne(seat.hand, tile);
    seat.won.push_back(tile);
    const std::uint32_t kinds = Kind::kSelfDrawn | (bloom ? Kind::kKongBloom : 0);
    emit(Event::Operated{.acting = oneChair(chair),
                         .provider = chair,
                         .op = Op::kSelfDrawn,
                         .tile = tile,
                         .mayDiscard = false,
                         .kinds = kinds});
    pay(kinds, fromPlayersIn(chair, gold), fans);
    lastKonger_ = -1;
    kongDraw_ = false;
    draw((chair + 1) % kChairs, false);
}

namespace {

// A flow row names why in the low kinds its texts know (1 wind, 2 rain, 4 call transfer, 8 a win on another's tile,
// 16 self-drawn, 32 flower pig, 64 not ready); a gold kind above them rides along.
std::uint32_t flowKindsOf(std::uint32_t kind) {
    // Two winners on one discard, for example, give a row with the bits of a win on another's tile
    // and of many winners.
    switch (kind) {
    case Kind::kTransfer:
        return Kind::kTransferRow | kind;
    case Kind::kRobbedKong:
    case Kind::kManyWinners:
        return Kind::kWinOnDiscard | kind;
    case Kind::kKongBloom:
        return Kind::kSelfDrawn | kind;
    default:
        return kind;
    }
}

} // namespace

// The loop below clears the lowest bit until one is left, so the highest bit names the record: a
// set of 10 becomes 8. All changes to a seat's net go through here, and the amounts passed in add
// up to zero, so the nets do too.
void SichuanHand::pay(std::uint32_t kinds, const std::array<std::int32_t, kChairs>& amounts,
                      const std::array<WinFan, kChairs>& fans) {
    // The gold record names one kind: the most telling bit of the set.
    std::uint32_t kind = kinds;
    while ((kind & (kind - 1)) != 0) kind &= kind - 1;
    emit(Event::GoldChanged{.kind = kind, .amounts = amounts});
    for (int chair = 0; chair < kChairs; ++chair) {
        // A seat whose gold does not move gets no flow row.
        if (amounts[chair] == 0) continue;
        seats_[chair].net += amounts[chair];
        // The counterpart: the one who paid a gain, or the one who took a loss.
        int counterpart = chair;
        for (int other = 0; other < kChairs; ++other)
            if (other != chair && (amounts[other] < 0) != (amounts[chair] < 0) && amounts[other] != 0) {
                counterpart = other;
                break;
            }
        // An amount of -600 at base 100 is shown as 6. The test keeps a base of 0 from dividing by
        // zero.
        const int multiple = base_ > 0 ? std::max(1, std::abs(amounts[chair]) / base_) : 1;
        // Only winners have a fan of their own, so the loser's row shows the winning hand it paid
        // for.
        const WinFan& fan = fans[chair].fanType != 0 ? fans[chair] : fans[counterpart];
        emit(Event::Flowed{Flow{.chair = chair,
                                .kinds = flowKindsOf(kind),
                                .multiple = multiple,
                                .counterpart = counterpart,
                                .amount = amounts[chair],
                                .fan = fan}});
    }
}

void SichuanHand::endHand() {
    phase_ = Phase::Ended;
    Event::Ended ended;
    std::array<int, kChairs> readyMultiple{};
    for (int chair = 0; chair < kChairs; ++chair) {
        const Seat& seat = seats_[chair];
        // Holding a tile of the missing suit at the end makes a pig, unless the player has won or
        // given up.
        ended.flowerPig[chair] = !hasWon(chair) && !seat.gaveUp && holdsMissing(chair);
        const auto waits = waitingTiles(seat.hand, seat.missingSuit);
        ended.ready[chair] = hasWon(chair) || seat.gaveUp || !waits.empty();
        for (const Tile tile : waits)
            readyMultiple[chair] = std::max(readyMultiple[chair], multipleOf(chair, tile, false, false));
    }
    // A flower pig pays every other hand; a hand that waits on nothing (and is no pig) pays every ready hand that
    // has not won.
    std::array<std::int32_t, kChairs> pigs{};
    std::array<std::int32_t, kChairs> notReady{};
    for (int chair = 0; chair < kChairs; ++chair) {
        for (int other = 0; other < kChairs; ++other) {
            if (other == chair || seats_[other].gaveUp) continue;
            // Pigs do not pay each other, but those who have won are paid too. At base 100, one
            // pig among four players pays 1600 to each of three and loses 4800.
            if (ended.flowerPig[chair] && !ended.flowerPig[other]) {
                pigs[chair] -= kFlowerPigMultiple * base_;
                pigs[other] += kFlowerPigMultiple * base_;
            }
            if (!ended.ready[chair] && !ended.flowerPig[chair] && ended.ready[other] && !hasWon(other)) {
                // Never less than four times the base: at base 100, a best multiple of 2 brings
                // 400 and one of 8 brings 800.
                const std::int32_t gold = base_ * std::max(kNotReadyMultiple, readyMultiple[other]);
                notReady[chair] -= gold;
                notReady[other] += gold;
            }
        }
    }
    // Pigs and unready hands are paid apart, since a gold record carries a single kind. The test
    // avoids a record in which no gold moves.
    if (std::any_of(pigs.begin(), pigs.end(), [](std::int32_t g) { return g != 0; })) pay(Kind::kFlowerPig, pigs);
    if (std::any_of(notReady.begin(), notReady.end(), [](std::int32_t g) { return g != 0; }))
        pay(Kind::kNotReady, notReady);
    for (int chair = 0; chair < kChairs; ++chair) {
        // Read after the payments above, so the totals include the penalties.
        ended.net[chair] = seats_[chair].net;
        ended.hands[chair] = seats_[chair].hand;
    }
    emit(std::move(ended));
}

std::array<std::int32_t, kChairs> SichuanHand::fromPlayersIn(int chair, std::int32_t each) const {
    std::array<std::int32_t, kChairs> amounts{};
    for (int other = 0; other < kChairs; ++other) {
        // Players who have won or given up no longer pay. With 200 from each and one player
        // already out, two payers bring 400.
        if (other == chair || hasWon(other) || seats_[other].gaveUp) continue;
        amounts[other] = -each;
        amounts[chair] += each;
    }
    return amounts;
}

std::array<bool, kChairs> SichuanHand::oneChair(int chair) {
    std::array<bool, kChairs> acting{};
    acting[chair] = true;
    return acting;
}

} // namespace practice::sichuan
