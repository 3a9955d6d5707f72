// The one-call builders over the built resources, drawn offscreen: where each puts what it makes, the one-frame
// button's pressed veil cut to the picture's outline, the toast's frame around its text, the mirrored half
// background, a dimmed text button that still answers a touch, a clipped text, and a gallery to look at.
#include "utils/ui/MyPixoUtils.h"

#include "UikitFixtures.h"
#include "engine/support/GLTest.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/SpriteFrame.h>

#include <gtest/gtest.h>

namespace hall {
namespace {

using eng::Vec2;
using Utils = MyPixoUtils;

// Characters are counted, not bytes: each of these Chinese characters takes three bytes in UTF-8
// and the emoji four, so a byte count would give 9 for the first string and a byte cut could leave
// half a character.
TEST(Utf8Length, CountsAndCutsWholeCharacters) {
    EXPECT_EQ(Utils::getStringLength("麻将馆"), 3);
    EXPECT_EQ(Utils::getStringLength("ab九"), 3);
    EXPECT_EQ(Utils::getStringLength(""), 0);
    const struct {
        const char* text;
        int n;
        const char* cut;
    } cases[] = {{"麻将馆", 2, "麻将"}, {"麻将馆", 3, "麻将馆"}, {"麻将馆", 9, "麻将馆"},
                 {"a麻b", 2, "a麻"},    {"麻将馆", 0, ""},       {"😀x", 1, "😀"}};
    for (const auto& c : cases) {
        // Starting from non-empty text shows that the call replaces its output rather than
        // appending to it. With n = 0 the result must be empty, and with n beyond the length, as
        // in 9 for three characters, it is the whole text.
        std::string out = "stale";
        Utils::getStringByLength(out, c.text, c.n);
        EXPECT_EQ(out, c.cut) << c.text << " " << c.n;
    }
}

// Gives each test a running scene to build into, with the frames of three sheets already in the
// shared cache. The tests then check the returned node, the scene's children and, after draw(),
// the pixels.
class BuildersTest : public eng::testing::GLTest {
protected:
    // Without resources the skip leaves roots_ and scene_ null. The test body is then not run, but
    // TearDown still is, so nothing there may rely on either being set.
    void SetUp() override {
        GLTest::SetUp();
        const std::string res = testing::builtResources();
        if (res.empty()) GTEST_SKIP() << "no built resources beside the test binary";
        roots_ = std::make_unique<testing::ResourceRoots>(std::vector<std::string>{res});
        director().reset(); // before the sheets: it empties the frame cache
        for (const char* sheet : {"com_res.plist", "com_dialog_new_texture.plist", "com_icon.plist"})
            ASSERT_TRUE(eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet)) << sheet;
        auto scene = eng::Scene::create();
        director().runWithScene(scene);
        director().mainLoop(1.0f / 30);
        // The running scene is fetched only after one step of the main loop. scene_ owns nothing:
        // it is good for as long as the director keeps the scene, which ends with the reset in
        // TearDown.
        scene_ = director().getRunningScene();
    }
    // Undoes SetUp from the inside out: the scene that uses the frames goes first, then the
    // frames, then the folders they were loaded from.
    void TearDown() override {
        director().reset();
        eng::SpriteFrameCache::instance().removeAll();
        roots_.reset();
    }
    eng::Director& director() { return eng::Director::instance(); }
    // The clear colour of 0.5 reads back as about 128 in each channel, so tests take a pixel near
    // (128, 128, 128) to mean that nothing was drawn there.
    void draw() { drawFrame(*scene_, {0.5f, 0.5f, 0.5f, 1}); }

    std::unique_ptr<testing::ResourceRoots> roots_;
    eng::Scene* scene_ = nullptr;
};

TEST_F(BuildersTest, PicturesGoWhereTheyAreToldAndMissingFramesAttachNothing) {
    // With the anchor at (0, 0) the box starts exactly at the given position; a centred anchor
    // would move it by half the picture. The argument order differs between builders: here z order
    // 3 comes before tag 42, while addMenu takes its tag before the anchor.
    auto icon = Utils::addImageWithFrameName(scene_, "com_icon_coin.png", {100, 50}, {0, 0}, 3, 42);
    ASSERT_TRUE(icon);
    EXPECT_EQ(scene_->getChildByTag(42), icon.get());
    EXPECT_EQ(icon->getLocalZOrder(), 3);
    EXPECT_EQ(icon->getBoundingBox().origin, Vec2(100, 50));
    // Counted after the icon is attached, so both failing calls must return null and leave the
    // number alone. A builder that attached an empty sprite for a missing picture would raise it.
    const std::size_t children = scene_->getChildrenCount();
    EXPECT_FALSE(Utils::addImageWithFrameName(scene_, "no_such_frame.png", {0, 0}, {0, 0}, 0, 1));
    EXPECT_FALSE(Utils::addImage(scene_, "no_such_picture.png", {0, 0}, {0, 0}, 0, 1));
    EXPECT_EQ(scene_->getChildrenCount(), children);

    // The first rectangle is the wanted place and size, so the box must equal it exactly, whatever
    // size the picture itself has.
    auto frame = Utils::add9ImageWithFrameName(scene_, "com_toast_bg.png", eng::Rect(10, 20, 300, 60),
                                               eng::Rect(14, 14, 20, 20), {0, 0}, 1, 43);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getBoundingBox(), eng::Rect(10, 20, 300, 60));

    // A null parent is allowed: the label is still made and returned, just not attached to
    // anything.
    auto loose = Utils::addLabel(nullptr, {5, 5}, "无父节点", 20, {255, 255, 255}, {0, 0}, 1, 1);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getParent(), nullptr);
}

TEST_F(BuildersTest, AOneFrameButtonIsVeiledInsideItsOutlineOnlyWhileHeld) {
    int pressed = 0;
    // The callback refers to a local of this test while the item stays in the scene until
    // TearDown, so touches may be sent only from within the body.
    auto item = Utils::addMenu(
        scene_, {400, 225}, "dialog_close_1.png", [&](eng::MenuItem*) { ++pressed; }, 9, {0.5f, 0.5f}, 2);
    ASSERT_TRUE(item);
    auto* menu = scene_->getChildByTag(9);
    ASSERT_NE(menu, nullptr);
    // The menu sits at the origin, which makes the item's coordinates the same as the scene's.
    // That is why the touch below can use the position given to the builder.
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item->getParent(), menu);
    // The picture is 54 x 54, centred on (400, 225): its middle is opaque, its corners clear.
    draw();
    // Centred on (400, 225), the picture covers 373..427 by 198..252, so (374, 199) is one unit
    // inside its corner: within the rectangle but outside the visible shape.
    const eng::Color4B middle = pixel(400, 225), corner = pixel(374, 199);
    item->selected();
    draw();
    const eng::Color4B heldMiddle = pixel(400, 225);
    // Black at alpha 100 leaves 155/255 of each channel, about 61 percent, which is well under the
    // three quarters allowed here. A green of 200 would become about 122.
    EXPECT_LT(heldMiddle.r + heldMiddle.g + heldMiddle.b, (middle.r + middle.g + middle.b) * 3 / 4) << "darker";
    EXPECT_NEAR(heldMiddle.g, middle.g * 155.0 / 255, 4) << "alpha 100 of black";
    // A veil drawn as a plain rectangle would fail here, since it would darken the grey behind the
    // corner from 128 to about 78.
    EXPECT_TRUE(near(pixel(374, 199), corner)) << "the clear corner stays clear";
    // The held state was set by hand, so it is cleared before a real touch goes through the
    // dispatcher. That touch alone must account for the single callback.
    item->unselected();
    director().getEventDispatcher().touchesBegan(1, {400, 225});
    director().getEventDispatcher().touchesEnded(1, {400, 225});
    EXPECT_EQ(pressed, 1);
}

TEST_F(BuildersTest, AToastFramesItsTextWithAFourteenUnitMargin) {
    auto toast = Utils::toastBgText(scene_, "金币不足，请先充值", 22, {0.5f, 0.5f}, {400, 225}, 5, 77);
    ASSERT_TRUE(toast);
    ASSERT_EQ(toast->getChildrenCount(), 1u);
    auto* label = dynamic_cast<eng::Label*>(toast->getChildren()[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), Vec2(14, 14));
    EXPECT_EQ(label->getColor(), (eng::Color3B{152, 231, 231}));
    // The frame takes its size from the text plus 14 units on each side: a label of 200 x 26 gives
    // a toast of 228 x 54. Together with the label's place at (14, 14) this makes the margin equal
    // all round.
    EXPECT_EQ(toast->getContentSize().width, label->getContentSize().width + 28);
    EXPECT_EQ(toast->getContentSize().height, label->getContentSize().height + 28);
    EXPECT_EQ(scene_->getChildByTag(77), toast.get());
}

TEST_F(BuildersTest, AHalfBackgroundIsMirroredAndOverlapsByTwoUnits) {
    auto whole = Utils::addHalfImageBg(scene_, "dialog_bg.png", {400, 225}, {0.5f, 0.5f}, 0, 8, 0.5f, 0.5f);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->getChildrenCount(), 2u);
    auto* left = dynamic_cast<eng::Sprite*>(whole->getChildren()[0].get());
    auto* right = dynamic_cast<eng::Sprite*>(whole->getChildren()[1].get());
    // getContentSize is the unscaled size, so it is multiplied by the 0.5 passed to the builder as
    // the scale.
    const float w = left->getContentSize().width * 0.5f, h = left->getContentSize().height * 0.5f;
    // The overlap is not taken off the total. With a half 200 units wide the whole is 400, the
    // left half reaches 201 and the right one starts at 199, so no gap can open at the join.
    EXPECT_EQ(whole->getContentSize(), eng::Size(2 * w, h));
    EXPECT_FLOAT_EQ(left->getBoundingBox().maxX(), w + 1);
    EXPECT_FLOAT_EQ(right->getBoundingBox().minX(), w - 1);
    EXPECT_FALSE(left->isFlippedX());
    EXPECT_TRUE(right->isFlippedX());
}

TEST_F(BuildersTest, ADimmedTextButtonStillAnswers) {
    int pressed = 0;
    // The final false dims the button to opacity 100 but does not disable it. Callers that want a
    // dead button must not rely on this flag, because the callback still runs.
    auto item = Utils::addTextMenu(
        scene_, eng::Sprite::createWithSpriteFrameName("sz_bt_7.png"),
        eng::Sprite::createWithSpriteFrameName("sz_bt_7_2.png"), {0.5f, 0.5f}, {400, 100},
        [&](eng::MenuItem*) { ++pressed; }, "确定", 24, 5, false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getOpacity(), 100);
    EXPECT_EQ(item->getParent()->getLocalZOrder(), 1);
    bool dimmedText = false;
    // The item's pictures are children too, so the cast picks out the label. Its displayed opacity
    // is read because that is what it is drawn with under the dimmed button.
    for (const auto& child : item->getChildren())
        if (auto* label = dynamic_cast<eng::Label*>(child.get()))
            dimmedText = label->getText() == "确定" && label->getDisplayedOpacity() == 100;
    EXPECT_TRUE(dimmedText);
    director().getEventDispatcher().touchesBegan(1, {400, 100});
    director().getEventDispatcher().touchesEnded(1, {400, 100});
    EXPECT_EQ(pressed, 1);
}

TEST_F(BuildersTest, AClippedTextShowsOnlyInsideItsWindow) {
    auto label = Utils::addCliperLabel(scene_, std::string(40, 'W'), "Arial", 40, {255, 255, 255},
                                       eng::Rect(300, 200, 120, 50), {0, 0}, 1, 6);
    ASSERT_TRUE(label);
    // The tag goes to the clipping node and the returned label keeps 0. Looking up tag 6 in the
    // scene therefore finds the window, while changes to the text need the returned pointer.
    EXPECT_EQ(label->getTag(), 0);
    auto* clip = dynamic_cast<eng::ClippingNode*>(scene_->getChildByTag(6));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(label->getParent(), clip);
    EXPECT_EQ(clip->getPosition(), Vec2(300, 200));
    draw();
    int litInside = 0;
    // Row 220 runs through the window, which covers y 200..250. Sixty points are sampled across
    // its width, and only white text can lift red above 200 over a grey of 128.
    for (int x = 300; x < 420; x += 2) litInside += pixel(x, 220).r > 200;
    EXPECT_GT(litInside, 5) << "the text shows in the window";
    // Forty wide letters at size 40 run far beyond the window's right edge at 420, so without
    // clipping some of these points would be lit. Starting at 440 keeps clear of the edge itself.
    for (int x = 440; x < 780; x += 10) EXPECT_TRUE(near(pixel(x, 220), {128, 128, 128, 255}, 3)) << x;
}

// Mostly made to be looked at: it puts nearly every builder into one frame, and a few checks at
// the end catch an empty result. Null callbacks are passed because nothing is touched.
TEST_F(BuildersTest, Gallery) {
    Utils::addImage(scene_, "bg/lobby.jpg", {0, 0}, {0, 0}, -1, 1);
    Utils::addColorLayer(scene_, eng::Rect(20, 250, 360, 180), {0, 0, 0, 120});
    auto held = Utils::addMenu(scene_, {60, 390}, "dialog_close_1.png", nullptr, 2, {0.5f, 0.5f}, 1);
    Utils::addMenu(scene_, {130, 390}, "dialog_close_1.png", nullptr, 3, {0.5f, 0.5f}, 1);
    held->selected();
    Utils::addTextMenu(scene_, eng::Sprite::createWithSpriteFrameName("sz_bt_6.png"),
                       eng::Sprite::createWithSpriteFrameName("sz_bt_6_2.png"), {0.5f, 0.5f}, {110, 320}, nullptr,
                       "取消", 26, 4, true);
    Utils::addTextMenu(scene_, eng::Sprite::createWithSpriteFrameName("sz_bt_7.png"),
                       eng::Sprite::createWithSpriteFrameName("sz_bt_7_2.png"), {0.5f, 0.5f}, {290, 320}, nullptr,
                       "确定", 26, 5, false);
    Utils::addSpriteMenu(scene_, eng::Sprite::createWithSpriteFrameName("sz_bt_7.png"),
                         eng::Sprite::createWithSpriteFrameName("sz_bt_7_2.png"), {290, 390}, {0.5f, 0.5f}, nullptr,
                         eng::Sprite::createWithSpriteFrameName("com_icon_coin.png"), 1, 6, {-50, 0});
    // The portrait is cut by a second sprite used as the mask. The box added next has the same
    // centre and a higher z order, so it frames the cut edge.
    Utils::addCliperSprite(scene_, eng::Sprite::createWithSpriteFrameName("lob_men_1.jpg"),
                           eng::Sprite::createWithSpriteFrameName("game_user_head_zz.png"), {480, 340}, {0.5f, 0.5f}, 7,
                           1);
    Utils::addImageWithFrameName(scene_, "game_user_head_box_1.png", {480, 340}, {0.5f, 0.5f}, 2, 8);
    Utils::addLabel(scene_, {560, 360}, "玩家昵称", 22, {255, 220, 120}, {0, 0.5f}, 9, 1);
    Utils::addLabel(scene_, {560, 325}, "1,234,567", 20, {255, 255, 255}, {0, 0.5f}, 10, 1);
    Utils::addCliperLabel(scene_, "系统公告：欢迎来到麻将馆，祝您游戏愉快，好运连连！", "Arial", 22, {255, 240, 200},
                          eng::Rect(420, 230, 340, 34), {0, 0}, 1, 11);
    Utils::toastBgText(scene_, "金币不足，请先充值", 22, {0.5f, 0.5f}, {400, 150}, 5, 12);
    Utils::addHalfImageBg(scene_, "dialog_bg.png", {650, 90}, {0.5f, 0.5f}, 0, 13, 0.35f, 0.35f);
    // The builder's tag belongs to the menu, and the menu's first child is the button itself.
    auto* sprite = dynamic_cast<eng::MenuItem*>(scene_->getChildByTag(6)->getChildren().at(0).get());
    ASSERT_NE(sprite, nullptr) << "a picture button with its caption picture, in its own menu";
    EXPECT_EQ(sprite->getChildrenCount(), 3u) << "normal, pressed and caption";
    draw();
    // This point is left free by the colour layer, which ends at x 380, and by the clipped notice,
    // which starts at 420, so what shows here is the lobby picture.
    EXPECT_FALSE(near(pixel(400, 225), {128, 128, 128, 255}, 3)) << "the background is drawn";
}

} // namespace
} // namespace hall
