// The sprite sheets a screen holds while it lives. A sheet another screen loaded outside any lease stays that
// screen's; a sheet a lease loaded is counted, so that a second lease shares it (a table that comes in while the one
// it replaces still lives) and it goes when the last lease holding it is given back or ends. A screen that borrows
// another area's pictures (the lobby's, which the lobby frees when it goes) takes them once that area is gone.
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

    // Holds the sheet (a ".plist" name): loads it unless the cache has it, or shares another lease's hold on it.
    void take(const std::string& sheet);
    // Gives back the sheets this lease holds; a sheet no lease holds any more is removed.
    void release();
    const std::vector<std::string>& added() const { return added_; }
    // How many leases hold the sheet.
    static int holds(const std::string& sheet);

private:
    std::vector<std::string> added_;
};

} // namespace hall
