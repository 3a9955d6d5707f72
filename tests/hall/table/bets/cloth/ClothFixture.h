// The chip tray and betting cloth on the dialogs' ground (offscreen surface, built resources, a running scene) with
// the betting tables' sheets, over a table that answers from fields and records every request, toast, dialog,
// sound and count-up step. Seats are points the test places.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../../../dialogs/DialogFixture.h"
#include "table/bets/cloth/BettingCloth.h"
#include "table/bets/cloth/ChipTray.h"

namespace hall::bets::testing {

class RecordingHost : public ClothHost {
public:
    static constexpr std::uint32_t kMe = 5001;

    std::uint32_t myUserId() const override { return kMe; }
    std::int64_t myGold() const override { return gold; }
    AreaLimits limits() const override { return limitsNow; }
    std::int64_t bankerGold() const override { return banker; }
    std::int32_t multiplier(int) const override { return multiplierNow; }
    std::int64_t ownSeatGold() const override { return seatGold; }
    std::vector<std::int64_t> lastOwnBets() const override { return lastBets; }
    void sendBet(std::int32_t chipIndex, int area) override { bets.push_back({chipIndex, area}); }
    void sendRepeat(const std::vector<std::int64_t>& amounts) override { repeats.push_back(amounts); }
    void toast(const std::string& text, int fontSize) override { toasts.push_back({text, fontSize}); }
    void goldNotEnough(const std::string& text) override { dialogs.push_back(text); }
    void sound(const std::string& name) override { sounds.push_back(name); }
    unsigned random() override { return next = next * 1103515245u + 12345u; }
    std::optional<eng::Vec2> seatOf(std::uint32_t userId) const override {
        const auto seat = seats.find(userId);
        return seat == seats.end() ? std::nullopt : std::optional(seat->second);
    }
    std::optional<eng::Vec2> ownSeat() const override { return own; }
    std::optional<eng::Vec2> bankerSeat() const override { return bankerAt; }
    std::vector<SeatedBettor> seatedOthers() const override { return others; }
    void seatGesture(std::uint32_t userId, eng::Vec2) override { ++gestures[userId]; }
    void seatBet(std::uint32_t userId, int area, std::int64_t amount) override {
        seatBets.push_back({userId, area, amount});
    }
    void countUp(std::int64_t shown) override {
        steps.push_back(shown - seatGold);
        seatGold = shown;
    }
    void countUpEnded(bool counted) override { ended.push_back(counted); }

    struct Bet {
        std::int32_t chipIndex;
        int area;
        bool operator==(const Bet&) const = default;
    };
    struct Toast {
        std::string text;
        int size;
    };
    struct SeatBet {
        std::uint32_t userId;
        int area;
        std::int64_t amount;
    };

    std::int64_t gold = 1'000'000, banker = 10'000'000, seatGold = 1'000'000;
    AreaLimits limitsNow{.bankerMinGold = 0, .betCap = 1'000'000, .betMinGold = 1000, .coverDivisor = 0};
    std::int32_t multiplierNow = 2;
    std::vector<std::int64_t> lastBets;
    std::map<std::uint32_t, eng::Vec2> seats;
    std::optional<eng::Vec2> own{{157, 15}}, bankerAt{{400, 400}};
    std::vector<SeatedBettor> others;
    unsigned next = 7;

    std::vector<Bet> bets;
    std::vector<std::vector<std::int64_t>> repeats;
    std::vector<Toast> toasts;
    std::vector<std::string> dialogs, sounds;
    std::map<std::uint32_t, int> gestures;
    std::vector<SeatBet> seatBets;
    std::vector<std::int64_t> steps;
    std::vector<bool> ended;
};

class ClothTest : public hall::testing::DialogTest {
protected:
    // The room's chips in the tests: 100, 1000, 5000, 10000, 50000.
    static std::vector<std::int64_t> roomChips() { return {100, 1000, 5000, 10000, 50000}; }
    // The ten values the chip pictures are painted with, for the pictures of whole tables.
    static std::vector<std::int64_t> paintedChips() {
        return {100, 500, 1000, 2000, 5000, 10000, 100000, 200000, 500000, 1000000};
    }
    // One chip set for every gold: the five chips, the second selected.
    static std::vector<ChipSet> everyone() { return {ChipSet{0, 0, {0, 1, 2, 3, 4}, 1}}; }

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "benz.plist", "ybao.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    void TearDown() override {
        for (eng::Node* node : added_) node->removeFromParent();
        added_.clear();
        DialogTest::TearDown();
    }
    // A tray and cloth of the given data, linked, on the scene.
    void build(ClothData cloth, TrayData tray) {
        eng::RefPtr<BettingCloth> c = BettingCloth::create(std::move(cloth), host_);
        eng::RefPtr<ChipTray> t = ChipTray::create(std::move(tray), host_);
        ASSERT_TRUE(c && t);
        c->setTray(t.get());
        t->setCloth(c.get());
        put(c, 1);
        put(t, 2);
        cloth_ = c.get();
        tray_ = t.get();
    }
    void put(eng::RefPtr<eng::Node> node, int z) {
        added_.push_back(node.get());
        scene_->addChild(node, z);
    }
    // The room's chips and the chip set, betting open.
    void openBetting() {
        tray_->setChipValues(roomChips());
        tray_->showChipSets(everyone());
        tray_->setEnabled(true);
        step(0.5f); // the slide, then the selected button's growth
        host_.sounds.clear();
    }
    // A finger down on the middle of an area, held, and lifted.
    void hold(int area, float seconds) {
        const eng::Rect r = cloth_->data().areas[static_cast<std::size_t>(area)].touch;
        const eng::Vec2 at = cloth_->convertToWorldSpace({r.midX(), r.midY()});
        events().touchesBegan(1, at);
        step(seconds);
        events().touchesEnded(1, at);
        step();
    }

    RecordingHost host_;
    BettingCloth* cloth_ = nullptr;
    ChipTray* tray_ = nullptr;
    std::vector<eng::Node*> added_;
};

} // namespace hall::bets::testing
