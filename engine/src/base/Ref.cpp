// Reference counting: the live-object count, release, and the weak block that outlives its object.
#include <eng/base/Ref.h>

#include <atomic>
#include <cassert>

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

WeakBlock* Ref::weakBlock() {
    if (!weak_) weak_ = new WeakBlock{this, 0};
    return weak_;
}

std::int64_t Ref::liveCount() { return gLiveRefs.load(std::memory_order_relaxed); }

} // namespace eng
