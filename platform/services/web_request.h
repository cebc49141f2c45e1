// A web GET that runs on its own thread, so that the frame that starts it never waits: start it,
// then poll until it is done. Only http and https addresses are fetched.
#pragma once
#include <memory>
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
    // Whatever a caller asks, a request gives up within these (a timeout of 0 would mean never to
    // curl); a timeout that is not a number takes the default.
    static constexpr float kDefaultTimeout = 10, kMinTimeout = 0.1f, kMaxTimeout = 60;
    // How long dropping a request still out waits for its thread to stop, in seconds.
    static constexpr float kStopWait = 0.5f;

    // Starts a GET of `url` that gives up after `timeoutSeconds`.
    static WebRequest Get(const std::string& url, float timeoutSeconds = kDefaultTimeout, size_t maxBodyBytes = 4096);

    WebRequest() = default;
    WebRequest(WebRequest&&) = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();  // stops a request still out at once: quitting never waits for a server

    bool started() const;  // a request is out, or its answer has not been polled yet
    // The answer once the request has finished (once: the next call gives nullopt).
    std::optional<WebResponse> Poll();

    struct Shared;  // what the request's thread and its owner share

private:
    void Stop();
    std::shared_ptr<Shared> shared_;
};

}  // namespace sk
