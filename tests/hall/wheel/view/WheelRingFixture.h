// The wheel's ring and result shows on the dialogs' ground with the wheel's sheets and animations, every sound asked
// for kept in order.
#pragma once

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../dialogs/DialogFixture.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::wheel::testing {

class WheelRingFixture : public hall::testing::DialogTest {
protected:
    static constexpr const char* kAnimations = "action/benzAction/benzEffect.xml";

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"benz.plist", "benz_sub.plist", "ttz_base.plist", "ttz_game_sub.plist",
                                  "com_res.plist", "com_icon.plist", "lobby_menu.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kAnimations);
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
        root_ = eng::Node::create();
        scene_->addChild(root_);
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (root_) root_->removeFromParent();
        root_ = nullptr;
        AnimatePacker::getInstance()->freeAnimations(kAnimations);
        DialogTest::TearDown();
    }

    // The room's backdrop under the widgets, for the pictures.
    void addBackdrop() {
        eng::RefPtr<eng::Sprite> room = eng::Sprite::create("sgj_bc.jpg");
        ASSERT_NE(room, nullptr);
        room->setAnchorPoint({0, 0});
        root_->addChild(room, -1);
    }
    // A ring of the ten kinds in turn, as a practice room deals them.
    static std::vector<int> ringKinds() {
        const int kinds[] = {1, 17, 2, 18, 22, 3, 19, 4, 20, 38, 49, 50};
        std::vector<int> ring;
        for (int i = 0; i < 28; ++i) ring.push_back(kinds[i % 12]);
        return ring;
    }
    // Game time in fine frames, for the moments a test reads within a few milliseconds.
    void fine(float seconds) {
        for (float left = seconds; left > 1e-5f; left -= kFineFrame) director().mainLoop(std::min(left, kFineFrame));
    }
    static constexpr float kFineFrame = 1.0f / 480;

    int playedOf(const std::string& name) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), name));
    }

    eng::RefPtr<eng::Node> root_;
    std::vector<std::string> played_;
};

} // namespace hall::wheel::testing
