// Which GL context is current, so that GL objects made under a context that has since gone are not deleted
// through a dead one (textures held by caches can outlive the window at shutdown).
#pragma once

#include <cstdint>

namespace eng::gl {

// Zero while no context is current; a new number for every context made.
std::uint32_t currentContext();
// A new context was made and is current: its number.
std::uint32_t contextCreated();
// The context `number` was made current again (a second window's context had been current meanwhile).
void contextMadeCurrent(std::uint32_t number);
// The context `number` is gone; when it was current, none is now.
void contextDestroyed(std::uint32_t number);
// True when an object made under `context` can still be deleted.
inline bool isAlive(std::uint32_t context) { return context != 0 && context == currentContext(); }

} // namespace eng::gl
