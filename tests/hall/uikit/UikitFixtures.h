// Helpers of the audio, builder and archive tests: the built resource folder beside the test binary, and file
// lookups pointed at a folder for one test.
#pragma once

#include <eng/platform/FileUtils.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hall::testing {

// <build>/res, built by the resources target next to the test binary; empty when it is not there.
inline std::string builtResources() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (auto folder = exe.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (std::filesystem::is_regular_file(folder / "res" / "strings.xml")) return (folder / "res").string();
    }
    return {};
}

// Points the file lookup at `roots` until the end of the scope.
class ResourceRoots {
public:
    explicit ResourceRoots(std::vector<std::string> roots)
        : savedRoots_(eng::FileUtils::instance().getResourceRoots()),
          savedPaths_(eng::FileUtils::instance().getSearchPaths()) {
        eng::FileUtils::instance().setResourceRoots(std::move(roots));
        eng::FileUtils::instance().setSearchPaths({""});
    }
    ~ResourceRoots() {
        eng::FileUtils::instance().setResourceRoots(savedRoots_);
        eng::FileUtils::instance().setSearchPaths(savedPaths_);
    }
    ResourceRoots(const ResourceRoots&) = delete;
    ResourceRoots& operator=(const ResourceRoots&) = delete;

private:
    std::vector<std::string> savedRoots_, savedPaths_;
};

} // namespace hall::testing
