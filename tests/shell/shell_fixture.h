// A run of the game's persistent services on the local ad network: an in-memory profile, a
// temporary analytics file, a fixed clock, a large reachable device, quick loads and short ads.
// Settings and scheduled notifications live in a folder of the test's own, so a test neither
// reads nor changes the player's files.
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/clock.h"
#include "platform/services/device.h"
#include "platform/services/local_notifications.h"
#include "platform/services/network.h"
#include "platform/services/settings.h"
#include "platform/services/user_consent.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"
#include "shell/persistent_services.h"
#include "tests/services/analytics_file.h"

namespace sk::test {

class ShellTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    ShellTest() {
        char tmpl[] = "/tmp/sk-shell-XXXXXX";
        if (mkdtemp(tmpl)) dir = tmpl;
        Settings::Load(dir + "/settings.json");
        LocalNotifications::SetStorePath(dir + "/notifications.json");
        LocalNotifications::SetRecordOnly(true);
        LocalNotifications::ClearRecorded();
        UserConsent::Reset();
        PlayerProfile::Use(&store);
        Clock::Fix(1714564800);
        Device::SetSystemMemoryOverride(4096);
        Network::SetOverride(NetworkReachability::ViaLocalArea);
        log::SetSink([this](LogLevel, const std::string& l) { logged.push_back(l); });
    }
    ~ShellTest() override {
        log::SetSink(nullptr);
        Network::SetOverride(std::nullopt);
        Device::SetSystemMemoryOverride(-1);
        Clock::Release();
        PlayerProfile::Use(nullptr);
        UserConsent::Reset();
        UserConsent::SimulateUpdateError(std::nullopt);
        LocalNotifications::SetStorePath("");
        Settings::Reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    void SetUp() override {
        net.SetLoadLatency(0.1f);
        net.SetAdLength(1);
        net.SetFillRate(1);
    }

    // Makes the persistent objects and lets the network start and load everything.
    void StartServices() {
        shell::CreatePersistentServices();
        Wait(0.5f);
    }
    void Step(int frames = 1) { engine.Run(frames, kFrame); }
    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame)) + 1); }
    // Taps the interface element of that name (a button of a page or dialog).
    void Press(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        Vec2 p = RectTransform::RectOf(*g).center();
        in.SimulateTouch(0, TouchPhase::Began, p);
        Step();
        in.SimulateTouch(0, TouchPhase::Ended, p);
        Step();
    }
    void ClickClose() {
        Vec2 p = net.closeButtonRect().center();
        in.SimulateTouch(0, TouchPhase::Began, p);
        Step();
        in.SimulateTouch(0, TouchPhase::Ended, p);
        Step();
    }
    void RegainFocus() {
        in.SimulateFocus(false);
        Step();
        in.SimulateFocus(true);
        Step();
    }
    bool Logged(const std::string& line) const {
        for (auto& l : logged) if (l == line) return true;
        return false;
    }

    std::string dir;  // the test's own data folder
    KeyValueStore store;
    AnalyticsFile file;
    std::vector<std::string> logged;
    Engine engine;
    InputSystem& in = engine.GetSystem<InputSystem>();
    AdNetwork& net = AdNetwork::Current();
};

}  // namespace sk::test
