// The message hub. Envelopes arrive from any thread; every 0.03 s on the main thread the dispatcher hands out at most
// one typed (lobby or local) envelope and then one binary envelope to the callbacks registered under its key, in
// registration order, and deletes it. Screens register when they open and unregister when they close; a callback
// whose target has been destroyed is skipped.
#pragma once

#include <eng/scene/Scheduler.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "net/hub/Protocol.h"
#include "net/hub/requests/LobbyRequests.h"
#include "utils/MemberCallbacks.h"

namespace hall {

// Local notice names posted through the hub.
inline const std::string kNoticeEnterBackground = "appEnterBackgroud";
inline const std::string kNoticeEnterForeground = "appEnterForeground";
// The login connection could not be opened, or it closed.
inline const std::string kNoticeLoginLost = "loginConnectionLost";

// The lobby request methods come from LobbyRequests.
class MsgControl : public LobbyRequests<MsgControl> {
public:
    static constexpr float kDispatchInterval = 0.03f;

    static MsgControl* getInstance();
    static void desInstance();

    // Built on a scheduler of the caller's (tests); the instance uses the director's.
    explicit MsgControl(eng::Scheduler& scheduler);
    ~MsgControl();
    MsgControl(const MsgControl&) = delete;
    MsgControl& operator=(const MsgControl&) = delete;

    template <class T>
    void regMsgCallback(const std::string& type, T* target, void (T::*method)(CCProtocol*)) {
        byType_[type].add(target, method);
    }
    template <class T>
    void regMsgCallback(std::uint32_t number, T* target, void (T::*method)(CCProtocol*)) {
        byNumber_[number].add(target, method);
    }
    template <class T>
    void unregMsgCallback(const std::string& type, T* target, void (T::*method)(CCProtocol*)) {
        if (auto found = byType_.find(type); found != byType_.end()) found->second.remove(target, method);
    }
    template <class T>
    void unregMsgCallback(std::uint32_t number, T* target, void (T::*method)(CCProtocol*)) {
        if (auto found = byNumber_.find(number); found != byNumber_.end()) found->second.remove(target, method);
    }
    template <class T>
    void unregOperateMsg(const std::string& type, T* target, void (T::*method)(CCProtocol*)) {
        unregMsgCallback(type, target, method);
    }
    // Registered last under the background (pause) or foreground (resume) notice.
    template <class T>
    void regPauseCallBack(T* target, void (T::*method)(CCProtocol*)) {
        unregMsgCallback(kNoticeEnterBackground, target, method);
        regMsgCallback(kNoticeEnterBackground, target, method);
    }
    template <class T>
    void unregPauseCallBack(T* target, void (T::*method)(CCProtocol*)) {
        unregMsgCallback(kNoticeEnterBackground, target, method);
    }
    template <class T>
    void regResumeCallBack(T* target, void (T::*method)(CCProtocol*)) {
        unregMsgCallback(kNoticeEnterForeground, target, method);
        regMsgCallback(kNoticeEnterForeground, target, method);
    }
    template <class T>
    void unregResumeCallBack(T* target, void (T::*method)(CCProtocol*)) {
        unregMsgCallback(kNoticeEnterForeground, target, method);
    }
    // Removes every registration of a target (a screen that closes).
    void unregAllFor(const void* target);

    // Any thread: queues the envelope (kind 0 or 1) and takes ownership; any other kind is destroyed at once.
    void dispatchProtocol(CCProtocol* envelope);

    void startControlTimer();
    void stopControlTimer();
    void controlDispatcher(float dt);

    void handoutProtocol(const std::string& type, CCProtocol* envelope);
    void handoutProtocol(std::uint32_t number, CCProtocol* envelope);

    std::size_t queuedCount();
    // Registered callbacks under every key, those of destroyed targets included: for leak checks.
    std::size_t callbackCount() const;

private:
    eng::Scheduler& scheduler_;
    std::map<std::string, MemberCallbacks<CCProtocol>> byType_;
    std::map<std::uint32_t, MemberCallbacks<CCProtocol>> byNumber_;
    std::recursive_mutex queueMutex_; // a callback may post while the dispatcher holds it
    std::deque<eng::RefPtr<CCProtocol>> typedQueue_;
    std::deque<eng::RefPtr<CCProtocol>> binaryQueue_;
};

} // namespace hall
