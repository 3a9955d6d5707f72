// Finding and reading resource files through search paths, and the writable folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& instance();

    // Resource roots, tried in order; relative search paths are tried under each root. With no root set, relative
    // search paths are relative to the working folder.
    void setResourceRoots(std::vector<std::string> roots);
    std::vector<std::string> getResourceRoots() const;
    // Search paths, tried in order. An absolute entry is used as it is; "" stands for the roots themselves and is
    // the only entry at start. Every change drops the lookup cache.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(std::vector<std::string> paths);
    std::vector<std::string> getSearchPaths() const;

    // The full path of a regular file found through the search paths, or empty. Absolute paths are taken as they
    // are (empty when no such file). Found paths are cached; a cached file that has gone is looked up afresh.
    std::string fullPathForFilename(const std::string& name) const;
    // `name` in the folder of the file `relativeTo` (an absolute name is returned unchanged).
    static std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo);
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    static bool isDirectoryExist(const std::string& path);
    // The whole content of a file found through the search paths; nothing when it is missing or unreadable.
    std::optional<std::string> getDataFromFile(const std::string& name) const;

    // The writable folder, always ending in '/'; created when set.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Writes through a temporary file in the same folder, fsync and a rename, so a crash leaves either the old or
    // the new content, never a mix.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    static bool createDirectories(const std::string& path);
    static bool removeFile(const std::string& path);

    void clearCache() const;

    // Test seam: runs after the temporary file is written and synced, before the rename; a test makes it end the
    // process to show what a crash at that moment leaves behind. Null removes it.
    using BeforeRenameHook = std::function<void(const std::string& tempPath, const std::string& finalPath)>;
    static void setBeforeRenameHookForTests(BeforeRenameHook hook);

private:
    FileUtils();
    ~FileUtils();
    std::string searchUncached(const std::string& name) const;

    struct State;
    std::unique_ptr<State> state_;
};

} // namespace eng
