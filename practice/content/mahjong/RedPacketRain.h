// A red-packet event at a practice mahjong table, on the two side channels of the game connection: it begins with
// its figures, the packets left and the grabbers count as they change, other players' wins announced one a second,
// an answer to each of my grabs (a fixed round of gold, a miss, phone credit, then gold and misses in turn), and,
// after the event's time, the final list with my totals and every winner. Both mahjong tables run one when the
// scenario asks for it; everything runs on the table clock of the server thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "content/World.h"
#include "mahjong/offline/OfflineScheduler.h"
#include "net/wire/ByteIo.h"

namespace practice::mahjong {

class RedPacketRain {
public:
    // A side-channel message to the player: its two header words and payload.
    using Send = std::function<void(std::uint32_t w0, std::uint32_t w1, const hall::net::Bytes& payload)>;
    struct Winner {
        std::int32_t userId = 0;
        std::string nickname;
        bool female = false;
        std::int32_t faceId = 0;
        std::uint8_t reward = 1; // 1 gold, 2 gems, 3 phone credit
        std::int32_t amount = 0;
    };
    struct Me {
        std::int32_t userId = 0;
        std::string nickname;
        bool female = false;
        std::int32_t faceId = 0;
    };

    static constexpr std::int32_t kPackets = 300000;   // gold in the event's packets
    static constexpr std::int32_t kGrabInterval = 500; // milliseconds
    static constexpr double kLength = 8;               // seconds from the start to the final list
    static constexpr double kAnnounceEvery = 1;        // seconds between other players' wins

    // `endAfterGrabs`: when not 0, the final list also comes at once after that many of my grabs, however soon
    // (a test that grabs a fixed number of times then never races the event's clock).
    RedPacketRain(hall::mahjong::OfflineScheduler& clock, Send send, int endAfterGrabs = 0)
        : clock_(clock), send_(std::move(send)), endAfterGrabs_(endAfterGrabs) {}

    bool started() const { return started_; }
    // Begins the event now; `others` win one after the other while it runs.
    void start(Me me, std::vector<Winner> others);
    // One of my grabs: answered while the event runs, ignored after its end.
    void grab();

    // The records as the server writes them (the tests read them back with the table's readers).
    static hall::net::Bytes beginRecord(std::int32_t totalGold, std::int32_t interval);
    static hall::net::Bytes countsRecord(std::int32_t packets, std::int32_t grabbers);
    static hall::net::Bytes winnersRecord(const std::vector<Winner>& winners);
    static hall::net::Bytes answerRecord(std::uint8_t bigType, std::uint8_t reward, std::int32_t amount);
    static hall::net::Bytes finalRecord(std::int32_t gold, std::int32_t gems, std::int32_t credit,
                                        const std::vector<Winner>& rows);

private:
    void announceNext();
    void finish();

    hall::mahjong::OfflineScheduler& clock_;
    Send send_;
    hall::mahjong::OfflineTimer announce_{clock_};
    hall::mahjong::OfflineTimer end_{clock_};
    int endAfterGrabs_ = 0;
    bool started_ = false;
    bool running_ = false;
    Me me_;
    std::vector<Winner> others_;
    std::size_t announced_ = 0;
    std::vector<Winner> won_; // the others' wins so far, for the final list
    int grabs_ = 0;
    std::int32_t packets_ = kPackets;
    std::int32_t grabbers_ = 0;
    std::int32_t myGold_ = 0, myGems_ = 0, myCredit_ = 0;
};

// The scenario's "red_packet=on" at one game server: a rain begins 3 s (table clock) into the first hand each table
// runs, as the practice player and the roster's first players know it; the player's grabs go to it.
class RedPacketScenario {
public:
    static constexpr double kStartDelay = 3;

    // endsAtGrabs: whether "red_packet_grabs" applies to this game's tables.
    RedPacketScenario(World& world, hall::mahjong::OfflineScheduler& clock, RedPacketRain::Send send,
                      bool endsAtGrabs = true)
        : world_(world), clock_(clock), send_(std::move(send)), endsAtGrabs_(endsAtGrabs) {}

    // Each tick, with whether the table's hand runs.
    void watch(bool handRunning);
    void grab() {
        if (rain_) rain_->grab();
    }
    // A new table: its first hand may rain again.
    void newTable() {
        rain_.reset();
        start_.stop();
    }

private:
    bool wanted();
    int endAfterGrabs();

    World& world_;
    hall::mahjong::OfflineScheduler& clock_;
    RedPacketRain::Send send_;
    bool endsAtGrabs_;
    std::unique_ptr<RedPacketRain> rain_;
    hall::mahjong::OfflineTimer start_{clock_};
};

} // namespace practice::mahjong
