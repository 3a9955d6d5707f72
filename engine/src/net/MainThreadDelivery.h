// The HTTP client's default way back to the main thread, kept apart so the client does not depend on the director.
#pragma once

#include <functional>

namespace eng::detail {

void deliverOnMainThread(std::function<void()> fn);

} // namespace eng::detail
