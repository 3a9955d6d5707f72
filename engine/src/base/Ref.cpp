// Reference counting: the live-object count, release, the autorelease pool, and the weak block that outlives its
// object.
#include <eng/base/Ref.h>

#include <atomic>
#include <cassert>
#include <vector>

namespace eng {

namespace {
// Objects may be created on loader threads (decoded pictures), so the count is atomic.
std::atomic<std::int64_t> gLiveRefs{0};
} // namespace

Ref::Ref() { gLiveRefs.fetch_add(1, std::memory_order_relaxed); }

Ref::~Ref() {
    gLiveRefs.fetch_sub(1, std::memory_order_relaxed);
    if (!weak_) return;
    // Weak handles still point at the block: leave it to the last of them.
    if (weak_->weakCount == 0) {
        delete weak_;
    } else {
        weak_->object = nullptr;
    }
}

void Ref::release() {
    assert(refCount_ > 0 && "released more often than retained");
    if (--refCount_ == 0) delete this;
}

void releaseWeak(WeakBlock* block) {
    if (block && --block->weakCount == 0 && !block->object) delete block;
}

WeakBlock* Ref::weakBlock() {
    if (!weak_) weak_ = new WeakBlock{this, 0};
    return weak_;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

namespace {
std::vector<Ref*>& pending() {
    static auto* list = new std::vector<Ref*>; // never destroyed: objects may be released during static destruction
    return *list;
}
} // namespace

void AutoreleasePool::add(Ref* object) {
    if (object) pending().push_back(object);
}

void AutoreleasePool::drain() {
    // Swapped out first: a destructor may autorelease something else, which then waits for the next drain.
    std::vector<Ref*> batch;
    batch.swap(pending());
    for (Ref* object : batch) object->release();
}

std::size_t AutoreleasePool::pendingCount() { return pending().size(); }

std::int64_t Ref::liveCount() { return gLiveRefs.load(std::memory_order_relaxed); }

} // namespace eng
