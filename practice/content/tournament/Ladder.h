// The practice tournament's ladder, written once: eight grades of one two-player hand each, with the gold a player
// must hold to play a grade, the start chips each player brings to its table, the gold per fan of its hands, the
// revive offered after a lost hand, what winning it pays and the opponent who waits at it; the God-of-Wealth prize
// draw that two grades grant, and the champion's phone-credit prize. The game server sends the ladder, the final
// prize and the draw's items as the tournament's JSON texts, so the hall shows what this file holds and a sign-up, a
// revive or a draw is checked against the same numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/wire/ByteIo.h"
#include "tournament/protocol/Configs.h"

namespace practice::tournament {

// The tournament room's game id, as the lobby's room list names it and the table login carries it.
inline constexpr std::int32_t kTournamentGameId = 201;

// Award types of the ladder, and prize kinds of the draw.
namespace Award {
inline constexpr int kXRayCards = 1; // see-through cards
inline constexpr int kBlockCards = 4;
inline constexpr int kGold = 100;
inline constexpr int kGems = 101;
inline constexpr int kPhoneCredit = 102; // in hundredths
inline constexpr int kPrizeDraw = 103;   // a God-of-Wealth prize draw
} // namespace Award

// Revive kinds: paid with gold or with gems.
inline constexpr int kReviveGold = 1;
inline constexpr int kReviveGems = 2;

struct Grade {
    int number = 0;
    std::int64_t entryGold = 0;
    std::int32_t startChips = 0;
    std::int32_t fanGold = 100;
    int reviveKind = 0; // 0: none
    std::int32_t reviveCost = 0;
    std::vector<std::pair<int, int>> awards; // (award type, value) in the order the result shows them
    std::pair<int, int> pairingSpan;         // the grades whose awards the pairing screen cycles through
    std::int32_t opponentId = 0;             // the roster id of the player waiting at this grade
    // The award of a type; 0 when the grade gives none.
    int award(int type) const;
};

// The champion's prize, phone credit in hundredths; the lobby's room list names the same.
inline constexpr int kFinalPrize = 50000;

const std::vector<Grade>& ladder();
// The grade of a number; null for a number the ladder does not hold.
const Grade* gradeOf(int number);
int topGrade();

// One item of the God-of-Wealth prize draw: a prize kind (prop cards 1-5, 100 gold, 102 phone credit) and its amount.
using hall::tournament::PrizeItem;
const std::vector<PrizeItem>& prizeItems();

// The JSON texts, each as its message's payload (the text and its terminating zero).
hall::net::Bytes ladderText();      // 6502
hall::net::Bytes matchConfigText(); // 6501
hall::net::Bytes prizeItemsText();  // 6522
// The prop-pack offers (6014) of the two-player tables' shop, with the pack contents as the tournament lists them.
hall::net::Bytes packOffersText();

} // namespace practice::tournament
