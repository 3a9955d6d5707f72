// The texture cache: background loads that answer on the main thread and never reach a target that has gone,
// shared decodes, failures that still answer, dropping unused textures and the memory budget.
#include "RenderFixture.h"
#include "engine/services/LogCapture.h"

#include <eng/render/Texture2D.h>
#include <eng/scene/Scheduler.h>

#include <chrono>
#include <thread>

namespace eng::testing {
namespace {

class TextureCacheTest : public RenderTest {
protected:
    TextureCache& cache() { return TextureCache::instance(); }

    // Runs the main-thread queue, as the frame loop does, until every request has answered.
    bool pumpUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (cache().pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Director::instance().getScheduler().runMainThreadQueue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(TextureCacheTest, AsyncLoadAnswersOnTheMainThreadWithOneSharedTexture) {
    std::vector<Texture2D*> answers;
    std::vector<std::thread::id> threads;
    auto target = Node::create();
    for (int i = 0; i < 3; ++i) {
        cache().getAsync("quadrants.png", target.get(), [&](Texture2D* texture) {
            answers.push_back(texture);
            threads.push_back(std::this_thread::get_id());
        });
    }
    EXPECT_TRUE(answers.empty()); // never from inside the request
    EXPECT_EQ(cache().pendingCount(), 3u);
    ASSERT_TRUE(pumpUntilAnswered());
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], answers[2]);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(cache().textureCount(), 1u);
    EXPECT_EQ(answers[0]->getPixelsWide(), 16);
    EXPECT_EQ(cache().get("quadrants.png").get(), answers[0]); // and the synchronous path finds it

    // A picture already cached still answers from the main loop, not at once.
    bool answered = false;
    cache().getAsync("quadrants.png", nullptr, [&](Texture2D* texture) { answered = texture == answers[0]; });
    EXPECT_FALSE(answered);
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_TRUE(answered);
}

TEST_F(TextureCacheTest, TargetGoneBeforeTheAnswerGetsNoCallback) {
    bool called = false;
    auto target = Node::create();
    cache().getAsync("disc.png", target.get(), [&](Texture2D*) { called = true; });
    target = nullptr; // the screen that asked has closed
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_FALSE(called);
    EXPECT_NE(cache().find("disc.png"), nullptr); // the picture is still cached for the next one
}

TEST_F(TextureCacheTest, FailedLoadsAnswerWithNullAfterOneLine) {
    LogCapture log;
    std::vector<Texture2D*> answers;
    for (const char* name : {"missing.png", "corrupt.png"})
        cache().getAsync(name, nullptr, [&](Texture2D* texture) { answers.push_back(texture); });
    ASSERT_TRUE(pumpUntilAnswered());
    EXPECT_EQ(answers, (std::vector<Texture2D*>{nullptr, nullptr}));
    EXPECT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("missing.png"), 1u);
    EXPECT_EQ(log.count("corrupt.png"), 1u);
}

TEST_F(TextureCacheTest, RemoveAllForgetsAnswersStillOnTheWay) {
    bool called = false;
    cache().getAsync("nine.png", nullptr, [&](Texture2D*) { called = true; });
    cache().removeAll();
    EXPECT_EQ(cache().pendingCount(), 0u);
    for (int i = 0; i < 50; ++i) {
        Director::instance().getScheduler().runMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(cache().textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse) {
    RefPtr<Texture2D> held = cache().get("disc.png");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(cache().get("nine.png"), nullptr);
    EXPECT_EQ(cache().textureCount(), 2u);
    cache().removeUnused();
    EXPECT_EQ(cache().textureCount(), 1u);
    EXPECT_EQ(cache().find("disc.png"), held.get());
    EXPECT_EQ(cache().find("nine.png"), nullptr);
}

// What came in before the mark stays, used or not; of what came in after it, only what is still used stays. A
// texture taken in again after its removal counts as new.
TEST_F(TextureCacheTest, RemoveUnusedSinceKeepsWhatCameBeforeTheMark) {
    ASSERT_NE(cache().get("disc.png"), nullptr);
    const std::uint64_t mark = cache().loadMark();
    RefPtr<Texture2D> held = cache().get("nine.png");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(cache().get("quadrants.png"), nullptr);
    ASSERT_NE(cache().get("disc.png"), nullptr); // a use after the mark does not make it new
    cache().removeUnusedSince(mark);
    EXPECT_EQ(cache().textureCount(), 2u);
    EXPECT_NE(cache().find("disc.png"), nullptr);
    EXPECT_EQ(cache().find("nine.png"), held.get());
    EXPECT_EQ(cache().find("quadrants.png"), nullptr);

    held = nullptr;
    cache().removeUnusedSince(mark);
    EXPECT_EQ(cache().find("nine.png"), nullptr);
    cache().removeUnused();
    ASSERT_NE(cache().get("disc.png"), nullptr);
    cache().removeUnusedSince(mark);
    EXPECT_EQ(cache().find("disc.png"), nullptr);
}

TEST_F(TextureCacheTest, BudgetEvictsTheLeastRecentlyUsedUnusedTexture) {
    // disc 64 x 64 is 16384 bytes, nine 30 x 30 is 3600, quadrants 16 x 16 is 1024.
    cache().setMemoryBudget(20000);
    ASSERT_NE(cache().get("disc.png"), nullptr);
    ASSERT_NE(cache().get("nine.png"), nullptr);
    EXPECT_EQ(cache().cachedBytes(), 19984u);
    ASSERT_NE(cache().get("quadrants.png"), nullptr);
    EXPECT_EQ(cache().find("disc.png"), nullptr);
    EXPECT_NE(cache().find("nine.png"), nullptr);
    EXPECT_LE(cache().cachedBytes(), 20000u);

    // A texture in use stays even when it is the oldest; the budget goes over rather than break a picture.
    cache().removeAll();
    RefPtr<Texture2D> held = cache().get("disc.png");
    ASSERT_NE(cache().get("nine.png"), nullptr);
    ASSERT_NE(cache().get("quadrants.png"), nullptr);
    EXPECT_EQ(cache().find("disc.png"), held.get());
    EXPECT_EQ(cache().find("nine.png"), nullptr);
}

TEST_F(TextureCacheTest, TextureWiderThanTheGpuTakesIsRefused) {
    const int limit = Texture2D::maxSide();
    ASSERT_GE(limit, 2048); // every GLES 2 device takes this much
    const std::vector<std::uint8_t> row(std::size_t(limit + 1) * 4, 255);
    EXPECT_EQ(Texture2D::createWithRGBA(row.data(), limit + 1, 1, true), nullptr);
    EXPECT_NE(Texture2D::createWithRGBA(row.data(), limit, 1, true), nullptr);
}

TEST_F(TextureCacheTest, DirectorResetEmptiesTheTextureAndFrameCaches) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    bool called = false;
    cache().getAsync("disc.png", nullptr, [&](Texture2D*) { called = true; });
    Director::instance().reset();
    EXPECT_EQ(SpriteFrameCache::instance().frameCount(), 0u);
    EXPECT_EQ(cache().textureCount(), 0u);
    EXPECT_EQ(cache().pendingCount(), 0u);
    for (int i = 0; i < 20; ++i) {
        Director::instance().getScheduler().runMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
}

} // namespace
} // namespace eng::testing
