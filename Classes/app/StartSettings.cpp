// The process-wide copy of the host's start settings.
#include "app/StartSettings.h"

namespace hall {

namespace {

StartSettings& stored() {
    static StartSettings settings;
    return settings;
}

} // namespace

void setStartSettings(StartSettings settings) { stored() = std::move(settings); }

const StartSettings& startSettings() { return stored(); }

} // namespace hall
