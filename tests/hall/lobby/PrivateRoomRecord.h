// The private room the practice servers list, as the login answer puts it in the hall's data.
#pragma once

#include "app/data/GameData.h"

namespace hall::testing {

// Entry 5000, minimum stake 100 × 100, multipliers 1, 2, 4, 8, cap 80000.
inline void addPracticePrivateRoom() {
    GameRoomInfo room;
    room.kind = 8;
    room.gameId = 801;
    room.config = R"({"eg":5000,"qhf":100,"jb":[1,2,4,8],"beilv":100,"lw":80000})";
    GameData::getInstance()->addRoomInfo(room);
}

} // namespace hall::testing
