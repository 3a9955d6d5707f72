// The check box through real touch dispatch: a tap flips it and says which way, a touch that ends outside or a
// disabled or hidden box does nothing, and a listener may take the box away.
#include "../core/CoreFixture.h"

#include <eng/input/EventDispatcher.h>
#include <eng/ui/CheckBox.h>

#include <vector>

namespace {

using eng::CheckBox;

// Each test sends a press and a release with touch id 1 through the director's dispatcher and
// reads the outcome from the box's state and from events_, which the listener fills. The scene
// owns the box and box_ only points at it, so box_ must not be used once the box has been removed.
class CheckBoxTest : public core_test::CoreTest {
protected:
    // A 40 x 30 box centred at (100, 100).
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = runScene();
        auto off = eng::Node::create(), on = eng::Node::create();
        off->setContentSize({40, 30});
        on->setContentSize({40, 30});
        auto box = CheckBox::create(off, on);
        box->setPosition(100, 100);
        box->setListener([this](CheckBox*, CheckBox::Event e) { events_.push_back(e); });
        scene_->addChild(box);
        box_ = box.get();
    }
    void tap(eng::Vec2 down, eng::Vec2 up) {
        director().getEventDispatcher().touchesBegan(1, down);
        director().getEventDispatcher().touchesEnded(1, up);
    }
    eng::Scene* scene_ = nullptr;
    CheckBox* box_ = nullptr;
    std::vector<CheckBox::Event> events_;
};

TEST_F(CheckBoxTest, ATapFlipsItAndSaysWhichWay) {
    EXPECT_FALSE(box_->getOnPicture()->isVisible());
    // The box spans 80..120 by 85..115. Press and release differ but both lie inside, so this is
    // still a tap.
    tap({90, 95}, {110, 110});
    EXPECT_TRUE(box_->isSelected());
    EXPECT_TRUE(box_->getOnPicture()->isVisible());
    tap({100, 100}, {100, 100});
    EXPECT_FALSE(box_->isSelected());
    EXPECT_EQ(events_, (std::vector<CheckBox::Event>{CheckBox::Event::Selected, CheckBox::Event::Unselected}));
    box_->setSelected(true);
    EXPECT_EQ(events_.size(), 2u) << "setting it from code tells nobody";
}

TEST_F(CheckBoxTest, IgnoresTapsThatEndOutsideOrWhenItIsDisabledOrHidden) {
    tap({100, 100}, {200, 200});
    // This touch starts 10 units right of the edge, so the box never takes it.
    tap({130, 100}, {130, 100});
    box_->setEnabled(false);
    tap({100, 100}, {100, 100});
    // It is enabled again so that the hidden scene is the only reason left for refusing the next
    // tap.
    box_->setEnabled(true);
    // The box's own flag stays visible; hiding an ancestor has to be enough.
    scene_->setVisible(false);
    tap({100, 100}, {100, 100});
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(box_->isSelected());
}

TEST_F(CheckBoxTest, AListenerMayRemoveTheBox) {
    box_->setListener([this](CheckBox* sender, CheckBox::Event) {
        // The scene lets go of the box while the box is still calling this listener. The next line
        // still reads the captured this, so the box has to keep the callable alive until it
        // returns.
        sender->removeFromParent();
        events_.push_back(CheckBox::Event::Selected);
    });
    tap({100, 100}, {100, 100});
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // With neither picture to be found, creation gives null instead of a box without a look.
    EXPECT_EQ(CheckBox::createWithFrameNames("no_such_off.png", "no_such_on.png"), nullptr);
}

} // namespace
