// Notification registry.
#include "utils/notify/Notification.h"

namespace hall {
namespace {

// Keeps one lazily built registry in a function-local slot that creation and teardown share.
// Sending copies the id's listeners under the registry's lock and calls them after releasing it,
// so a listener can register, unregister or send again without deadlocking on the mutex.
std::unique_ptr<NotificationWrapper>& instanceSlot() {
    static std::unique_ptr<NotificationWrapper> instance;
    return instance;
}

} // namespace

NotificationWrapper* NotificationWrapper::getInstance() {
    static std::mutex creating;
    std::lock_guard lock(creating);
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<NotificationWrapper>();
    return slot.get();
}

void NotificationWrapper::desInstance() { instanceSlot().reset(); }

void NotificationWrapper::unregisterNotificationListener(const void* target) {
    std::lock_guard lock(mutex_);
    for (auto& [id, list] : lists_) list.removeTarget(target);
}

void NotificationWrapper::sendNotification(Notification* notice) {
    if (!notice) return;
    // Takes over the caller's reference, so the notice is released on every way out, including the
    // return for an id without listeners.
    eng::RefPtr<Notification> held(notice, eng::adopt);
    MemberCallbacks<Notification>::Snapshot listeners;
    {
        std::lock_guard lock(mutex_);
        auto found = lists_.find(notice->id());
        if (found == lists_.end()) return;
        listeners = found->second.snapshot();
    }
    listeners.call(notice, false);
}

std::size_t NotificationWrapper::listenerCount() {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& [id, list] : lists_) count += list.size();
    return count;
}

} // namespace hall
