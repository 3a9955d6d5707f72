// Scene-graph benchmarks without drawing: a frame of timers and actions over many nodes, the transforms of a deep
// tree, and a touch offered to a crowded screen. Counters: the cost per node and per listener.
#include <eng/action/Action.h>
#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>
#include <eng/scene/Scene.h>

#include <benchmark/benchmark.h>

namespace {

eng::Director& director() { return eng::Director::instance(); }

// A running scene with `count` nodes, each turning forever, half of them also ticking a timer every frame.
eng::Scene* busyScene(int count) {
    director().reset();
    auto scene = eng::Scene::create();
    director().runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        auto node = eng::Node::create();
        node->setPosition(float(i % 800), float(i % 450));
        node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 360)));
        if (i % 2 == 0) node->schedule([raw = node.get()](float dt) { raw->setScale(1 + dt); }, 0, "tick");
        scene->addChild(node, i % 7);
    }
    return scene.get();
}

// One frame (no renderer): the main-thread queue, every timer and every action step.
void frameOfTimersAndActions(benchmark::State& state) {
    const int count = int(state.range(0));
    busyScene(count);
    for (auto _ : state) director().mainLoop(1.0f / 30);
    state.counters["ns_per_node"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    director().reset();
}
BENCHMARK(frameOfTimersAndActions)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// World transforms of a tree eight levels deep, every node moved each time.
void worldTransformsOfADeepTree(benchmark::State& state) {
    auto root = eng::Node::create();
    std::vector<eng::Node*> nodes;
    eng::Node* parent = root.get();
    for (int level = 0; level < 8; ++level) {
        for (int i = 0; i < 250; ++i) {
            auto node = eng::Node::create();
            node->setRotation(float(i));
            nodes.push_back(node.get());
            parent->addChild(node);
        }
        parent = nodes.back();
    }
    float shift = 0;
    for (auto _ : state) {
        shift += 1;
        for (eng::Node* n : nodes) n->setPositionX(shift);
        for (eng::Node* n : nodes) benchmark::DoNotOptimize(n->convertToWorldSpace({1, 1}));
    }
    state.counters["nodes"] = double(nodes.size());
}
BENCHMARK(worldTransformsOfADeepTree)->Unit(benchmark::kMicrosecond);

// A tap on a screen of 2,000 nodes of which `listeners` listen, none claiming: every listener is offered it.
void tapOnACrowdedScreen(benchmark::State& state) {
    const int listeners = int(state.range(0));
    eng::Scene* scene = busyScene(2000);
    auto& events = director().getEventDispatcher();
    int offered = 0;
    int added = 0;
    for (const auto& child : scene->getChildren()) {
        if (added++ == listeners) break;
        auto listener = eng::TouchListener::create();
        listener->onBegan = [&offered](eng::Touch&) { return ++offered < 0; };
        events.addTouchListener(listener, child.get());
    }
    for (auto _ : state) {
        events.touchesBegan(1, {400, 225});
        events.touchesEnded(1, {400, 225});
    }
    state.counters["offered_per_tap"] = double(offered) / double(state.iterations());
    director().reset();
}
BENCHMARK(tapOnACrowdedScreen)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
