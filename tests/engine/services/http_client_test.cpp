// HttpClient against a scripted loopback peer: answers of every kind, what was sent, failures that must not pass
// for success, callbacks of vanished targets, and shutdown with a transfer in flight.
#include "ScriptedHttpPeer.h"

#include <eng/net/HttpClient.h>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>

namespace eng::testing {
namespace {

using namespace std::chrono_literals;

// Content-Length is taken from the body, so the answer is complete by construction. Each line in
// `headers` must bring its own "\r\n", since the Connection line follows directly.
std::string answer(const std::string& status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers +
           "Connection: close\r\n\r\n" + body;
}

// Stands in for the director: answers queue here and the test runs them as the main thread would.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        // Answers may be handed over from the client's worker threads, so they are only queued
        // here under the lock; no callback runs until the test calls runPosted.
        client.setDelivery([this](std::function<void()> fn) {
            std::lock_guard lock(mutex_);
            posted_.push_back(std::move(fn));
        });
    }
    // Runs delivered answers until `count` callbacks have run or ten seconds have passed.
    void runMainThreadUntil(const std::size_t& count, std::size_t wanted) {
        // The deadline turns a lost answer into a failed check instead of a test that hangs.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (count < wanted && std::chrono::steady_clock::now() < deadline) runPosted();
    }
    std::size_t runPosted() {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            // The queue is emptied under the lock but run after its release, so a callback may
            // take its time or send again without blocking a worker that is delivering.
            batch.swap(posted_);
        }
        for (auto& fn : batch) fn();
        if (batch.empty()) std::this_thread::sleep_for(2ms);
        return batch.size();
    }
    // Makes one request look synchronous: sends it, runs the queue until its callback has come,
    // and checks that it came exactly once. Without an answer it returns a default response, so
    // the caller's checks fail rather than front() being called on an empty vector.
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        std::size_t done = 0;
        client.send(std::move(request), [&](const HttpResponse& r) {
            answers.push_back(r);
            ++done;
        });
        runMainThreadUntil(done, 1);
        EXPECT_EQ(answers.size(), 1u);
        return answers.empty() ? HttpResponse{} : answers.front();
    }

    // Two workers; the shutdown test counts on exactly two transfers being under way at once.
    HttpClient client{2};

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

TEST_F(HttpTest, GetWithHeadersAndTag) {
    ScriptedHttpPeer peer([](const ReceivedRequest&) {
        return answer("200 OK", std::string("\xff\xd8jpeg\0data", 11),
                      "Last-Modified: Mon, 07 Mar 2016 10:00:00 GMT\r\nX-Two: a\r\n");
    });
    HttpRequest request;
    request.url = peer.url("/MJImgServer/fm/avatar/12/1234567.jpg");
    request.headers = {"If-Modified-Since: Sun, 06 Mar 2016 10:00:00 GMT", "X-Order: 2"};
    request.tag = R"({"type":0,"id":1234567})";
    HttpResponse response = fetch(request);

    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, std::string("\xff\xd8jpeg\0data", 11));
    EXPECT_EQ(response.tag, request.tag);
    // The name is asked for in lower case though the peer sent "Last-Modified", so the lookup must
    // ignore case. A header that was not sent reads as empty.
    EXPECT_EQ(response.header("last-modified"), "Mon, 07 Mar 2016 10:00:00 GMT");
    EXPECT_NE(response.headerText.find("Last-Modified: Mon, 07 Mar 2016 10:00:00 GMT\r\n"), std::string::npos);
    EXPECT_EQ(response.header("X-Missing"), "");

    auto received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a "starts with" check.
    EXPECT_EQ(received[0].head.rfind("GET /MJImgServer/fm/avatar/12/1234567.jpg HTTP/1.1\r\n", 0), 0u);
    auto since = received[0].head.find("If-Modified-Since: Sun, 06 Mar 2016 10:00:00 GMT\r\n");
    ASSERT_NE(since, std::string::npos);
    EXPECT_GT(received[0].head.find("X-Order: 2\r\n"), since);
}

TEST_F(HttpTest, StatusCodesOtherThan200AreAnswersToo) {
    for (const char* status : {"404 Not Found", "304 Not Modified", "500 Internal Server Error"}) {
        // A 304 answer carries no body in HTTP, so that row expects an empty one.
        std::string body = status[0] == '3' ? "" : "no such picture";
        ScriptedHttpPeer peer([&](const ReceivedRequest&) { return answer(status, body); });
        HttpResponse response = fetch(HttpRequest{.url = peer.url("/x.jpg")});
        EXPECT_TRUE(response.succeeded) << status << ": " << response.error;
        // stol stops at the first character that is no digit: "404 Not Found" gives 404.
        EXPECT_EQ(response.responseCode, std::stol(status));
        EXPECT_EQ(response.body, body);
    }
}

TEST_F(HttpTest, PostSendsTheBodyExactlyWithTheHeadersInOrder) {
    ScriptedHttpPeer peer([](const ReceivedRequest&) { return answer("200 OK", "ok"); });
    std::string body(51200, '\0');
    // Since 7 is odd, the low byte of i * 7 runs through all 256 values, zero included, before it
    // repeats. Text handling or a cut at a zero byte would therefore show in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = char(i * 7);
    HttpRequest request{.method = HttpRequest::Method::Post, .url = peer.url("/quorvel-server/ttrace")};
    request.headers = {"Content-Type: application/octet-stream", "User-Agent: Korsa/2.0", "x-fl: 51200",
                       "x-lm: 1457344800"};
    request.body = body;
    HttpResponse response = fetch(request);
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body, "ok");

    auto received = peer.received();
    ASSERT_EQ(received.size(), 1u);
    const std::string& head = received[0].head;
    EXPECT_EQ(head.rfind("POST /quorvel-server/ttrace HTTP/1.1\r\n", 0), 0u);
    // Each header is searched from the start of the head and must lie beyond the one before, which
    // proves the order.
    std::size_t at = 0;
    for (const auto& line : request.headers) {
        auto found = head.find(line + "\r\n");
        ASSERT_NE(found, std::string::npos) << line;
        EXPECT_GT(found, at) << line;
        at = found;
    }
    // A client may announce a large body with an Expect header and wait for the server's go-ahead;
    // this one must not.
    EXPECT_EQ(head.find("Expect:"), std::string::npos);
    EXPECT_EQ(received[0].body, body);
}

TEST_F(HttpTest, FailuresAreNeverReportedAsSuccess) {
    struct Case {
        const char* what;
        ScriptedHttpPeer::Script script;
    };
    const Case cases[] = {
        {"hangs up without a word", [](const ReceivedRequest&) { return std::string(); }},
        {"promises more than it sends",
         [](const ReceivedRequest&) {
             // The status line says 200 and ten of the promised 100 bytes arrive, so success must
             // depend on the whole body and not on the code.
             return std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten..");
         }},
        {"is not HTTP", [](const ReceivedRequest&) { return std::string("hello\r\n\r\n"); }},
        {"stalls past the time-out", [](const ReceivedRequest&) { return ScriptedHttpPeer::kStall; }},
    };
    for (const auto& c : cases) {
        ScriptedHttpPeer peer(c.script);
        // The short time-out ends the stalling row well before fetch gives up waiting.
        HttpResponse response = fetch(HttpRequest{.url = peer.url("/x"), .tag = "t", .timeout = 1});
        EXPECT_FALSE(response.succeeded) << c.what;
        EXPECT_FALSE(response.error.empty()) << c.what;
        EXPECT_EQ(response.tag, "t");
    }
    // Nothing listens on the port any more.
    std::string closedUrl;
    {
        // The peer lives only for this block: it supplies a real port, which is closed again when
        // the request goes out.
        ScriptedHttpPeer gone([](const ReceivedRequest&) { return std::string(); });
        closedUrl = gone.url("/x");
    }
    HttpResponse refused = fetch(HttpRequest{.url = closedUrl});
    EXPECT_FALSE(refused.succeeded);
    // No status line was ever received, so the code stays 0.
    EXPECT_EQ(refused.responseCode, 0);
}

TEST_F(HttpTest, OtherSchemesAreRefused) {
    HttpResponse response = fetch(HttpRequest{.url = "file:///etc/passwd"});
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpTest, ACallbackOfAVanishedTargetIsNotCalled) {
    ScriptedHttpPeer peer([](const ReceivedRequest&) { return answer("200 OK", "pic"); });
    RefPtr<Ref> alive(new Ref(), adopt);
    RefPtr<Ref> closed(new Ref(), adopt);
    std::vector<std::string> called;
    std::size_t done = 0;
    client.send(HttpRequest{.url = peer.url("/a"), .tag = "alive"}, WeakRef<Ref>(alive.get()),
                [&](const HttpResponse& r) {
                    called.push_back(r.tag);
                    ++done;
                });
    client.send(HttpRequest{.url = peer.url("/b"), .tag = "closed"}, WeakRef<Ref>(closed.get()),
                [&](const HttpResponse& r) { called.push_back(r.tag); });
    // Callbacks run only on this thread inside runPosted, so the target is gone before its answer
    // can be handled, even if the download has already finished.
    closed.reset(); // the screen goes away while its picture downloads
    // Both transfers finish, only one callback runs.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while ((done < 1 || client.pendingCount() > 0) && std::chrono::steady_clock::now() < deadline) runPosted();
    // One more round runs whatever was queued after the loop's last pass, so a wrongly kept
    // callback would still be noticed.
    runPosted();
    EXPECT_EQ(called, std::vector<std::string>{"alive"});
    EXPECT_EQ(peer.received().size(), 2u);
}

TEST_F(HttpTest, ManyRequestsEachAnsweredOnceWithItsOwnTag) {
    ScriptedHttpPeer peer([](const ReceivedRequest& r) {
        // Cuts the path out of the request line: in "GET /17 HTTP/1.1" the next space is at 7, so
        // three characters from position 4 give "/17".
        auto path = r.head.substr(4, r.head.find(' ', 4) - 4);
        return answer("200 OK", path);
    });
    constexpr int kRequests = 24;
    std::vector<int> seen(kRequests, 0);
    std::size_t done = 0;
    for (int i = 0; i < kRequests; ++i) {
        client.send(HttpRequest{.url = peer.url("/" + std::to_string(i)), .tag = std::to_string(i)},
                    [&](const HttpResponse& r) {
                        EXPECT_EQ("/" + r.tag, r.body);
                        ++seen.at(std::stoul(r.tag));
                        ++done;
                    });
    }
    runMainThreadUntil(done, kRequests);
    // A lost answer would leave a 0 here and a repeated one a 2.
    EXPECT_EQ(seen, std::vector<int>(kRequests, 1));
}

TEST_F(HttpTest, ShutdownAbortsTransfersInFlightAndNoCallbackRunsLater) {
    ScriptedHttpPeer peer([](const ReceivedRequest&) { return ScriptedHttpPeer::kStall; });
    int called = 0;
    // The time-out of 60 is far longer than the test waits, so it is shutdown that has to end
    // these transfers.
    for (int i = 0; i < 5; ++i)
        client.send(HttpRequest{.url = peer.url("/stall"), .timeout = 60}, [&](const HttpResponse&) { ++called; });
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (peer.received().size() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(peer.received().size(), 2u); // both workers are stuck in a transfer, three requests wait
    client.shutdown();
    // The count covers the three waiting requests as well as the two aborted ones.
    EXPECT_EQ(client.pendingCount(), 0u);
    // A request sent after shutdown is dropped without a callback, not even one reporting failure.
    client.send(HttpRequest{.url = peer.url("/late")}, [&](const HttpResponse&) { ++called; });
    for (int i = 0; i < 5; ++i) runPosted();
    EXPECT_EQ(called, 0);
}

} // namespace
} // namespace eng::testing
