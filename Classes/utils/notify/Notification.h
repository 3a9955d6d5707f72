// A small process-wide publish-and-subscribe registry keyed by notice id. The network's task thread sends the
// connection-up notices through it (100: login connection, 101: game connection); listeners run on the sender's
// thread, so a listener that touches the screens hands the work to the main thread itself.
#pragma once

#include <eng/base/Ref.h>

#include <map>
#include <memory>
#include <mutex>

#include "utils/MemberCallbacks.h"

namespace hall {

using NotificationId = int;

enum Notice : NotificationId {
    kNoticeLoginConnected = 100,
    kNoticeGameConnected = 101,
};

// One tagged value.
class TValPkg : public eng::Ref {
public:
    enum Tag { kNone = 0, kInt = 1, kFloat = 2, kObject = 3, kBool = 4 };

    TValPkg() = default;
    explicit TValPkg(int value) : tag_(kInt), int_(value) {}
    explicit TValPkg(float value) : tag_(kFloat), float_(value) {}
    explicit TValPkg(bool value) : tag_(kBool), bool_(value) {}
    explicit TValPkg(void* object) : tag_(kObject), object_(object) {}

    int type() const { return tag_; }
    int toInt() const { return tag_ == kInt ? int_ : -1; }
    float toFloat() const { return tag_ == kFloat ? float_ : -1.0f; }
    bool toBoolean() const { return tag_ == kBool && bool_; }
    void* toObject() const { return tag_ == kObject ? object_ : nullptr; }

private:
    Tag tag_ = kNone;
    int int_ = 0;
    float float_ = 0;
    bool bool_ = false;
    void* object_ = nullptr;
};

class Notification : public eng::Ref {
public:
    // Takes ownership of the payload (may be null).
    Notification(NotificationId id, TValPkg* payload, unsigned value) : id_(id), payload_(payload), value_(value) {}
    ~Notification() override {
        if (payload_) payload_->release();
    }

    NotificationId id() const { return id_; }
    TValPkg* payload() const { return payload_; }
    unsigned value() const { return value_; }

private:
    NotificationId id_;
    TValPkg* payload_;
    unsigned value_;
};

class NotificationWrapper {
public:
    static NotificationWrapper* getInstance();
    static void desInstance();

    template <class T>
    void registerNotificationListener(NotificationId id, T* target, void (T::*method)(Notification*)) {
        std::lock_guard lock(mutex_);
        lists_[id].add(target, method);
    }
    template <class T>
    void unregisterNotificationListener(NotificationId id, T* target, void (T::*method)(Notification*)) {
        std::lock_guard lock(mutex_);
        if (auto found = lists_.find(id); found != lists_.end()) found->second.remove(target, method);
    }
    void unregisterNotificationListener(const void* target);

    // Takes ownership of the notice: calls every listener of its id in order, outside the lock, then destroys it.
    void sendNotification(Notification* notice);
    // Registered listeners under every id: for leak checks.
    std::size_t listenerCount();

private:
    std::mutex mutex_;
    std::map<NotificationId, MemberCallbacks<Notification>> lists_;
};

} // namespace hall
