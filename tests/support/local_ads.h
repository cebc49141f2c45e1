// Rewarded videos in tests: the local test network made quick and always filled, with a
// device that may show advertisements, and a video watched to its end through its close button.
#pragma once
#include <cmath>
#include <optional>

#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "shell/persistent_services.h"

namespace sk::test {

// Real seconds (the advertisements run on them) in frames of 1/60 s.
inline void WaitReal(Engine& engine, float s) { engine.Run(static_cast<int>(std::ceil(s * 60)) + 1, 1.0f / 60); }

// Set up in a test's SetUp (the engine exists), undone when it goes.
class LocalTestAds {
public:
    explicit LocalTestAds(Engine& engine) {
        Device::SetSystemMemoryOverride(4096);
        Network::SetOverride(NetworkReachability::ViaLocalArea);
        AdNetwork& net = AdNetwork::Current();
        net.SetLoadLatency(0.1f);
        net.SetAdLength(1);
        net.SetFillRate(1);
        shell::CreatePersistentServices();
        WaitReal(engine, 0.5f);
    }
    ~LocalTestAds() {
        Network::SetOverride(std::nullopt);
        Device::SetSystemMemoryOverride(-1);
    }
    LocalTestAds(const LocalTestAds&) = delete;
    LocalTestAds& operator=(const LocalTestAds&) = delete;

    // Lets the showing video run out and taps its close button; false when none was showing.
    static bool WatchToTheEnd(Engine& engine) {
        AdNetwork& net = AdNetwork::Current();
        if (!net.fullScreenShowing()) return false;
        WaitReal(engine, 1.1f);
        InputSystem& in = engine.GetSystem<InputSystem>();
        Vec2 p = net.closeButtonRect().center();
        in.SimulateTouch(0, TouchPhase::Began, p);
        engine.Frame(1.0f / 60);
        in.SimulateTouch(0, TouchPhase::Ended, p);
        WaitReal(engine, 0.5f);
        return true;
    }
};

}  // namespace sk::test
