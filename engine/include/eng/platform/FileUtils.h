// Finding and reading resource files through search paths, and the writable folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // Resource roots, tried in order; relative entries are under each root.
    void setResourceRoots(std::vector<std::string> roots);
    const std::vector<std::string>& getResourceRoots() const { return roots_; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of a file found through the search paths, or empty. Absolute paths are taken as they are.
    std::string fullPathForFilename(const std::string& name) const;
    // A path relative to another file's folder.
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    std::optional<std::string> getDataFromFile(const std::string& name) const;

    // The writable folder, ending in '/'.
    void setWritablePath(const std::string& path);
    const std::string& getWritablePath() const { return writablePath_; }
    // Writes through a temporary file and a rename, so a crash leaves either the old or the new content.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    static bool createDirectories(const std::string& path);
    static bool removeFile(const std::string& path);

    void clearCache() const { cache_.clear(); }

private:
    FileUtils() = default;
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::vector<std::pair<std::string, std::string>> cache_;
};

} // namespace eng
