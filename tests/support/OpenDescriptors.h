// The number of descriptors the test process has open, for tests that must leave none behind.
#pragma once

#include <dirent.h>

#include <cstddef>

namespace hall::test {

inline std::size_t openDescriptors() {
    std::size_t count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

} // namespace hall::test
