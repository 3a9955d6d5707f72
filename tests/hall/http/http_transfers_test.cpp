// HTTP transfers against a local peer: head pictures fetched conditionally into the cache with their server time,
// activity pictures, answers that must not be filed, files that cannot be written, and the two uploads.
#include "app/config/MyGameConfig.h"
#include "engine/services/ScriptedHttpPeer.h"
#include "engine/services/TempFolder.h"
#include "net/http/HttpDownLoad.h"
#include "net/http/HttpReqParam.h"
#include "net/wire/Gzip.h"
#include "utils/text/MYStringUtils.h"

#include <eng/platform/FileUtils.h>
#include <eng/scene/Scheduler.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <sstream>
#include <thread>

namespace hall {
namespace {

using namespace std::chrono_literals;

constexpr int kMe = 5;
constexpr int kPlayer = 1234567;
// The fixture reports this time for every path, so the If-Modified-Since header can be foretold
// even when no picture is cached.
constexpr std::int64_t kCachedMs = 1457258400000; // Sun, 06 Mar 2016 10:00:00 GMT
const std::string kServerDate = "Mon, 07 Mar 2016 10:00:00 GMT";
// kServerDate in seconds, exactly one day after kCachedMs. The gap lets a file's time show whether
// it came from the server's answer or from the request.
constexpr int kServerSeconds = 1457344800;

// A request as the peer got it: method, path, headers in order and body.
struct Seen {
    std::string method, path, body;
    std::vector<std::string> headerLines;

    // The name must match in case and be followed by a colon and a space: for "x-fl: 51200" the
    // first six characters are dropped and "51200" is left. A header that was not sent gives
    // "(absent)", which no test expects as a value.
    std::string header(const std::string& name) const {
        for (const std::string& line : headerLines)
            if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
        return "(absent)";
    }
};

Seen parse(const eng::testing::ReceivedRequest& request) {
    Seen seen;
    std::istringstream head(request.head);
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> seen.method >> seen.path;
    // The headers end at the empty line, which getline leaves as a lone "\r" because it strips
    // only the "\n". The same leftover is cut from each header line before it is kept.
    while (std::getline(head, line) && line != "\r") {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) seen.headerLines.push_back(line);
    }
    seen.body = request.body;
    return seen;
}

// A picture server whose answer the test sets.
class PicturePeer {
public:
    std::string base() const { return peer_.url(""); }
    // Parses everything received so far into a new vector on each call. Tests therefore copy an
    // element out, since a reference into the returned temporary would dangle.
    std::vector<Seen> seen() const {
        std::vector<Seen> out;
        for (const auto& request : peer_.received()) out.push_back(parse(request));
        return out;
    }

    std::atomic<int> status = 200;
    std::string body = "\xff\xd8 a face";
    std::string headers; // whole lines, each ending in "\r\n"

private:
    // Any status but 200 goes out with an empty body and a Content-Length of 0, so a test changes
    // only the status to get a 304, 404 or 500. The length is counted from the content, which
    // keeps bytes such as 0xff intact.
    std::string answer() const {
        const std::string content = status == 200 ? body : std::string();
        return "HTTP/1.1 " + std::to_string(status.load()) + " X\r\nContent-Length: " + std::to_string(content.size()) +
               "\r\n" + headers + "Connection: close\r\n\r\n" + content;
    }
    // Declared last so that it is built after the fields its handler reads and destroyed before
    // them.
    eng::testing::ScriptedHttpPeer peer_{[this](const eng::testing::ReceivedRequest&) { return answer(); }};
};

class Observer : public eng::Ref {
public:
    // Records each notice as type and first word, for example "httpImageDownRsp:42", so that one
    // comparison checks the kind, the id and the order.
    void onNotice(CCProtocol* envelope) { notices.push_back(envelope->type() + ":" + std::to_string(envelope->w1())); }
    std::vector<std::string> notices;
};

// Runs HttpDownLoad against the local peer with every outside link replaced. Finished transfers
// wait in posted_ until settle() runs them on the test's thread, and the notices they raise wait
// in the hub until settle() hands them out. A test therefore sees files, flags and notices change
// only at points it chooses.
class HttpTransfers : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setWritablePath(folder.path());
        MyGameConfig& config = *MyGameConfig::getInstance();
        config.setDownPicUrl(peer.base() + "/ponqres/");
        config.setUpPicUrl(peer.base() + "/MJImgServer/fm/");
        config.setStatisticsIP(peer.base() + "/quorvel-server/ttrace");
        // The client hands over its finished callbacks here; they are only queued, under the lock,
        // and settle() runs them later.
        client.setDelivery([this](std::function<void()> fn) {
            std::lock_guard lock(mutex_);
            posted_.push_back(std::move(fn));
        });
        HttpDownLoad::Links links;
        links.client = &client;
        links.hub = &hub;
        links.lastModifiedMs = [](const std::string&) { return kCachedMs; };
        // Reads the member at the time of the call, so a test can fill counters after SetUp.
        links.statistics = [this] { return counters; };
        links.currentUser = [] { return kMe; };
        // adopt takes over the reference that new created without adding another.
        http = eng::RefPtr<HttpDownLoad>(new HttpDownLoad(links), eng::adopt);
        // All three kinds of notice go to one handler, so a notice sent under the wrong kind shows
        // up in the same list.
        http->regImageCallback(observer.get(), &Observer::onNotice);
        http->regActImgCallback(observer.get(), &Observer::onNotice);
        http->regDetailImgCallback(observer.get(), &Observer::onNotice);
    }
    // The delivery function uses mutex_ and posted_, which are destroyed before the client because
    // they are declared after it. The client has to be stopped here, while they still exist.
    void TearDown() override { client.shutdown(); }

    // Runs answers as the main thread would until `answers` more have arrived, checks that nothing else is in
    // flight, then hands out the hub's notices.
    void settle(std::size_t answers) {
        // Both counters run over the whole test. After two calls of settle(1) awaited_ is 2, and
        // ran_ has to be exactly 2 as well.
        awaited_ += answers;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (ran_ < awaited_ && std::chrono::steady_clock::now() < deadline) {
            // The batch is swapped out under the lock and run without it, so a callback may start
            // another request and the client can go on posting meanwhile.
            std::deque<std::function<void()>> batch;
            {
                std::lock_guard lock(mutex_);
                batch.swap(posted_);
            }
            for (auto& fn : batch) fn();
            ran_ += batch.size();
            if (batch.empty()) std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(ran_, awaited_);
        // With settle(0) the loop above does not run at all. A request that should not have been
        // sent is then caught here as still pending, or by the test's own look at what the peer
        // received.
        EXPECT_EQ(client.pendingCount(), 0u);
        while (hub.queuedCount() > 0) hub.controlDispatcher(0);
    }
    std::string cached(int id) { return eng::testing::TempFolder::read(MyGameConfig::getLocalUserImagePath(id)); }
    // The stream is a temporary that closes at the end of the statement, so the content is in the
    // file before the next request looks for it.
    void cache(int id, const std::string& content) {
        std::ofstream(MyGameConfig::getLocalUserImagePath(id), std::ios::binary) << content;
    }

    eng::testing::TempFolder folder;
    PicturePeer peer;
    eng::Scheduler scheduler;
    // Keeps a reference to the scheduler, which is therefore declared first. In the same way http
    // is declared after the hub and the client it points to.
    MsgControl hub{scheduler};
    eng::HttpClient client{2};
    eng::RefPtr<HttpDownLoad> http;
    eng::RefPtr<Observer> observer{new Observer, eng::adopt};
    std::string counters;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
    std::size_t ran_ = 0, awaited_ = 0;
};

TEST(HttpPaths, FolderOfAUserIdAndTheTag) {
    struct Case {
        int id, folder;
        const char* path;
    };
    // The folder is the id divided by 100000 with the rest dropped: 99999 gives 0, 100000 gives 1
    // and 1234567 gives 12. Division rounds toward zero, so -7 also lands in folder 0, and the
    // largest int gives 21474.
    for (const Case& c : {Case{99999, 0, "avatar/0/99999.jpg"}, Case{100000, 1, "avatar/1/100000.jpg"},
                          Case{1234567, 12, "avatar/12/1234567.jpg"}, Case{-7, 0, "avatar/0/-7.jpg"},
                          Case{2147483647, 21474, "avatar/21474/2147483647.jpg"}}) {
        EXPECT_EQ(HttpDownLoad::getDir(c.id), c.folder) << c.id;
        EXPECT_EQ(HttpDownLoad::getAvatarPath(c.id), c.path);
    }
    EXPECT_EQ(HttpDownLoad::makeTag(0, 1234567), R"({"type":0,"id":1234567})");
}

TEST_F(HttpTransfers, HeadPictureIsFetchedConditionallyAndKeepsTheServersTime) {
    peer.headers = "Last-Modified: " + kServerDate + "\r\n";
    // Not forced, but nothing is cached yet, so the request goes out. The completed flag drops at
    // once and comes back only when the answer has been run.
    http->httpUserImageReq(kPlayer, false);
    EXPECT_FALSE(http->isDownUserHeadCompleted());
    settle(1);
    ASSERT_EQ(peer.seen().size(), 1u);
    const Seen get = peer.seen()[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/ponqres/avatar/12/1234567.jpg");
    EXPECT_EQ(get.header("If-Modified-Since"), "Sun, 06 Mar 2016 10:00:00 GMT");
    EXPECT_EQ(cached(kPlayer), peer.body);
    struct stat info {};
    ASSERT_EQ(stat(MyGameConfig::getLocalUserImagePath(kPlayer).c_str(), &info), 0);
    // The file carries the time from the Last-Modified header and not the moment of writing.
    EXPECT_EQ(info.st_mtime, kServerSeconds);
    EXPECT_EQ(observer->notices, std::vector<std::string>{"httpImageDownRsp:1234567"});
    EXPECT_TRUE(http->isDownUserHeadCompleted());
}

TEST_F(HttpTransfers, ACachedPictureIsOnlyAskedForWhenForcedAndA304KeepsIt) {
    cache(kPlayer, "old face");
    // Lowered by hand, so that the check after settle(0) shows the skipped requests raising it
    // again and not merely leaving it alone.
    http->setDownUserHeadCompleted(false);
    http->httpUserImageReq(kPlayer, false);
    http->httpImgReqNoCb(kPlayer);
    // User id 0 is never asked for, even when forced.
    http->httpUserImageReq(0, true);
    settle(0);
    EXPECT_TRUE(peer.seen().empty());
    EXPECT_TRUE(http->isDownUserHeadCompleted());

    // Forced, the request goes out despite the cached file. A 304 has no picture to file, so the
    // old one stays and no notice is sent, but the flag must still be released.
    peer.status = 304;
    http->httpUserImageReq(kPlayer, true);
    EXPECT_FALSE(http->isDownUserHeadCompleted());
    settle(1);
    ASSERT_EQ(peer.seen().size(), 1u);
    EXPECT_EQ(peer.seen()[0].header("If-Modified-Since"), "Sun, 06 Mar 2016 10:00:00 GMT");
    EXPECT_EQ(cached(kPlayer), "old face");
    EXPECT_TRUE(observer->notices.empty());
    EXPECT_TRUE(http->isDownUserHeadCompleted());
}

TEST_F(HttpTransfers, AQuietHeadDownloadLeavesTheCompletedFlagAlone) {
    http->setDownUserHeadCompleted(false);
    // This call fetches, files and announces the picture like the other one. It differs in the
    // flag, which stays as the test set it.
    http->httpImgReqNoCb(42);
    settle(1);
    EXPECT_EQ(cached(42), peer.body);
    EXPECT_EQ(observer->notices, std::vector<std::string>{"httpImageDownRsp:42"});
    EXPECT_FALSE(http->isDownUserHeadCompleted());
}

TEST_F(HttpTransfers, ActivityPicturesGoToTheirOwnFilesAndNotices) {
    http->httpActImageReq(3, "act/summer.png", kHttpActPicture);
    // Settled before the next request starts, so the order of the paths and notices compared below
    // is fixed.
    settle(1);
    http->httpActImageReq(4, "act/summer_detail.png", kHttpActDetailPicture);
    settle(1);
    // An empty picture path sends nothing, which is why the peer has still seen only two requests.
    http->httpActImageReq(5, "", kHttpActPicture);
    settle(0);
    ASSERT_EQ(peer.seen().size(), 2u);
    EXPECT_EQ(peer.seen()[0].path, "/ponqres/act/summer.png");
    EXPECT_EQ(peer.seen()[1].path, "/ponqres/act/summer_detail.png");
    EXPECT_EQ(eng::testing::TempFolder::read(MyGameConfig::getLocalActImagePath(3)), peer.body);
    EXPECT_EQ(eng::testing::TempFolder::read(MyGameConfig::getLocalActDetailImagePath(4)), peer.body);
    EXPECT_EQ(observer->notices, (std::vector<std::string>{"httpActImgDownRsp:3", "httpDetailImgDownRsp:4"}));
}

TEST_F(HttpTransfers, FailedAnswersFileNothingAndReleaseTheFlag) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    eng::testing::ScriptedHttpPeer hangUp([](const eng::testing::ReceivedRequest&) { return std::string(); });
    const std::string hangUpBase = hangUp.url("/ponqres/");
    // The hang-up case has to come last: it changes the download address for good, and any case
    // after it would no longer reach the peer whose status is set here.
    const std::vector<Case> cases = {
        {"not found", [&] { peer.status = 404; }},
        {"server error", [&] { peer.status = 500; }},
        {"hung up", [&] { MyGameConfig::getInstance()->setDownPicUrl(hangUpBase); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache(kPlayer, "old face");
        c.prepare();
        http->httpUserImageReq(kPlayer, true);
        // A failed transfer still delivers one callback, and that callback is what releases the
        // flag.
        settle(1);
        EXPECT_EQ(cached(kPlayer), "old face");
        EXPECT_TRUE(observer->notices.empty());
        EXPECT_TRUE(http->isDownUserHeadCompleted());
    }
}

TEST_F(HttpTransfers, AnAnswerWithoutARequestDescriptionIsNotFiled) {
    // A bare number, nothing, an array and a JSON object that is cut off: none of them is an
    // object with a type and an id. The peer answers 200 with a picture, so only the tag can keep
    // it from being filed.
    for (const char* tag : {"1234567", "", "[0,5]", "{\"type\":0"}) {
        http->setDownUserHeadCompleted(false);
        http->httpGet(tag, peer.base() + "/ponqres/avatar/0/0.jpg",
                      [this](const eng::HttpResponse& response) { http->httpRequestCompleted(&response); });
        settle(1);
        EXPECT_TRUE(http->isDownUserHeadCompleted()) << tag;
    }
    http->httpRequestCompleted(nullptr);
    // Id 0 is where a picture would land if an unreadable tag were taken as zeros.
    EXPECT_FALSE(std::filesystem::exists(MyGameConfig::getLocalUserImagePath(0)));
    EXPECT_TRUE(observer->notices.empty());
}

TEST_F(HttpTransfers, APictureThatCannotBeWrittenIsNotAnnouncedAndTheOldOneStays) {
    // The file's place is taken by a folder.
    std::filesystem::create_directories(MyGameConfig::getLocalUserImagePath(kPlayer));
    // Forced, so the request goes out whatever the cache check makes of the folder at this path.
    http->httpUserImageReq(kPlayer, true);
    settle(1);
    EXPECT_TRUE(observer->notices.empty());
    EXPECT_TRUE(http->isDownUserHeadCompleted());

    // The new picture cannot be set down beside the old one.
    cache(42, "old face");
    // The new picture is first written under the name with ".part" and only then takes the old
    // one's place. A folder of that name blocks the first step, so the old file is never touched.
    std::filesystem::create_directories(MyGameConfig::getLocalUserImagePath(42) + ".part");
    http->httpUserImageReq(42, true);
    settle(1);
    EXPECT_EQ(cached(42), "old face");
    EXPECT_TRUE(observer->notices.empty());
    EXPECT_TRUE(http->isDownUserHeadCompleted());
}

TEST_F(HttpTransfers, DeletingAHeadPictureRemovesOnlyThatFile) {
    cache(42, "a");
    cache(43, "b");
    http->deleteImageById(42);
    // No file exists for 44; deleting it must pass quietly and leave 43 alone.
    http->deleteImageById(44);
    EXPECT_FALSE(std::filesystem::exists(MyGameConfig::getLocalUserImagePath(42)));
    EXPECT_EQ(cached(43), "b");
}

TEST_F(HttpTransfers, HeadPictureUploadSendsTheWholePictureOrNothing) {
    // Exactly the largest size that is accepted, 51200 bytes. The zero byte put in second place
    // would cut the picture to one byte if it were ever handled as a C string.
    std::string picture(HttpDownLoad::kUploadCapacity, 'j');
    picture[0] = '\xff';
    picture[1] = '\0';
    // The picture is read from the file of the current user, kMe, while the address is built from
    // the id passed in, kPlayer. The two ids differ so that a mix-up would show.
    cache(kMe, picture);
    // Taken before the request, so that the x-lm stamp can be held between this time and the time
    // of the check.
    const auto before = std::time(nullptr);
    http->httpUploadUserImageReq(kPlayer);
    settle(1);
    ASSERT_EQ(peer.seen().size(), 1u);
    const Seen post = peer.seen()[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/MJImgServer/fm/avatar/12/1234567.jpg");
    EXPECT_EQ(post.body, picture);
    // The four headers in their order (the client's own may stand between them).
    std::vector<std::string> ours;
    // Keeps only the names, cut at the first space, so "x-fl: 51200" becomes "x-fl:". Any other
    // header is passed over, and the order is compared without the values.
    for (const std::string& line : post.headerLines)
        for (const char* name : {"Content-Type:", "User-Agent:", "x-fl:", "x-lm:"})
            if (line.rfind(name, 0) == 0) ours.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type:", "User-Agent:", "x-fl:", "x-lm:"}));
    EXPECT_EQ(post.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(post.header("User-Agent"), "Korsa/2.0");
    EXPECT_EQ(post.header("x-fl"), "51200");
    const long stamped = std::stol(post.header("x-lm"));
    EXPECT_GE(stamped, before);
    EXPECT_LE(stamped, std::time(nullptr));

    cache(kMe, picture + "x"); // one byte over
    http->httpUploadUserImageReq(kPlayer);
    // First a picture one byte too long, then no picture at all: neither may send anything, so the
    // peer still has the single request from above.
    std::filesystem::remove(MyGameConfig::getLocalUserImagePath(kMe));
    http->httpUploadUserImageReq(kPlayer);
    settle(0);
    EXPECT_EQ(peer.seen().size(), 1u);
    EXPECT_TRUE(observer->notices.empty());
}

TEST_F(HttpTransfers, StatisticsGoUpGzippedAndOnlyWhenThereAreAny) {
    http->httpPostStatisticsData();
    settle(0);
    EXPECT_TRUE(peer.seen().empty());

    counters = R"([{"name":"payType_0_1","gold":123456789012,"gem":3,"games":9}])";
    http->httpPostStatisticsData();
    settle(1);
    ASSERT_EQ(peer.seen().size(), 1u);
    const Seen post = peer.seen()[0];
    EXPECT_EQ(post.path, "/quorvel-server/ttrace");
    // x-fl counts the compressed bytes that travel, not the length of the JSON.
    EXPECT_EQ(post.header("x-fl"), std::to_string(post.body.size()));
    // Compared after unpacking, because the same text can be compressed to different bytes.
    const auto plain = net::gzipInflate(net::asBytes(post.body));
    ASSERT_TRUE(plain);
    EXPECT_EQ(net::asText(*plain), counters);
}

TEST(HttpReqParam, PartsAreTypedAndJoinedInOrder) {
    cHttpReqParam& param = GetHttpReqParam();
    // The parameter object is shared between callers, so each use has to begin with Start(). The
    // second round below counts 4 parts and not 6, which shows that the first two were dropped.
    param.Start();
    param.Append(5);
    param.Append("a");
    // Each part is its type and its value with !PARAM! between them, and the parts are joined by
    // !DPART!.
    EXPECT_EQ(param.GetParamString(), "Integer!PARAM!5!DPART!String!PARAM!a");
    EXPECT_EQ(param.GetParamCount(), 2);

    // The quote inside the second name has to come out escaped, since the array is written as
    // JSON.
    const char* names[] = {"甲", "b\"c"};
    const int numbers[] = {1, -2};
    param.Start();
    param.AppendArrayString(names, 2);
    param.AppendListInt(numbers, 2);
    // Text handed over as ready JSON goes in unchanged; only the type in front of it is added.
    param.AppendMap(R"({"k":1})");
    param.AppendArrayInt("[3]");
    EXPECT_EQ(param.GetParamString(), "Array!PARAM!java.lang.String!PARAM![\"甲\",\"b\\\"c\"]"
                                      "!DPART!List!PARAM!java.lang.Integer!PARAM![1,-2]"
                                      "!DPART!Map!PARAM!{\"k\":1}"
                                      "!DPART!Array!PARAM!java.lang.Integer!PARAM![3]");
    EXPECT_EQ(param.GetParamCount(), 4);
}

TEST(HttpReqResult, KeepsTheBodyOnlyOfACompleteAnswer) {
    const HttpReqResult none(nullptr);
    EXPECT_EQ(none.getCode(), -1);
    EXPECT_EQ(none.getTag(), "");
    eng::HttpResponse cut;
    cut.tag = "t";
    cut.body = "half";
    // The code says 200, but succeeded is still false, so this stands for an answer that broke
    // off. Code and tag are kept for the caller, while the half body is dropped. Setting succeeded
    // on the same response is enough to let the body through.
    cut.responseCode = 200;
    const HttpReqResult failed(&cut);
    EXPECT_EQ(failed.getCode(), 200);
    EXPECT_EQ(failed.getTag(), "t");
    EXPECT_EQ(failed.getBody(), "");
    cut.succeeded = true;
    EXPECT_EQ(HttpReqResult(&cut).getBody(), "half");
}

} // namespace
} // namespace hall
