#include "shell/check_internet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/services/settings.h"
#include "tests/services/local_http_server.h"

namespace sk::shell {
namespace {

class Probe : public ::testing::Test {
protected:
    void TearDown() override {
        Settings::Reset();
        std::filesystem::remove(path);
    }
    void UseUrl(const std::string& url) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream(path) << R"({"connectivityProbeUrl": ")" << url << R"(", "probeTimeout": 0.5})";
        ASSERT_TRUE(Settings::Load(path));
    }
    // Runs frames until the probe's first answer is in (or 3 s of real time went by); the
    // frames go on while the fetch is out.
    long frames = 0;
    CheckInternet* RunProbe() {
        auto* probe = GameObject::Create("CheckInternet")->AddComponent<CheckInternet>();
        probe->InternetStatus = true;  // so that a "false" answer shows
        auto start = std::chrono::steady_clock::now();
        frames = 0;
        // One frame runs before probing() is read, which gives the new component a chance to start
        // its fetch.
        do {
            engine.Frame(1.0f / 60);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (probe->probing() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3));
        EXPECT_FALSE(probe->probing());
        return probe;
    }
    // The process id keeps test runs at the same time from overwriting each other's file.
    std::string path = "/tmp/sk-probe-settings-" + std::to_string(::getpid()) + ".json";
    Engine engine;
    test::LocalHttpServer server;
};

TEST(ProbeText, IsTheBodysStartForAStatusFrom200To298) {
    struct Case {
        long status;
        const char* error;
        size_t length;
    } cases[] = {{200, "", 80}, {298, "", 80}, {299, "", 0}, {199, "", 0}, {500, "", 0}, {0, "timed out", 0}};
    // A body of 120 characters is cut to 80. Status 298 still passes and 299 does not, and a
    // failed request with status 0 gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(CheckInternet::ProbeText({c.status, std::string(120, 'a'), c.error}).size(), c.length) << c.status;
}

TEST_F(Probe, AnswersOfTheLocalServerSetTheStatus) {
    for (auto [page, online] : {std::pair{"/200", true}, {"/299", false}, {"/500", false}, {"/slow", false}}) {
        UseUrl(server.Url(page));
        CheckInternet* probe = RunProbe();
        EXPECT_EQ(probe->InternetStatus, online) << page;
        // Each frame sleeps 2 ms, so more than 20 frames mean that the loop ran on for over 40 ms
        // during the fetch instead of blocking in it.
        if (std::string(page) == "/slow") { EXPECT_GT(frames, 20) << "frames waited for the slow answer"; }
        EXPECT_GT(probe->timer, 40) << "the next probe waits 50 seconds";
        GameObject::Destroy(probe->gameObject());
    }
}

// A "probeTimeout" that means "never" or that is no number of milliseconds, with a server that
// never answers: the probe is out, and closing the game (its object goes) does not wait for it.
TEST_F(Probe, ClosingWhileAProbeWaitsOnAStalledServerIsPrompt) {
    server.slowSeconds = 120;
    for (const char* timeout : {"0", "-1", "0.0001", "1e30"}) {
        SCOPED_TRACE(timeout);
        std::ofstream(path) << R"({"connectivityProbeUrl": ")" << server.Url("/slow") << R"(", "probeTimeout": )" << timeout << "}";
        ASSERT_TRUE(Settings::Load(path));
        GameObject* probe = GameObject::Create("CheckInternet");
        probe->AddComponent<CheckInternet>();
        for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
        EXPECT_TRUE(probe->GetComponent<CheckInternet>()->probing());
        const auto start = std::chrono::steady_clock::now();
        GameObject::Destroy(probe);
        engine.Frame(1.0f / 60);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    }
}

TEST_F(Probe, WithoutAUrlNothingIsFetched) {
    std::ofstream(path) << "{}";
    ASSERT_TRUE(Settings::Load(path));
    CheckInternet* probe = RunProbe();
    EXPECT_TRUE(probe->InternetStatus);  // untouched: no request was made
}

}  // namespace
}  // namespace sk::shell
