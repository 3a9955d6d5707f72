// The scenario's options of a practice area room, by the room's prefix ("wheel", "dice"):
//   <p>=none|me|me-now   nobody banks / my application makes me the next banker / I bank from my first round
//   <p>_rounds=N         rounds a player banks before the next in the queue (5 by default)
//   <p>_gold=N           my gold when I first come in (below the room's least gold to bet, the table offers the shop)
//   <p>_times=W+B+R      the wait, betting and reveal phases' seconds
//   <p>_banker_gold=N    the least gold to apply to be banker
// and the talk's options (RoomTalk.h).
#pragma once

#include "content/bets/AreaRoom.h"
#include "content/bets/TableServer.h"

namespace practice::bets {

template <std::size_t Areas>
void readAreaScenario(const ScenarioReader& scenario, const std::string& prefix, AreaRules<Areas>& rules,
                      AreaOptions& options) {
    const auto times =
        phaseSecondsOf<3>(scenario.get(prefix + "_times"), {rules.times.wait, rules.times.betting, rules.times.reveal});
    rules.times = AreaTimes{.wait = times[0], .betting = times[1], .reveal = times[2]};
    if (const auto term = scenario.positive(prefix + "_rounds")) rules.bankerTerm = static_cast<int>(*term);
    if (const auto least = scenario.positive(prefix + "_banker_gold")) rules.bankerMinGold = *least;
    options.banker = bankerModeOf(scenario.get(prefix));
    if (const std::string gold = scenario.get(prefix + "_gold"); !gold.empty())
        options.myGold = std::atoll(gold.c_str());
    const TalkChoices talk = readTalkScenario(scenario, prefix, rules.redPacket);
    rules.chat = talk.chat;
    options.computerRedPacket = talk.computerRedPacket;
}

} // namespace practice::bets
