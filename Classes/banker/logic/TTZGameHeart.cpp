// The banker heartbeat: its request, and the network-failure dialog when the server falls silent.
#include "banker/logic/TTZGameHeart.h"

#include "banker/logic/TTZGameLogic.h"

namespace hall::banker {

TTZGameHeart::TTZGameHeart(eng::Scheduler& scheduler, TTZGameLogic& logic)
    : Heartbeat(
          scheduler, [&logic] { logic.getGameMsg().sendHeartMsg(); }, [&logic] { logic.connectionLost(); }) {}

} // namespace hall::banker
