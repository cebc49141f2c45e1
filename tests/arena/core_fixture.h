// A fresh engine with the arena's content placed (skins, weapons, the copied scene objects) and
// a floor, an in-memory profile, and helpers to put fighters and weapons in it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/content/fighter_template.h"
#include "arena/content/weapon_scene_objects.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/weapon_collector.h"
#include "arena/weapon_main.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/key_value_store.h"
#include "profile/player_profile.h"

namespace sk::arena::test {

class CoreTest : public ::testing::Test {
protected:
    static constexpr float kFloorTop = -6;

    void SetUp() override {
        PlayerProfile::Use(&store);
        Prefabs::Clear();
        engine = std::make_unique<Engine>(EngineConfig{seed});
        GameObject* floor = GameObject::Create("floor");
        floor->transform().SetPosition({0, kFloorTop - 0.5f});
        floor->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {200, 1}});
        PlaceArenaContent();
    }
    void TearDown() override {
        engine.reset();
        Prefabs::Clear();
        PlayerProfile::Use(nullptr);
    }

    // Frames of one physics step each.
    void Step(int frames = 1) { engine->Run(frames, 0.02f); }

    GameObject* Fighter(const std::string& name, Vec2 at, float hp = 100, int weapon = -1) {
        FighterSetup s;
        s.name = name;
        s.position = at;
        s.hp = hp;
        s.weaponTemplate = weapon;
        return SpawnFighter(s);
    }
    static Controll* ControlOf(GameObject* root) { return FighterBody(root)->GetComponent<Controll>(); }
    static Stats* StatsOf(GameObject* root) { return root->GetComponent<Stats>(); }

    // A battle controller over `bodies` (the hero's first).
    MainConfig* Config(std::initializer_list<GameObject*> roots, bool story = false, bool multiplayer = false) {
        GameObject* g = GameObject::Create(MainConfig::kObjectName);
        auto* c = g->AddComponent<MainConfig>();
        c->StoryMode = story;
        c->multiplayerMode = multiplayer;
        for (GameObject* r : roots) c->players.push_back(FighterBody(r));
        return c;
    }

    // A weapon copy floating free of gravity, its fields as the template gives them.
    WeaponMain* FloatingWeapon(int number, Vec2 at) {
        GameObject* w = WeaponCollector::Find()->SpawnCopy(number, at);
        auto* rb = w->GetComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetDrag(0);
        return w->GetComponent<WeaponMain>();
    }

    // Delivers a contact of `weapon` with `struck`, as the physics would after a step.
    static void Touch(Component* weapon, GameObject* struck) {
        Collision2D c;
        c.gameObject = struck;
        weapon->OnCollisionEnter2D(c);
    }

    uint64_t seed = 1;
    KeyValueStore store;
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::arena::test
