// A fresh engine, in-memory profile and fixed clock per test, with a camera and the weapon
// catalogue, for the menu's reward screens.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "arena/content/weapon_catalogue.h"
#include "menu/content/reward_pages.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/services/clock.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

namespace sk::menu::test {

class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::SetHeadless(true);
        PlayerProfile::Use(&store);
        Prefabs::Clear();
        engine = std::make_unique<Engine>(EngineConfig{7});
        Today(2026, 3, 14);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 7.5f;
        arena::PlaceWeaponCollector();
        RegisterRewardTemplates();
        Step(1);
    }
    void TearDown() override {
        engine.reset();
        Prefabs::Clear();
        Clock::Release();
        PlayerProfile::Use(nullptr);
    }
    static void Today(int y, int m, int d) { Clock::FixLocal(y, m, d); }
    void Step(int frames) { engine->Run(frames, 0.02f); }
    void StepSeconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f)); }
    // A press and release of the primary pointer over `target`.
    void Tap(GameObject* target) {
        InputSystem& in = engine->GetSystem<InputSystem>();
        in.SimulatePointer(Camera::main()->WorldToScreenPoint(target->transform().position()));
        in.SimulateMouseButton(0, true);
        Step(1);
        in.SimulateMouseButton(0, false);
        Step(1);
    }
    // The chest copy a reward opened, or null.
    static GameObject* Chest() { return GameObject::Find("ChestOpen(Clone)"); }

    KeyValueStore store;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::menu::test
