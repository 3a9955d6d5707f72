// The sprite sheets a screen holds while it lives. Holds are counted across screens, so a sheet two screens share
// stays until the last of them gives it back, whichever goes first. A sheet loaded outside the holds (the lobby's,
// which the lobby frees when it goes) stays its loader's and is not held: a screen that borrows it takes it once
// that area is gone.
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

    // Holds the sheet (a ".plist" name), loading it if no one has; a lease holds a sheet once.
    void take(const std::string& sheet);
    // Gives back every sheet this lease holds.
    void release();
    const std::vector<std::string>& added() const { return added_; }

private:
    std::vector<std::string> added_; // the sheets held, in the order taken
};

} // namespace hall
