// The practice servers' answers of this area.
#include "content/World.h"

namespace practice {

void installLobby(PracticeServers&, World&) {}

} // namespace practice
