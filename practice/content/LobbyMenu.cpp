// The practice servers' answers of this area.
#include "content/World.h"

namespace practice {

void installLobbyMenu(PracticeServers&, World&) {}

} // namespace practice
