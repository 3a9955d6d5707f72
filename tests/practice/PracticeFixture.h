// The practice servers on loopback for one test: started with keys from a fixed seed, the scenario the test chooses,
// and one exchange on a fresh connection to the game or the lobby server.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PracticeClient.h"
#include "PracticeServers.h"
#include "net/wire/BinaryFrame.h"
#include "net/wire/LobbyFrame.h"

namespace practice::testing {

// One game connection from the table's side: requests out, and messages in, each waited for with a time limit.
class GameConnection {
public:
    GameConnection(std::uint16_t port, const std::string& key) : socket_(port), codec_(key), reader_(codec_) {}
    bool connected() const { return socket_.connected(); }
    template <class Request>
    void send(const Request& request) {
        socket_.send(codec_.encode(request.channel, request.id, request.body));
    }
    // The next message, or nothing when none came within the time.
    std::optional<hall::net::GameMessage> next(int waitMs = 2000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (inbox_.empty() && std::chrono::steady_clock::now() < deadline && !socket_.closed())
            reader_.feed(socket_.read(50), [this](hall::net::ByteSpan payload) {
                if (auto message = hall::net::splitPayload(payload)) inbox_.push_back(std::move(*message));
            });
        if (inbox_.empty()) return std::nullopt;
        hall::net::GameMessage message = std::move(inbox_.front());
        inbox_.pop_front();
        return message;
    }
    // Messages up to and including the first with the id; nothing when it did not come in time.
    std::optional<std::vector<hall::net::GameMessage>> upTo(std::uint32_t id, int waitMs = 5000) {
        std::vector<hall::net::GameMessage> got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            auto message = next(100);
            if (!message) continue;
            got.push_back(*message);
            if (message->w1 == id) return got;
        }
        return std::nullopt;
    }

private:
    Client socket_;
    hall::net::FrameCodec codec_;
    hall::net::FrameReader reader_;
    std::deque<hall::net::GameMessage> inbox_;
};

class PracticeServersTest : public ::testing::Test {
protected:
    // `pictures`: the folder the picture server offers (none by default).
    explicit PracticeServersTest(std::uint64_t keySeed, std::string pictures = "/nonexistent")
        : keys(PracticeKeys::make(keySeed)), pictures(std::move(pictures)) {}

    void SetUp() override { ASSERT_TRUE(servers.start()); }

    void choose(const std::string& scenario) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().scenario = Scenario::parse(scenario);
    }
    // One more choice, beside those already made.
    void choose(const std::string& name, const std::string& value) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().scenario.set(name, value);
    }
    // One game message on a fresh connection: every message the server answers with.
    std::vector<hall::net::GameMessage> askGame(std::uint32_t number, const hall::net::Bytes& request,
                                                int waitMs = 2000) {
        Client client(servers.game().port());
        EXPECT_TRUE(client.connected());
        hall::net::FrameCodec codec(keys.game);
        client.send(codec.encode(0, number, request));
        hall::net::FrameReader reader(codec);
        std::vector<hall::net::GameMessage> got;
        reader.feed(client.read(waitMs),
                    [&](hall::net::ByteSpan payload) { got.push_back(*hall::net::splitPayload(payload)); });
        return got;
    }
    // The lobby texts answered to the requests, sent one after another on one connection.
    std::vector<std::string> askLobby(const std::vector<std::string>& requests) {
        Client client(servers.lobby().port());
        EXPECT_TRUE(client.connected());
        std::optional<hall::net::AesCipher> cipher = hall::net::AesCipher::fromText(keys.lobby);
        for (const std::string& request : requests) client.send(*hall::net::encodeLobbyFrame(request, *cipher));
        hall::net::LobbyReader reader(*hall::net::AesCipher::fromText(keys.lobby));
        std::vector<std::string> got;
        reader.feed(client.read(), [&](std::string_view text) { got.emplace_back(text); });
        return got;
    }

    PracticeKeys keys;
    std::string pictures;
    PracticeServers servers{keys, pictures};
};

// The 32-bit number at the offset of a game message.
inline std::int32_t intAt(const hall::net::Bytes& message, std::size_t offset) {
    hall::net::ByteReader in(hall::net::ByteSpan(message).subspan(offset));
    return in.i32();
}

// A voice text cut at every "&", as its receivers cut it.
inline std::vector<std::string> partsOf(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

} // namespace practice::testing
