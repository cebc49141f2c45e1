#include "platform/services/web_request.h"

#include <link.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "tests/services/local_http_server.h"

namespace sk {
namespace {

bool LibcurlLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "libcurl")) *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

// The web client and the libraries behind it cost every start several milliseconds to load, so
// they come in with the first request only; that request still gets an answer.
TEST(WebRequest, LoadsTheWebClientOnlyForTheFirstRequest) {
    EXPECT_FALSE(LibcurlLoaded());
    WebRequest request = WebRequest::Get("http://127.0.0.1:1/", 2);  // nothing listens there
    EXPECT_TRUE(LibcurlLoaded());
    std::optional<WebResponse> answer;
    for (int i = 0; i < 400 && !answer; ++i) {
        answer = request.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error, "the web client cannot start");
    EXPECT_FALSE(answer->error.empty());
}

// A server that takes the connection and never answers: whatever timeout is asked (0 and below
// mean "never" to the web client), dropping a request still out does not wait for the server,
// and the smallest ones still end by themselves.
TEST(WebRequest, AStalledServerHoldsNothingUp) {
    test::LocalHttpServer server;
    server.slowSeconds = 120;  // the server stops it when it goes
    using Clock = std::chrono::steady_clock;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float timeout : {0.0f, -1.0f, 0.0001f, 1e30f, nan, inf, -inf, 5.0f}) {
        SCOPED_TRACE(timeout);
        WebRequest request = WebRequest::Get(server.Url("/slow"), timeout);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto dropped = Clock::now();
        request = WebRequest();
        EXPECT_LT(Clock::now() - dropped, std::chrono::milliseconds(400)) << "dropping it waited for the server";
    }
    for (float timeout : {0.0f, -1.0f, 0.0001f}) {
        SCOPED_TRACE(timeout);
        WebRequest request = WebRequest::Get(server.Url("/slow"), timeout);
        std::optional<WebResponse> answer;
        for (int i = 0; i < 300 && !answer; ++i) {
            answer = request.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(answer) << "no answer in 3 s";
        EXPECT_EQ(answer->status, 0);
        EXPECT_FALSE(answer->error.empty());
    }
}

}  // namespace
}  // namespace sk
