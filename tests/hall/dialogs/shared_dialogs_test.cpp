// The shared dialogs of the running scene: one of each kind at a time, the message box's sizes, buttons, level and
// plain backing, the toast replacing and ending itself, the prop popup's pictures, amounts, closing and sound, and
// the spinner shown once.
#include "DialogFixture.h"

#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComGetProp.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "utils/audio/Audio.h"

#include <eng/audio/AudioEngine.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

namespace hall {
namespace {

using BoxTag = ComDialog::Tag;

class SharedDialogs : public testing::DialogTest {
protected:
    // The box and the popup are single objects that outlive a test, so they are closed while the
    // scene is still there, before the base takes it down. Dismissing without a box is harmless
    // and returns false.
    void TearDown() override {
        ComDialog::getInstance()->dismiss();
        ComGetProp::getInstance()->dismiss();
        DialogTest::TearDown();
    }
    // Looks at the scene's direct children only. Each comparison adds 1 or 0, so a result of 1
    // proves that the dialog is there and that it is there once.
    int count(int tag) const {
        int n = 0;
        for (const auto& child : scene_->getChildren()) n += child->getTag() == tag;
        return n;
    }
    ComDialog& box() { return *ComDialog::getInstance(); }
};

TEST_F(SharedDialogs, ASecondBoxReplacesTheFirstAndAnEmptyCallbackCloses) {
    box().display("first", ComDialog::kText);
    box().display("second", ComDialog::kText);
    ASSERT_EQ(count(int(BoxTag::Backing)), 1);
    auto* text = dynamic_cast<eng::Label*>(box().getDialogbg()->getChildByTag(BoxTag::Content));
    EXPECT_EQ(text->getText(), "second");
    // The 7 becomes the tag of both the menu and its item, hence the path 7, 7 below. With a null
    // callback the button's only effect is to close the box.
    box().setDialogMenu(nullptr, 7, kRightButton, kRightButtonPressed, kConfirmCaption);
    eng::Node* button = at(box().getDialogbg(), 7, 7);
    ASSERT_NE(button, nullptr);
    // X 240 is the middle of the 480 wide frame.
    EXPECT_EQ(button->getPosition(), eng::Vec2(240, 30));
    tap(*button);
    EXPECT_EQ(count(int(BoxTag::Backing)), 0);
    EXPECT_FALSE(box().getComDialogStatus());
}

TEST_F(SharedDialogs, TheLevelIsClearedByEachShowingAndReadsFalseWithoutABox) {
    box().display("text", ComDialog::kText);
    // The level has to be set after display, because each display clears it, as the second one
    // here shows.
    box().setDialogLev(true);
    EXPECT_TRUE(box().checkDialogLev());
    box().display("again", ComDialog::kText);
    EXPECT_FALSE(box().checkDialogLev());
    box().setDialogLev(true);
    EXPECT_TRUE(box().dismiss());
    EXPECT_FALSE(box().checkDialogLev());
    // The return value tells whether there was a box to close, so the second call in a row gives
    // false.
    EXPECT_FALSE(box().dismiss());
}

TEST_F(SharedDialogs, TheFrameFollowsTheText) {
    // One line too long for the wrapping width of 380, while the eight short lines below make a
    // text that is tall but needs no wrapping. Each text thus tests one dimension alone.
    const std::string longLine(60, 'x');
    std::string tall;
    for (int i = 0; i < 8; ++i) tall += "line\n";
    struct Case {
        std::string text;
        bool wraps;
        bool tall;
    };
    for (const Case& c : {Case{"short", false, false}, Case{longLine, true, false}, Case{tall, false, true}}) {
        box().display(c.text, ComDialog::kText);
        eng::Scale9Sprite* frame = box().getDialogbg();
        auto* label = dynamic_cast<eng::Label*>(frame->getChildByTag(BoxTag::Content));
        const eng::Size text = label->getContentSize();
        EXPECT_EQ(frame->getContentSize().width, 480) << c.text;
        // A width of 0 means that no wrapping width was set and the label is as wide as its text.
        EXPECT_EQ(label->getDimensions().width, c.wraps ? 380 : 0) << c.text;
        // Tall texts set the height, with the fraction cut off: a text 200.5 high would give 360,
        // not 360.5. The others keep the standard 290.
        EXPECT_EQ(frame->getContentSize().height, c.tall ? float(int(text.height + 160)) : 290) << c.text;
        // The text sits 24 above the middle to leave room for the buttons' row; in the standard
        // frame that is 145 + 24 = 169.
        EXPECT_EQ(label->getPosition().y, frame->getContentSize().height / 2 + 24) << c.text;
    }
}

TEST_F(SharedDialogs, AnUnknownModeShowsOnlyTheBackingThatBlocksTouches) {
    box().display("nothing", 5);
    eng::Node* backing = scene_->getChildByTag(BoxTag::Backing);
    ASSERT_NE(backing, nullptr);
    EXPECT_EQ(backing->getChildrenCount(), 0u);
    // The same point is tapped with and without the backing, so only the backing can account for
    // the difference.
    tap(eng::Vec2(400, 225));
    EXPECT_EQ(heardBeneath_, 0);
    EXPECT_TRUE(box().dismiss());
    tap(eng::Vec2(400, 225));
    EXPECT_EQ(heardBeneath_, 1);
}

TEST_F(SharedDialogs, ListButtonsStackDownToFive) {
    box().display("", ComDialog::kEmptyFrame);
    // Asks for one button more than fits. The items are tagged from 110 in the order they are
    // added, so the sixth would be 115, and the last check finds none.
    for (int i = 0; i < 6; ++i) box().setDialoglistMenu(nullptr, 0, kRightButton, kRightButtonPressed);
    eng::Scale9Sprite* frame = box().getDialogbg();
    EXPECT_EQ(frame->getContentSize(), eng::Size(460, 313));
    for (int i = 0; i < 5; ++i) {
        eng::Node* item = at(frame, 110 + i, 110 + i);
        ASSERT_NE(item, nullptr) << i;
        // Each button is 100 below the one before: 220 for the first, 120 for the second, 20 for
        // the third.
        EXPECT_EQ(item->getPosition(), eng::Vec2(230, 220 - 100.0f * float(i)));
    }
    EXPECT_EQ(frame->getChildByTag(115), nullptr);
}

TEST_F(SharedDialogs, TheCloseButtonClosesTheBox) {
    box().display("text", ComDialog::kText);
    box().setDialogCloseBtn();
    eng::Node* close = at(scene_->getChildByTag(BoxTag::Backing), BoxTag::Button, BoxTag::Button);
    ASSERT_NE(close, nullptr);
    // The button belongs to the backing, not to the frame, so its place is in screen units: the
    // screen's middle plus half of the 480 by 290 frame, drawn in by 8 and 6, which makes (632,
    // 364).
    EXPECT_EQ(close->getPosition(), eng::Vec2(400 + 240 - 8, 225 + 145 - 6));
    tap(close->convertToWorldSpace(eng::Vec2(10, 10)));
    EXPECT_EQ(count(int(BoxTag::Backing)), 0);
}

TEST_F(SharedDialogs, ANewToastReplacesTheOldOneWhoseEndNeverComes) {
    ComToastText::getInstance()->display("first", 20);
    step(2.0f);
    ComToastText::getInstance()->display("second", 22);
    ASSERT_EQ(count(ComToastText::kTag), 1);
    // At this moment 3.5 seconds have passed since the first toast but only 1.5 since the second.
    // An end left over from the first would take the second away too early; the step of 1.6 then
    // carries the second past its own end.
    step(1.5f); // past the first toast's end
    ASSERT_EQ(count(ComToastText::kTag), 1);
    auto* label = dynamic_cast<eng::Label*>(scene_->getChildByTag(ComToastText::kTag)->getChildren().front().get());
    EXPECT_EQ(label->getText(), "second");
    step(1.6f);
    EXPECT_EQ(count(ComToastText::kTag), 0);
}

TEST_F(SharedDialogs, ThePropPopupShowsEachKindsPicturesAndAmount) {
    struct Case {
        int kind, amount;
        const char* picture;
        int shown;
    };
    // Only phone credit is converted: 250 / 100 gives 2, with the rest dropped. The other kinds
    // show their amount as it is, and kinds 9 and 0 share the gold picture.
    for (const Case& c : {Case{1, 250, "com_icon_big_hf.png", 2}, Case{9, 40, "com_icon_big_gold.png", 40},
                          Case{4, 3, "com_icon_big_qtk.png", 3}, Case{0, 500, "com_icon_big_gold.png", 500}}) {
        const ComGetProp::Look look = ComGetProp::lookOf(c.kind, c.amount);
        EXPECT_STREQ(look.picture, c.picture) << c.kind;
        EXPECT_EQ(look.shown, c.shown) << c.kind;
    }
    // Checks the same conversion on the screen. The digits lie two levels below the popup, so the
    // loops go through the children of its children.
    ComGetProp::getInstance()->display(ComGetProp::kPhoneCredit, 250);
    bool found = false;
    for (const auto& child : scene_->getChildByTag(ComGetProp::kTag)->getChildren())
        for (const auto& part : child->getChildren())
            if (auto* digits = dynamic_cast<eng::AtlasLabel*>(part.get())) found = digits->describe() == "2";
    EXPECT_TRUE(found);
}

TEST_F(SharedDialogs, ThePropPopupClosesAfterThreeSecondsOrOnATouch) {
    ComGetProp::getInstance()->display(ComGetProp::kGold, 100);
    // 2.8 and 3.1 seconds enclose the limit from both sides.
    step(2.8f);
    EXPECT_EQ(count(ComGetProp::kTag), 1);
    step(0.3f);
    EXPECT_EQ(count(ComGetProp::kTag), 0);
    ComGetProp::getInstance()->display(ComGetProp::kGold, 100);
    // The touch falls away from the middle: any place closes the popup, and the touch that does so
    // is still kept from the screen beneath.
    tap(eng::Vec2(100, 100));
    EXPECT_EQ(count(ComGetProp::kTag), 0);
    EXPECT_EQ(heardBeneath_, 0);
}

// Closing the popup ends its own sound and leaves alone one that another screen plays.
TEST_F(SharedDialogs, ThePropPopupStopsOnlyItsOwnSound) {
    Audio& audio = *Audio::getInstance();
    // Looped, so that it cannot end by itself before the checks below.
    const unsigned other = audio.playEffect("lob_cq_014_loop", true);
    if (other == 0) GTEST_SKIP() << "no sound device";
    ComGetProp::getInstance()->dismiss(); // no popup: nothing of its own to stop
    EXPECT_TRUE(eng::AudioEngine::instance().isEffectPlaying(other));
    ComGetProp::getInstance()->display(ComGetProp::kGold, 100);
    // The id is copied before the popup closes, since closing clears it and the sound could no
    // longer be asked about.
    const std::optional<unsigned> own = ComGetProp::getInstance()->getSoundId();
    ASSERT_TRUE(own.has_value());
    ComGetProp::getInstance()->dismiss();
    EXPECT_FALSE(ComGetProp::getInstance()->getSoundId().has_value());
    EXPECT_FALSE(eng::AudioEngine::instance().isEffectPlaying(*own));
    EXPECT_TRUE(eng::AudioEngine::instance().isEffectPlaying(other));
    // A looped sound would otherwise play on into the tests that follow.
    audio.stopEffect(other);
}

TEST_F(SharedDialogs, TheSpinnerIsShownOnceAndItsDismissIsSafeWithoutIt) {
    // Comes first on purpose, while no spinner has been shown in this scene.
    WaitingLayer::dismiss();
    WaitingLayer::getInstance()->display();
    WaitingLayer::getInstance()->display();
    ASSERT_EQ(count(WaitingLayer::kTag), 1);
    // The spinner must have its inner parts, not just the outer node that carries the tag.
    EXPECT_NE(at(scene_->getChildByTag(WaitingLayer::kTag), 100, 101), nullptr);
    tap(eng::Vec2(400, 225));
    EXPECT_EQ(heardBeneath_, 0);
    WaitingLayer::dismiss();
    EXPECT_EQ(count(WaitingLayer::kTag), 0);
}

} // namespace
} // namespace hall
