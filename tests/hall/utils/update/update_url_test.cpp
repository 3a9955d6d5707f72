// Only web addresses go to the phone's downloader: whatever else the login server names is refused.
#include "utils/update/UpdateUrl.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

// The samples mark how wide the rule must stay: both schemes, in capitals too, a port, a query
// with percent escapes, a bare IPv4 address, and a host with no path at all.
TEST(UpdateUrl, WebAddressesAreAccepted) {
    for (const char* url : {"http://example.com/app.apk", "https://cdn.example.com:8443/v2/app-2.2.0.apk?sig=ab%20c",
                            "HTTPS://EXAMPLE.COM/A.APK", "http://127.0.0.1:51520/ponqres/app.apk", "http://host"})
        EXPECT_TRUE(isAcceptedUpdateUrl(url)) << url;
}

// The refused samples cover a missing or different scheme, an empty host, blanks, shell
// characters, a user part and a host that begins with a hyphen. The last two are good addresses
// with a space before or a newline after, so a check that matches just part of the string fails
// here.
TEST(UpdateUrl, EverythingElseIsRefused) {
    for (const char* url : {
             "",
             "/sdcard/Download/app.apk",
             "file:///data/data/app/evil.apk",
             "../../app.apk",
             "javascript:alert(1)",
             "ftp://example.com/app.apk",
             "content://downloads/app.apk",
             "http://",
             "https:///app.apk",
             "http://example.com/app.apk; rm -rf /",
             "http://example.com/$(reboot).apk",
             "http://example.com/`id`.apk",
             "http://exa mple.com/app.apk",
             "http://example.com/a pp.apk",
             "http://user@example.com/app.apk",
             "http://-host/app.apk",
             " http://example.com/app.apk",
             "http://example.com/app.apk\n",
         })
        EXPECT_FALSE(isAcceptedUpdateUrl(url)) << "'" << url << "'";
}

} // namespace
} // namespace hall
