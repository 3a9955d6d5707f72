// Test fixture for the scene graph: a clean director before and after each test, a running scene, frame stepping,
// and a leak check on nodes.
#pragma once

#include <eng/scene/Director.h>
#include <eng/scene/Node.h>
#include <eng/scene/Scene.h>

#include <gtest/gtest.h>

namespace core_test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        liveNodesBefore_ = eng::Node::liveNodeCount();
    }
    void TearDown() override {
        eng::Director::instance().reset();
        EXPECT_EQ(eng::Node::liveNodeCount(), liveNodesBefore_) << "nodes leaked";
    }

    eng::Director& director() { return eng::Director::instance(); }
    // Starts a scene and returns it (the director holds it).
    eng::Scene* runScene() {
        auto scene = eng::Scene::create();
        director().runWithScene(scene);
        return scene.get();
    }
    void frames(int count, float dt = 1.0f / 30) {
        for (int i = 0; i < count; ++i) director().mainLoop(dt);
    }

private:
    std::int64_t liveNodesBefore_ = 0;
};

} // namespace core_test
