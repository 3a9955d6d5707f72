// Delivers HTTP answers through the director's scheduler, which runs them at the start of the next frame.
#include "MainThreadDelivery.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scheduler.h>

namespace eng::detail {

void deliverOnMainThread(std::function<void()> fn) {
    Director::instance().getScheduler().performInMainThread(std::move(fn));
}

} // namespace eng::detail
