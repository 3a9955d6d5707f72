// The current-context number shared by the view and every GL object.
#include "render/GLContext.h"

#include <atomic>

namespace eng::gl {

namespace {
std::atomic<std::uint32_t> current{0};
std::atomic<std::uint32_t> made{0};
} // namespace

std::uint32_t currentContext() { return current.load(); }
std::uint32_t contextCreated() {
    current = ++made;
    return current;
}
void contextMadeCurrent(std::uint32_t number) { current = number; }
void contextDestroyed(std::uint32_t number) {
    std::uint32_t expected = number;
    current.compare_exchange_strong(expected, 0);
}

} // namespace eng::gl
