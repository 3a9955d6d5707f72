// Pictures loaded once and shared by name: synchronously, or decoded on a worker thread and uploaded on the main
// thread; unused textures are dropped on request or evicted, least recently used first, past a memory budget.
// A process-wide singleton; main thread only, except that loads run on its own worker.
#pragma once

#include <eng/base/Ref.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture2D;

class TextureCache {
public:
    using LoadedCallback = std::function<void(Texture2D* texture)>; // null when the picture could not be loaded

    static TextureCache& instance();

    // The picture `path` (through the search paths), loaded on first use. A missing or corrupt picture is reported
    // once per request as a missing resource naming the file, and gives null.
    RefPtr<Texture2D> get(const std::string& path);
    // The cached texture of `path`, without loading.
    Texture2D* find(const std::string& path) const;
    // Shares a texture made elsewhere (generated pictures) under `key`.
    void add(const std::string& key, RefPtr<Texture2D> texture);

    // Loads `path` in the background and calls `callback` on the main thread (from the scheduler's update) with the
    // texture, or null after reporting the failure. The callback is dropped when `target` (if given) is gone by
    // then. Several requests for one picture share one decode.
    void getAsync(const std::string& path, Ref* target, LoadedCallback callback);
    // Requests whose callbacks have not run yet.
    std::size_t pendingCount() const;

    // Drops every texture that only the cache holds.
    void removeUnused();
    // How many pictures the cache has taken in so far; a later removeUnusedSince(mark) drops those taken in after
    // the mark that only the cache holds, and keeps what was there before it.
    std::uint64_t loadMark() const;
    void removeUnusedSince(std::uint64_t mark);
    void removeTexture(const Texture2D* texture);
    void removeTexture(const std::string& path);
    // Drops every texture (those in use live on with their holders) and forgets pending callbacks; the
    // director's reset does this too.
    void removeAll();

    // When cached textures hold more bytes than this, unused ones go, least recently used first. 0: no limit.
    void setMemoryBudget(std::size_t bytes);
    std::size_t getMemoryBudget() const;
    std::size_t cachedBytes() const;
    std::size_t textureCount() const;

    // Finishes the job in hand and stops the worker thread (shutdown); a later getAsync starts it again.
    void stopWorker();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache();
    ~TextureCache();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
