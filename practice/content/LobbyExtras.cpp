// The practice servers' answers of this area.
#include "content/World.h"

namespace practice {

void installLobbyExtras(PracticeServers&, World&) {}

} // namespace practice
