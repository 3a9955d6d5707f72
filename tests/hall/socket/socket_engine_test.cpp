// The socket engine and the network module over real loopback sockets, against a scripted peer.
#include <gtest/gtest.h>

#include "support/OpenDescriptors.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "LoopbackPeer.h"
#include "net/socket/NetModule.h"

namespace hall::net {
namespace {

using test::LoopbackPeer;
using namespace std::chrono_literals;

// Works the network module from both ends: the test asks it for connections and plays the server
// itself, with a codec of its own under this same key. The module reports through callbacks on its
// own thread, which the recorder puts into one locked list, and the test waits for conditions on
// that list instead of guessing at times. The key, the initialisation and the callback target are
// set before the module runs. The last three tests take the memory pool, the message blocks with
// their queue, and the mutex alone, without a socket.
const std::string kKey = "socket-test-key-of-29-chars!!";

// The index is filled in only for Created and the data only for Read. A Created event with a null
// connection means that the request failed.
struct Event {
    enum Kind { Created, Open, Read, Close } kind;
    unsigned index = 0;
    CCNetInterface* conn = nullptr;
    Bytes data;
};

// Records every callback of the task thread and lets the test wait for them.
class Recorder : public CNetMsgBack {
public:
    void OnNetEventOpen(CCNetInterface* conn) override { add({Event::Open, 0, conn, {}}); }
    // The bytes are copied into the event, so a test can read them later whatever becomes of the
    // caller's buffer.
    void OnNetEventRead(CCNetInterface* conn, char* data, unsigned len) override {
        add({Event::Read, 0, conn, Bytes(data, data + len)});
    }
    void OnNetEventClose(CCNetInterface* conn) override { add({Event::Close, 0, conn, {}}); }
    // The index is the number CreateNetSocket returned, the only link between a request and its
    // connection.
    void OnNetSockCreateBack(unsigned index, CCNetInterface* conn) override {
        // Mode is set here, before any data can arrive, as the application does.
        if (conn && rawMode) conn->SetTranModle(kTranRaw);
        add({Event::Created, index, conn, {}});
    }

    // Events that came before the call count too, since the condition is tested before the first
    // wait. It runs with the mutex held, so it must not call the recorder's locking methods, which
    // would deadlock. Returns false when the time runs out.
    template <typename Pred>
    bool waitFor(Pred pred, std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return pred(events_); });
    }
    std::size_t count(Event::Kind kind) {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(events_.begin(), events_.end(), [&](const Event& e) { return e.kind == kind; }));
    }
    // Hands out a copy, so a test can walk the list without the lock while the module's thread
    // goes on adding to it.
    std::vector<Event> events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // Waits for the outcome of one request. Null means either a failed connect or no outcome in
    // time; the comma expression yields true even for a null connection, so a failure ends the
    // wait at once.
    CCNetInterface* connectionFor(unsigned index) {
        CCNetInterface* found = nullptr;
        waitFor([&](const std::vector<Event>& all) {
            for (const Event& e : all)
                if (e.kind == Event::Created && e.index == index) return (found = e.conn, true);
            return false;
        });
        return found;
    }
    // Joins the data of every Read in order of arrival without telling connections apart, so it
    // suits tests with a single one.
    Bytes receivedBytes() {
        Bytes all;
        for (const Event& e : events())
            if (e.kind == Event::Read) all.insert(all.end(), e.data.begin(), e.data.end());
        return all;
    }

    // Atomic because the test's thread writes it and the module's thread reads it.
    std::atomic<bool> rawMode{false};

private:
    void add(Event event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Event> events_;
};

// The condition is "at least n", as more events may come between two looks. A test that needs an
// exact number must call count as well. The lambda captures by value because it outlives this
// call.
auto countOf(Event::Kind kind, std::size_t n) {
    return [=](const std::vector<Event>& all) {
        return static_cast<std::size_t>(
                   std::count_if(all.begin(), all.end(), [&](auto& e) { return e.kind == kind; })) >= n;
    };
}

class SocketEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        module.SetInitialKey(kKey);
        module.InitNet();
        module.SetNetMsgBack(&recorder);
        ASSERT_TRUE(module.RunNet());
    }
    void TearDown() override { module.StopNet(); }

    // CreateNetSocket returns only an index, and the connection itself arrives with the Created
    // event. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CCNetInterface* connect(int& serverFd) {
        int index = module.CreateNetSocket("127.0.0.1", peer.port());
        EXPECT_GT(index, 0);
        serverFd = peer.accept();
        EXPECT_GE(serverFd, 0);
        return recorder.connectionFor(static_cast<unsigned>(index));
    }

    // Members are destroyed in reverse order, so the module goes first, while the recorder it
    // calls back still exists.
    LoopbackPeer peer;
    Recorder recorder;
    CNetModule module;
};

TEST_F(SocketEngineTest, FramedTrafficBothWaysWithAFrameTrickledByteByByte) {
    int fd = -1;
    CCNetInterface* conn = connect(fd);
    ASSERT_NE(conn, nullptr);
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Open, 1)));
    EXPECT_EQ(recorder.events()[0].kind, Event::Created); // the outcome comes before the opened event

    FrameCodec server(kKey);
    // The frame arrives one byte at a time, so the module has to gather the pieces and report them
    // as one whole message.
    LoopbackPeer::trickle(fd, server.encode(1, 1100, asBytes("welcome")));
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Read, 1)));
    auto message = splitPayload(recorder.receivedBytes());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->w1, 1100u);
    EXPECT_EQ(asText(message->message), "welcome");

    conn->Send(0, 1001, "login", 5, true, true);
    // The expected bytes come from a new codec, because `server` has already encoded a frame and
    // the module is sending its first.
    Bytes expected = FrameCodec(kKey).encode(0, 1001, asBytes("login"));
    EXPECT_EQ(LoopbackPeer::read(fd, expected.size()), expected);
}

TEST_F(SocketEngineTest, ACloseWaitsForEveryEarlierByteAndLargeBlocksGoInPieces) {
    // Must be set before connecting, since the recorder applies the mode once, when the connection
    // is created.
    recorder.rawMode = true;
    int fd = -1;
    CCNetInterface* conn = connect(fd);
    ASSERT_NE(conn, nullptr);
    Bytes expected;
    for (std::size_t size : {100u, 200000u, 7u, 61440u, 61441u, 3u}) { // several larger than the output buffer
        // Each block is filled with a letter taken from the length so far: 0 gives 'a', 100 gives
        // 'w' (100 % 26 = 22), then 'e', 'l', 'n' and 'q'. All six differ, so swapped blocks show
        // up in the comparison.
        Bytes block(size, static_cast<std::uint8_t>('a' + expected.size() % 26));
        conn->SendStr(reinterpret_cast<const char*>(block.data()), static_cast<unsigned>(block.size()));
        expected.insert(expected.end(), block.begin(), block.end());
    }
    conn->Close();
    // Asks for one byte more than was sent, so a surplus byte would be noticed. Normally the read
    // ends at the close, and the check for the end after it sees that same end again.
    Bytes got = LoopbackPeer::read(fd, expected.size() + 1, 10000);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "bytes reordered or lost";
    EXPECT_TRUE(LoopbackPeer::seesEnd(fd));
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Close, 1)));
    // The wait above proves at least one Close; this pause gives a wrong second one time to arrive
    // before the exact count.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(recorder.count(Event::Close), 1u);
}

TEST_F(SocketEngineTest, ThePeersLastReplyArrivesBeforeItsClose) {
    int fd = -1;
    ASSERT_NE(connect(fd), nullptr);
    // Waiting for Open fixes the first two places in the list, Created and Open, so the reply must
    // be event 2 and the close event 3.
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Open, 1)));
    FrameCodec server(kKey);
    Bytes both = server.encode(1, 1, asBytes("last words"));
    Bytes half = server.encode(1, 2, asBytes("cut off mid-frame"));
    // Only the first 20 bytes of the second frame are sent. It can never be completed, so it must
    // not be reported as a Read.
    both.insert(both.end(), half.begin(), half.begin() + 20);
    LoopbackPeer::send(fd, both);
    peer.hangUp(fd);
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Close, 1)));
    auto events = recorder.events();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[2].kind, Event::Read);
    EXPECT_EQ(splitPayload(events[2].data)->message, Bytes(asBytes("last words").begin(), asBytes("last words").end()));
    EXPECT_EQ(events[3].kind, Event::Close);
    EXPECT_EQ(recorder.count(Event::Read), 1u);
}

TEST_F(SocketEngineTest, AWrongChecksumClosesTheConnection) {
    int fd = -1;
    ASSERT_NE(connect(fd), nullptr);
    Bytes bad = FrameCodec(kKey).encode(1, 1, asBytes("tampered"));
    // Flips one bit of the last byte. The frame keeps its length, so it arrives complete and fails
    // only on its content.
    bad.back() ^= 0x40;
    LoopbackPeer::send(fd, bad);
    EXPECT_TRUE(LoopbackPeer::seesEnd(fd));
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Close, 1)));
    EXPECT_EQ(recorder.count(Event::Read), 0u);
}

TEST_F(SocketEngineTest, FailedConnectsAreReportedUnderTheirIndex) {
    // A port nobody listens on: bind one, note it, close it.
    unsigned closedPort = std::make_unique<LoopbackPeer>()->port();
    // The .invalid top-level domain is reserved and never resolves, so this request fails at the
    // name lookup and the next one at the connect.
    int unresolvable = module.CreateNetSocketDomain("host.that.does.not.resolve.invalid", 5000);
    int refused = module.CreateNetSocket("127.0.0.1", closedPort);
    ASSERT_GT(unresolvable, 0);
    EXPECT_EQ(refused, unresolvable + 1); // consecutive indices
    // The lowest port taken is 1,025.
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", 1024), -1);
    EXPECT_EQ(module.CreateNetSocket(nullptr, 5000), -1);
    // Only the two accepted requests produce an outcome; the calls that returned -1 took no index.
    // The longer limit leaves time for the name lookup.
    ASSERT_TRUE(recorder.waitFor(countOf(Event::Created, 2), 10s));
    for (const Event& e : recorder.events()) {
        if (e.kind == Event::Created) {
            EXPECT_EQ(e.conn, nullptr) << "request " << e.index;
        }
    }
}

TEST_F(SocketEngineTest, AfterStopNoRequestIsTaken) {
    // TearDown will stop the module a second time, so this test also relies on StopNet bearing a
    // repeated call.
    module.StopNet();
    EXPECT_EQ(module.CreateNetSocket("127.0.0.1", peer.port()), -1);
    EXPECT_FALSE(module.RunNet());
}

TEST(SocketCycles, ThousandsOfConnectsAndClosesLeaveNoDescriptor) {
    // Counted before the inner block and again after it, when the peer, the recorder and the
    // module are all destroyed and must have given back their descriptors.
    std::size_t before = hall::test::openDescriptors();
    {
        LoopbackPeer peer;
        Recorder recorder;
        CNetModule module;
        module.SetInitialKey(kKey);
        module.InitNet();
        module.SetNetMsgBack(&recorder);
        module.RunNet();
        constexpr int kBatch = 100, kBatches = 11; // past the pool's 1,000 objects, so idle ones are reused
        std::size_t closes = 0;
        for (int batch = 0; batch < kBatches; ++batch) {
            std::vector<int> indices;
            indices.reserve(kBatch);
            for (int i = 0; i < kBatch; ++i) indices.push_back(module.CreateNetSocket("127.0.0.1", peer.port()));
            std::vector<int> served;
            served.reserve(kBatch);
            // The accepted descriptors need not match the order of the indices. That does no harm,
            // as the connections are looked up by index and the descriptors are only closed.
            for (int i = 0; i < kBatch; ++i) served.push_back(peer.accept());
            for (int index : indices) {
                CCNetInterface* conn = recorder.connectionFor(static_cast<unsigned>(index));
                ASSERT_NE(conn, nullptr) << "batch " << batch;
                conn->Close();
            }
            // The recorder is never emptied, so the target adds up over the batches: the third one
            // waits for 300 closes.
            closes += kBatch;
            ASSERT_TRUE(recorder.waitFor(countOf(Event::Close, closes), 20s)) << "batch " << batch;
            for (int fd : served) peer.hangUp(fd);
        }
        module.StopNet();
    }
    EXPECT_EQ(hall::test::openDescriptors(), before);
}

TEST(MemPool, SizeClassesRefillsAndTheHeap) {
    CCMemPool pool;
    void* first = pool.Allocate(24);
    std::size_t afterFirst = pool.obtained();
    EXPECT_GT(afterFirst, 0u);
    std::vector<void*> same;
    // Starts at 1 because `first` is already one block of this refill. With it the loop uses up
    // exactly kRefill blocks, and the pool must not obtain more memory for them.
    for (int i = 1; i < CCMemPool::kRefill; ++i) same.push_back(pool.Allocate(20)); // the same 24-byte class
    EXPECT_EQ(pool.obtained(), afterFirst);
    // Each block is distinct and 8-aligned.
    std::set<void*> distinct(same.begin(), same.end());
    distinct.insert(first);
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(CCMemPool::kRefill));
    for (void* block : distinct) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
    // A freed block is the next one handed out.
    pool.Deallocate(first, 24);
    // A request of 17 bytes also rounds up to 24, so it is served from the same class and gets the
    // block just freed.
    EXPECT_EQ(pool.Allocate(17), first);

    std::size_t beforeLarge = pool.obtained();
    void* largest = pool.Allocate(512);
    // 512 is the largest size the pool keeps and 513 already goes to the heap. Deallocate is told
    // the size so that it can make the same choice.
    void* heap = pool.Allocate(513);
    pool.Deallocate(heap, 513);
    pool.Deallocate(largest, 512);
    EXPECT_EQ(pool.Allocate(512), largest);
    EXPECT_GE(pool.obtained(), beforeLarge);
}

TEST(MesBlock, EmptyDataReadsBackAsNullAndQueuesAreFifo) {
    // A made-up address, which must never be dereferenced; the block only has to carry it through
    // unchanged.
    auto* conn = reinterpret_cast<CCNetHandle*>(0x1234);
    CCMesBlock empty(NetInfo{.conn = conn}, kNetEventOpen);
    NetInfo info;
    empty.GetData(info);
    EXPECT_EQ(info.conn, conn);
    EXPECT_EQ(info.data, nullptr);
    EXPECT_EQ(info.len, 0u);

    CCMesQueue queue;
    EXPECT_EQ(queue.GetHead(), nullptr);
    // The three blocks share one text and differ in length, "a", "ab" and "abc", so the length
    // read back shows the order.
    for (unsigned i = 1; i <= 3; ++i) queue.PushBack(new CCMesBlock(NetInfo{.conn = conn, .data = "abc", .len = i}));
    for (unsigned i = 1; i <= 3; ++i) {
        // GetHead passes ownership to the caller, hence the unique_ptr. An empty queue gives null.
        std::unique_ptr<CCMesBlock> block(queue.GetHead());
        block->GetData(info);
        EXPECT_EQ(info.len, i);
        EXPECT_EQ(std::string(info.data, info.len), std::string("abc", i));
    }
    EXPECT_EQ(queue.GetHead(), nullptr);
}

TEST(CCMutexTest, TheOwnerMayLockTwice) {
    CCMutex mutex;
    mutex.Lock();
    mutex.Lock();
    std::atomic<bool> taken{false};
    std::thread other([&] {
        mutex.Lock();
        taken = true;
        mutex.UnLock();
    });
    // One of two locks is released, so the mutex still belongs to this thread and the other one
    // must stay blocked until the second UnLock.
    mutex.UnLock();
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(taken);
    mutex.UnLock();
    other.join();
    EXPECT_TRUE(taken);
}

} // namespace
} // namespace hall::net
