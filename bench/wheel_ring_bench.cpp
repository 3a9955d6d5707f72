// The wheel's ring while the light runs: the room's backdrop, the 28 dark and 28 lit slots, and the light stepping
// round them, a new run starting whenever one stops. One frame an iteration. Counters: draw calls and quads of the
// last frame, live nodes, runs of the light.
#include <eng/scene/Scene.h>
#include <eng/sprite/SpriteFrame.h>

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "wheel/view/ring/BenzBgLayer.h"
#include "wheel/view/ring/BenzCarLayer.h"

namespace {

using namespace hall::wheel;

constexpr float kFrame = 1.0f / 30;

void wheelRingFrame(benchmark::State& state) {
    if (const std::string error = bench::openScreen("bench-wheel-ring"); !error.empty())
        return state.SkipWithError(error.c_str());
    eng::Director& director = eng::Director::instance();
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("benz.plist");
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    scene->addChild(BenzBgLayer::create());
    eng::RefPtr<BenzCarLayer> ring = BenzCarLayer::create();
    const int kinds[] = {1, 17, 2, 18, 22, 3, 19, 4, 20, 38, 49, 50};
    std::vector<CAR_TYPE> slots;
    for (int i = 0; i < BenzCarLayer::kSlots; ++i) slots.push_back(kinds[i % 12]);
    ring->showCars(slots);
    if (!ring->built()) return state.SkipWithError("the ring did not build");
    scene->addChild(ring);
    // The light never rests: each run that stops starts the next, seven slots on.
    int next = 0, runs = 0;
    scene->schedule(
        [&ring, &next, &runs](float) {
            if (ring->runState() == BenzCarLayer::Run::Idle) runs += ring->runLightCars(next = (next + 7) % 28);
        },
        0, "keep running");
    director.runWithScene(scene);
    for (int k = 0; k < 30; ++k) director.mainLoop(kFrame); // into the steady part of the first run

    bench::timeFrames(state, kFrame);
    state.counters["runs"] = runs;
}

} // namespace

BENCHMARK(wheelRingFrame)->Unit(benchmark::kMicrosecond);
