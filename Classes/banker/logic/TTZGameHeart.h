// The banker table's heartbeat: the tables' shared one, sending the banker's heartbeat request and ending the table
// with the network-failure dialog when the server stays silent.
#pragma once

#include <eng/scene/Scheduler.h>

#include "table/Heartbeat.h"

namespace hall::banker {

class TTZGameLogic;

class TTZGameHeart : public table::Heartbeat {
public:
    TTZGameHeart(eng::Scheduler& scheduler, TTZGameLogic& logic);
};

} // namespace hall::banker
