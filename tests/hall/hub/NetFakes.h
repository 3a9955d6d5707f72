// Stand-ins for the network module and its connections, so the connection owner's pump, heartbeat and time-out are
// tested with the scheduler stepped by hand and no socket: requests are recorded and completed by the test, sends
// are kept as the bytes and frames they would have put on the wire.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/hub/SocketWrapper.h"
#include "net/wire/LobbyFrame.h"

namespace hall::test {

inline constexpr const char* kTestLobbyKey = "0123456789abcdef";

class FakeConnection : public net::CCNetInterface {
public:
    struct Frame {
        unsigned w0 = 0, w1 = 0;
        std::string bytes;
        bool withBytes = false;
    };

    void Send(const char*, unsigned, bool, bool) override {}
    void Send(unsigned w0, unsigned w1, const char* data, unsigned len, bool, bool) override {
        frames.push_back({w0, w1, std::string(data, len), true});
    }
    void Send(unsigned w0, unsigned w1, bool, bool) override { frames.push_back({w0, w1, {}, false}); }
    void SendStr(const char* data, unsigned len) override { raw.append(data, len); }
    void Close() override { ++closes; }
    unsigned GetPort() override { return 0; }
    const char* GetIP() override { return ""; }
    int GetState() override { return 1; }
    void SetTranModle(net::TranModel value) override { mode = value; }
    net::TranModel GetTranModle() override { return mode; }

    // The texts of the lobby frames sent so far, deciphered and inflated.
    std::vector<std::string> lobbyTexts() const {
        std::vector<std::string> texts;
        net::LobbyReader reader(*net::AesCipher::fromText(kTestLobbyKey));
        reader.feed(net::asBytes(raw), [&](std::string_view text) { texts.emplace_back(text); });
        return texts;
    }

    std::vector<Frame> frames;
    std::string raw;
    int closes = 0;
    net::TranModel mode = net::kTranFramed;
};

class FakeModule : public NetworkModule {
public:
    struct Request {
        std::string host;
        unsigned port = 0;
        bool byDomain = false;
        int index = 0;
    };
    // What the test sees after the owner took the module.
    struct Log {
        std::vector<Request> requests;
        std::string initialKey;
        int inits = 0, runs = 0, stops = 0;
        net::CNetMsgBack* callback = nullptr;
        // Called with each request's index before the request returns, as the task thread may complete it.
        std::function<void(int index)> beforeReturn;
    };

    explicit FakeModule(Log& log) : log_(log) {}
    void SetInitialKey(std::string key) override { log_.initialKey = std::move(key); }
    int InitNet() override { return ++log_.inits; }
    bool RunNet() override { return ++log_.runs > 0; }
    void StopNet() override { ++log_.stops; }
    int CreateNetSocket(const char* host, unsigned port) override { return add(host, port, false); }
    int CreateNetSocketDomain(const char* host, unsigned port) override { return add(host, port, true); }
    void SetNetMsgBack(net::CNetMsgBack* callback) override { log_.callback = callback; }

private:
    int add(const char* host, unsigned port, bool byDomain) {
        int index = static_cast<int>(log_.requests.size()) + 1;
        log_.requests.push_back({host, port, byDomain, index});
        if (log_.beforeReturn) log_.beforeReturn(index);
        return index;
    }
    Log& log_;
};

} // namespace hall::test
