// Whole seeded Sichuan hands played without a screen: the practice server's table deals and plays three computers
// and, for the silent player in chair 0, the moves its clock makes for him; every record it sends goes through the
// Sichuan logic's message node, and every request the logic sends goes back to the table. After each record the
// logic's model must place all 108 tiles (hands, melds, discards, won rows, wall); the hand must end without a
// stall and its gold must sum to zero. SICHUAN_HANDS=1000 plays a thousand seeds instead of the few dozen of every
// run. SICHUAN_LOGIC_SEEDS=DIR writes each hand's stream of messages there as an input of the Sichuan logic's fuzz
// target (its raw chunks, and a clock step after each timed move).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <numeric>

#include "content/World.h"
#include "content/sichuan/SichuanTable.h"
#include "hall/sichuan/logic/FakeXLCHView.h"

namespace hall::sichuan {
namespace {

constexpr int kEveryRunHands = 40;
constexpr int kMostClockSteps = 5000; // a hand that needs more timed steps than this has stalled

int handsToPlay() {
    const char* wanted = std::getenv("SICHUAN_HANDS");
    return wanted ? std::atoi(wanted) : kEveryRunHands;
}

// One hand at one practice table, the logic in chair 0.
class SeededHand {
public:
    explicit SeededHand(std::uint32_t seed)
        : seed_(seed), table_(world_, goods_, clock_, seed, practice::sichuan::kSichuanLevels[0]) {
        world_.player.gold = 1'000'000;
        XLCHGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &scheduler_;
        setup.transport = std::make_unique<Relay>(requests_);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = static_cast<std::uint32_t>(world_.player.userId);
        logic_ = std::make_unique<XLCHGameLogic>(std::move(setup));
    }

    // Plays until the end record; returns a failure text, or empty.
    std::string play() {
        std::string fault = playHand();
        if (const char* dir = std::getenv("SICHUAN_LOGIC_SEEDS"); dir && fault.empty()) {
            std::ofstream out(std::string(dir) + "/hand_" + std::to_string(seed_), std::ios::binary);
            out.write(reinterpret_cast<const char*>(stream_.data()), static_cast<std::streamsize>(stream_.size()));
        }
        return fault;
    }

private:
    static constexpr std::uint8_t kRawChunk = 254;     // the fuzz target's chunk of a message id and its payload
    static constexpr std::uint8_t kAdvanceChunk = 255; // and of a step of the clock

    void record(std::uint8_t selector, std::uint32_t id, const net::Bytes& payload) {
        const std::size_t length = selector == kRawChunk ? payload.size() + 4 : 0;
        stream_.insert(stream_.end(),
                       {selector, static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8)});
        if (selector != kRawChunk) return;
        for (int shift = 0; shift < 32; shift += 8) stream_.push_back(static_cast<std::uint8_t>(id >> shift));
        stream_.insert(stream_.end(), payload.begin(), payload.end());
    }

    std::string playHand() {
        table_.login([this](std::uint32_t id, const net::Bytes& payload) { toLogic_.push_back({id, payload}); });
        for (int step = 0; step < kMostClockSteps; ++step) {
            if (std::string fault = drain(); !fault.empty()) return fault;
            if (ended_) return {};
            if (!clock_.runNext()) return "the table waits for nothing and the hand has not ended";
            scheduler_.update(0.5f);
            record(kAdvanceChunk, 0, {});
        }
        return "the hand stalled";
    }

    struct Message {
        std::uint32_t id;
        net::Bytes payload;
    };
    class Relay : public mjtable::GameTransport {
    public:
        explicit Relay(std::deque<GameRequest>& out) : out_(out) {}
        void connect() override {}
        void close() override {}
        bool send(const GameRequest& request) override {
            out_.push_back(request);
            return true;
        }

    private:
        std::deque<GameRequest>& out_;
    };

    std::string drain() {
        while (!toLogic_.empty() || !requests_.empty()) {
            while (!toLogic_.empty()) {
                Message message = std::move(toLogic_.front());
                toLogic_.pop_front();
                record(kRawChunk, message.id, message.payload);
                logic_->getGameMsg()->dispatch(message.id, message.payload);
                if (std::string fault = check(message); !fault.empty()) return fault;
            }
            while (!requests_.empty()) {
                GameRequest request = std::move(requests_.front());
                requests_.pop_front();
                table_.request(request.id, request.body);
            }
        }
        return {};
    }

    std::string check(const Message& message) {
        if (message.id != Msg::kGame) return {};
        const std::optional<std::uint32_t> kind = mjtable::gameRecordKind(message.payload);
        if (kind == XLCH_MSG_SC_GameEnd::kId) {
            const auto end = XLCH_MSG_SC_GameEnd::read(net::ByteReader(message.payload));
            if (!end) return "an end record that does not read";
            if (std::accumulate(end->net.begin(), end->net.end(), std::int64_t{0}) != 0) return "gold not conserved";
            if (logic_->getGameStatus() != XLCHGameStatus::kHandEnded) return "the logic dropped the end record";
            ended_ = true;
            return {};
        }
        const XLCHGameLogicData& model = logic_->getGameLogicData();
        if (model.phase == HandPhase::kNone) return {};
        if (model.tilesAccounted() != Tile::kCount) {
            std::string detail;
            if (auto op = XLCH_MSG_SC_OperateResult::read(net::ByteReader(message.payload)))
                detail =
                    " (operation " + std::to_string(op->operation) + ", provider " + std::to_string(op->provider) + ")";
            return "after record " + std::to_string(kind.value_or(0)) + detail + " the model places " +
                   std::to_string(model.tilesAccounted()) + " tiles";
        }
        return {};
    }

    std::uint32_t seed_;
    practice::World world_;
    practice::mahjong::TableGoods goods_;
    mahjong::ManualScheduler clock_;
    practice::sichuan::SichuanTable table_;
    eng::Scheduler scheduler_;
    testing::FakeXLCHView view_;
    std::deque<Message> toLogic_;
    std::deque<GameRequest> requests_;
    std::unique_ptr<XLCHGameLogic> logic_;
    bool ended_ = false;
    std::vector<std::uint8_t> stream_;
};

TEST(SichuanWholeHands, SeededHandsEndWithEveryTilePlacedAndTheGoldConserved) {
    const int hands = handsToPlay();
    for (int seed = 1; seed <= hands; ++seed) {
        SeededHand hand(static_cast<std::uint32_t>(seed));
        const std::string fault = hand.play();
        ASSERT_TRUE(fault.empty()) << "seed " << seed << ": " << fault;
    }
}

} // namespace
} // namespace hall::sichuan
