// Menus through real touch dispatch: press, release inside, moving out and back, cancelling, what a menu refuses,
// swallowing, callbacks that remove the menu, and how the items show their states.
#include "../core/CoreFixture.h"

#include <eng/input/EventDispatcher.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <string>
#include <vector>

namespace {

using eng::Menu;
using eng::MenuItem;
using eng::Node;
using eng::Rect;
using eng::RefPtr;
using eng::Vec2;

// A menu that takes touches only in the left half of the screen, as a list's buttons take them only inside it.
struct LeftHalfMenu : Menu {
    bool acceptsTouch(const eng::Touch& touch) const override { return touch.getLocation().x < 400; }
};

// The fixture plays one finger, touch id 1, against a menu and a listener lying under it. A test
// tells where a touch went by two counters: activated_ rises when an item's callback runs,
// belowHeard_ when the press gets past the menu.
class MenuTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = runScene();
        // Something under the menu that hears whatever the menu leaves through.
        below_ = eng::TouchListener::create();
        below_->onBegan = [this](eng::Touch&) {
            ++belowHeard_;
            return true;
        };
        // The listener is tied to the scene and the menu is the scene's child, so the menu is
        // asked first.
        events().addTouchListener(below_, scene_);
    }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    // A menu at the scene's origin holding one 100 x 40 area item at (50, 50).
    MenuItem* addMenuWithItem(const RefPtr<Menu>& menu = Menu::create()) {
        // With the menu at the origin, the item's rectangle reads directly as scene coordinates:
        // 50..150 by 50..90.
        menu->setPosition(0, 0);
        auto item = MenuItem::create(Rect(50, 50, 100, 40), [this](MenuItem*) { ++activated_; });
        menu->addItem(item);
        scene_->addChild(menu);
        // The scene owns the menu and the menu its item; menu_ and the returned pointer are valid
        // only as long as those hold them.
        menu_ = menu.get();
        return item.get();
    }
    void press(Vec2 at) { events().touchesBegan(1, at); }
    void move(Vec2 to) { events().touchesMoved(1, to); }
    void release(Vec2 at) { events().touchesEnded(1, at); }

    eng::Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    RefPtr<eng::TouchListener> below_;
    int belowHeard_ = 0;
    int activated_ = 0;
};

TEST_F(MenuTest, PressHighlightsAndReleaseInsideActivatesOnce) {
    MenuItem* item = addMenuWithItem();
    press({60, 60});
    EXPECT_TRUE(item->isSelected());
    // The menu remembers the item between press and release; this is the item that the release
    // activates.
    EXPECT_EQ(menu_->getHeldItem(), item);
    EXPECT_EQ(activated_, 0);
    release({60, 60});
    EXPECT_EQ(activated_, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(belowHeard_, 0) << "the menu swallows what it takes";
}

TEST_F(MenuTest, MovingOutLetsGoAndMovingBackHoldsAgain) {
    MenuItem* item = addMenuWithItem();
    press({60, 60});
    move({300, 300});
    EXPECT_FALSE(item->isSelected());
    release({300, 300});
    EXPECT_EQ(activated_, 0) << "released outside";
    // A second press follows to show that the release outside ended the first touch completely.
    press({60, 60});
    move({300, 300});
    // (140, 80) is another point of the same item; coming back anywhere inside it is enough.
    move({140, 80});
    EXPECT_TRUE(item->isSelected());
    release({140, 80});
    EXPECT_EQ(activated_, 1);
}

TEST_F(MenuTest, ACancelledTouchActivatesNothing) {
    MenuItem* item = addMenuWithItem();
    press({60, 60});
    events().touchesCancelled(1, {60, 60});
    EXPECT_FALSE(item->isSelected());
    // The cancel has ended touch 1, so this late release finds nothing to finish.
    release({60, 60});
    EXPECT_EQ(activated_, 0);
}

TEST_F(MenuTest, RefusedTouchesGoToWhatLiesBelow) {
    struct Case {
        const char* what;
        std::function<void(Menu&, MenuItem&)> spoil;
    };
    const Case cases[] = {
        {"outside every item", [](Menu&, MenuItem&) {}},
        {"disabled item", [](Menu&, MenuItem& i) { i.setEnabled(false); }},
        {"hidden item", [](Menu&, MenuItem& i) { i.setVisible(false); }},
        {"disabled menu", [](Menu& m, MenuItem&) { m.setEnabled(false); }},
        {"hidden parent",
         [](Menu& m, MenuItem&) {
             auto holder = Node::create();
             // The scene may hold the last reference, so the menu needs another one before it is
             // taken out.
             RefPtr<Menu> keep(&m);
             // Passing false takes the menu out without cleanup, as it is put back under another
             // parent right away.
             m.removeFromParent(false);
             holder->addChild(keep);
             m.getParent()->setVisible(false);
             // The function is handed only the menu and the item, so it reaches the scene through
             // the director.
             Node* scene = eng::Director::instance().getRunningScene();
             scene->addChild(holder);
         }},
    };
    for (const Case& c : cases) {
        MenuItem* item = addMenuWithItem();
        c.spoil(*menu_, *item);
        // The counter runs on through all the cases, so each one is compared with its own starting
        // value.
        const int heard = belowHeard_;
        // The first case alone presses an empty spot. The others press where a working item would
        // take the touch, so only the spoiling can explain the refusal.
        const Vec2 at = std::string(c.what) == "outside every item" ? Vec2(300, 300) : Vec2(60, 60);
        press(at);
        release(at);
        EXPECT_EQ(belowHeard_, heard + 1) << c.what;
        EXPECT_EQ(activated_, 0) << c.what;
        // The next case needs a fresh menu. The listener below stays, since it belongs to the
        // scene and not to a child.
        scene_->removeAllChildren();
    }
}

TEST_F(MenuTest, ANonSwallowingMenuLeavesTheTouchToWhatIsBelowToo) {
    addMenuWithItem();
    menu_->setSwallowsTouches(false);
    press({60, 60});
    release({60, 60});
    EXPECT_EQ(activated_, 1);
    EXPECT_EQ(belowHeard_, 1);
}

TEST_F(MenuTest, AMenuMayRefuseTouchesOutsideItsArea) {
    auto menu = eng::make<LeftHalfMenu>();
    MenuItem* left = addMenuWithItem(menu);
    // The right item adds 10 rather than 1, so a wrong activation could not be mistaken for one of
    // the left item.
    auto right = MenuItem::create(Rect(500, 50, 100, 40), [this](MenuItem*) { activated_ += 10; });
    menu->addItem(right);
    press({520, 60});
    release({520, 60});
    EXPECT_EQ(activated_, 0);
    EXPECT_EQ(belowHeard_, 1);
    press({60, 60});
    release({60, 60});
    EXPECT_EQ(activated_, 1);
    EXPECT_FALSE(left->isSelected());
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenuAndTheSceneWithIt) {
    MenuItem* item = addMenuWithItem();
    item->setCallback([this](MenuItem* self) {
        ++activated_;
        // The callback runs from inside the menu's own touch handling, and the item goes on
        // running it after its menu has left the scene.
        self->getParent()->removeFromParent();
        director().replaceScene(eng::Scene::create());
    });
    // The count is taken before the callback creates another scene. That scene adds one node, so
    // the total can fall only if more than one old node is freed.
    const auto liveBefore = Node::liveNodeCount();
    press({60, 60});
    release({60, 60});
    // The frames give the director time to carry out the change of scene.
    frames(2);
    EXPECT_EQ(activated_, 1);
    EXPECT_LT(Node::liveNodeCount(), liveBefore) << "the menu and its item are gone";
}

TEST_F(MenuTest, RemovingTheHeldItemForgetsIt) {
    MenuItem* item = addMenuWithItem();
    press({60, 60});
    menu_->removeChild(item);
    // Without this the menu would keep a pointer to an item it no longer owns, and the release
    // would follow it.
    EXPECT_EQ(menu_->getHeldItem(), nullptr);
    release({60, 60});
    EXPECT_EQ(activated_, 0);
    // The touch itself must still end normally, although its item went away in between.
    EXPECT_EQ(events().activeTouchCount(), 0u);
}

TEST_F(MenuTest, LeavingTheStageWhilePressedLetsGoWithoutACallback) {
    MenuItem* item = addMenuWithItem();
    // This reference keeps the menu and its item alive while no parent holds them.
    RefPtr<Menu> keep(menu_);
    press({60, 60});
    menu_->removeFromParent(false);
    EXPECT_FALSE(item->isSelected());
    // The menu is back on stage before the finger lifts, which shows that the earlier press is not
    // taken up again.
    scene_->addChild(keep);
    release({60, 60});
    EXPECT_EQ(activated_, 0);
}

TEST_F(MenuTest, PictureItemsShowTheLookOfTheirState) {
    auto normal = Node::create(), held = Node::create(), disabled = Node::create();
    normal->setContentSize({80, 30});
    auto item = eng::MenuItemSprite::create(normal, held, disabled, nullptr);
    EXPECT_EQ(item->getContentSize(), eng::Size(80, 30)) << "the item takes the normal picture's size";
    // One digit for each picture, in the order normal, held, disabled; exactly one of them should
    // be 1.
    auto shown = [&] {
        std::string s;
        for (Node* n : {normal.get(), held.get(), disabled.get()}) s += n->isVisible() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");
    item->selected();
    EXPECT_EQ(shown(), "010");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "001");
    // The item is still disabled here, so it has to choose another picture at once and not at its
    // next change of state.
    item->setDisabledImage(nullptr);
    EXPECT_EQ(disabled->getParent(), nullptr);
    EXPECT_TRUE(normal->isVisible()) << "the normal picture stands in";
    EXPECT_FALSE(held->isVisible());
}

TEST_F(MenuTest, ToggleCyclesOnEachActivationAndLabelItemsSwellWhileHeld) {
    std::vector<std::size_t> seen;
    auto off = MenuItem::create(Rect(0, 0, 40, 20), nullptr);
    auto on = MenuItem::create(Rect(0, 0, 50, 20), nullptr);
    // The toggle starts at index 0. Each activation moves on by one and wraps round, and the
    // callback runs after the move: it sees 1, then 0.
    auto toggle = eng::MenuItemToggle::create(
        {off, on}, [&seen](MenuItem* i) { seen.push_back(static_cast<eng::MenuItemToggle*>(i)->getSelectedIndex()); });
    toggle->activate();
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0}));
    // The toggle takes the size of the item it shows: index 0 is 40 wide, index 1 would be 50.
    EXPECT_EQ(toggle->getContentSize().width, 40);

    auto text = Node::create();
    text->setContentSize({60, 20});
    auto label = eng::MenuItemLabel::create(text, nullptr);
    scene_->addChild(label);
    label->selected();
    // The scale is read only after ten frames, since the change plays out over time.
    frames(10);
    EXPECT_FLOAT_EQ(label->getScale(), eng::MenuItemLabel::kHeldScale);
    label->unselected();
    frames(10);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
}

TEST_F(MenuTest, AlignsItemsAboutItsOriginWithPadding) {
    auto menu = Menu::create();
    std::vector<RefPtr<MenuItem>> items;
    for (float h : {20.0f, 40.0f, 20.0f}) {
        auto item = MenuItem::create();
        item->setContentSize({30, h});
        menu->addItem(item);
        items.push_back(item);
    }
    menu->alignItemsVertically(10);
    EXPECT_EQ(items[0]->getPosition(), Vec2(0, 40)); // total 100 high: the first centred 10 below the top
    EXPECT_EQ(items[1]->getPosition(), Vec2(0, 0));
    EXPECT_EQ(items[2]->getPosition(), Vec2(0, -40));
    menu->alignItemsHorizontally(5);
    // The total width is 3 x 30 + 2 x 5 = 100, so the first centre lies at -50 + 15 = -35.
    EXPECT_EQ(items[0]->getPosition(), Vec2(-35, 0));
    EXPECT_EQ(items[2]->getPosition(), Vec2(35, 0));

    // Rows of 2 and 1 items: 40 and 20 high, 10 apart; each row's items share the menu's width.
    const float w = menu->getContentSize().width, h = menu->getContentSize().height;
    menu->alignItemsInColumns({2, 1}, 10);
    // The rows total 40 + 10 + 20 = 70, so the top is at 35 and the first row's centre at 35 - 20
    // = 15. Its two items each get half the width, with centres at a quarter to either side.
    EXPECT_EQ(items[0]->getPosition(), Vec2(-w / 4, 15));
    EXPECT_EQ(items[1]->getPosition(), Vec2(w / 4, 15));
    // The second row starts at 35 - 40 - 10 = -15 and is 20 high, which centres it at -25. A
    // single item gets the whole width and sits at 0.
    EXPECT_EQ(items[2]->getPosition(), Vec2(0, -25));
    // Columns of 1 and 2 items, all 30 wide, 10 apart; each column's items share the menu's height.
    menu->alignItemsInRows({1, 2}, 10);
    // The columns total 30 + 10 + 30 = 70, so the first centre is -35 + 15 = -20 and the second
    // 20.
    EXPECT_EQ(items[0]->getPosition(), Vec2(-20, 0));
    EXPECT_EQ(items[1]->getPosition(), Vec2(20, h / 4));
    EXPECT_EQ(items[2]->getPosition(), Vec2(20, -h / 4));
}

} // namespace
