// How a table's seat takes a player who sits down: the seat record's player, name, gender, stock face, VIP badge and
// head picture, with the wins in a row reset and the special frame the table reads from the record. The seat then
// draws its frame and comes in its own way.
#pragma once

#include <cstdint>

namespace hall::table {

template <class Seat, class Record>
void takeSeatRecord(Seat& seat, const Record& player, std::uint8_t frameTag) {
    seat.setUserId(player.userId);
    seat.setChairId(player.chair);
    seat.setUserName(player.nickname);
    seat.setGender(player.female);
    seat.setFaceId(player.faceId);
    seat.setUserVip(player.vipLevel);
    seat.setLianHuCount(0);
    seat.setUserHead();
    seat.setMWUserTag(frameTag);
}

} // namespace hall::table
