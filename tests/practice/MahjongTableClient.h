// The table's side of the practice two-player game server, for the tests over a real socket: a game connection that
// logs in with the practice session, reads frames with a time limit, and lets the hall's own computer opponent play
// chair 0 for it; and the fixture that starts the practice servers on a fast table clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "PracticeFixture.h"
#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/protocol/TableRecords.h"

namespace practice::testing {

using namespace hall::mahjong;
using namespace hall::net;

constexpr std::string_view kSession = "PS80001-7";
constexpr std::int32_t kLevel = 40;
constexpr int kWaitMs = 20000; // what a whole hand may take on the fast clock, before a test gives up
constexpr std::size_t kDeskRunningAt = 9;

// The table's side of one game connection: frames in and out, and a computer opponent that plays chair 0 for it.
// `gameId`: the message that carries the game records and requests (the tournament's differs); `widen`: what turns a
// game record into the two-player table's length, for a game that sends some shorter.
class Table {
public:
    using Widen = std::function<Bytes(const Bytes&)>;
    Table(std::uint16_t port, const std::string& key, std::uint32_t gameId = Msg::kGame, Widen widen = {})
        : gameId_(gameId), widen_(std::move(widen)), socket_(port), codec_(key), reader_(codec_),
          player_(
              thinking_, random_, [this](std::uint32_t id, ByteSpan body) { answer(id, body); }, 2, 0) {}

    bool connected() const { return socket_.connected(); }
    // Whether the server closed the connection.
    bool closed() const { return socket_.closed(); }
    void send(const GameRequest& request) { socket_.send(codec_.encode(request.channel, request.id, request.body)); }
    void login(const LoginTarget& target) { send(MJRequests::login(kSession, target)); }

    // The next message, or nothing when none came within the time.
    std::optional<GameMessage> next(int waitMs = 2000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (inbox_.empty() && std::chrono::steady_clock::now() < deadline && !socket_.closed())
            reader_.feed(socket_.read(50), [this](ByteSpan payload) {
                if (auto message = splitPayload(payload)) inbox_.push_back(std::move(*message));
            });
        if (inbox_.empty()) return std::nullopt;
        GameMessage message = std::move(inbox_.front());
        inbox_.pop_front();
        seen_.push_back(message.w1);
        return message;
    }
    // Reads up to the first message with this id (and, inside the game message, this record id).
    std::optional<GameMessage> until(std::uint32_t id, std::uint32_t record = 0, int waitMs = kWaitMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < deadline) {
            std::optional<GameMessage> message = next(100);
            if (!message) continue;
            if (message->w1 == gameId_) take(message->message);
            if (message->w1 == gameId_) noteTask(message->message);
            if (message->w1 == id && (record == 0 || gameRecordId(message->message) == record)) return message;
        }
        return std::nullopt;
    }
    // Plays on as the opponent would, every record as it comes, until the end of the hand.
    std::optional<MSG_S_GameEnd> playToTheEnd() {
        std::optional<GameMessage> end = until(Msg::kGame, MSG_S_GameEnd::kId);
        return end ? MSG_S_GameEnd::read(ByteReader(end->message)) : std::nullopt;
    }
    // Whether the table plays for itself: its records reach its opponent, whose moves it sends.
    void setPlaying(bool playing) { playing_ = playing; }
    // Sends the move its opponent has in mind now.
    void moveNow() {
        while (thinking_.runNext()) {}
    }
    std::vector<std::uint8_t> hand() const { return {player_.handTiles().begin(), player_.handTiles().end()}; }
    bool saw(std::uint32_t id) const { return std::find(seen_.begin(), seen_.end(), id) != seen_.end(); }
    const std::vector<std::uint32_t>& seen() const { return seen_; }
    // The hand task of the last deal, and the chair that completed it (-1: nobody yet).
    const std::optional<MSG_S_TempTask>& task() const { return task_; }
    int taskDoneBy() const { return taskDoneBy_; }

private:
    void take(const Bytes& record) {
        player_.gamePlayingMsg(widen_ ? widen_(record) : record);
        if (playing_) moveNow();
    }
    void noteTask(const Bytes& record) {
        const auto id = gameRecordId(record);
        if (id == MSG_S_SendHandCard::kId) {
            task_.reset();
            taskDoneBy_ = -1;
        }
        if (id == MSG_S_TempTask::kId) task_ = MSG_S_TempTask::read(ByteReader(record));
        if (id == MSG_S_TempTaskFinish::kId) taskDoneBy_ = MSG_S_TempTaskFinish::read(ByteReader(record))->chair;
    }
    void answer(std::uint32_t id, ByteSpan body) {
        const std::uint32_t message = id == Msg::kReady ? Msg::kReady : gameId_;
        socket_.send(codec_.encode(Channel::kTable, message, Bytes(body.begin(), body.end())));
    }

    std::uint32_t gameId_;
    Widen widen_;
    Client socket_;
    FrameCodec codec_;
    FrameReader reader_;
    std::deque<GameMessage> inbox_;
    std::vector<std::uint32_t> seen_;
    ManualScheduler thinking_; // never waits: the opponent's moves go out at once
    RandomSource random_{7};
    MJGameOfflinePlayer player_;
    bool playing_ = true;
    std::optional<MSG_S_TempTask> task_;
    int taskDoneBy_ = -1;
};

class MahjongGameServerTest : public PracticeServersTest {
public:
    explicit MahjongGameServerTest(std::string pictures = "/nonexistent")
        : PracticeServersTest(11, std::move(pictures)) {}
    void SetUp() override {
        choose("game_clock=20 turn_grace=600"); // quick deals; a turn waits for this client however slow the machine
        PracticeServersTest::SetUp();
    }
    std::int64_t gold() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player.gold;
    }
    void setGold(std::int64_t gold) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().player.gold = gold;
    }
    std::int32_t gems() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player.gems;
    }
    void setGems(std::int32_t gems) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().player.gems = gems;
    }
    // The player's prop cards, in the order of the lobby's keys.
    Props cards() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player.props;
    }
    void setCards(PropKind kind, int cards) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().player.props[kind] = cards;
    }
    std::unique_ptr<Table> table() {
        auto table = std::make_unique<Table>(servers.game().port(), keys.game);
        EXPECT_TRUE(table->connected());
        return table;
    }
    // Logs in to a level and reads the login through to its finish.
    std::unique_ptr<Table> seated(std::int32_t gameId = kLevel) {
        auto t = table();
        t->login({.kind = LoginTarget::Normal, .gameId = gameId});
        EXPECT_TRUE(t->until(Msg::kLoginFinished, 0, 3000));
        return t;
    }
};

} // namespace practice::testing
