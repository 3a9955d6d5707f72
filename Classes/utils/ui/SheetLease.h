// The sprite sheets a screen adds for itself while it lives: a sheet another screen holds already stays that
// screen's, and each sheet the screen added goes when the lease is given back or ends. A screen that borrows another
// area's pictures (the lobby's, which the lobby frees when it goes) takes them once that area is gone.
#pragma once

#include <string>
#include <vector>

namespace hall {

class SheetLease {
public:
    SheetLease() = default;
    SheetLease(const SheetLease&) = delete;
    SheetLease& operator=(const SheetLease&) = delete;
    ~SheetLease() { release(); }

    // Adds the sheet (a ".plist" name) unless the cache holds it.
    void take(const std::string& sheet);
    // Removes the sheets this lease added.
    void release();
    const std::vector<std::string>& added() const { return added_; }

private:
    std::vector<std::string> added_;
};

} // namespace hall
