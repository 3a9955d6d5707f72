// The shared texture cache: lookup by resolved path, the background decoder, main-thread upload and eviction.
#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Image.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scheduler.h>

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace eng {

namespace {

// Keeps textures by resolved path and loads missing ones either at once or through a worker
// thread. The worker only reads and decodes; uploads, the entries and the callbacks stay on the
// main thread, which receives finished pictures through the scheduler. The mutex guards the job
// queue, the stop flag and the generation number as they pass between the two threads. A texture
// whose only reference is the cache's own counts as unused and may be evicted.
constexpr const char* kKind = "picture";

struct Entry {
    RefPtr<Texture2D> texture;
    // A reading of the cache's clock rather than a time; the smallest value marks the entry
    // evicted first.
    std::uint64_t lastUse = 0;
    std::uint64_t taken = 0; // the cache's load count when it came in
};

struct Waiter {
    WeakRef<Ref> target;
    // Tells a request made without a target from one whose target has since died, as both give
    // null when locked.
    bool hasTarget = false;
    TextureCache::LoadedCallback callback;
};

struct Job {
    std::string key;  // the resolved path
    std::string name; // as the caller wrote it, for messages
};

// What the worker hands back to the main thread.
struct Decoded {
    // Empty together with an empty `error` when there was nothing to decode: the picture was
    // cached already or its path was not found.
    std::optional<Image> image;
    std::string error;
};

} // namespace

struct TextureCache::Impl {
    std::map<std::string, Entry> entries;
    std::uint64_t clock = 0;
    // Goes up when a key receives a different texture. loadMark hands it out so that
    // removeUnusedSince can pick what came in later.
    std::uint64_t loads = 0;
    // Zero means no limit.
    std::size_t budget = 0;

    // Main thread: callbacks waiting for each key in flight.
    std::map<std::string, std::vector<Waiter>> waiting;
    // Requests whose callbacks have not been dealt with yet, counted one by one even when several
    // wait for the same picture.
    std::size_t pending = 0;
    std::uint64_t generation = 0; // removeAll forgets the callbacks of loads already in flight

    // Shared with the worker.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    // An SDL thread rather than a std::thread: the picture decoder reports through SDL's per-thread error
    // text, which SDL frees only for threads it started.
    SDL_Thread* worker = nullptr;

    // An empty result is treated throughout as a file that was not found.
    static std::string resolve(const std::string& path) { return FileUtils::instance().fullPathForFilename(path); }
    void touch(Entry& e) { e.lastUse = ++clock; }
    void insert(const std::string& key, RefPtr<Texture2D> texture);
    void evictOverBudget();
    void workerLoop();
    void startWorker();
    void deliver(const std::string& key, const std::string& name, const std::shared_ptr<Decoded>& decoded,
                 std::uint64_t jobGeneration);
    void post(std::function<void()> fn) { Director::instance().getScheduler().performInMainThread(std::move(fn)); }
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() : impl_(std::make_unique<Impl>()) {
    Director::instance().addResetHook([this] { removeAll(); });
}

// The worker uses Impl through a plain pointer, so it has to be joined before Impl is destroyed.
TextureCache::~TextureCache() { stopWorker(); }

namespace {

// Reads and decodes one picture; safe on any thread. An empty `error` means success.
Decoded decodeFile(const std::string& fullPath) {
    Decoded out;
    auto bytes = FileUtils::instance().getDataFromFile(fullPath);
    if (!bytes) {
        out.error = "unreadable file";
        return out;
    }
    out.image = Image::decode(*bytes, out.error);
    if (out.image) out.error.clear();
    return out;
}

// The texture of a decoded picture; null, with the reason in `error`, when GL cannot take it.
RefPtr<Texture2D> upload(const Image& image, const std::string& key, std::string& error) {
    // Checked before creating the texture so that the message can name the reason; creation alone
    // would only return null.
    const int limit = Texture2D::maxSide();
    if (limit == 0) {
        error = "no GL context to upload it to";
        return nullptr;
    }
    if (image.width() > limit || image.height() > limit) {
        error = "is " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
                ", larger than the GPU takes (" + std::to_string(limit) + ")";
        return nullptr;
    }
    RefPtr<Texture2D> texture = Texture2D::createWithImage(image);
    if (!texture) error = "the GPU refused it";
    if (texture) texture->setPath(key);
    return texture;
}

} // namespace

// Loads on the calling thread and returns null after reporting a failure. Failures are not
// remembered, so the next call for the same path tries again.
RefPtr<Texture2D> TextureCache::get(const std::string& path) {
    const std::string key = Impl::resolve(path);
    if (key.empty()) {
        auto found = impl_->entries.find(path); // a key given to add()
        if (found != impl_->entries.end()) {
            impl_->touch(found->second);
            return found->second.texture;
        }
        reportMissingResource(kKind, path, "not found");
        return nullptr;
    }
    if (auto found = impl_->entries.find(key); found != impl_->entries.end()) {
        impl_->touch(found->second);
        return found->second.texture;
    }
    Decoded decoded = decodeFile(key);
    if (!decoded.image) {
        reportMissingResource(kKind, path, "cannot be decoded: " + decoded.error);
        return nullptr;
    }
    std::string refused;
    RefPtr<Texture2D> texture = upload(*decoded.image, key, refused);
    if (!texture) {
        reportMissingResource(kKind, path, refused);
        return nullptr;
    }
    // The local reference keeps the count above one, so eviction during insert cannot take the
    // texture about to be returned.
    impl_->insert(key, texture);
    return texture;
}

Texture2D* TextureCache::find(const std::string& path) const {
    // The path is tried as written first, which finds keys given to add and spares resolving it.
    // The returned pointer holds no reference and is good only while something keeps the texture.
    auto found = impl_->entries.find(path);
    if (found == impl_->entries.end()) {
        const std::string key = Impl::resolve(path);
        if (!key.empty()) found = impl_->entries.find(key);
    }
    if (found == impl_->entries.end()) return nullptr;
    impl_->touch(found->second);
    return found->second.texture.get();
}

void TextureCache::add(const std::string& key, RefPtr<Texture2D> texture) {
    if (!texture) return;
    if (texture->getPath().empty()) texture->setPath(key);
    impl_->insert(key, std::move(texture));
}

void TextureCache::Impl::insert(const std::string& key, RefPtr<Texture2D> texture) {
    Entry& entry = entries[key];
    // Adding the same texture under its key again refreshes its use but not its load number, so it
    // does not look newly loaded.
    if (entry.texture != texture) entry.taken = ++loads;
    entry.texture = std::move(texture);
    touch(entry);
    // Comes last because it may erase entries. The newest has the latest use, so it is the last to
    // be considered.
    evictOverBudget();
}

// Drops unused textures, least recently used first, until the total fits. With a budget of 100, A
// of 60 in use, B of 50 and C of 30 unused, and B older than C, the total of 140 falls to 90 by
// dropping B. The total can stay over budget when everything left is in use.
void TextureCache::Impl::evictOverBudget() {
    if (budget == 0) return;
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries) bytes += entry.texture->byteSize();
    while (bytes > budget) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const bool unused = it->second.texture->referenceCount() == 1;
            if (unused && (oldest == entries.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
        }
        if (oldest == entries.end()) return; // everything left is in use
        bytes -= oldest->second.texture->byteSize();
        entries.erase(oldest);
    }
}

// Queues a request whose callback runs later from the main loop, with null when the load failed.
// Requests for a picture already being decoded join its waiting list and share the one result.
void TextureCache::getAsync(const std::string& path, Ref* target, LoadedCallback callback) {
    Impl& s = *impl_;
    Waiter waiter{WeakRef<Ref>(target), target != nullptr, std::move(callback)};
    const std::string key = Impl::resolve(path);
    const std::string lookup = key.empty() ? path : key;
    ++s.pending;
    if (s.entries.count(lookup) || key.empty()) {
        // Known or missing at once: still answered from the main loop, so callers see one order of events.
        if (key.empty() && !s.entries.count(lookup)) reportMissingResource(kKind, path, "not found");
        s.waiting[lookup].push_back(std::move(waiter));
        auto decoded = std::make_shared<Decoded>();
        // The empty Decoded makes deliver look the texture up in the entries, or answer null
        // without a second report.
        s.post([this, lookup, path, decoded, generation = s.generation] {
            impl_->deliver(lookup, path, decoded, generation);
        });
        return;
    }
    auto& queue = s.waiting[key];
    queue.push_back(std::move(waiter));
    if (queue.size() > 1) return; // a decode of this picture is already under way
    s.startWorker();
    if (!s.worker) { // no thread to be had: decode here, and still answer from the main loop
        auto decoded = std::make_shared<Decoded>(decodeFile(key));
        s.post(
            [this, key, path, decoded, generation = s.generation] { impl_->deliver(key, path, decoded, generation); });
        return;
    }
    std::lock_guard lock(s.mutex);
    s.jobs.push_back({key, path});
    // The worker checks the queue before it sleeps, so a job pushed while it is busy is not missed
    // even though nobody hears the signal.
    s.wake.notify_one();
}

// Starts the thread on first need and keeps it afterwards. On failure `worker` stays null, which
// getAsync takes as the sign to decode by itself.
void TextureCache::Impl::startWorker() {
    if (worker) return;
    {
        std::lock_guard lock(mutex);
        // Lets loading start again after stopWorker; a new thread would otherwise leave at once.
        stopping = false;
    }
    worker = SDL_CreateThread(
        [](void* self) {
            static_cast<Impl*>(self)->workerLoop();
            return 0;
        },
        "picture loader", this);
    if (!worker) logError(std::string("texture cache: no loader thread: ") + SDL_GetError());
}

void TextureCache::Impl::workerLoop() {
    for (;;) {
        Job job;
        std::uint64_t jobGeneration = 0;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping comes before any jobs still queued, so shutting down waits for one decode
            // at most.
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            // Read under the same lock as the pop. removeAll either clears the job before it is
            // taken or raises the generation afterwards, which makes the result stale.
            jobGeneration = generation;
        }
        // Decoding runs without the lock, so the main thread can queue more requests meanwhile.
        auto decoded = std::make_shared<Decoded>(decodeFile(job.key));
        post([this, job, decoded, jobGeneration] { deliver(job.key, job.name, decoded, jobGeneration); });
    }
}

// Main thread: uploads a decoded picture (unless it got cached meanwhile) and runs the waiting callbacks.
void TextureCache::Impl::deliver(const std::string& key, const std::string& name,
                                 const std::shared_ptr<Decoded>& decoded, std::uint64_t jobGeneration) {
    // removeAll has already forgotten this request. Going on could answer a newer request for the
    // same key with a stale picture.
    if (jobGeneration != generation) return;
    RefPtr<Texture2D> texture;
    // A cached texture wins over the decoded one, so that all users of a path share one texture.
    if (auto found = entries.find(key); found != entries.end()) {
        texture = found->second.texture;
        touch(found->second);
    } else if (decoded->image) {
        std::string refused;
        texture = upload(*decoded->image, key, refused);
        if (texture) {
            insert(key, texture);
        } else {
            reportMissingResource(kKind, name, refused);
        }
    }
    if (!texture && !decoded->error.empty()) reportMissingResource(kKind, name, "cannot be decoded: " + decoded->error);
    // The list is taken out before any callback runs, so a callback may request the same key again
    // without changing the list being walked.
    auto node = waiting.extract(key);
    // An earlier delivery for this key may already have answered everyone, as when a cached
    // picture is asked for twice before the main loop runs.
    if (node.empty()) return;
    for (Waiter& waiter : node.mapped()) {
        --pending;
        // The strong reference keeps the target alive until its callback has returned.
        RefPtr<Ref> keepAlive = waiter.target.lock();
        if (waiter.hasTarget && !keepAlive) continue; // its owner has gone
        if (waiter.callback) waiter.callback(texture.get());
    }
}

std::size_t TextureCache::pendingCount() const { return impl_->pending; }

void TextureCache::removeUnused() {
    // A count of one is the cache's own reference. Textures that are still drawn or held elsewhere
    // stay.
    std::erase_if(impl_->entries, [](const auto& item) { return item.second.texture->referenceCount() == 1; });
}

std::uint64_t TextureCache::loadMark() const { return impl_->loads; }

void TextureCache::removeUnusedSince(std::uint64_t mark) {
    std::erase_if(impl_->entries, [mark](const auto& item) {
        // With a mark of 5, textures stamped 6 and later may go, while those already there when
        // the mark was taken stay even if unused.
        return item.second.taken > mark && item.second.texture->referenceCount() == 1;
    });
}

void TextureCache::removeTexture(const Texture2D* texture) {
    // Looks at every entry, as one texture may have been added under several keys.
    std::erase_if(impl_->entries, [texture](const auto& item) { return item.second.texture.get() == texture; });
}

void TextureCache::removeTexture(const std::string& path) {
    // Keys given to add match as written; file paths usually need resolving before they match.
    if (impl_->entries.erase(path)) return;
    const std::string key = Impl::resolve(path);
    if (!key.empty()) impl_->entries.erase(key);
}

void TextureCache::removeAll() {
    impl_->entries.clear();
    impl_->waiting.clear();
    impl_->pending = 0;
    std::lock_guard lock(impl_->mutex);
    // Queued jobs go and the generation rises under one lock, so the worker cannot take an old job
    // and label it with the new number.
    impl_->jobs.clear();
    ++impl_->generation;
}

void TextureCache::setMemoryBudget(std::size_t bytes) {
    impl_->budget = bytes;
    // A smaller budget takes effect at once rather than at the next load.
    impl_->evictOverBudget();
}

std::size_t TextureCache::getMemoryBudget() const { return impl_->budget; }

std::size_t TextureCache::cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : impl_->entries) bytes += entry.texture->byteSize();
    return bytes;
}

std::size_t TextureCache::textureCount() const { return impl_->entries.size(); }

void TextureCache::stopWorker() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the lock so that the worker cannot test the flag, miss the signal and then
        // sleep for good.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    // Waits for a decode in progress to finish. Calling this again is harmless, as the pointer is
    // then null.
    if (impl_->worker) SDL_WaitThread(impl_->worker, nullptr);
    impl_->worker = nullptr;
}

} // namespace eng
