// Animation descriptions through the named front: loading a file's sheets and animations, sequences with the
// description's mirror flags, fields before the first animation, loading twice and freeing once, and the real
// description files of the resources.
#include "utils/ui/AnimatePacker.h"

#include "UikitFixtures.h"
#include "engine/services/TempFolder.h"
#include "engine/support/GLTest.h"

#include <eng/action/Instant.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace hall {
namespace {

// Each test gets its own temporary folder as the only resource root, so the relative names handed
// to the packer resolve inside it. The packer and the engine's caches are shared instances that
// outlive a test, so whatever a test loads has to be cleared afterwards.
class AnimatePackerTest : public eng::testing::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // The render test sheet (frames upright.png, turned.png, trimmed.png) beside the descriptions.
        const std::string data = std::string(std::getenv("HALL_TEST_DATA")) + "/render/";
        // The sheet is copied into the folder that describe() writes to. The descriptions name it
        // as plain sheet.plist, so it is found only if the packer looks beside the description.
        for (const char* file : {"sheet.plist", "sheet.png"})
            folder_.write(std::string("action/test/") + file, eng::testing::TempFolder::read(data + file));
    }
    // LoadsSheetsAndNamedAnimationsWithTheirFlags never frees what it loads. Left in the caches,
    // its "spin" would break the check in the next test that "spin" is unknown before loading.
    void TearDown() override {
        eng::AnimationCache::instance().removeAll();
        eng::SpriteFrameCache::instance().removeAll();
    }
    // Wraps the body in the root element and returns the path relative to the resource root, the
    // form loadAnimations and freeAnimations take. A second call in one test overwrites the first
    // description.
    std::string describe(const std::string& body) {
        folder_.write("action/test/anim.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>" + body + "</animations>");
        return "action/test/anim.xml";
    }
    AnimatePacker& packer() { return *AnimatePacker::getInstance(); }

    // Must stay declared before roots_, which takes its path during construction; destruction in
    // reverse order restores the file lookup before the folder object goes.
    eng::testing::TempFolder folder_;
    testing::ResourceRoots roots_{{folder_.path()}};
};

TEST_F(AnimatePackerTest, LoadsSheetsAndNamedAnimationsWithTheirFlags) {
    const std::string file = describe(R"(
      <name>stray</name><delay>9</delay><flipX>true</flipX><spriteFrame>upright.png</spriteFrame>
      <plist>sheet.plist</plist>
      <group><animation><name>spin</name><delay>0.1</delay><flipX>true</flipX>
        <spriteFrame>upright.png</spriteFrame><spriteFrame>missing.png</spriteFrame><spriteFrame>turned.png</spriteFrame>
      </animation></group>
      <animation><name>ghost</name><spriteFrame>nowhere.png</spriteFrame></animation>)");
    packer().loadAnimations(file.c_str());
    EXPECT_NE(eng::SpriteFrameCache::instance().getSpriteFrameByName("turned.png"), nullptr);

    auto spin = packer().getAnimate("spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->getAnimation()->frames().size(), 2u) << "a missing frame contributes nothing";
    // Two frames of 0.1 s remain; the missing one takes up no time either, or this would be 0.3.
    EXPECT_FLOAT_EQ(spin->getDuration(), 0.2f);
    auto ghost = packer().getAnimate("ghost");
    ASSERT_TRUE(ghost) << "an animation whose frames are all missing is still cached";
    EXPECT_TRUE(ghost->getAnimation()->frames().empty());
    EXPECT_FALSE(packer().getAnimate("stray")) << "fields before the first animation belong to none";

    auto sequence = packer().getSequence("spin");
    ASSERT_TRUE(sequence);
    // One named animation gives three steps, because the mirror flags travel in the sequence;
    // getAnimate returns the animation alone.
    ASSERT_EQ(sequence->steps().size(), 3u);
    auto sprite = eng::Sprite::createWithSpriteFrameName("trimmed.png");
    auto scene = eng::Scene::create();
    scene->addChild(sprite);
    eng::Director::instance().runWithScene(scene);
    // One frame runs before the action is added and one after it, so the flip has to show within a
    // single step of 1/30 s, long before the 0.2 s animation ends.
    eng::Director::instance().mainLoop(1.0f / 30);
    sprite->runAction(sequence);
    eng::Director::instance().mainLoop(1.0f / 30);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY()) << "no flipY given";
    // The director is shared too, so the scene must not stay with it after the test.
    eng::Director::instance().reset();
}

// Loads are not counted: one free undoes both, for the animation as well as for the frames of its
// sheet.
TEST_F(AnimatePackerTest, TwoLoadsOneFreeRemoveEverythingAndUnknownNamesGiveNull) {
    const std::string file = describe(R"(<plist>sheet.plist</plist>
      <animation><name>spin</name><delay>0.1</delay><spriteFrame>upright.png</spriteFrame></animation>)");
    EXPECT_FALSE(packer().getAnimate("spin"));
    packer().freeAnimations(file.c_str()); // never loaded: nothing happens
    packer().loadAnimations(file.c_str());
    packer().loadAnimations(file.c_str());
    ASSERT_TRUE(packer().getAnimate("spin"));
    packer().freeAnimations(file.c_str());
    EXPECT_FALSE(packer().getAnimate("spin"));
    EXPECT_FALSE(packer().getSequence("spin"));
    EXPECT_EQ(eng::SpriteFrameCache::instance().getSpriteFrameByName("upright.png"), nullptr);
    EXPECT_FALSE(packer().getAnimate(nullptr));
}

TEST_F(AnimatePackerTest, SequencesNeedTwoActions) {
    auto one = eng::Show::create();
    EXPECT_FALSE(packer().createSequence({one}));
    // The null does not count as an action, so this is again a sequence of one.
    EXPECT_FALSE(packer().createSequence({one, nullptr}));
    auto both = packer().createSequence({eng::Show::create(), eng::Hide::create(), eng::Show::create()});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->steps().size(), 3u);
}

TEST_F(AnimatePackerTest, TheBuiltDescriptionsLoadWhole) {
    const std::string res = testing::builtResources();
    if (res.empty()) GTEST_SKIP() << "no built resources beside the test binary";
    // Nested inside the fixture's roots_: this one saves the temporary folder as the current root
    // and puts it back at the end of the test, after which roots_ restores the original lookup.
    testing::ResourceRoots built({res});
    packer().loadAnimations("action/common/common_fx.xml");
    for (const char* name : {"sparkle", "coin_spin", "light_sweep"}) {
        auto animate = packer().getAnimate(name);
        ASSERT_TRUE(animate) << name;
        EXPECT_GE(animate->getAnimation()->frames().size(), 8u) << name;
    }
    packer().freeAnimations("action/common/common_fx.xml");
    EXPECT_FALSE(packer().getAnimate("sparkle"));
}

} // namespace
} // namespace hall
