// Which update addresses the hall hands to the phone's downloader: only a web address (http:// or https:// with a
// host), never a file path, a script, shell text or another scheme. The address comes from the login server, so it
// is outside input; it is only ever passed on as a web address, never opened as a file or run.
#pragma once

#include <string_view>

namespace hall {

bool isAcceptedUpdateUrl(std::string_view url);

} // namespace hall
