// The practice banker room's crowd at work: how the regulars bet, and what the table hears of its desk and queue.
// Who is in the room, who banks and whose purse a sum moves are the room's desk (bets/RoomDesk.h).
#include "content/banker/BankerRoom.h"

namespace practice::banker {

void BankerRoom::tellQueuePlace() {
    const std::uint8_t place = desk_.queue().placeOf(myId());
    if (!desk_.meHere() || place == myQueuePlace_) return;
    myQueuePlace_ = place;
    send(hall::banker::Msg::kSZPM, hall::banker::MSG_SC_TTZ_SZPM{.userId = myId(), .place = place}.write());
}

void BankerRoom::tellDesk() { sendDesk(); }

void BankerRoom::crowdBets() {
    desk_.crowdBets([this](const Regular& regular) { regularBets(regular); });
}

// A regular bets one chip on an area: one of the smaller chips that fit, the bolder the larger.
void BankerRoom::regularBets(const Regular& regular) {
    const std::int32_t id = regular.person.id;
    const auto mine = bets_.find(id);
    const std::int64_t own = mine == bets_.end() ? 0 : sum(mine->second);
    const std::int64_t room = bettorRoom(rules_.limits, goldOf(id), own, bankerGold(), sum(areaTotals_));
    const auto chip = desk_.chipFor(regular, room, rules_.chips);
    if (!chip) return;
    placeBet(id, desk_.anyOf(kAreas), rules_.chips[*chip]);
}

} // namespace practice::banker
