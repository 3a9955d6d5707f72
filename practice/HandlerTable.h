// The practice servers' table of handlers by message key (a number or a "type"), with one for keys nobody took. A
// handler's fault answers nothing: the hall then sees a silent server, as it would with a real one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace practice {

template <class Key, class Session, class Message>
class HandlerTable {
public:
    using Handler = std::function<void(Session& session, const Message& message)>;

    void on(const Key& key, Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_[key] = std::move(handler);
    }
    // The handler now registered for the key (empty when none), so that a later area may wrap it.
    Handler handler(const Key& key) {
        std::lock_guard lock(mutex_);
        auto found = handlers_.find(key);
        return found != handlers_.end() ? found->second : Handler{};
    }
    void onUnhandled(Handler handler) {
        std::lock_guard lock(mutex_);
        unhandled_ = std::move(handler);
    }
    // Runs the key's handler (outside the lock, so a handler may change the table).
    void dispatch(const Key& key, Session& session, const Message& message) {
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            auto found = handlers_.find(key);
            handler = found != handlers_.end() ? found->second : unhandled_;
        }
        if (!handler) return;
        try {
            handler(session, message);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "practice: %s: %s\n", describe(key).c_str(), error.what());
        }
    }

private:
    static std::string describe(const std::string& type) { return type; }
    static std::string describe(std::uint32_t number) { return "message " + std::to_string(number); }

    std::mutex mutex_;
    std::map<Key, Handler> handlers_;
    Handler unhandled_;
};

} // namespace practice
