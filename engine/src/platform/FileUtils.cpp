// Resource lookup through roots and search paths, whole-file reads, and crash-safe writes into the writable folder.
#include <eng/platform/FileUtils.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

// Texture and sound loaders call in from worker threads, so every member is read under the lock.
struct FileUtils::State {
    // Guards roots, searchPaths and writablePath: getters and lookups share it, setters take it
    // exclusively. No method here holds it together with cacheMutex, so the two need no locking
    // order.
    mutable std::shared_mutex mutex;
    std::vector<std::string> roots;
    // The empty entry stands for the roots themselves. setSearchPaths replaces it too, so a new
    // list needs its own "" if files directly under a root are to be found.
    std::vector<std::string> searchPaths{""};
    std::string writablePath;
    // The cache has its own lock because const lookups write to it, which a shared hold on mutex
    // would not allow.
    mutable std::mutex cacheMutex;
    mutable std::unordered_map<std::string, std::string> cache;
};

namespace {

std::mutex hookMutex;
FileUtils::BeforeRenameHook beforeRenameHook;

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Joins folder and name with exactly one '/' between them; an empty folder leaves the name alone.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty; with a slash added it would name the root of the file system.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// write may take fewer bytes than offered: if 4 of 10 go out, cursor moves on by 4 and the loop
// offers the other 6.
bool writeAll(int fd, const std::string& data) {
    const char* cursor = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        cursor += written;
        left -= std::size_t(written);
    }
    return true;
}

// A rename is durable only once the folder entry itself is on disk.
void syncFolder(const std::string& folder) {
    // A bare file name lies in the working folder, hence ".". A failure here goes unreported, as
    // the rename has already happened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string uniqueTempPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // The temporary file sits beside its target because rename cannot cross file systems. The
    // process id separates processes, the counter separates calls: "a.sav" in process 41 gives
    // "a.sav.tmp-41-0", then "a.sav.tmp-41-1".
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

} // namespace

FileUtils::FileUtils() : state_(std::make_unique<State>()) {}
FileUtils::~FileUtils() = default;

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoots(std::vector<std::string> roots) {
    {
        std::unique_lock lock(state_->mutex);
        state_->roots = std::move(roots);
    }
    // Cached paths were found through the old roots, so they must go once the new ones are in
    // place.
    clearCache();
}

std::vector<std::string> FileUtils::getResourceRoots() const {
    std::shared_lock lock(state_->mutex);
    return state_->roots;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    {
        std::unique_lock lock(state_->mutex);
        auto& paths = state_->searchPaths;
        // The first match wins in searchUncached, so a path put in front overrides files of the
        // same name further back.
        paths.insert(front ? paths.begin() : paths.end(), path);
    }
    clearCache();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    {
        std::unique_lock lock(state_->mutex);
        state_->searchPaths = std::move(paths);
    }
    clearCache();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::shared_lock lock(state_->mutex);
    return state_->searchPaths;
}

std::string FileUtils::searchUncached(const std::string& name) const {
    std::shared_lock lock(state_->mutex);
    static const std::vector<std::string> workingFolder{""};
    const auto& roots = state_->roots.empty() ? workingFolder : state_->roots;
    // Search paths are the outer loop, so an earlier path wins in whichever root it matches. Roots
    // "a" and "b" with paths "hd" and "" try a/hd/x.png, b/hd/x.png, a/x.png, b/x.png.
    for (const auto& searchPath : state_->searchPaths) {
        if (isAbsolute(searchPath)) {
            std::string candidate = join(searchPath, name);
            if (isRegularFile(candidate)) return candidate;
            continue;
        }
        for (const auto& root : roots) {
            std::string candidate = join(join(root, searchPath), name);
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    {
        std::lock_guard lock(state_->cacheMutex);
        auto hit = state_->cache.find(name);
        if (hit != state_->cache.end()) {
            // The file may have gone since it was cached, so each hit is checked on disk. A stale
            // entry is dropped and the full search runs again.
            if (isRegularFile(hit->second)) return hit->second;
            state_->cache.erase(hit);
        }
    }
    std::string found = searchUncached(name);
    // Misses are not cached: pictures downloaded later into a writable search path must be found then.
    if (!found.empty()) {
        std::lock_guard lock(state_->cacheMutex);
        state_->cache[name] = found;
    }
    return found;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& relativeTo) {
    if (isAbsolute(name)) return name;
    auto slash = relativeTo.rfind('/');
    // Keeps the slash: "b.png" relative to "ui/menu.txt" gives "ui/b.png". Whether the file exists
    // is not checked.
    return slash == std::string::npos ? name : relativeTo.substr(0, slash + 1) + name;
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// An empty file yields an empty string; nullopt means the name was not found or could not be read.
std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string folder = withTrailingSlash(path);
    // The folder is made before the lock is taken, so readers do not wait on the disk.
    if (!folder.empty()) createDirectories(folder);
    std::unique_lock lock(state_->mutex);
    state_->writablePath = std::move(folder);
}

std::string FileUtils::getWritablePath() const {
    std::shared_lock lock(state_->mutex);
    return state_->writablePath;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    if (path.empty()) return false;
    std::string tempPath = uniqueTempPath(path);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when writing failed.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        std::lock_guard lock(hookMutex);
        // hookMutex is held during the call, so the hook must not write through this method or
        // replace itself.
        if (beforeRenameHook) beforeRenameHook(tempPath, path);
    }
    if (!ok || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    auto slash = path.rfind('/');
    // For "/a.sav" the slash must stay: without it the folder would be empty and the working
    // folder would be synced instead.
    syncFolder(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    return true;
}

bool FileUtils::createDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the result comes from
    // looking at the path afterwards.
    return fs::is_directory(path, error);
}

bool FileUtils::removeFile(const std::string& path) {
    std::error_code error;
    // Also false when there was nothing to remove.
    return fs::remove(path, error);
}

void FileUtils::clearCache() const {
    std::lock_guard lock(state_->cacheMutex);
    state_->cache.clear();
}

void FileUtils::setBeforeRenameHookForTests(BeforeRenameHook hook) {
    std::lock_guard lock(hookMutex);
    beforeRenameHook = std::move(hook);
}

} // namespace eng
