// Particle systems: reading particle files (a picture beside the file, one embedded in it, broken ones), emission
// counts as frames step, motion of both emitter kinds, the end of a system, and really drawn frames for the
// position types and the blend function.
#include "engine/render/RenderFixture.h"
#include "engine/services/LogCapture.h"

#include <eng/particle/ParticleSystem.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Scene.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace eng::testing {
namespace {

using Position = ParticleConfig::PositionType;

// Runs each test with a fresh director and scene, and with two places to find files: the test data
// and a scratch folder of its own.
class Particles : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        const char* data = std::getenv("HALL_TEST_DATA");
        // A failed check here leaves SetUp early. The test body is then skipped but TearDown still
        // runs, so TearDown has to cope with a scene that was never made.
        ASSERT_NE(data, nullptr);
        // The scratch folder may be named before it exists, since writeFile() creates it when a
        // test needs it.
        FileUtils::instance().setResourceRoots({std::string(data) + "/particle", scratch_.string()});
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        // A fixed seed makes each test see the same particles whichever tests ran before it.
        ParticleSystem::setRandomSeed(7);
    }
    void TearDown() override {
        // The fixture gives up its own reference first, so the director's reset can release the
        // scene before the base class tears down the rest.
        scene_ = nullptr;
        Director::instance().reset();
        RenderTest::TearDown();
        // Removing a folder that was never created is not an error, so tests that write no files
        // need no special case.
        std::filesystem::remove_all(scratch_);
    }

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Director::instance().mainLoop(dt);
    }

    // A particle file of our own in the scratch folder (found through the second resource root).
    void writeFile(const std::string& name, const std::string& content) {
        // Creating a folder that already exists does nothing, so a test may write several files in
        // a row.
        std::filesystem::create_directories(scratch_);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything reads it.
        std::ofstream(scratch_ / name, std::ios::binary) << content;
    }

    // One still white particle of `size`, living `life` seconds, emitted at once.
    static ParticleConfig stillSpark(float size, float life = 10) {
        ParticleConfig c;
        c.totalParticles = 1;
        // One particle per millisecond, so a first frame of 0.01 s is already enough to emit it.
        // The total of one then prevents a second.
        c.emissionRate = 1000;
        c.life = life;
        c.startSize = size;
        c.startColor = c.endColor = {1, 1, 1, 1};
        return c;
    }

    RefPtr<Scene> scene_;

private:
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path scratch_ =
        std::filesystem::temp_directory_path() / ("hall-particles-" + std::to_string(::getpid()));
};

TEST_F(Particles, AFileIsReadWithItsPictureBesideIt) {
    auto system = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(system);
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.totalParticles, 10);
    EXPECT_EQ(c.duration, 0.5f);
    EXPECT_EQ(c.emitter, ParticleConfig::Emitter::Gravity);
    EXPECT_EQ(c.positionType, Position::Free);
    EXPECT_EQ(c.emissionRate, 10.0f); // maxParticles / life
    EXPECT_EQ(c.speed, 100.0f);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.endSize, 8.0f);
    EXPECT_EQ(c.endColor.a, 0.0f);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::additive());
    // The file's source position places the node.
    EXPECT_EQ(system->getPosition(), Vec2(160, 120));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(system->getFile(), "burst.plist");
}

TEST_F(Particles, SteppingEmitsAtTheFilesRateUntilTheDurationEnds) {
    auto system = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(system);
    scene_->addChild(system);
    // Ten a second: one each 0.1 s; frames of 0.07 s emit at 0.14, 0.21 and 0.35 s.
    frames(5, 0.07f);
    // Five frames make 0.35 s, which covers the emissions due at 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(system->getParticleCount(), 3u);
    EXPECT_TRUE(system->isActive());
    // The duration (0.5 s) ends the emission at five; the particles live on.
    frames(5, 0.07f);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 5u);
    // Each lives one second.
    frames(20, 0.07f);
    // Thirty frames make 2.1 s in all, well past the last emission at about 0.5 s plus its one
    // second of life.
    EXPECT_EQ(system->getParticleCount(), 0u);
    // Without auto-removal the finished system stays where it is.
    EXPECT_EQ(system->getParent(), scene_.get());
}

TEST_F(Particles, TheCountNeverPassesTheTotal) {
    ParticleConfig c = stillSpark(4, 0.35f);
    c.totalParticles = 4;
    // Without a limit, 30 a second living 0.35 s would keep about ten alive, so the total of four
    // is what holds the count down.
    c.emissionRate = 30;
    auto system = make<ParticleSystem>(c, nullptr);
    ASSERT_TRUE(system);
    scene_->addChild(system);
    std::size_t most = 0;
    // Forty frames cover 4 s, more than ten lifetimes, so particles die and their places are
    // filled again many times.
    for (int i = 0; i < 40; ++i) {
        frames(1, 0.1f);
        most = std::max(most, system->getParticleCount());
        EXPECT_LE(system->getParticleCount(), 4u);
    }
    // Reaching four shows that the limit was really met. The check in the loop alone would also
    // pass for a system that emits nothing.
    EXPECT_EQ(most, 4u);
}

TEST_F(Particles, AFinishedSystemRemovesItselfWhenAsked) {
    auto system = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(system);
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    ParticleSystem* weak = system.get();
    // Drops the test's reference, so the scene's child list is what keeps the system and removal
    // can end its life.
    system = nullptr;
    frames(10, 0.07f);
    // At 0.7 s the 0.5 s of emission is over, but the particles live for one second. Removal has
    // to wait for the last of them, not for the end of emission.
    EXPECT_EQ(scene_->getChildrenCount(), 1u); // stopped, particles still alive
    frames(20, 0.07f);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    (void)weak;
}

TEST_F(Particles, StopAndReset) {
    ParticleConfig c = stillSpark(4);
    c.totalParticles = 20;
    c.emissionRate = 10;
    auto system = make<ParticleSystem>(c, nullptr);
    scene_->addChild(system);
    // At ten a second, 0.55 s gives five particles. Frames of 0.11 s keep clear of the exact 0.1 s
    // multiples, where rounding could shift an emission to the next frame.
    frames(5, 0.11f);
    EXPECT_EQ(system->getParticleCount(), 5u);
    system->stopSystem();
    frames(5, 0.11f);
    // Stopping ends only the emission. The particles live ten seconds, so the count stays at five.
    EXPECT_EQ(system->getParticleCount(), 5u);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Resetting clears the particles at once, before any frame has run.
    EXPECT_EQ(system->getParticleCount(), 0u);
    frames(2, 0.11f);
    EXPECT_EQ(system->getParticleCount(), 2u);
}

TEST_F(Particles, GravityAndRadiusMotion) {
    // Flying right at 100 units a second under a gravity of -50: x = 100 t, y = -25 t² (step by step, so close).
    ParticleConfig fly = stillSpark(4);
    fly.speed = 100;
    fly.gravity = {0, -50};
    // Grouped particles move along with their system, so their positions can be read as offsets
    // from it.
    fly.positionType = Position::Grouped;
    auto flying = make<ParticleSystem>(fly, nullptr);
    scene_->addChild(flying);

    // Circling at 90° a second from radius 60 down to 10 over two seconds.
    ParticleConfig swirl = stillSpark(4, 2);
    swirl.emitter = ParticleConfig::Emitter::Radius;
    swirl.startRadius = 60;
    swirl.endRadius = 10;
    swirl.rotatePerSecond = 90;
    swirl.positionType = Position::Grouped;
    auto circling = make<ParticleSystem>(swirl, nullptr);
    scene_->addChild(circling);

    // One second in small steps, since the motion is worked out frame by frame and long frames
    // would drift further from the formula.
    frames(100, 0.01f);
    ASSERT_EQ(flying->getParticleCount(), 1u);
    const Vec2 p = flying->particles()[0].pos;
    // The margin allows for stepping and for the moment of emission inside the first frame: at 100
    // units a second, one frame of 0.01 s is a whole unit.
    EXPECT_NEAR(p.x, 100, 1.5);
    EXPECT_NEAR(p.y, -25, 1.5);

    ASSERT_EQ(circling->getParticleCount(), 1u);
    const Vec2 q = circling->particles()[0].pos;
    // One of the two seconds has passed, so the radius is 60 - 50 / 2 = 35. Measuring the distance
    // from the centre leaves the angle out of the check.
    EXPECT_NEAR(std::hypot(q.x, q.y), 35, 0.5); // halfway from 60 to 10
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    const auto positions = [&] {
        // Seeding inside the lambda starts both runs from the same random state. Seeding once
        // outside would let the second run continue where the first stopped.
        ParticleSystem::setRandomSeed(42);
        auto system = ParticleSystem::create("swirl.plist");
        // An ASSERT cannot be used here, because it returns without a value and this lambda
        // returns a vector.
        EXPECT_TRUE(system);
        scene_->addChild(system);
        frames(30, 1.0f / 30);
        std::vector<Vec2> out;
        // The positions are copied out because the system is removed and released before the
        // comparison.
        for (const auto& p : system->particles()) out.push_back(p.pos);
        system->removeFromParent();
        return out;
    };
    const auto first = positions();
    // Two empty lists would compare equal, so the run must be shown to have produced particles.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, positions());
}

TEST_F(Particles, AnEmbeddedPictureIsDecodedOnceAndShared) {
    auto a = ParticleSystem::create("swirl.plist");
    ASSERT_TRUE(a);
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(a->getConfig().emitter, ParticleConfig::Emitter::Radius);
    EXPECT_EQ(a->getBlendFunc(), blend::kAddOverOpaque);
    auto b = ParticleSystem::createWithTotalParticles("swirl.plist", 800);
    ASSERT_TRUE(b);
    // Compares the pointers, not the pictures: the second system must get the very same texture
    // although it was created through another function.
    EXPECT_EQ(b->getTexture(), a->getTexture());
    // The total passed in wins over the one in the file.
    EXPECT_EQ(b->getTotalParticles(), 800);
}

TEST_F(Particles, BrokenFilesLogOneLineAndFail) {
    // A valid beginning shared by all the files, so each failure comes from what follows it.
    const std::string header = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    writeFile("cut_short.plist", header + "<key>maxParticles</key><integer>5</inte");
    // This one is well-formed XML, but it has no `maxParticles` key.
    writeFile("not_particles.plist", header + "<key>frames</key><dict/></dict></plist>");
    writeFile("no_picture.plist", header + "<key>maxParticles</key><integer>5</integer><key>textureFileName</key>"
                                           "<string>nowhere.png</string></dict></plist>");
    // Both sources of a picture fail here, the named file and the embedded data, and still only
    // one line may be logged.
    writeFile("bad_embedded.plist",
              header + "<key>maxParticles</key><integer>5</integer><key>textureFileName</key>"
                       "<string>nowhere.png</string><key>textureImageData</key><string>H4sI!!notbase64</string>"
                       "</dict></plist>");
    // There is no file name to fall back on, so the embedded data is the only source of a picture.
    writeFile("garbage_embedded.plist", header +
                                            "<key>maxParticles</key><integer>5</integer><key>textureImageData</key>"
                                            "<string>bm90IGEgcGljdHVyZQ==</string></dict></plist>");
    for (const char* name : {"missing.plist", "cut_short.plist", "not_particles.plist", "no_picture.plist",
                             "bad_embedded.plist", "garbage_embedded.plist"}) {
        SCOPED_TRACE(name);
        // A new capture for each file, so lines from the one before are not counted again.
        LogCapture log;
        // The counter keeps running across files, so only its growth is compared.
        const auto before = missingResourceCount();
        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(name), 1u);
        EXPECT_EQ(missingResourceCount() - before, 1);
    }
}

TEST_F(Particles, FreeParticlesStayBehindAndGroupedOnesFollow) {
    auto spark = TextureCache::instance().get("spark.png");
    ASSERT_TRUE(spark);
    for (const Position type : {Position::Free, Position::Relative, Position::Grouped}) {
        SCOPED_TRACE(int(type));
        ParticleConfig c = stillSpark(20);
        c.positionType = type;
        c.blend = BlendFunc::straightAlpha();
        auto system = make<ParticleSystem>(c, spark);
        system->setPosition(100, 100);
        scene_->addChild(system);
        frames(1, 0.01f);
        ASSERT_EQ(system->getParticleCount(), 1u);
        // The system moves after the particle was emitted, and no further frame is stepped. What
        // the drawing shows depends on the position type alone.
        system->setPosition(300, 100);
        drawFrame(*scene_);
        // Relative counts as staying behind here, because the system itself is moved while its
        // parent, the scene, stays in place.
        const bool followed = type == Position::Grouped;
        EXPECT_TRUE(near(pixel(100, 100), followed ? Color4B(0, 0, 0, 255) : Color4B(255, 255, 255, 255)));
        EXPECT_TRUE(near(pixel(300, 100), followed ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255)));
        // Twenty units across: inside at ±9, outside at ±11.
        const int x = followed ? 300 : 100;
        EXPECT_TRUE(near(pixel(x + 8, 100), Color4B(255, 255, 255, 255)));
        EXPECT_TRUE(near(pixel(x + 11, 100), Color4B(0, 0, 0, 255)));
        // Without this the white square would still be drawn in the next round and upset its black
        // pixels.
        system->removeFromParent();
    }
}

TEST_F(Particles, BlendFunctionsAddOrCover) {
    auto spark = TextureCache::instance().get("spark.png");
    ASSERT_TRUE(spark);
    struct Case {
        BlendFunc blend;
        Color4B expected;
    };
    // A half-bright green particle over a half-bright red ground.
    for (const Case& k : {Case{BlendFunc::additive(), Color4B(128, 128, 0, 255)},
                          Case{BlendFunc::straightAlpha(), Color4B(0, 128, 0, 255)}}) {
        ParticleConfig c = stillSpark(20);
        // Alpha is 1 so that the two functions differ clearly. Adding keeps the red ground, 128
        // red + 128 green, while straight alpha weighs the ground with 1 - 1 = 0 and leaves only
        // green.
        c.startColor = c.endColor = {0, 0.5f, 0, 1};
        c.blend = k.blend;
        auto system = make<ParticleSystem>(c, spark);
        system->setPosition(200, 200);
        scene_->addChild(system);
        frames(1, 0.01f);
        drawFrame(*scene_, {0.5f, 0, 0, 1});
        // Half brightness is 127.5 of 255, so the result may round either way. The margin of 3
        // absorbs that.
        EXPECT_TRUE(near(pixel(200, 200), k.expected, 3));
        EXPECT_LE(renderer().lastFrameStats().drawCalls, 1);
        system->removeFromParent();
    }
}

TEST_F(Particles, HundredsOfParticlesAreOneDrawCall) {
    auto system = ParticleSystem::createWithTotalParticles("swirl.plist", 400);
    ASSERT_TRUE(system);
    system->setPosition(400, 225);
    scene_->addChild(system);
    frames(60, 1.0f / 30);
    // Two seconds of emission must fill most of the 400 places, so that the single draw call below
    // is tested with a real load.
    EXPECT_GT(system->getParticleCount(), 300u);
    drawFrame(*scene_);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
    // One quad for each living particle shows that the single call really holds them all and none
    // were dropped to achieve it.
    EXPECT_EQ(renderer().lastFrameStats().quads, int(system->getParticleCount()));
}

} // namespace
} // namespace eng::testing
