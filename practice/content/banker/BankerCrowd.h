// The regulars of the practice banker room: people of the practice world (put into its roster, so that a profile,
// a seat and a purse agree) who come and go, sit at the twelve seats or stand around them, bet during the betting
// phase and now and then queue to become banker. How boldly each bets is part of who they are; what they do in a
// round is drawn from the room's seeded random source.
#pragma once

#include <cstdint>
#include <vector>

#include "content/Roster.h"

namespace practice::banker {

struct Regular {
    Person person;
    std::uint8_t tag = 0;     // the card tag the seats show: 0 none, 1 or 3 phoenix, 2 or 4 dragon, 5 supreme
    int boldness = 1;         // 1 to 3: how often and how big they bet
    bool wantsToBank = false; // applies to be banker when rich enough
};

const std::vector<Regular>& regulars();
const Regular* regularOf(std::int32_t id);
// Puts the regulars into the world's roster (replacing none of its people: their ids are their own).
void addRegulars(Roster& roster);

} // namespace practice::banker
