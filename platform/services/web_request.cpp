/*
 * Runs a blocking curl transfer on a std::async thread and hands the result back through a future.
 * Get starts Fetch, whose Write callback collects the body, and Poll takes the finished response
 * out. Refused addresses and curl failures come back as text in `error`.
 */
#include "platform/services/web_request.h"

#include <chrono>

#include "platform/services/curl_library.h"

namespace sk {
namespace {
struct Sink {
    std::string* body;
    size_t limit;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // With a limit of 4096 and 4000 bytes held, a chunk of 200 adds 96. The comparison keeps the
    // unsigned subtraction from wrapping.
    size_t room = sink->limit > sink->body->size() ? sink->limit - sink->body->size() : 0;
    sink->body->append(data, std::min(n, room));
    return n;  // the rest is read and dropped, so that the transfer still ends normally
}

bool WebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

WebResponse Fetch(const std::string& url, float timeoutSeconds, size_t maxBodyBytes) {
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
    // 2.5 seconds become 2500. Anything under 0.001 becomes 0, which curl takes as no time limit.
    long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The prefix check saw only the first address; this holds redirects to the same schemes.
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps curl from using signals for timeouts, which do not suit a threaded program.
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode code = lib->easy_perform(curl);
    // An HTTP error such as 404 is still CURLE_OK and keeps its body; a failed transfer drops its
    // partial one.
    if (code == CURLE_OK) lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    else r.error = lib->easy_strerror(code), r.body.clear();
    lib->easy_cleanup(curl);
    return r;
}
}  // namespace

WebRequest WebRequest::Get(const std::string& url, float timeoutSeconds, size_t maxBodyBytes) {
    CurlLibrary::Get();  // opened here, on the main thread, before the request's thread needs it
    WebRequest w;
    // The explicit policy matters: a deferred task would never become ready for Poll. The
    // arguments are copied for the thread.
    w.result_ = std::async(std::launch::async, Fetch, url, timeoutSeconds, maxBodyBytes);
    return w;
}

WebRequest::~WebRequest() {
    if (result_.valid()) result_.wait();
}

std::optional<WebResponse> WebRequest::Poll() {
    if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // get() empties the future, so started() is false afterwards.
    return result_.get();
}

}  // namespace sk
