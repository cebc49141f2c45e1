// A fresh engine and in-memory profile per test, for the battle flow's tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

namespace sk::arena::test {

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.reset();
        AudioSystem::SetHeadless(true);
        store = std::make_unique<KeyValueStore>();
        PlayerProfile::Use(store.get());
        SceneRegistry::Clear();
        Prefabs::Clear();
        engine = std::make_unique<Engine>(EngineConfig{seed});
    }
    void TearDown() override {
        engine.reset();
        SceneRegistry::Clear();
        Prefabs::Clear();
        PlayerProfile::Use(nullptr);
    }
    // A fresh engine, profile, scene list and template list, for tests that loop over cases.
    void Restart() {
        TearDown();
        SetUp();
    }
    // Frames of one physics step each.
    void Step(int frames) { engine->Run(frames, 0.02f); }
    void StepSeconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f)); }
    // A press and release of the primary pointer over `target`, as the main camera shows it.
    void Tap(GameObject* target) {
        InputSystem& in = engine->GetSystem<InputSystem>();
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        in.SimulatePointer(cam->WorldToScreenPoint(target->transform().position()));
        in.SimulateMouseButton(0, true);
        Step(1);
        in.SimulateMouseButton(0, false);
        Step(1);
    }

    uint64_t seed = 1;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::arena::test
