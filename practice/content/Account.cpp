// The practice servers' answers of this area.
#include "content/World.h"

namespace practice {

void installAccount(PracticeServers&, World&) {}

} // namespace practice
