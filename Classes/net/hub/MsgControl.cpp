// Message hub.
#include "net/hub/MsgControl.h"

#include <eng/scene/Director.h>

namespace hall {
namespace {

// The static is built on the first call, so code that runs during static initialization can use
// the slot in any order. getInstance and desInstance share this one reference, so after a reset
// the next getInstance builds a new hub.
std::unique_ptr<MsgControl>& instanceSlot() {
    static std::unique_ptr<MsgControl> instance;
    return instance;
}

// Together with the this pointer this name identifies the timer, so start and stop have to use the
// same one.
const std::string kDispatchTimer = "MsgControl.dispatch";

} // namespace

MsgControl* MsgControl::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<MsgControl>(eng::Director::instance().getScheduler());
    return slot.get();
}

void MsgControl::desInstance() { instanceSlot().reset(); }

MsgControl::MsgControl(eng::Scheduler& scheduler) : scheduler_(scheduler) {}

MsgControl::~MsgControl() {
    // The timer's lambda captures this, so it is unscheduled before the queues it reads are
    // emptied.
    stopControlTimer();
    std::lock_guard lock(queueMutex_);
    typedQueue_.clear();
    binaryQueue_.clear();
}

void MsgControl::unregAllFor(const void* target) {
    for (auto& [type, list] : byType_) list.removeTarget(target);
    for (auto& [number, list] : byNumber_) list.removeTarget(target);
}

void MsgControl::dispatchProtocol(CCProtocol* envelope) {
    if (!envelope) return;
    // Adopting before the kind is tested covers all the paths: a kind that joins no queue is
    // released with held. Since held is declared before the lock, that release comes after the
    // mutex is unlocked.
    eng::RefPtr<CCProtocol> held(envelope, eng::adopt);
    std::lock_guard lock(queueMutex_);
    if (envelope->kind() == kProtocolBinary) {
        binaryQueue_.push_back(std::move(held));
    } else if (envelope->kind() == kProtocolTyped) {
        typedQueue_.push_back(std::move(held));
    }
}

void MsgControl::startControlTimer() {
    scheduler_.schedule(
        this, kDispatchTimer, [this](float dt) { controlDispatcher(dt); }, kDispatchInterval, eng::kRepeatForever, 0);
}

void MsgControl::stopControlTimer() { scheduler_.unschedule(this, kDispatchTimer); }

// With three typed envelopes and one binary one queued, the first tick hands out one of each and
// the next two ticks one typed envelope each.
void MsgControl::controlDispatcher(float) {
    std::lock_guard lock(queueMutex_);
    if (!typedQueue_.empty()) {
        // The envelope leaves the queue before its callbacks run, so one they post is simply
        // appended. A binary envelope posted here into an empty binary queue still goes out in
        // this tick.
        eng::RefPtr<CCProtocol> envelope = std::move(typedQueue_.front());
        typedQueue_.pop_front();
        handoutProtocol(envelope->type(), envelope.get());
    }
    if (!binaryQueue_.empty()) {
        eng::RefPtr<CCProtocol> envelope = std::move(binaryQueue_.front());
        binaryQueue_.pop_front();
        handoutProtocol(envelope->w1(), envelope.get());
    }
}

void MsgControl::handoutProtocol(const std::string& type, CCProtocol* envelope) {
    auto found = byType_.find(type);
    // The call runs on a snapshot, so a callback may register or unregister without disturbing the
    // walk. A type without an entry drops the envelope.
    if (found != byType_.end()) found->second.snapshot().call(envelope);
}

void MsgControl::handoutProtocol(std::uint32_t number, CCProtocol* envelope) {
    auto found = byNumber_.find(number);
    if (found != byNumber_.end()) found->second.snapshot().call(envelope);
}

std::size_t MsgControl::queuedCount() {
    std::lock_guard lock(queueMutex_);
    return typedQueue_.size() + binaryQueue_.size();
}

std::size_t MsgControl::callbackCount() const {
    std::size_t count = 0;
    for (const auto& [type, list] : byType_) count += list.size();
    for (const auto& [number, list] : byNumber_) count += list.size();
    return count;
}

} // namespace hall
