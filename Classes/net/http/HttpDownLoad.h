// Pictures and uploads over HTTP: players' head pictures (conditional GETs into the cached-picture folders),
// activity pictures, and POSTs of the head picture and the gzipped usage counters. Each request carries a small JSON
// tag saying what it is for; one completion handler files every answer and tells the screens through a local notice
// of the hub that a picture has arrived.
#pragma once

#include "net/hub/MsgControl.h"

#include <eng/net/HttpClient.h>
#include <eng/scene/Node.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace hall {

inline const std::string kHttpImageDownRsp = "httpImageDownRsp";
inline const std::string kHttpActImgDownRsp = "httpActImgDownRsp";
inline const std::string kHttpDetailImgDownRsp = "httpDetailImgDownRsp";

// What a request is for: the "type" of its tag.
enum HttpTagKind : int {
    kHttpHeadPicture = 0,
    kHttpActPicture = 1,
    kHttpActDetailPicture = 2,
    kHttpHeadUpload = 5,
    kHttpStatistics = 6,
    kHttpHeadPictureQuiet = 7, // a head picture that leaves the completed flag alone
};

class HttpDownLoad : public eng::Node {
public:
    static constexpr int kUsersPerFolder = 100000;
    static constexpr std::size_t kUploadCapacity = 51200;
    static constexpr int kFacebookPictureSize = 144;

    // What the transfers reach beyond the engine: the phone's side for a file's age, the usage counters and the
    // current user.
    struct Links {
        eng::HttpClient* client = nullptr;
        MsgControl* hub = nullptr;
        std::function<std::int64_t(const std::string& path)> lastModifiedMs;
        std::function<std::string()> statistics;
        std::function<int()> currentUser;
    };

    static HttpDownLoad* getInstance();
    static void desInstance();
    explicit HttpDownLoad(Links links);

    // One head download of kind 0 at a time: false from its sending until its answer is filed or has failed.
    void setDownUserHeadCompleted(bool done) { headCompleted_.store(done); }
    bool isDownUserHeadCompleted() const { return headCompleted_.load(); }

    // The picture folder of a user id: the whole hundred-thousands, 0 below 100000 and for negative ids.
    static int getDir(int id);
    // "avatar/<folder>/<id>.jpg".
    static std::string getAvatarPath(int id);
    // {"type":kind,"id":id}
    static std::string makeTag(int kind, int id);

    // Downloads.
    void httpUserImageReq(int id, bool force);
    void httpImgReqNoCb(int id);
    void httpActImageReq(int id, const std::string& name, int kind);
    void httpRequest(const std::string& url, const std::string& tag, std::vector<std::string> headers = {});
    void httpGet(const std::string& tag, const std::string& url, eng::HttpClient::Callback callback);
    // Sent only when a Graph base URL has been configured; its answer is not filed.
    void httpRequestFBAvatar(const std::string& facebookId);
    void setFacebookGraphUrl(std::string base) { facebookGraphUrl_ = std::move(base); }
    void deleteImageById(int id);

    // Uploads.
    void httpPost(const std::string& tag, const std::string& url, const void* data, std::size_t length,
                  eng::HttpClient::Callback callback);
    // Nothing is sent when the picture is missing or larger than kUploadCapacity: never a part of it.
    void httpUploadUserImageReq(int id);
    void httpPostStatisticsData();

    // Files one answer of a request tagged by this class; null when there was none.
    void httpRequestCompleted(const eng::HttpResponse* response);

    template <class T>
    void regImageCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->regMsgCallback(kHttpImageDownRsp, node, handler);
    }
    template <class T>
    void clearImageCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->unregMsgCallback(kHttpImageDownRsp, node, handler);
    }
    template <class T>
    void regActImgCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->regMsgCallback(kHttpActImgDownRsp, node, handler);
    }
    template <class T>
    void clearActImgCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->unregMsgCallback(kHttpActImgDownRsp, node, handler);
    }
    template <class T>
    void regDetailImgCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->regMsgCallback(kHttpDetailImgDownRsp, node, handler);
    }
    template <class T>
    void clearDetailImgCallback(T* node, void (T::*handler)(CCProtocol*)) {
        links_.hub->unregMsgCallback(kHttpDetailImgDownRsp, node, handler);
    }

private:
    void headPictureGet(int id, int kind);
    void send(eng::HttpRequest request, eng::HttpClient::Callback callback);
    eng::HttpClient::Callback completion();

    Links links_;
    std::atomic<bool> headCompleted_{true};
    std::string facebookGraphUrl_;
};

// One answer as a record: its status (-1 when there was none), its request's tag and, on success, its body.
class HttpReqResult {
public:
    explicit HttpReqResult(const eng::HttpResponse* response);

    int getCode() const { return code_; }
    const std::string& getTag() const { return tag_; }
    const std::string& getBody() const { return body_; }

private:
    int code_ = -1;
    std::string tag_;
    std::string body_;
};

} // namespace hall
