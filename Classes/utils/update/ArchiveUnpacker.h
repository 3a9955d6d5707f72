// Unpacks a downloaded zip archive of extra resources into a folder, all or nothing: every entry is checked before
// anything is written (no absolute paths, no "..", no links or other special files, sizes within bounds), the files
// are written into a staging folder beside the target and moved into place only once all of them were read whole
// with their checksums right. A refused or broken archive leaves the target as it was. Safe on a worker thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hall {

struct UnpackLimits {
    std::uint64_t maxTotalBytes = 512ull << 20; // everything unpacked together
    std::uint64_t maxEntries = 20000;
};

// Called after each entry with the entries done and their count.
using UnpackProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Unpacks `archive` (the zip file's bytes) into `folder` (created when missing). False, with the reason in `why`,
// when the archive is refused or broken, or `cancel` turned true on the way; the folder is then unchanged.
bool unpackArchive(std::string_view archive, const std::string& folder, std::string* why = nullptr,
                   const UnpackProgress& progress = nullptr, const std::atomic<bool>* cancel = nullptr,
                   const UnpackLimits& limits = {});

// Whether an entry name may be unpacked: relative, no "..", "." or empty part, no backslash.
bool isSafeEntryName(std::string_view name);

} // namespace hall
