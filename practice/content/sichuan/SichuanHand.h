// The rules of one four-player Sichuan hand as the practice game server decides them, with no sockets and no
// clock: the 108-tile wall, the deal with dice, swap three by direction, the missing suit, peng and the three kongs
// (an added kong can be robbed), the win test (four melds and a pair, or seven pairs, with no tile of the missing
// suit), several winners on one discard, play that goes on after a win until the wall runs out or three players have
// won, a player who gives up the hand, and the end checks (flower pig, not ready). Every change it makes is told as an
// event, in the order a table must report it; the table turns the events into records and decides when a silent
// player's time is up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "mahjong/rules/RandomSource.h"

namespace practice::sichuan {

using Tile = std::uint8_t; // high nibble the suit (0 characters, 1 bamboo, 2 dots), low nibble the rank 1-9
constexpr int kChairs = 4;
constexpr int kWallTiles = 108;
constexpr int kDealt = 13;
constexpr int kSwapTiles = 3;
constexpr int kMaxWinners = kChairs - 1;

// Suits as the missing-suit fields number them: 1 characters, 2 bamboo, 3 dots.
constexpr int suitOf(Tile tile) { return (tile >> 4) + 1; }
constexpr bool isTile(Tile tile) { return (tile >> 4) <= 2 && (tile & 0x0F) >= 1 && (tile & 0x0F) <= 9; }

// Operation codes, one bit each (an action mask is their OR).
namespace Op {
constexpr std::uint32_t kPass = 0;
constexpr std::uint32_t kPeng = 2;
constexpr std::uint32_t kAddedKong = 4;
constexpr std::uint32_t kDirectKong = 8;
constexpr std::uint32_t kConcealedKong = 16;
constexpr std::uint32_t kWinOnDiscard = 64;
constexpr std::uint32_t kSelfDrawn = 128;
constexpr std::uint32_t kRobKong = 256;
constexpr std::uint32_t kKongs = kAddedKong | kDirectKong | kConcealedKong;
} // namespace Op

// Why gold moves, one bit each.
namespace Kind {
// An exposed kong blows wind: an added one is paid by every player still in, one on a discard by its discarder,
// double.
constexpr std::uint32_t kWind = 1;
constexpr std::uint32_t kRain = 2;           // a concealed kong: every player still in pays double
constexpr std::uint32_t kWinOnDiscard = 8;   // the discarder pays the winner
constexpr std::uint32_t kSelfDrawn = 16;     // every player still in pays the winner
constexpr std::uint32_t kFlowerPig = 32;     // at the end, a hand still holding its missing suit pays the others
constexpr std::uint32_t kNotReady = 64;      // at the end, a hand that waits on nothing pays the ready hands
constexpr std::uint32_t kRobbedKong = 256;   // a win on another player's added kong
constexpr std::uint32_t kKongBloom = 512;    // a self-drawn win on a kong's replacement tile
constexpr std::uint32_t kTransfer = 1024;    // the kong's takings go to the player who won on the konger's discard
constexpr std::uint32_t kManyWinners = 2048; // several players won on one discard
// A flow row names why in the low kinds its texts know; a transfer, whose gold kind lies above them, is 4 there.
constexpr std::uint32_t kTransferRow = 4;
} // namespace Kind

// What a win is worth, as a flow row tells it: the pattern (1 a plain win, 2 all pungs, 3 one suit, 4 seven pairs,
// 7 one suit of pungs, 8 seven pairs with a four, 9 seven pairs of one suit, 11 both; the rest the practice
// server does not score) and the extras (0 a win on a kong's replacement tile, 2 robbing a kong, 3 the count of
// fours).
struct WinFan {
    static constexpr std::size_t kExtras = 7;
    static constexpr std::size_t kKongBloom = 0, kRobbedKong = 2, kFours = 3;
    int fanType = 0; // 0: no win
    std::array<std::int32_t, kExtras> extras{};
};

struct Meld {
    std::uint32_t op = 0; // kPeng or one of the kongs
    Tile tile = 0;
};

struct Seat {
    std::vector<Tile> hand; // concealed tiles, in no particular order
    std::vector<Meld> melds;
    std::vector<Tile> discards; // still lying in the discard area
    std::vector<Tile> won;      // the tiles this player won on, in order
    int missingSuit = 0;        // 0 until chosen
    std::optional<std::array<Tile, kSwapTiles>> swapOut;
    std::int64_t net = 0; // gold won (or lost) this hand
    bool gaveUp = false;  // out of the hand: draws, claims, pays and is paid nothing more
};

// One row of the hand's gold flow, from one chair's side.
struct Flow {
    int chair = 0;
    std::uint32_t kinds = 0; // the gold kind, with the low kind that names it
    int multiple = 1;
    int counterpart = 0;
    std::int32_t amount = 0; // signed, for `chair`
    WinFan fan;              // of the win paid or taken, if it was one
};

namespace Event {
struct Dealt {
    int banker = 0;
    int die1 = 1, die2 = 1;
    std::array<std::vector<Tile>, kChairs> hands;
    int wallLeft = 0;
};
struct SwapBegins { // to each chair, the server's suggestion
    std::array<std::array<Tile, kSwapTiles>, kChairs> suggested;
};
struct Swapped {       // the exchange; next comes the missing-suit choice
    int direction = 0; // 1 clockwise, 2 anticlockwise, 3 across
    std::array<std::array<Tile, kSwapTiles>, kChairs> given, received;
    std::array<int, kChairs> suggestedSuit{};
};
struct SuitsChosen {
    std::array<int, kChairs> suits{};
};
struct Turn { // a chair's turn begins: the first turn (tile 0), or its draw
    int chair = 0;
    Tile drawn = 0;
    std::uint32_t mask = 0; // what it may do besides discarding
    int wallLeft = 0;
};
struct Discarded {
    int chair = 0;
    Tile tile = 0;
    std::array<std::uint32_t, kChairs> masks{}; // what each chair is offered on it
};
struct RobOffered { // an added kong may be robbed by these chairs
    int konger = 0;
    Tile tile = 0;
    std::array<bool, kChairs> asked{};
};
struct Operated {
    std::array<bool, kChairs> acting{};
    int provider = 0;
    std::uint32_t op = 0;
    Tile tile = 0;
    bool mayDiscard = false;
    std::uint32_t kinds = 0;
};
struct GoldChanged {
    std::uint32_t kind = 0;
    std::array<std::int32_t, kChairs> amounts{};
};
struct Flowed {
    Flow row;
};
struct Ended {
    std::array<std::int64_t, kChairs> net{};
    std::array<std::vector<Tile>, kChairs> hands;
    std::array<bool, kChairs> flowerPig{};
    std::array<bool, kChairs> ready{};
};
} // namespace Event

using HandEvent =
    std::variant<Event::Dealt, Event::SwapBegins, Event::Swapped, Event::SuitsChosen, Event::Turn, Event::Discarded,
                 Event::RobOffered, Event::Operated, Event::GoldChanged, Event::Flowed, Event::Ended>;

enum class Phase { Swap, Suit, Turn, Claim, Rob, Ended };

// A fixed start for a hand: the four hands as dealt, the rest of the wall in draw order, and the direction of the
// swap. A preset whose tiles are not the 108 exactly is refused.
struct Layout {
    int banker = 0;
    int die1 = 1, die2 = 1;
    std::array<std::vector<Tile>, kChairs> hands; // the banker's holds 14
    std::vector<Tile> wall;
    int direction = 1;
};

class SichuanHand {
public:
    // A shuffled hand; `base` is the gold of one multiple.
    SichuanHand(hall::mahjong::RandomSource& random, int banker, std::int32_t base);
    // A laid-out hand; nullopt when the layout does not hold the 108 tiles.
    static std::optional<SichuanHand> laidOut(hall::mahjong::RandomSource& random, const Layout& layout,
                                              std::int32_t base);

    // Deals: Dealt, then SwapBegins.
    void start();

    // The players' choices; each answers whether it was taken. A choice out of turn, or one the rules do not
    // allow, changes nothing.
    bool swap(int chair, const std::array<Tile, kSwapTiles>& tiles);
    bool chooseSuit(int chair, int suit);
    bool discard(int chair, Tile tile);
    // On my turn: a concealed or added kong, or a self-drawn win. On a discard: pass, peng, direct kong or win.
    bool operate(int chair, std::uint32_t op, Tile tile);
    bool robKong(int chair, bool rob);
    // A player short of gold leaves the hand once play has begun: a claim it owed is a pass, its turn passes on.
    bool giveUp(int chair);
    // The time of the current phase ran out: every silent player is played for (its suggested swap and suit, a
    // pass on a claim, or the discard the computer would make).
    void expire();

    // The events since the last call, oldest first.
    std::vector<HandEvent> takeEvents();

    Phase phase() const { return phase_; }
    int banker() const { return banker_; }
    int current() const { return current_; }
    Tile claimTile() const { return claimTile_; } // the discard or added kong the claim window is about
    int claimFrom() const { return claimFrom_; }  // its discarder or konger
    Tile lastDrawn() const { return lastDrawn_; }
    const Seat& seat(int chair) const { return seats_[chair]; }
    bool hasWon(int chair) const { return !seats_[chair].won.empty(); }
    bool gaveUp(int chair) const { return seats_[chair].gaveUp; }
    int wallLeft() const { return static_cast<int>(wall_.size()) - next_; }
    // What `chair` is offered now: on its turn its own options, in a claim window its claim; 0 otherwise.
    std::uint32_t offered(int chair) const;
    // Whether `chair` still owes an answer in the current phase.
    bool waitingFor(int chair) const;
    // Every tile of the hand, wherever it lies; always 108 of them, four of each kind.
    std::vector<Tile> allTiles() const;

    // The multiple a win of `chair` would score: with `extra` added to its hand unless the win is self-drawn (the
    // tile is then in hand already).
    int multipleOf(int chair, Tile extra, bool selfDrawn, bool kongBloom) const;
    // The same win as its flow rows name it; `robbed` for a win on another player's added kong.
    WinFan fanOf(int chair, Tile extra, bool selfDrawn, bool kongBloom, bool robbed) const;

    // The computer's choices for a chair, which `expire` also plays for a silent player.
    std::array<Tile, kSwapTiles> suggestedSwap(int chair) const;
    int suggestedSuit(int chair) const;
    Tile suggestedDiscard(int chair) const;

private:
    SichuanHand(hall::mahjong::RandomSource& random, std::int32_t base) : random_(&random), base_(base) {}

    void emit(HandEvent event) { events_.push_back(std::move(event)); }
    bool holdsMissing(int chair) const;
    bool canWinWith(int chair, Tile tile) const;
    // The hand a win would complete, by what it scores for.
    struct Shape {
        bool sevenPairs = false, oneSuit = false, pungs = false;
        int fours = 0; // in a kong or in hand
    };
    Shape shapeOf(int chair, Tile extra, bool selfDrawn) const;
    std::uint32_t turnMask(int chair) const;
    std::uint32_t claimMask(int chair, Tile tile) const;

    void exchange();
    void beginPlay();
    int winnerCount() const; // with those who gave up: they too have left play
    static std::array<bool, kChairs> oneChair(int chair);

    void draw(int chair, bool afterKong);
    void afterDiscardOrPass(int discarder);
    void resolveClaims();
    void resolveRob();
    void declareKong(int chair, std::uint32_t op, Tile tile);
    void completeAddedKong(int chair, Tile tile);
    // Remembers a kong's takings, which a win on the konger's next discard takes over.
    void kongTakings(int chair, const std::array<std::int32_t, kChairs>& amounts);
    void winSelfDrawn(int chair);
    // `each` from every player still in to `chair`: a player who has won has left play, and neither pays nor is
    // paid for a later kong or self-drawn win.
    std::array<std::int32_t, kChairs> fromPlayersIn(int chair, std::int32_t each) const;
    // Moves gold for a set of kinds (the record names the highest), with a flow row per chair it touches.
    // `fans`, for a win, holds each winner's; a payer's row names the win of the one it pays.
    void pay(std::uint32_t kinds, const std::array<std::int32_t, kChairs>& amounts,
             const std::array<WinFan, kChairs>& fans = {});
    void endHand();

    hall::mahjong::RandomSource* random_;
    std::int32_t base_;
    int banker_ = 0;
    int die1_ = 1, die2_ = 1;
    int direction_ = 0; // 0: drawn at the swap
    std::array<Seat, kChairs> seats_{};
    std::vector<Tile> wall_;
    int next_ = 0; // the next tile of the wall to draw
    Phase phase_ = Phase::Swap;
    int current_ = 0;
    Tile lastDrawn_ = 0;
    bool kongDraw_ = false; // the current draw replaced a kong
    int lastKonger_ = -1;   // the chair whose kong's takings a win on its next discard takes over
    std::array<std::int32_t, kChairs> lastKongGold_{};
    // The open claim window (a discard or an added kong).
    Tile claimTile_ = 0;
    int claimFrom_ = 0;
    std::array<std::uint32_t, kChairs> claimMasks_{};
    std::array<std::optional<std::uint32_t>, kChairs> claimAnswers_{};
    std::vector<Tile> echoes_; // tiles that lie in more than one won row (several winners on one tile)
    std::vector<HandEvent> events_;
};

// True when the tiles (a multiple of three plus two) are four melds and a pair, or seven pairs.
bool isWinningShape(const std::vector<Tile>& tiles);
// The tiles that would complete `hand`; none when it waits on nothing.
std::vector<Tile> waitingTiles(const std::vector<Tile>& hand, int missingSuit);

} // namespace practice::sichuan
