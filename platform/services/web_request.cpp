/*
 * Get hands the address to a detached thread, where Fetch sets up a curl handle and Transfer
 * drives it until it ends or a stop is asked. The thread and the owner meet only in Shared, which
 * both keep alive and whose mutex guards its fields. The finished response is stored there for
 * Poll to move out once. Stop, run by the destructor and by move assignment, raises a flag, wakes
 * curl and waits briefly for the thread.
 */
#include "platform/services/web_request.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/services/curl_library.h"

namespace sk {

struct WebRequest::Shared {
    std::mutex mu;
    std::condition_variable finished;
    bool done = false, taken = false, stop = false;
    // Non-null only between the two locked blocks in Transfer, so whoever holds mu and sees it set
    // can use it before cleanup.
    CURLM* multi = nullptr;  // while the transfer runs: the owner wakes it to stop
    WebResponse response;
};

namespace {
struct Sink {
    std::string* body;
    size_t limit;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // With a limit of 4096 and 4000 bytes held, room is 96: a block of 200 adds 96 bytes and still
    // returns 200, since curl takes a smaller count as a write error.
    size_t room = sink->limit > sink->body->size() ? sink->limit - sink->body->size() : 0;
    sink->body->append(data, std::min(n, room));
    return n;  // the rest is read and dropped, so that the transfer still ends normally
}

bool WebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool StopAsked(WebRequest::Shared& s) {
    std::lock_guard<std::mutex> lock(s.mu);
    return s.stop;
}

// The transfer, driven by hand so that the owner's wake-up ends it between two polls.
CURLcode Transfer(const CurlLibrary& lib, CURL* curl, WebRequest::Shared& s, bool& stopped) {
    CURLM* multi = lib.multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    CURLcode code = CURLE_OK;
    if (lib.multi_add_handle(multi, curl) != CURLM_OK) code = CURLE_FAILED_INIT;
    {
        // Publishing the handle and reading stop under one lock leaves no gap: an earlier Stop is
        // seen here, a later one finds the handle to wake.
        std::lock_guard<std::mutex> lock(s.mu);
        s.multi = multi;
        stopped = s.stop;
    }
    for (int running = 1; code == CURLE_OK && running && !stopped;) {
        if (lib.multi_perform(multi, &running) != CURLM_OK) code = CURLE_RECV_ERROR;
        else if (running) lib.multi_poll(multi, nullptr, 0, 1000, nullptr);
        stopped = StopAsked(s);
    }
    int queued = 0;
    if (code == CURLE_OK && !stopped)
        if (CURLMsg* m = lib.multi_info_read(multi, &queued); m && m->msg == CURLMSG_DONE) code = m->data.result;
    {
        // Cleared before the cleanup below, or Stop could wake a freed handle.
        std::lock_guard<std::mutex> lock(s.mu);
        s.multi = nullptr;
    }
    lib.multi_remove_handle(multi, curl);
    lib.multi_cleanup(multi);
    return code;
}

WebResponse Fetch(const std::string& url, float timeoutSeconds, size_t maxBodyBytes, WebRequest::Shared& s) {
    WebResponse r;
    if (!WebAddress(url)) {
        r.error = "not a web address";
        return r;
    }
    const CurlLibrary* lib = CurlLibrary::Get();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        r.error = "the web client cannot start";
        return r;
    }
    Sink sink{&r.body, maxBodyBytes};
    const long timeoutMs = std::lround(timeoutSeconds * 1000);
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    bool stopped = false;
    CURLcode code = Transfer(*lib, curl, s, stopped);
    // A stop wins even over a transfer that just completed. An HTTP error such as 404 is still
    // CURLE_OK here, so it arrives as a status with an empty error.
    if (stopped) r.error = "stopped", r.body.clear();
    else if (code == CURLE_OK) lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    else r.error = lib->easy_strerror(code), r.body.clear();
    lib->easy_cleanup(curl);
    return r;
}
}  // namespace

WebRequest WebRequest::Get(const std::string& url, float timeoutSeconds, size_t maxBodyBytes) {
    CurlLibrary::Get();  // opened here, on the main thread, before the request's thread needs it
    // NaN is tested first because clamp would pass it through, leaving lround without a usable
    // value.
    const float timeout = std::isnan(timeoutSeconds) ? kDefaultTimeout : std::clamp(timeoutSeconds, kMinTimeout, kMaxTimeout);
    WebRequest w;
    w.shared_ = std::make_shared<Shared>();
    // Detached, and owning its share: a thread stuck in the system's name lookup, the one wait a
    // wake-up cannot cut short, is left to end by itself rather than holding up its owner.
    std::thread([s = w.shared_, url, timeout, maxBodyBytes] {
        WebResponse r = Fetch(url, timeout, maxBodyBytes, *s);
        // Locked only after Fetch returns, so Poll never waits on the network.
        std::lock_guard<std::mutex> lock(s->mu);
        s->response = std::move(r);
        s->done = true;
        s->finished.notify_all();
    }).detach();
    return w;
}

void WebRequest::Stop() {
    if (!shared_) return;
    std::unique_lock<std::mutex> lock(shared_->mu);
    shared_->stop = true;
    if (shared_->multi) CurlLibrary::Get()->multi_wakeup(shared_->multi);
    // The wait releases mu, which the thread needs to notice the stop and store its response.
    shared_->finished.wait_for(lock, std::chrono::duration<float>(kStopWait), [this] { return shared_->done; });
    lock.unlock();
    shared_.reset();
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Without this, the old thread would run on with nobody left to stop it.
        Stop();
        shared_ = std::move(other.shared_);
    }
    return *this;
}

WebRequest::~WebRequest() { Stop(); }

bool WebRequest::started() const {
    if (!shared_) return false;
    std::lock_guard<std::mutex> lock(shared_->mu);
    return !shared_->taken;
}

std::optional<WebResponse> WebRequest::Poll() {
    if (!shared_) return std::nullopt;
    std::lock_guard<std::mutex> lock(shared_->mu);
    if (!shared_->done || shared_->taken) return std::nullopt;
    shared_->taken = true;
    return std::move(shared_->response);
}

}  // namespace sk
