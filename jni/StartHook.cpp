// Making the application delegate and handing it to the host platform.
#include "StartHook.h"

#include "app/AppDelegate.h"

#include <eng/platform/AppHost.h>

#include <memory>

namespace hall {

void start(eng::AppHost& host, StartSettings settings) {
    setStartSettings(std::move(settings));
    host.adopt(std::make_unique<AppDelegate>());
}

} // namespace hall
