// The hall's menu through real touch dispatch: it leaves touches to what lies beneath, refuses touches outside its
// limit node, ends a press with no item held without a callback, and forgets a limit node that has gone.
#include "utils/ui/MyMenu.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>

#include <gtest/gtest.h>

namespace hall {
namespace {

using eng::Rect;
using eng::RefPtr;
using eng::Vec2;

// Puts a listening list under one or more menus and sends touches through the real dispatcher.
// Each button records its own y in pressed_, so a test sees which buttons fired and in what order,
// while the two counters show what reached the list.
class MyMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        auto scene = eng::Scene::create();
        director().runWithScene(scene);
        director().mainLoop(1.0f / 30);
        scene_ = director().getRunningScene();
        // A list under the menu: it hears whatever the menu leaves through.
        list_ = eng::TouchListener::create();
        list_->onBegan = [this](eng::Touch&) {
            ++listHeard_;
            return true;
        };
        list_->onEnded = [this](eng::Touch&) { ++listEnded_; };
        events().addTouchListener(list_, scene_);
    }
    // The list's and the buttons' callbacks hold this fixture, so the scene is dropped here while
    // the fixture still exists.
    void TearDown() override { director().reset(); }
    eng::Director& director() { return eng::Director::instance(); }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    // A picture-less 100 x 40 button at (100, y) in its own MyMenu.
    eng::MenuItem* addButton(float y, bool limited, eng::Node* limit) {
        auto item = eng::MenuItem::create(Rect(100, y, 100, 40), [this, y](eng::MenuItem*) { pressed_.push_back(y); });
        auto menu = MyMenu::create(item);
        // At the origin the menu adds no offset, so a button's rectangle can be compared directly
        // with touch points.
        menu->setPosition(0, 0);
        if (limited) menu->setTouchlimit(limit);
        scene_->addChild(menu);
        // The pointer owns nothing. The item lives as long as its menu in the scene does, so a
        // test that removes it has to hold its own reference.
        return item.get();
    }
    void tap(Vec2 at) {
        events().touchesBegan(1, at);
        events().touchesEnded(1, at);
    }

    eng::Scene* scene_ = nullptr;
    RefPtr<eng::TouchListener> list_;
    int listHeard_ = 0, listEnded_ = 0;
    std::vector<float> pressed_;
};

TEST_F(MyMenuTest, ALimitedButtonOutsideItsListSelectsNothingAndTheListStillScrolls) {
    auto window = eng::Node::create();
    // The window covers y 100..300. The button at 200..240 lies inside it and the one at 50..90
    // outside, so the touch at y 60 hits a button but not the window.
    window->setContentSize({400, 200});
    window->setPosition(0, 100);
    scene_->addChild(window);
    eng::MenuItem* inside = addButton(200, true, window.get());
    eng::MenuItem* below = addButton(50, true, window.get());

    events().touchesBegan(1, {150, 60});
    // Checked between the two touch calls, because the end of the touch lets go of a selected item
    // and would hide a wrong selection.
    EXPECT_FALSE(below->isSelected());
    events().touchesEnded(1, {150, 60});
    EXPECT_TRUE(pressed_.empty()) << "outside the window";
    EXPECT_EQ(listHeard_, 1);

    events().touchesBegan(1, {150, 210});
    EXPECT_TRUE(inside->isSelected());
    events().touchesEnded(1, {150, 210});
    EXPECT_EQ(pressed_, std::vector<float>{200});
    EXPECT_EQ(listHeard_, 2) << "the menu does not swallow what it takes";
    EXPECT_EQ(listEnded_, 2);
}

TEST_F(MyMenuTest, TheLimitIsTheNodesOwnAreaWhereverItIsAndGoesWithIt) {
    auto window = eng::Node::create();
    window->setContentSize({400, 200});
    window->setPosition(0, 100);
    window->setScale(0.5f); // covers y 100..200 on screen
    scene_->addChild(window);
    addButton(150, true, window.get());
    // This button covers y 220..260. It would be inside the window's unscaled 100..300 but is
    // outside the scaled 100..200, so it tells whether the limit follows the node's scale.
    addButton(220, true, window.get());
    tap({150, 160});
    tap({150, 230});
    EXPECT_EQ(pressed_, std::vector<float>{150});

    // Both the scene and the local pointer keep the node alive, so both have to let go before it
    // is really gone. The same touch at y 230 that was refused above is then accepted.
    window->removeFromParent();
    window = nullptr; // gone: the limit no longer holds
    tap({150, 230});
    EXPECT_EQ(pressed_, (std::vector<float>{150, 220}));
}

TEST_F(MyMenuTest, AFlaggedBuilderWithoutANodeIsUnlimited) {
    // The flag asks for a limit but the node is null, which must mean no limit rather than a
    // button that refuses every touch.
    auto item = MyPixoUtils::addMyMenu(
        scene_, {100, 50}, eng::Node::create(), nullptr, [this](eng::MenuItem*) { pressed_.push_back(1); }, 7, {0, 0},
        1, true, nullptr);
    ASSERT_TRUE(item);
    // The item is built from an empty node and so gets its touch area by hand: from (100, 50) to
    // (200, 90), which contains the tap at (150, 60).
    item->setContentSize({100, 40});
    auto* menu = dynamic_cast<MyMenu*>(scene_->getChildByTag(7));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    tap({150, 60});
    EXPECT_EQ(pressed_, std::vector<float>{1});
}

TEST_F(MyMenuTest, EndingOrCancellingWithNothingHeldOnlyEndsThePress) {
    eng::MenuItem* button = addButton(50, false, nullptr);
    // Both passes use the same menu, so the second also shows that it accepts a press after an
    // ended one, and the tap after the loop shows the same after a cancelled one.
    for (bool cancel : {false, true}) {
        events().touchesBegan(1, {150, 60});
        events().touchesMoved(1, {150, 300}); // off every item: nothing is held now
        EXPECT_FALSE(button->isSelected());
        if (cancel)
            events().touchesCancelled(1, {150, 300});
        else
            events().touchesEnded(1, {150, 300});
        EXPECT_TRUE(pressed_.empty());
    }
    tap({150, 60});
    EXPECT_EQ(pressed_, std::vector<float>{50}) << "waiting again for the next touch";
}

TEST_F(MyMenuTest, RemovingTheHeldItemForgetsIt) {
    eng::MenuItem* button = addButton(50, false, nullptr);
    // Removal takes away the menu's hold on the item. This reference keeps the raw pointer good
    // for the rest of the test.
    RefPtr<eng::MenuItem> keep(button);
    events().touchesBegan(1, {150, 60});
    // The parent has to be read before the removal, since afterwards the button can no longer lead
    // to its menu.
    auto* menu = dynamic_cast<MyMenu*>(button->getParent());
    menu->removeChild(button);
    EXPECT_EQ(menu->getHeldItem(), nullptr);
    // The touch still ends over the place where the button was. With the held item forgotten, no
    // callback may run for it.
    events().touchesEnded(1, {150, 60});
    EXPECT_TRUE(pressed_.empty());
}

} // namespace
} // namespace hall
