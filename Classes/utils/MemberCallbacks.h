// An ordered list of (target, member function) callbacks, as the message hub and the notification registry keep
// them: a pair is listed once, a target that has been destroyed is skipped, and a hand-out calls exactly the entries
// that were listed when it began and are still listed when their turn comes.
#pragma once

#include <eng/base/Ref.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hall {

template <class Arg>
class MemberCallbacks {
    // Declared first: the snapshot below keeps entries too.
    struct Entry {
        eng::WeakRef<eng::Ref> target;
        const void* key = nullptr;
        std::string method;
        std::function<void(eng::Ref*, Arg*)> call;
        std::atomic<bool> listed{true};
    };

public:
    // False when the pair is listed already.
    template <class T>
    bool add(T* target, void (T::*method)(Arg*)) {
        if (!target || !method) return false;
        std::string id = identity(method);
        if (find(target, id) != entries_.end()) return false;
        auto entry = std::make_shared<Entry>();
        entry->target = eng::WeakRef<eng::Ref>(static_cast<eng::Ref*>(target));
        entry->key = target;
        entry->method = std::move(id);
        entry->call = [method](eng::Ref* object, Arg* arg) { (static_cast<T*>(object)->*method)(arg); };
        entries_.push_back(std::move(entry));
        return true;
    }

    template <class T>
    bool remove(T* target, void (T::*method)(Arg*)) {
        auto found = find(target, identity(method));
        if (found == entries_.end()) return false;
        (*found)->listed = false;
        entries_.erase(found);
        return true;
    }

    void removeTarget(const void* target) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
            if (entry->key != target) return false;
            entry->listed = false;
            return true;
        });
    }

    // A copy of the list as it stands, to be called later (possibly after the lock that guards the list is left).
    class Snapshot {
    public:
        // On the main thread each target is held for its call, so a callback may remove its own target. Off the
        // main thread counts must not be touched: such targets live as long as their registration.
        void call(Arg* arg, bool onMainThread = true) const {
            for (const auto& entry : entries_) {
                if (!entry->listed.load(std::memory_order_acquire)) continue;
                if (onMainThread) {
                    eng::RefPtr<eng::Ref> target = entry->target.lock();
                    if (target) entry->call(target.get(), arg);
                } else if (eng::Ref* target = entry->target.get()) {
                    entry->call(target, arg);
                }
            }
        }

    private:
        friend class MemberCallbacks;
        std::vector<std::shared_ptr<Entry>> entries_;
    };
    Snapshot snapshot() const {
        Snapshot copy;
        copy.entries_ = entries_;
        return copy;
    }
    void callAll(Arg* arg) const { snapshot().call(arg); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    // Two member-function pointers are the same function when their bytes are.
    template <class M>
    static std::string identity(M method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    auto find(const void* target, const std::string& method) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& entry) { return entry->key == target && entry->method == method; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace hall
