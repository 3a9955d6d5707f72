// The library's one way in: the host (the desktop program, or the phone's Java side) calls start() with its
// platform, and the hall's application delegate is made and handed over.
#pragma once

#include "app/StartSettings.h"

namespace eng {
class AppHost;
}

namespace hall {

// Keeps `settings` for the library to read, creates the application delegate and gives it to `host`.
void start(eng::AppHost& host, StartSettings settings = {});

} // namespace hall
