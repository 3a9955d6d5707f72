// The regulars of the practice banker room (bets/Regulars.h).
#pragma once

#include <cstdint>
#include <vector>

#include "content/bets/Regulars.h"

namespace practice::banker {

using bets::Regular;

const std::vector<Regular>& regulars();
const Regular* regularOf(std::int32_t id);
// Puts the regulars into the world's roster.
void addRegulars(Roster& roster);

} // namespace practice::banker
