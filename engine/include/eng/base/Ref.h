// Reference counting for engine objects: intrusive counts, a strong handle, a weak handle, and create-then-init.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace eng {

class Ref;

// Shared between a Ref and its weak handles; outlives the object while any weak handle holds it.
struct WeakBlock {
    Ref* object = nullptr;
    int weakCount = 0;
};

// Drops one weak handle's count on the block and frees the block once neither the object nor a handle needs it.
void releaseWeak(WeakBlock* block);

// Base of every counted object. Objects start with one reference owned by whoever created them;
// RefPtr adopts or retains, and the last release deletes. Main thread only.
class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refCount_; }
    void release();
    // Hands one reference to the autorelease pool, which releases it when the frame ends (the director drains
    // the pool after drawing). For objects handed on by raw pointer that must live out the frame.
    Ref* autorelease();
    int referenceCount() const { return refCount_; }

    WeakBlock* weakBlock();

    // Number of live Ref objects in the process; used by leak checks.
    static std::int64_t liveCount();

private:
    int refCount_ = 1;
    WeakBlock* weak_ = nullptr;
};

// The references handed over by autorelease(), released together by drain(). Main thread only.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases every pending reference once; objects autoreleased while draining wait for the next drain.
    static void drain();
    static std::size_t pendingCount();
};

struct AdoptTag {};
inline constexpr AdoptTag adopt{};

// Strong handle. Copy retains, destruction releases.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(T* p, AdoptTag) : p_(p) {}
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
    template <class U>
    RefPtr(RefPtr<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    T* detach() { return std::exchange(p_, nullptr); }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Weak handle: lock() gives a strong handle while the object lives, null afterwards.
// Used by callbacks that may fire after their owner is gone (network answers, timers of other objects).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) { assign(p); }
    WeakRef(const RefPtr<T>& p) { assign(p.get()); }
    WeakRef(const WeakRef& o) : block_(o.block_) {
        if (block_) ++block_->weakCount;
    }
    // Copy-and-swap: the parameter is the copy, so assigning a handle to itself counts it up before the old
    // block is let go, and the block is never freed from under it.
    WeakRef& operator=(WeakRef o) noexcept {
        std::swap(block_, o.block_);
        return *this;
    }
    ~WeakRef() { drop(); }

    RefPtr<T> lock() const { return block_ && block_->object ? RefPtr<T>(static_cast<T*>(block_->object)) : nullptr; }
    T* get() const { return block_ && block_->object ? static_cast<T*>(block_->object) : nullptr; }
    bool expired() const { return !get(); }

private:
    void assign(T* p) {
        if (!p) return;
        block_ = p->weakBlock();
        ++block_->weakCount;
    }
    void drop() {
        releaseWeak(block_);
        block_ = nullptr;
    }
    WeakBlock* block_ = nullptr;
};

// Create-then-init: allocate, run init(args...), hand back on success, delete on failure.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    RefPtr<T> object(new T(), adopt);
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    return object;
}

} // namespace eng
