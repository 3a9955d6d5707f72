// A short text on the toast ground over the running scene, which goes by itself. The shell shows it until the
// shared dialogs hand in their own toast (ServiceCalls::showToast); one toast at a time.
#pragma once

#include <string>

namespace hall {

void showShellToast(const std::string& text, float fontSize);

} // namespace hall
