// Frame animations: which frame shows when (delay units, loops, the very end), the original frame restored,
// reversing, the named cache, and description files read and loaded with their sheets.
#include "StagedTest.h"

#include "../services/TempFolder.h"
#include "../support/GLTest.h"

#include <eng/action/Actions.h>
#include <eng/action/AnimationFile.h>
#include <eng/base/Log.h>
#include <eng/render/Texture2D.h>
#include <eng/sprite/Sprite.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using eng::Animation;
using eng::AnimationCache;
using eng::RefPtr;
using eng::SpriteFrame;

RefPtr<SpriteFrame> frameNamed(const std::string& name) {
    auto frame = SpriteFrame::create(nullptr, eng::Rect(0, 0, 10, 10));
    frame->setName(name);
    return frame;
}

class AnimateTest : public actions_test::StagedTest {
protected:
    // The base has to be set up first, because scene() starts the running scene. The sprite begins
    // on a frame that isn't part of the animation, so restoring it can be seen.
    void SetUp() override {
        StagedTest::SetUp();
        for (const char* name : {"a", "b", "c"}) frames_.push_back(frameNamed(name));
        sprite_ = eng::Sprite::createWithSpriteFrame(frameNamed("original"));
        scene()->addChild(sprite_);
    }
    void TearDown() override {
        sprite_ = nullptr;
        StagedTest::TearDown();
    }
    std::string shown() const { return sprite_->getSpriteFrame()->getName(); }
    // One loop is 1 + 2 + 1 units of 0.1 s, so 0.4 s, with b shown twice as long as a or c.
    RefPtr<Animation> abc(unsigned loops) {
        return Animation::create({{frames_[0], 1}, {frames_[1], 2}, {frames_[2], 1}}, 0.1f, loops);
    }

    std::vector<RefPtr<SpriteFrame>> frames_;
    RefPtr<eng::Sprite> sprite_;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayUnitsInEveryLoopAndEndsOnTheLast) {
    auto animate = eng::Animate::create(abc(2));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f);
    sprite_->runAction(animate);
    frames(1);
    EXPECT_EQ(shown(), "a");
    // Samples fall at 0.025 s, 0.075 s and so on up to 0.775 s, two in each 0.1 s unit and none on
    // a frame change, where rounding could decide the result. One loop therefore reads aa, bbbb,
    // cc.
    director().mainLoop(0.025f); // then sample between the frame changes
    std::string seen = shown();
    for (int i = 0; i < 15; ++i) {
        director().mainLoop(0.05f);
        seen += shown();
    }
    EXPECT_EQ(seen, "aabbbbccaabbbbcc");
    frames(1);
    EXPECT_EQ(shown(), "c");
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenItEndsOrIsStopped) {
    RefPtr<Animation> animation = abc(1);
    // The flag sits on the animation, so both Animates made from it below restore the frame: the
    // first by running out, the second by being stopped while b shows.
    animation->setRestoreOriginalFrame(true);
    sprite_->runAction(eng::Animate::create(animation));
    frames(30);
    EXPECT_EQ(shown(), "original");
    eng::Action* again = sprite_->runAction(eng::Animate::create(animation));
    frames(4);
    EXPECT_EQ(shown(), "b");
    sprite_->stopAction(again);
    EXPECT_EQ(shown(), "original");
}

TEST_F(AnimateTest, ReverseShowsTheFramesBackwards) {
    auto back = eng::actionCast<eng::Animate>(eng::Animate::create(abc(1))->reverse());
    ASSERT_TRUE(back);
    std::string seen;
    back->startWithTarget(sprite_.get());
    // update() takes the fraction of the whole duration, from 0 to 1. Backwards the units are
    // still 1, 2, 1, so c holds to 0.25, b to 0.75 and a to the end; the three samples hit one
    // each.
    for (float t : {0.1f, 0.5f, 0.9f}) {
        back->update(t);
        seen += shown();
    }
    EXPECT_EQ(seen, "cba");
}

TEST_F(AnimateTest, CacheFindsReplacesAndForgetsByName) {
    AnimationCache& cache = AnimationCache::instance();
    RefPtr<Animation> first = abc(1), second = abc(3);
    cache.addAnimation(first, "spin");
    cache.addAnimation(second, "spin");
    EXPECT_EQ(cache.getAnimation("spin"), second.get());
    EXPECT_EQ(cache.getAnimation("other"), nullptr);
    cache.removeAnimation("spin");
    EXPECT_EQ(cache.getAnimation("spin"), nullptr);
    cache.addAnimation(first, "kept");
    director().reset();
    EXPECT_EQ(cache.animationCount(), 0u) << "a reset empties the cache";
}

// --- description files ---

TEST(AnimationFileTest, ReadsSheetsAndDescriptionsWhereverTheyStand) {
    // The text mixes the hard cases: a name outside an animation, sheets before and after a group,
    // a name with line breaks around it, an escaped ampersand and a flag in capitals.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <name>before any animation: nobody's</name>
  <plist>one.plist</plist>
  <group>
    <animation>
      <name>
        shine
      </name>
      <delay>0.08</delay>
      <flipX>true</flipX>
      <flipY>TRUE</flipY>
      <spriteFrame>shine_01.png</spriteFrame>
      <spriteFrame>shine_&amp;02.png</spriteFrame>
    </animation>
  </group>
  <plist>two.plist</plist>
  <animation><name>plain</name><delay>0.5</delay></animation>
</root>)";
    const auto file = eng::parseAnimationFile(xml);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->sheets, (std::vector<std::string>{"one.plist", "two.plist"}));
    ASSERT_EQ(file->animations.size(), 2u);
    const eng::AnimationDescription& shine = file->animations[0];
    EXPECT_EQ(shine.name, "shine");
    EXPECT_FLOAT_EQ(shine.delay, 0.08f);
    EXPECT_TRUE(shine.flipX);
    EXPECT_FALSE(shine.flipY) << "only the text \"true\" sets a flag";
    EXPECT_EQ(shine.frames, (std::vector<std::string>{"shine_01.png", "shine_&02.png"}));
    EXPECT_FALSE(file->animations[1].flipX);
    EXPECT_TRUE(file->animations[1].frames.empty());
}

TEST(AnimationFileTest, ABrokenFileOrABadDelayGivesNothingAndSaysWhy) {
    // An element left open, a delay that isn't a number and a negative delay each lose the whole
    // result, and the reason comes back through the second argument.
    for (const char* xml :
         {"<root><animation><name>x</name>", "<root><animation><delay>fast</delay></animation></root>",
          "<root><animation><delay>-1</delay></animation></root>"}) {
        std::string why;
        EXPECT_FALSE(eng::parseAnimationFile(xml, &why)) << xml;
        EXPECT_FALSE(why.empty()) << xml;
    }
}

// Loading needs real sheets, so a GL context for their pictures.
class AnimationLoadTest : public eng::testing::GLTest {
protected:
    // A description names its sheet relative to itself, so the sheet and its picture are copied
    // into anim/, where describe() writes.
    void SetUp() override {
        GLTest::SetUp();
        const std::filesystem::path data = std::getenv("HALL_TEST_DATA");
        for (const char* name : {"sheet.plist", "sheet.png"})
            std::filesystem::copy_file(data / "render" / name, folder_ / (std::string("anim/") + name));
    }
    void TearDown() override {
        // Both caches are shared singletons; what a test loaded would otherwise be found by the
        // next one.
        AnimationCache::instance().removeAll();
        eng::SpriteFrameCache::instance().removeAll();
    }
    // The file name is the same at each call, so a test that needs two files at once writes the
    // other one itself.
    std::string describe(const std::string& body) {
        return folder_.write("anim/moves.xml", "<animations><plist>sheet.plist</plist>" + body + "</animations>");
    }
    eng::testing::TempFolder folder_;

private:
    // Members are initialised in the order they are declared, so the folder exists before anim is
    // created in it, and both before SetUp copies files there.
    bool madeFolder_ = std::filesystem::create_directories(folder_ / "anim");
};

TEST_F(AnimationLoadTest, LoadsTheSheetBesideItAndOneAnimationPerDescription) {
    const std::string path = describe(
        "<animation><name>tip</name><delay>0.2</delay><flipY>true</flipY><spriteFrame>upright.png</spriteFrame>"
        "<spriteFrame>nowhere.png</spriteFrame><spriteFrame>turned.png</spriteFrame></animation>"
        "<animation><name>ghost</name><delay>0.1</delay><spriteFrame>nowhere.png</spriteFrame></animation>");
    AnimationCache& cache = AnimationCache::instance();
    // The counter may already stand above zero, so the difference is compared. nowhere.png is
    // named once in tip and once in ghost, which gives 2.
    const auto missingBefore = eng::missingResourceCount();
    ASSERT_TRUE(cache.addAnimationsWithFile(path));
    EXPECT_EQ(eng::missingResourceCount() - missingBefore, 2) << "each missing frame is reported";
    Animation* tip = cache.getAnimation("tip");
    ASSERT_NE(tip, nullptr);
    // The missing frame is skipped and the two others close up: 2 frames of 0.2 s last 0.4 s.
    ASSERT_EQ(tip->frames().size(), 2u);
    EXPECT_EQ(tip->frames()[1].frame->getName(), "turned.png");
    EXPECT_FLOAT_EQ(tip->getDuration(), 0.4f);
    ASSERT_NE(cache.getDescription("tip"), nullptr);
    EXPECT_TRUE(cache.getDescription("tip")->flipY);
    ASSERT_NE(cache.getAnimation("ghost"), nullptr) << "a description without frames still gives an animation";
    EXPECT_TRUE(cache.getAnimation("ghost")->frames().empty());
}

TEST_F(AnimationLoadTest, LoadingTwiceAndFreeingOnceTakesEverythingOut) {
    const std::string path = describe("<animation><name>tip</name><delay>0.2</delay>"
                                      "<spriteFrame>upright.png</spriteFrame></animation>");
    AnimationCache& cache = AnimationCache::instance();
    ASSERT_TRUE(cache.addAnimationsWithFile(path));
    // Loads aren't counted: after two of them a single removal takes out the animation, its
    // description and the sheet's frames. Removing a path that was never loaded leaves tip in
    // place.
    ASSERT_TRUE(cache.addAnimationsWithFile(path));
    cache.removeAnimationsWithFile("never/loaded.xml");
    EXPECT_NE(cache.getAnimation("tip"), nullptr);
    cache.removeAnimationsWithFile(path);
    EXPECT_EQ(cache.getAnimation("tip"), nullptr);
    EXPECT_EQ(cache.getDescription("tip"), nullptr);
    EXPECT_EQ(eng::SpriteFrameCache::instance().getSpriteFrameByName("upright.png"), nullptr);
}

TEST_F(AnimationLoadTest, FreeingAFileLeavesANameThatALaterFileTookOver) {
    // Both files define tip, and the one loaded later owns the name. Freeing the older file then
    // takes own but not tip, and flipX, set in newer.xml alone, shows whose tip is left.
    const std::string older = describe("<animation><name>tip</name><delay>0.2</delay></animation>"
                                       "<animation><name>own</name><delay>0.2</delay></animation>");
    const std::string newer =
        folder_.write("anim/newer.xml", "<animations><animation><name>tip</name><delay>0.5</delay>"
                                        "<flipX>true</flipX></animation></animations>");
    AnimationCache& cache = AnimationCache::instance();
    ASSERT_TRUE(cache.addAnimationsWithFile(older));
    ASSERT_TRUE(cache.addAnimationsWithFile(newer));
    cache.removeAnimationsWithFile(older);
    EXPECT_EQ(cache.getAnimation("own"), nullptr);
    ASSERT_NE(cache.getAnimation("tip"), nullptr);
    EXPECT_TRUE(cache.getDescription("tip")->flipX) << "the newer file's animation stays";
    cache.removeAnimationsWithFile(newer);
    EXPECT_EQ(cache.getAnimation("tip"), nullptr);
}

TEST_F(AnimationLoadTest, FramesMayBeWholePictureFiles) {
    auto animation = Animation::create();
    // The second argument is the delay in units. A whole picture becomes one frame with the
    // picture's full 64 by 16 rectangle, and the failed call adds neither a frame nor units, so
    // the total stays 2.
    EXPECT_TRUE(animation->addSpriteFrameWithFile(folder_ / "anim/sheet.png", 2));
    EXPECT_FALSE(animation->addSpriteFrameWithFile(folder_ / "anim/none.png"));
    ASSERT_EQ(animation->frames().size(), 1u);
    EXPECT_EQ(animation->frames()[0].frame->getRect().size, eng::Size(64, 16));
    EXPECT_EQ(animation->totalDelayUnits(), 2);
}

TEST_F(AnimationLoadTest, AMissingOrCorruptFileLoadsNothing) {
    AnimationCache& cache = AnimationCache::instance();
    // The sheet is named before the text breaks off, so a loader that acted while still parsing
    // would leave its frames in the cache. Each of the two failures is counted once.
    const std::string corrupt = folder_.write("anim/corrupt.xml", "<animations><plist>sheet.plist</plist><anim");
    const auto missingBefore = eng::missingResourceCount();
    EXPECT_FALSE(cache.addAnimationsWithFile(folder_ / "anim/none.xml"));
    EXPECT_FALSE(cache.addAnimationsWithFile(corrupt));
    EXPECT_EQ(eng::missingResourceCount() - missingBefore, 2);
    EXPECT_EQ(eng::SpriteFrameCache::instance().frameCount(), 0u) << "not even the sheet of a corrupt file";
}

} // namespace
