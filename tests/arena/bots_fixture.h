// Bots on the arena content of CoreTest: a bot fighter and a plain target, and a wall.
#pragma once
#include "arena/bot.h"
#include "arena/content/bot_templates.h"
#include "core_fixture.h"

namespace sk::arena::test {

class BotTest : public CoreTest {
protected:
    static constexpr float kStandY = kFloorTop + 2.6f;  // a fighter's body on the floor

    // A fresh engine and content, for tests that loop over cases.
    void Restart() {
        TearDown();
        SetUp();
    }

    // A fighter of 100 hit points named `name`, steered by a BOT as `b` says, holding `weapon`
    // (-1 unarmed).
    GameObject* MakeBot(const char* name, Vec2 at, BotSetup b, int weapon = -1) {
        FighterSetup f;
        f.name = name;
        f.position = at;
        f.weaponTemplate = weapon;
        b.arrow = false;
        return SpawnBot(f, b);
    }
    GameObject* Bot(Vec2 at, int difficulty, int weapon = -1, bool canDrop = false) {
        return MakeBot("Bot", at, BotSetup{.difficulty = difficulty, .canDropWeapon = canDrop}, weapon);
    }
    static BOT* MindOf(GameObject* root) { return FighterBody(root)->GetComponent<BOT>(); }
    // The fight on for every fighter made so far; a step later they may steer.
    void StartAll() {
        for (Controll* c : AllControls()) c->StartFight();
        Step(2);
    }
    std::vector<Controll*> AllControls() {
        std::vector<Controll*> out;
        for (auto& o : engine->objects())
            if (auto* c = o && !o->destroyPending() ? o->GetComponent<Controll>() : nullptr) out.push_back(c);
        return out;
    }
    GameObject* Wall(float x) {
        GameObject* g = GameObject::Create("wall");
        g->transform().SetPosition({x, 0});
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1, 40}});
        return g;
    }
};

}  // namespace sk::arena::test
