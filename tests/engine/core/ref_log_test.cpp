// Reference counts, weak handles, and the log's sink and missing-resource reports.
#include <eng/base/Log.h>
#include <eng/base/Ref.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how counted handles, the autorelease pool and weak handles decide when an object dies,
// and how log lines and missing-resource reports reach their receivers. The lifetime tests compare
// the live count with a baseline taken at their start, and Probe offers an init that can fail. The
// pool is shared state, so tests that use it drain it first. The log fixture installs a sink that
// stores lines in a vector and takes it out again afterwards.
struct Probe : eng::Ref {
    bool init(int v) {
        value = v;
        return v >= 0;
    }
    int value = 0;
};

TEST(Ref, CountsFollowHandlesAndLastReleaseDeletes) {
    const auto before = eng::Ref::liveCount();
    {
        eng::RefPtr<Probe> a = eng::make<Probe>(7);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->referenceCount(), 1);
        EXPECT_EQ(eng::Ref::liveCount(), before + 1);
        eng::RefPtr<Probe> b = a;
        EXPECT_EQ(a->referenceCount(), 2);
        // A move hands the reference over instead of adding one, so the count stays at 2.
        eng::RefPtr<Probe> c = std::move(b);
        EXPECT_FALSE(b); // NOLINT(bugprone-use-after-move): a moved-from handle is empty
        EXPECT_EQ(a->referenceCount(), 2);
        c.reset();
        EXPECT_EQ(a->referenceCount(), 1);
    }
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

TEST(Ref, FailedInitDeletesTheObject) {
    const auto before = eng::Ref::liveCount();
    // A negative value makes init return false, and make then yields an empty handle with nothing
    // left alive.
    EXPECT_FALSE(eng::make<Probe>(-1));
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

TEST(Ref, AutoreleasedObjectLivesUntilThePoolDrains) {
    // Entries left in the pool from earlier would upset both the baseline and the pending count.
    eng::AutoreleasePool::drain();
    const auto before = eng::Ref::liveCount();
    eng::WeakRef<Probe> loose, kept;
    eng::RefPtr<Probe> holder;
    {
        eng::RefPtr<Probe> a = eng::make<Probe>(1), b = eng::make<Probe>(2);
        loose = a;
        kept = b;
        // The count goes to 2; when the block ends the handle drops one, leaving just the
        // reference the pool will release.
        a->retain(); // a raw pointer handed on with its own reference, given to the pool
        a->autorelease();
        holder = b;
        b->autorelease(); // handed to the pool as well, but also held
        // The handle, the holder and this retain make 3 references. The end of the block takes one
        // and the drain another, leaving the holder's own.
        b->retain();
    }
    EXPECT_FALSE(loose.expired()) << "the pool's reference keeps it for the rest of the frame";
    EXPECT_EQ(eng::AutoreleasePool::pendingCount(), 2u);
    eng::AutoreleasePool::drain();
    EXPECT_TRUE(loose.expired());
    ASSERT_FALSE(kept.expired());
    EXPECT_EQ(holder->referenceCount(), 1);
    EXPECT_EQ(eng::AutoreleasePool::pendingCount(), 0u);
    holder.reset();
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

TEST(Ref, ObjectAutoreleasedWhileDrainingWaitsForTheNextDrain) {
    struct Chain : eng::Ref {
        eng::Ref* next = nullptr;
        ~Chain() override {
            // Runs while the pool is draining, so it adds an entry to the very pool being emptied.
            if (next) next->autorelease();
        }
    };
    eng::AutoreleasePool::drain();
    auto* last = new Chain;
    eng::WeakRef<Chain> lastAlive(last);
    auto* first = new Chain;
    first->next = last; // first hands its reference to `last` on to the pool as it dies
    // Gives the pool the reference the object was created with, so no handle owns it and the drain
    // deletes it.
    first->autorelease();
    eng::AutoreleasePool::drain();
    // The first drain destroyed only the first object; the entry its destructor added is still
    // pending.
    EXPECT_FALSE(lastAlive.expired());
    eng::AutoreleasePool::drain();
    EXPECT_TRUE(lastAlive.expired());
}

TEST(WeakRef, ExpiresWithItsObjectAndOutlivesIt) {
    eng::WeakRef<Probe> weak;
    eng::WeakRef<Probe> copy;
    {
        auto strong = eng::make<Probe>(3);
        weak = eng::WeakRef<Probe>(strong);
        copy = weak;
        EXPECT_FALSE(weak.expired());
        // lock returns a temporary strong handle that is gone by the end of the statement, so the
        // count below is back to 1.
        EXPECT_EQ(weak.lock()->value, 3);
        EXPECT_EQ(strong->referenceCount(), 1) << "a weak handle must not hold the object";
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(copy.lock());
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(WeakRef, BlockFreedWhenObjectDiesWithoutWeakHandles) {
    // Under ASan a block taken but no longer watched must neither leak nor be freed twice.
    const auto before = eng::Ref::liveCount();
    auto strong = eng::make<Probe>(1);
    { eng::WeakRef<Probe> temp(strong); }
    // The earlier weak handle is gone, and a new one must still be told when the object dies.
    eng::WeakRef<Probe> late(strong);
    strong.reset();
    EXPECT_TRUE(late.expired());
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

TEST(WeakRef, AssignmentKeepsTheCountsOfBothBlocks) {
    auto first = eng::make<Probe>(1), second = eng::make<Probe>(2);
    eng::WeakRef<Probe> weak(first);
    const auto& self = weak; // assigned through a second name, as a container shuffle would
    // The count must end unchanged: letting go of the block without taking it again would leave
    // this handle uncounted.
    weak = self;
    ASSERT_EQ(weak.get(), first.get()) << "a handle assigned to itself keeps its object";
    EXPECT_EQ(first->weakBlock()->weakCount, 1);
    eng::WeakRef<Probe> other(second);
    weak = other;
    EXPECT_EQ(weak.get(), second.get());
    EXPECT_EQ(first->weakBlock()->weakCount, 0) << "the block let go is counted down";
    EXPECT_EQ(second->weakBlock()->weakCount, 2);
    first.reset();
    // The handle now watches the second object, so the death of the first must not affect it.
    EXPECT_EQ(weak.lock()->value, 2);
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture, so it must not stay installed once the fixture is
        // destroyed; TearDown removes it.
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
        // The count is global to the process, so it is reset before each test as well as after.
        eng::resetMissingResourceCount();
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::setMissingResourceHook(nullptr);
        eng::resetMissingResourceCount();
    }
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
};

TEST_F(LogTest, SinkReceivesLevelsAndLines) {
    eng::logInfo("one");
    eng::logWarning("two");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, eng::LogLevel::Info);
    EXPECT_EQ(lines[1].second, "two");
}

TEST_F(LogTest, MissingResourceIsOneErrorLineNamingTheFileAndIsCounted) {
    std::vector<std::string> hooked;
    eng::setMissingResourceHook([&](const std::string& kind, const std::string& name, const std::string&) {
        hooked.push_back(kind + ":" + name);
    });
    eng::reportMissingResource("picture", "lobby/bg.png", "no such file");
    eng::reportMissingResource("sound", "click.ogg", "corrupt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, eng::LogLevel::Error);
    // Looks for the name and the reason inside the line rather than comparing all of it, so the
    // wording around them is free to change.
    EXPECT_NE(lines[0].second.find("lobby/bg.png"), std::string::npos);
    EXPECT_NE(lines[0].second.find("no such file"), std::string::npos);
    EXPECT_EQ(hooked, (std::vector<std::string>{"picture:lobby/bg.png", "sound:click.ogg"}));
    EXPECT_EQ(eng::missingResourceCount(), 2);
}

} // namespace
