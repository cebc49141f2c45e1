// A fresh engine and in-memory profile with the main menu registered; battle scenes are empty
// stand-ins, so a test sees which one the menu loads.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/content/battle_scenes.h"
#include "tests/arena/flow_fixture.h"
#include "menu/main/content/main_menu_scene.h"
#include "menu/main/menu.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/services/clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

namespace sk::menu::test {

// The arena flow fixture's engine and profile, plus the menu; frames here are 1/60 s, as the
// menu runs in a window.
class MenuTest : public arena::test::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        RegisterMainMenu();
        for (const std::string& name : arena::BattleSceneNames()) SceneRegistry::Register(name, -1, [] {});
        Menu::isTraining = false;
        // Today's rewards were collected: their panels stay out of the way of these tests.
        PlayerProfile::SetInt("dailyRew5", Clock::Now().day);
        PlayerProfile::SetInt("weekDay4", Clock::Now().day);
    }
    // A profile that has been through its first start, at story level `level`.
    void Veteran(const char* level) {
        RunFirstStart();
        PlayerProfile::SetString("StoryLevel", level);
    }
    Menu& Open() {
        EXPECT_TRUE(engine->LoadSceneNow(Menu::kSceneName));
        Step(2);
        Menu* m = Menu::Find();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void Step(int frames) { engine->Run(frames, 1.0f / 60); }
    void StepSeconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }
    // A press and release of the pointer over the object, as the main camera shows it.
    void Tap(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        ASSERT_NE(g, nullptr) << name;
        TapAt(g->transform().position());
    }
    void TapAt(Vec2 world) {
        InputSystem& in = engine->GetSystem<InputSystem>();
        in.SimulatePointer(Camera::main()->WorldToScreenPoint(world));
        in.SimulateMouseButton(0, true);
        Step(1);
        in.SimulateMouseButton(0, false);
        Step(1);
    }
    float BoardX() { return GameObject::Find("Menu")->transform().localPosition().x; }
    Vec2 Local(const std::string& name) { return GameObject::FindIncludingInactive(name)->transform().localPosition(); }
};

}  // namespace sk::menu::test
