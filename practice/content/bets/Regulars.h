// The regulars of a practice betting room: people of the practice world (put into its roster, so that a profile, a
// seat and a purse agree) who come and go, sit at the seats or stand around them, bet while betting runs and now and
// then queue to become banker. How boldly each bets is part of who they are; what they do in a round is drawn from
// the room's seeded random source. Each room has its own regulars, so that the rooms' purses never mix.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/Roster.h"

namespace practice::bets {

struct Regular {
    Person person;
    std::uint8_t tag = 0;     // the card tag the seats show: 0 none, 1 or 3 phoenix, 2 or 4 dragon, 5 supreme
    int boldness = 1;         // 1 to 3: how often and how big they bet
    bool wantsToBank = false; // applies to be banker when rich enough
};

// A regular as the rooms' lists write one: id, nickname, gender, face, gold, gems, VIP, city, card tag, boldness and
// whether they apply to be banker.
Regular regular(std::int32_t id, const char* nickname, int gender, int face, std::int64_t gold, std::int32_t gems,
                int vip, const char* city, std::uint8_t tag, int boldness, bool banks);

const Regular* regularIn(std::span<const Regular> regulars, std::int32_t id);
// Puts the regulars into the world's roster (replacing none of its people: their ids are their own).
void addRegulars(Roster& roster, std::span<const Regular> regulars);

} // namespace practice::bets
