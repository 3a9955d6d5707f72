// HTTP GET and POST on worker threads, answers delivered on the main thread: head and activity pictures, uploads.
#pragma once

#include <eng/base/Ref.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Whole header lines, "Name: value", sent in this order.
    std::vector<std::string> headers;
    std::string body; // POST only; sent as it is, binary-safe
    // The caller's own label, handed back with the answer (the hall puts a small JSON text here).
    std::string tag;
    // Limits in seconds: to connect, and for the whole transfer.
    long connectTimeout = 10;
    long timeout = 30;
};

struct HttpResponse {
    std::string tag;
    // True when a whole HTTP answer arrived, whatever its status code; false for no answer, a cut-off answer or a
    // time-out, with the reason in `error`.
    bool succeeded = false;
    long responseCode = 0; // 0 when no status line arrived
    std::string body;
    // The header block of the final answer as received, "Name: value\r\n" lines after the status line.
    std::string headerText;
    std::string error;

    // The first header of that name (any case), without surrounding spaces; empty when absent.
    std::string header(const std::string& name) const;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Hands a function to the main thread; by default the director's scheduler runs it in the next frame.
    using Delivery = std::function<void(std::function<void()>)>;

    static HttpClient& instance();
    explicit HttpClient(unsigned workers = 4);
    ~HttpClient(); // shutdown()
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request. The callback runs on the main thread after the transfer, unless the client was shut down
    // first. With a target, it runs only while the target is still alive: a screen closed while its picture
    // downloads is not called back.
    void send(HttpRequest request, Callback callback);
    void send(HttpRequest request, const WeakRef<Ref>& target, Callback callback);

    void setDelivery(Delivery delivery);

    // Stops the workers: transfers in flight are aborted, queued ones dropped, and no callback runs afterwards.
    // Joins every worker before it returns; later sends are dropped.
    void shutdown();
    // Requests queued or in flight, for tests and leak checks.
    std::size_t pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
