// The fixture of the action tests: the core fixture with one running scene that every node of a test is put on.
#pragma once

#include "../core/CoreFixture.h"

namespace actions_test {

class StagedTest : public core_test::CoreTest {
protected:
    // A new node on the test's scene (started with the first call).
    eng::Node* staged() {
        if (!scene_) scene_ = runScene();
        auto node = eng::Node::create();
        scene_->addChild(node);
        return node.get();
    }
    eng::Scene* scene() {
        if (!scene_) scene_ = runScene();
        return scene_;
    }

private:
    eng::Scene* scene_ = nullptr;
};

} // namespace actions_test
