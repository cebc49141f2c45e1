// A web GET that runs on its own thread, so that the frame that starts it never waits: start it,
// then poll until it is done. Only http and https addresses are fetched.
#pragma once
#include <future>
#include <optional>
#include <string>

namespace sk {

struct WebResponse {
    long status = 0;       // HTTP status code; 0 when no answer came (refused, timed out, bad address)
    std::string body;      // at most `maxBodyBytes` of the body
    std::string error;     // why there is no answer, or ""
};

class WebRequest {
public:
    // Starts a GET of `url` that gives up after `timeoutSeconds`.
    static WebRequest Get(const std::string& url, float timeoutSeconds = 10, size_t maxBodyBytes = 4096);

    WebRequest() = default;
    WebRequest(WebRequest&&) = default;
    WebRequest& operator=(WebRequest&&) = default;
    ~WebRequest();  // waits for a request still running (bounded by its timeout)

    bool started() const { return result_.valid(); }
    // The answer once the request has finished (once: the next call gives nullopt).
    std::optional<WebResponse> Poll();

private:
    std::future<WebResponse> result_;
};

}  // namespace sk
