// The standard sub-dialog: the same frame for every look, touches kept from the screen beneath, one title at a time,
// the close button and title following a resize, and the close button removing the dialog.
#include "DialogFixture.h"

#include "dialogs/base/comSubLayer.h"

namespace hall {
namespace {

using Tag = comSubLayer::Tag;

class SubDialogTest : public testing::DialogTest {
protected:
    // Opens the dialog under the tag that the last test looks for and runs one frame. The pointer
    // lasts only as long as the scene holds the dialog.
    comSubLayer* open(ViewType type = ViewType::Framed, eng::Size size = {696, 386}) {
        auto dialog = comSubLayer::create(type, size);
        if (!dialog) return nullptr;
        scene_->addChild(dialog, 1000, 2030);
        step();
        return dialog.get();
    }
    // The close menu and the item in it share one tag, so the path names it twice.
    static eng::Node* closeItem(comSubLayer& dialog) { return at(dialog.getContextSprite(), Tag::Close, Tag::Close); }
};

TEST_F(SubDialogTest, EveryLookDrawsTheSameFrameBelowTheMiddleWithTheCloseButtonOnItsCorner) {
    // The value 7 is neither of the two looks named here and must still give the same frame.
    for (ViewType type : {ViewType::Framed, ViewType::Plain, ViewType(7)}) {
        comSubLayer* dialog = open(type, {498, 301});
        ASSERT_NE(dialog, nullptr);
        eng::Scale9Sprite* frame = dialog->getContextSprite();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getLocalZOrder(), 100);
        EXPECT_EQ(frame->getContentSize(), eng::Size(498, 301));
        EXPECT_EQ(frame->getPosition(), eng::Vec2(400, 225 - 15));
        EXPECT_EQ(frame->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        ASSERT_NE(closeItem(*dialog), nullptr);
        // In the frame's own units its upper right corner equals its size, so this expects the
        // button's centre right on the corner.
        EXPECT_EQ(closeItem(*dialog)->getPosition(), eng::Vec2(498, 301));
        // Removes the dialog so that each look is tested without the one before.
        dialog->removeFromParent();
    }
}

TEST_F(SubDialogTest, NoTouchReachesTheScreenBeneathWhereverItFalls) {
    open();
    // One point on the frame and two near opposite corners of the screen. With the default size
    // the frame spans 52 to 748 across and 17 to 403 up, so the last two lie outside it and are
    // still kept.
    for (eng::Vec2 point : {eng::Vec2(400, 210), eng::Vec2(5, 5), eng::Vec2(795, 445)}) tap(point);
    EXPECT_EQ(heardBeneath_, 0);
}

TEST_F(SubDialogTest, ASecondTitleReplacesTheFirst) {
    comSubLayer* dialog = open();
    dialog->setTitleSpriteName("sz_tt.png");
    // Uses the other way of setting a title, with a ground of its own size, so the replacement is
    // tested across both ways.
    dialog->set9ImageTitleSpriteName({300, 56}, "help_title.png");
    eng::Scale9Sprite* frame = dialog->getContextSprite();
    int titles = 0;
    for (const auto& child : frame->getChildren()) titles += child->getTag() == int(Tag::Title);
    EXPECT_EQ(titles, 1);
    eng::Node* ground = frame->getChildByTag(Tag::Title);
    EXPECT_EQ(ground->getContentSize(), eng::Size(300, 56));
    // The title's ground is centred on the frame's top edge and raised by 7, here at (348, 393).
    EXPECT_EQ(ground->getPosition(), eng::Vec2(696 / 2.0f, 386 + 7));
    // The ground and the picture on it have the same tag, one level apart, so this asks the ground
    // and not the frame.
    eng::Node* title = ground->getChildByTag(Tag::Title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), eng::Vec2(150, 28 + 3));
    EXPECT_EQ(ground->getChildrenCount(), 1u);
}

TEST_F(SubDialogTest, AResizeKeepsTheCloseButtonAndTheTitleOnTheEdge) {
    comSubLayer* dialog = open();
    dialog->setTitleSpriteName("sz_tt.png");
    // The title and the button were placed for 696 by 386; both must move with the new size, the
    // title to 500 / 2 = 250 and 300 + 7 = 307.
    dialog->set9ImageComtentSize({500, 300});
    EXPECT_EQ(dialog->getContextSprite()->getContentSize(), eng::Size(500, 300));
    EXPECT_EQ(closeItem(*dialog)->getPosition(), eng::Vec2(500, 300));
    EXPECT_EQ(dialog->getContextSprite()->getChildByTag(Tag::Title)->getPosition(), eng::Vec2(250, 307));
}

TEST_F(SubDialogTest, WithoutItsFrameTitleAndResizeDrawNothingButTheSizeIsKept) {
    comSubLayer* dialog = open();
    dialog->removeChildByTag(Tag::Frame);
    // Counted after the frame is gone, so a call that drew a new frame or title would raise the
    // number.
    const std::size_t children = dialog->getChildrenCount();
    dialog->setTitleSpriteName("sz_tt.png");
    dialog->set9ImageComtentSize({320, 200});
    EXPECT_EQ(dialog->getChildrenCount(), children);
    EXPECT_EQ(dialog->getContextSprite(), nullptr);
    // The size is held by the dialog itself, so it can be read even with no frame to carry it.
    EXPECT_EQ(dialog->getFrameSize(), eng::Size(320, 200));
}

TEST_F(SubDialogTest, TheCloseButtonRemovesTheDialog) {
    // The tap takes the dialog out of the scene; this reference keeps it alive so that its parent
    // can be read afterwards.
    eng::RefPtr<comSubLayer> dialog(open());
    tap(*closeItem(*dialog));
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(scene_->getChildByTag(2030), nullptr);
}

} // namespace
} // namespace hall
