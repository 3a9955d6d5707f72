// The current-context number shared by the view and every GL object.
#include "render/GLContext.h"

#include <atomic>

namespace eng::gl {

namespace {
std::atomic<std::uint32_t> current{0};
std::atomic<std::uint32_t> made{0};
} // namespace

std::uint32_t currentContext() { return current.load(); }
void contextCreated() { current = ++made; }
void contextDestroyed() { current = 0; }

} // namespace eng::gl
