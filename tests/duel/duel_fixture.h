// A fresh engine with an in-memory profile and the duel's scenes registered, and helpers to
// open the arena on a chosen map and step it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "duel/battle_game_manager.h"
#include "duel/duel_launch.h"
#include "duel/duel_scenes.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

namespace sk::duel::test {

class DuelTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerProfile::Use(&store);
        SceneRegistry::Clear();
        Prefabs::Clear();
        engine = std::make_unique<Engine>(EngineConfig{seed});
        RegisterDuelScenes();
    }
    void TearDown() override {
        engine.reset();
        SetDuelLaunch({});
        Prefabs::Clear();
        SceneRegistry::Clear();
        PlayerProfile::Use(nullptr);
    }

    // Opens the arena on map index `map` with the computer steering the sides asked for; both
    // fighters hold the sword unless the launch forces other weapons.
    void OpenArena(int map, DuelLaunch launch = {}) {
        launch.map = map;
        if (launch.weaponLeft < 0) launch.weaponLeft = 1;
        if (launch.weaponRight < 0) launch.weaponRight = 1;
        SetDuelLaunch(launch);
        if (BattleGameManager* m = BattleGameManager::instance.get()) {
            m->map = map;
            m->weaponB = launch.weaponLeft;
            m->weaponR = launch.weaponRight;
        }
        ASSERT_TRUE(engine->LoadSceneNow(kArenaScene));
    }
    // Frames of one physics step each.
    void Step(int frames = 1) { engine->Run(frames, 0.02f); }
    // The keyboard steers the left fighter; a tap pushes the stick and lets go, which releases
    // an armed and cooled ultimate.
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    void Tap(sk::Key k = sk::Key::D, int steps = 3) {
        Key(k, true);
        Step(steps);
        Key(k, false);
        Step();
    }
    static GameObject* Part(const std::string& name) { return GameObject::Find(name); }

    uint64_t seed = 1;
    KeyValueStore store;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::duel::test
