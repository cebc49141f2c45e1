#include "platform/services/web_request.h"

#include <link.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sk
