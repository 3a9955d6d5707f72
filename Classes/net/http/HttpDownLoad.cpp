// HTTP transfers of pictures, the head-picture upload and the statistics upload.
#include "net/http/HttpDownLoad.h"

#include "app/config/MyGameConfig.h"
#include "app/data/DataStatistics.h"
#include "app/data/UserData.h"
#include "java/VelkUtils.h"
#include "net/records/Json.h"
#include "net/wire/Gzip.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"

#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace hall {
namespace {

// Held by the completion handler for its whole run.
std::recursive_mutex gDownMutex;

// Sends the app's HTTP requests and files the pictures that come back. A request carries a small
// JSON tag with its kind and id; httpRequestCompleted reads the tag from the response to choose
// the local file and the notice for listeners. Uploads share that handler but have no file, so
// they end there quietly. httpGet and httpPost take the caller's own callback instead. The
// head-picture flag is lowered when a fetch that others wait for starts, and raised when it ends,
// well or badly.
const std::string kPartSuffix = ".part";

// Handing out the pointer by reference lets desInstance empty it and the next getInstance build a
// new object.
eng::RefPtr<HttpDownLoad>& instanceSlot() {
    static eng::RefPtr<HttpDownLoad> instance;
    return instance;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    // With the error code an unreadable path counts as missing instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

// The whole body in place of the file, or nothing: it is written beside the file and moved over it only once
// complete, so a failed write keeps the picture there was.
bool writeWhole(const std::string& path, const std::string& body) {
    const std::string part = path + kPartSuffix;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // Closed before the test because buffered bytes may reach the disk only now, so a full
        // disk can first show here.
        out.close();
        if (!out) {
            std::remove(part.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) std::remove(part.c_str());
    return !error;
}

// Gives the file the server's own modification time, which headPictureGet later sends back to ask
// whether the picture has changed.
void stampTimes(const std::string& path, const eng::HttpResponse& response) {
    const std::string modified = response.header("Last-Modified");
    if (modified.empty()) return;
    const int seconds = UrlEscape::LocalTimeToutc(modified);
    // No usable date: the file keeps the time at which it was written.
    if (seconds <= 0) return;
    utimbuf times{.actime = seconds, .modtime = seconds};
    utime(path.c_str(), &times);
}

std::string localFileOf(int kind, int id) {
    switch (kind) {
    case kHttpHeadPicture:
    case kHttpHeadPictureQuiet:
        return MyGameConfig::getLocalUserImagePath(id);
    case kHttpActPicture:
        return MyGameConfig::getLocalActImagePath(id);
    case kHttpActDetailPicture:
        return MyGameConfig::getLocalActDetailImagePath(id);
    default:
        // An empty path means that answers of this kind are not stored.
        return {};
    }
}

const std::string& noticeOf(int kind) {
    switch (kind) {
    case kHttpActPicture:
        return kHttpActImgDownRsp;
    case kHttpActDetailPicture:
        return kHttpDetailImgDownRsp;
    default:
        return kHttpImageDownRsp;
    }
}

HttpDownLoad::Links processLinks() {
    HttpDownLoad::Links links;
    // Client and hub are taken once, here; the lambdas look up their singletons at each call, so
    // the user and the counters are those of the moment.
    links.client = &eng::HttpClient::instance();
    links.hub = MsgControl::getInstance();
    links.lastModifiedMs = [](const std::string& path) {
        return VelkUtils::getInstance()->getFilelastModifiedTime(path);
    };
    links.statistics = [] { return DataStatistics::getInstance()->getAllDataStatistics(); };
    links.currentUser = [] { return static_cast<int>(UserData::getInstance()->getId()); };
    return links;
}

} // namespace

HttpDownLoad* HttpDownLoad::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = eng::RefPtr<HttpDownLoad>(new HttpDownLoad(processLinks()), eng::adopt);
    return slot.get();
}

void HttpDownLoad::desInstance() { instanceSlot() = nullptr; }

HttpDownLoad::HttpDownLoad(Links links) : links_(std::move(links)) {}

// Spreads the pictures over folders: if kUsersPerFolder were 1000, id 999 would go to folder 0 and
// id 2500 to avatar/2/2500.jpg.
int HttpDownLoad::getDir(int id) { return id < kUsersPerFolder ? 0 : id / kUsersPerFolder; }

std::string HttpDownLoad::getAvatarPath(int id) {
    return printed("avatar/%d/%d.jpg", getDir(id), id); // resource-check: skip (a server path)
}

// Must stay readable by httpRequestCompleted: kind 1 and id 42 give {"type":1,"id":42}.
std::string HttpDownLoad::makeTag(int kind, int id) { return printed("{\"type\":%d,\"id\":%d}", kind, id); }

void HttpDownLoad::send(eng::HttpRequest request, eng::HttpClient::Callback callback) {
    // The callback from completion() holds a bare this, so the client also gets a weak reference
    // to the object; a pending request does not keep it alive.
    links_.client->send(std::move(request), eng::WeakRef<eng::Ref>(this), std::move(callback));
}

eng::HttpClient::Callback HttpDownLoad::completion() {
    return [this](const eng::HttpResponse& response) { httpRequestCompleted(&response); };
}

// A conditional request: a server whose picture is no newer answers 304 without a body, and the
// completion handler then leaves the local file as it is.
void HttpDownLoad::headPictureGet(int id, int kind) {
    const std::string path = MyGameConfig::getLocalUserImagePath(id);
    const std::int64_t modified = links_.lastModifiedMs ? links_.lastModifiedMs(path) : 0;
    httpRequest(MyGameConfig::getInstance()->getDownPicUrl() + getAvatarPath(id), makeTag(kind, id),
                {"If-Modified-Since: " + UrlEscape::utcTimeToLocal(modified)});
}

void HttpDownLoad::httpUserImageReq(int id, bool force) {
    // Nothing to fetch, so whoever waits on the flag is released at once. With force a picture
    // already on disk is asked for again.
    if (id == 0 || (!force && fileExists(MyGameConfig::getLocalUserImagePath(id)))) {
        setDownUserHeadCompleted(true);
        return;
    }
    headPictureGet(id, kHttpHeadPicture);
    setDownUserHeadCompleted(false);
}

void HttpDownLoad::httpImgReqNoCb(int id) {
    // Fetches only a missing picture and, unlike httpUserImageReq, does not lower the flag.
    if (id == 0 || fileExists(MyGameConfig::getLocalUserImagePath(id))) return;
    headPictureGet(id, kHttpHeadPictureQuiet);
}

void HttpDownLoad::httpActImageReq(int id, const std::string& name, int kind) {
    if (name.empty()) return;
    // The name is the path on the server; the id only chooses the local file and goes out with the
    // notice.
    httpRequest(MyGameConfig::getInstance()->getDownPicUrl() + name, makeTag(kind, id));
}

void HttpDownLoad::httpRequest(const std::string& url, const std::string& tag, std::vector<std::string> headers) {
    eng::HttpRequest request;
    request.url = url;
    request.tag = tag;
    request.headers = std::move(headers);
    send(std::move(request), completion());
}

void HttpDownLoad::httpGet(const std::string& tag, const std::string& url, eng::HttpClient::Callback callback) {
    eng::HttpRequest request;
    request.url = url;
    request.tag = tag;
    send(std::move(request), std::move(callback));
}

void HttpDownLoad::httpRequestFBAvatar(const std::string& facebookId) {
    if (facebookGraphUrl_.empty() || facebookId.empty()) return;
    const std::string path =
        printed("/%s/picture?width=%d&height=%d", facebookId.c_str(), kFacebookPictureSize, kFacebookPictureSize);
    httpGet(facebookId, facebookGraphUrl_ + path, [](const eng::HttpResponse&) {});
}

void HttpDownLoad::deleteImageById(int id) {
    std::error_code error;
    // A file that is not there is no error. Once it is gone, httpUserImageReq fetches the picture
    // again even without force.
    std::filesystem::remove(MyGameConfig::getLocalUserImagePath(id), error);
}

void HttpDownLoad::httpPost(const std::string& tag, const std::string& url, const void* data, std::size_t length,
                            eng::HttpClient::Callback callback) {
    eng::HttpRequest request;
    request.method = eng::HttpRequest::Method::Post;
    request.url = url;
    request.tag = tag;
    // Copied by length, so zero bytes inside pictures or packed data survive and the caller may
    // free its buffer after the call.
    request.body.assign(static_cast<const char*>(data), length);
    request.headers = {"Content-Type: application/octet-stream", "User-Agent: Korsa/2.0",
                       "x-fl: " + std::to_string(length),
                       "x-lm: " + std::to_string(static_cast<long>(std::time(nullptr)))};
    send(std::move(request), std::move(callback));
}

void HttpDownLoad::httpUploadUserImageReq(int id) {
    std::vector<std::uint8_t> buffer(kUploadCapacity);
    int length = 0;
    const int me = links_.currentUser ? links_.currentUser() : 0;
    if (!MyGameConfig::getLocalUserImageData(me, buffer, length)) return;
    // Only the filled part, length bytes, is sent, not the whole buffer.
    httpPost(makeTag(kHttpHeadUpload, 1), MyGameConfig::getInstance()->getUpPicUrl() + getAvatarPath(id), buffer.data(),
             static_cast<std::size_t>(length), completion());
}

void HttpDownLoad::httpPostStatisticsData() {
    const std::string counters = links_.statistics ? links_.statistics() : std::string();
    // With no counters, or when packing fails below, no request is made.
    if (counters.empty()) return;
    const std::optional<net::Bytes> packed = net::gzipCompress(net::asBytes(counters));
    if (!packed) return;
    httpPost(makeTag(kHttpStatistics, 1), MyGameConfig::getInstance()->getStatisticsIP(), packed->data(),
             packed->size(), completion());
}

void HttpDownLoad::httpRequestCompleted(const eng::HttpResponse* response) {
    // Recursive, so a listener that leads back here on the same thread does not block itself.
    std::lock_guard lock(gDownMutex);
    // Everything but 200 ends here, a 304 for an unchanged picture included: no file is touched,
    // and the flag goes up so that nobody waits forever.
    if (!response || !response->succeeded || response->responseCode != 200) {
        setDownUserHeadCompleted(true);
        return;
    }
    // Only a tag of this class's own form describes a request; any other answer is not filed.
    json::Owned tag = json::parse(response->tag);
    // A tag that is not JSON at all parses to null and is turned away here too.
    if (!cJSON_IsObject(tag.get())) {
        setDownUserHeadCompleted(true);
        return;
    }
    const int kind = DecodeJson::jsonGetInt(tag.get(), "type");
    const int id = DecodeJson::jsonGetInt(tag.get(), "id");
    const std::string path = localFileOf(kind, id);
    if (path.empty()) return; // the uploads, and kinds this class does not send
    // The order matters: file, time stamp, flag, then the notice, so a listener finds the finished
    // picture on disk. A failed write still raises the flag for a head picture but sends no
    // notice.
    const bool written = writeWhole(path, response->body);
    if (written && kind == kHttpHeadPicture) stampTimes(path, *response);
    if (kind == kHttpHeadPicture) setDownUserHeadCompleted(true);
    if (written)
        links_.hub->dispatchProtocol(new CCProtocol(kProtocolTyped, noticeOf(kind), static_cast<std::uint32_t>(id)));
}

HttpReqResult::HttpReqResult(const eng::HttpResponse* response) {
    if (!response) return;
    code_ = static_cast<int>(response->responseCode);
    tag_ = response->tag;
    // Code and tag are kept for a failed request too; the body is taken only from one that
    // succeeded.
    if (response->succeeded) body_ = response->body;
}

} // namespace hall
