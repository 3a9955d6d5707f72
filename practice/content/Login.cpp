// The practice servers' answers of this area.
#include "content/World.h"

namespace practice {

void installLogin(PracticeServers&, World&) {}

} // namespace practice
