// HttpClient on libcurl: a fixed pool of worker threads, one reusable easy handle each.
//
// Thread rule: everything the caller handed in that is not plain data (the callback, the target's weak handle) lives
// in a Pending record that is made, called and destroyed on the main thread only; workers just pass its shared
// pointer along, so no count of a main-thread object is touched from a worker.
#include <eng/net/HttpClient.h>

#include "MainThreadDelivery.h"

#include <eng/base/Log.h>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {
namespace {

// Built by send() and held through a shared pointer from queue to closure, so a worker moves one
// pointer and never copies the callback or the weak handle.
struct Pending {
    HttpClient::Callback callback;
    WeakRef<Ref> target;
    // Tells a request sent without a target from one whose target has since died: both give a null
    // lock(), but only the second must suppress the callback.
    bool hasTarget = false;
};

struct Job {
    HttpRequest request;
    std::shared_ptr<Pending> pending;
};

// The casts to unsigned char matter: std::isspace is undefined for negative values, which bytes
// above 127 give where char is signed.
std::string trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// libcurl calls this once per received chunk, so the body grows piece by piece. Returning any
// count other than the one received would abort the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Keeps only the header block of the last answer: a redirect or a "100 Continue" starts a new block.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* text = static_cast<std::string*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        text->clear();
        return line.size();
    }
    // The blank line that ends a block is not stored, and neither is the status line, so
    // headerText holds only "Name: value" lines with their line ends.
    if (line != "\r\n" && line != "\n") text->append(line);
    return line.size();
}

// Runs on the worker inside curl_easy_perform and reads the stopping flag without the mutex; this
// is how shutdown() interrupts a transfer instead of waiting for its timeout.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0; // non-zero aborts the transfer
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// Scans line by line and returns the first match, so a repeated header gives its earliest value.
// "Content-Type: text/html\r" splits at the first colon and trims to "text/html"; later colons, as
// in a URL, stay in the value. A missing header and an empty one both give an empty string.
std::string HttpResponse::header(const std::string& name) const {
    std::string_view rest = headerText;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        auto colon = line.find(':');
        if (colon != std::string_view::npos && sameIgnoringCase(trim(line.substr(0, colon)), name))
            return trim(line.substr(colon + 1));
    }
    return {};
}

struct HttpClient::Impl {
    explicit Impl(unsigned workerCount);
    void work();
    HttpResponse perform(CURL* curl, const HttpRequest& request);
    void deliver(std::shared_ptr<Pending> pending, HttpResponse response);

    // Guards queue, inFlight and delivery, as well as writes to stopping; onProgress alone reads
    // stopping without it.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    // Jobs taken off the queue whose transfer has not ended. An answer already handed to delivery
    // is no longer counted.
    std::size_t inFlight = 0;
    std::atomic<bool> stopping{false};
    // Shared with delivered closures, which may run after the client is gone.
    std::shared_ptr<std::atomic<bool>> open = std::make_shared<std::atomic<bool>>(true);
    Delivery delivery = detail::deliverOnMainThread;
    // Must be empty before the client is destroyed, since destroying a joinable std::thread
    // terminates the program; shutdown() sees to that.
    std::vector<std::thread> workers;
};

HttpClient::Impl::Impl(unsigned workerCount) {
    initCurlOnce();
    // A count of 0 still gives one worker, or queued requests would never run. The threads start
    // in the constructor body, when the members they use already exist.
    for (unsigned i = 0; i < std::max(1u, workerCount); ++i) workers.emplace_back([this] { work(); });
}

// Each worker loops: wait for a job, transfer it without holding the mutex, then hand the answer
// to the main thread. The curl handle stays with this thread, because an easy handle must not be
// used by two threads at once.
void HttpClient::Impl::work() {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Stopping wins over a filled queue: waiting jobs are not started, and shutdown()
            // drops them.
            if (stopping) return;
            job = std::move(queue.front());
            queue.pop_front();
            ++inFlight;
        }
        // Without a curl handle the request still gets an answer, a failed one, so the caller is
        // not left waiting.
        HttpResponse response = curl ? perform(curl.get(), job.request) : HttpResponse{};
        if (!curl) response.error = "cannot create a transfer handle";
        response.tag = std::move(job.request.tag);
        Delivery deliverTo;
        {
            std::lock_guard lock(mutex);
            --inFlight;
            // Copied under the lock and called after it is released, so setDelivery() may run
            // meanwhile and the delivery function may take its time without blocking send().
            if (!stopping) deliverTo = delivery;
        }
        // After shutdown the record is left for the main thread to drop with the queue, never here.
        if (deliverTo) {
            auto shared = open;
            deliverTo([shared, pending = std::move(job.pending), response = std::move(response)]() mutable {
                // Checked when the closure runs, not when it is queued, so an answer already on
                // its way at shutdown is discarded. The captured flag is used instead of the
                // client, which may be gone by then.
                if (!shared->load()) return;
                if (pending->hasTarget && !pending->target.lock()) return;
                if (pending->callback) pending->callback(response);
            });
        } else {
            std::lock_guard lock(mutex);
            queue.push_back(Job{{}, std::move(job.pending)});
        }
    }
}

// Runs one blocking transfer on the worker's thread. The pointers given to curl refer to locals
// and to the request, so both must stay in place until curl_easy_perform returns.
HttpResponse HttpClient::Impl::perform(CURL* curl, const HttpRequest& request) {
    HttpResponse response;
    curl_easy_reset(curl); // keeps the connection cache of this worker
    char error[CURL_ERROR_SIZE] = "";
    struct curl_slist* headers = nullptr;
    bool expectSet = false;
    for (const auto& line : request.headers) {
        headers = curl_slist_append(headers, line.c_str());
        // Compares only the first seven characters, so "expect: 100-continue" counts as set and
        // the caller's choice is kept.
        expectSet = expectSet || sameIgnoringCase(std::string_view(line).substr(0, 7), "Expect:");
    }
    // Without this a POST body over 1 KiB waits a second for a "100 Continue" that small servers never send.
    if (request.method == HttpRequest::Method::Post && !expectSet) headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeout);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headerText);
    // Progress reports are off by default; without this line onProgress would never be called and
    // a shutdown could not break off a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes; otherwise curl would measure it with
        // strlen. POSTFIELDS is not copied, so the body must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    curl_slist_free_all(headers);
    // Means that the transfer completed, not that the server agreed: a 404 answer has succeeded
    // true and responseCode 404.
    response.succeeded = result == CURLE_OK;
    if (!response.succeeded) response.error = error[0] ? error : curl_easy_strerror(result);
    return response;
}

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient(unsigned workers) : impl_(std::make_unique<Impl>(workers)) {}

HttpClient::~HttpClient() { shutdown(); }

// After shutdown the request is dropped silently and its callback never runs. The record is
// declared before the lock, so in that case it is destroyed after the mutex is released.
void HttpClient::send(HttpRequest request, Callback callback) {
    auto pending = std::make_shared<Pending>(Pending{std::move(callback), {}, false});
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopping) return;
    impl_->queue.push_back(Job{std::move(request), std::move(pending)});
    impl_->wake.notify_one();
}

// Same path as the other send(), but the callback is skipped if the target has died by the time
// the answer is delivered.
void HttpClient::send(HttpRequest request, const WeakRef<Ref>& target, Callback callback) {
    auto pending = std::make_shared<Pending>(Pending{std::move(callback), target, true});
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopping) return;
    impl_->queue.push_back(Job{std::move(request), std::move(pending)});
    impl_->wake.notify_one();
}

void HttpClient::setDelivery(Delivery delivery) {
    std::lock_guard lock(impl_->mutex);
    impl_->delivery = std::move(delivery);
}

// The order matters: raise the flags, wake and join the workers, and only then empty the queue,
// because a worker that finishes late still puts its record back there.
void HttpClient::shutdown() {
    {
        std::lock_guard lock(impl_->mutex);
        // Makes a second call harmless, such as the destructor's after an explicit shutdown.
        if (impl_->stopping && impl_->workers.empty()) return;
        // Set under the mutex so that a worker cannot test the flag, miss the notification and
        // then sleep for good.
        impl_->stopping = true;
        impl_->open->store(false);
    }
    impl_->wake.notify_all();
    for (auto& worker : impl_->workers) worker.join();
    impl_->workers.clear();
    // Dropped here, on the caller's (main) thread, with the callbacks and weak handles they hold.
    std::deque<Job> dropped;
    {
        std::lock_guard lock(impl_->mutex);
        // Swapped out rather than cleared, so the callbacks are destroyed after the mutex is
        // released and their destructors may call the client without deadlock.
        dropped.swap(impl_->queue);
    }
}

std::size_t HttpClient::pendingCount() const {
    std::lock_guard lock(impl_->mutex);
    // Zero once stopping, although dropped records may still sit in the queue for a moment.
    return impl_->stopping ? 0 : impl_->queue.size() + impl_->inFlight;
}

} // namespace eng
