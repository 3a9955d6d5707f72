// What the benchmarks of the many-area tables share: the table's scene made as the hall makes it, with its logic on
// a connection that goes nowhere, and records handed to that logic as the server's messages.
#pragma once

#include <eng/scene/Director.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "BenchScreen.h"
#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "hall/support/RecordingRoom.h"

namespace bench {

constexpr float kTableFrame = 1.0f / 30;
constexpr std::int32_t kTableMe = 5001;

// A player record of a table, with a stock face and gender from the id.
template <class Record>
Record tablePlayer(std::int32_t id, std::int64_t gold, const char* name, std::int32_t vipLevel = 0) {
    Record p;
    p.userId = id;
    p.nickname = name;
    p.gold = gold;
    p.faceId = id % 3;
    p.gender = static_cast<std::uint8_t>(id % 2);
    p.vipLevel = vipLevel;
    return p;
}

// A table's scene running on the bench's screen; its layer makes its logic on the room's recorders while it lives.
template <class Scene>
class TableRun {
public:
    using Layer = std::remove_pointer_t<decltype(std::declval<Scene&>().getGameLayer())>;
    using Logic = std::remove_pointer_t<decltype(std::declval<Layer&>().getLogic())>;

    // `make(view, setup)` makes the logic. Runs the scene past its cover's start; check `started()` after.
    template <class Make>
    TableRun(benchmark::State& state, const char* screen, Make make) {
        if (const std::string error = openScreen(screen); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        eng::Director& director = eng::Director::instance();
        hall::loadTexts();
        hall::loadDialogSheets(); // the hall's shared pictures, there from its start
        Layer::logicMaker() = [this, &director, make](typename Layer::View& view) {
            hall::bets::RoomSetup setup = room_.roomSetup(director.getScheduler(), nullptr, kTableMe, 301);
            setup.text = [](const std::string& key) { return hall::textFor(key); };
            return make(view, std::move(setup));
        };
        scene_ = Scene::create();
        director.runWithScene(scene_);
        for (int k = 0; k < 10; ++k) director.mainLoop(kTableFrame); // past the cover's start
        layer_ = scene_->getGameLayer();
        logic_ = layer_ ? layer_->getLogic() : nullptr;
        if (!logic_) state.SkipWithError("the table did not start");
    }
    ~TableRun() { Layer::logicMaker() = nullptr; }
    TableRun(const TableRun&) = delete;
    TableRun& operator=(const TableRun&) = delete;

    bool started() const { return logic_ != nullptr; }
    Scene& scene() const { return *scene_; }
    Layer& layer() const { return *layer_; }
    Logic& logic() const { return *logic_; }
    template <class Record>
    void receive(std::uint32_t id, const Record& record) const {
        logic_->getGameMsg().receive(id, record.write());
    }
    void frames(int count) const {
        for (int k = 0; k < count; ++k) eng::Director::instance().mainLoop(kTableFrame);
    }

private:
    hall::testing::RecordingRoom room_;
    eng::RefPtr<Scene> scene_;
    Layer* layer_ = nullptr;
    Logic* logic_ = nullptr;
};

} // namespace bench
