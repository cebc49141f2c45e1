/*
 * Plays battles from the loaded scene to the result and checks what the player would meet: damage,
 * death, revival, pause, sounds, payout and the line-up of each scene. Load brings in a scene and
 * looks up its MainConfig, whose `players` list starts with the hero and leads to the bodies,
 * roots and stats. A test usually steps 3.1 s to get past the countdown, then either holds a key
 * to let the hero fight or calls DoDamage itself. The outcome is read from the controller, the
 * profile, the scene's objects and the sounds started.
 */
#include <cmath>
#include <string>
#include <tuple>

#include "arena/body_point_fix.h"
#include "arena/content/arena_layouts.h"
#include "arena/content/battle_scenes.h"
#include "arena/content/story_tuning.h"
#include "arena/content/tutorial_scenes.h"
#include "arena/controll.h"
#include "arena/main_config.h"
#include "arena/stats.h"
#include "arena/weapon_main.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/time.h"
#include "profile/first_start.h"
#include "tests/arena/flow_fixture.h"

namespace sk::arena::test {
namespace {

// Whole battles, headless: the scenes as the game loads them, steered through the joystick,
// without the first battles' lessons.
class Battle : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        RunFirstStart();
        RegisterBattleScenes();
        SetTutorials(false);
    }
    // The lessons switch outlives a test, so it has to be turned back on here for the others.
    void TearDown() override {
        SetTutorials(true);
        FlowTest::TearDown();
    }
    // `config` belongs to the loaded scene and is looked up again at each load; the helpers that
    // use `players` rely on it.
    void Load(const std::string& scene) {
        ASSERT_TRUE(engine->LoadSceneNow(scene));
        config = MainConfig::Find();
        ASSERT_NE(config, nullptr);
    }
    // Stats sits on the root, one level above the body in `players`. A body that is gone gives
    // null.
    static Stats* StatsOf(const Ref<GameObject>& body) {
        Transform* root = body ? body->transform().parent() : nullptr;
        return root ? root->gameObject()->GetComponent<Stats>() : nullptr;
    }
    // Needs a living body, so a test that wants the root after a death fetches it beforehand.
    GameObject* Root(int i) { return config->players[i]->transform().parent()->gameObject(); }
    Controll* HeroControl() { return config->players[0] ? config->players[0]->GetComponent<Controll>() : nullptr; }
    void Hold(Key key, bool down) { engine->GetSystem<InputSystem>().SimulateKey(key, down); }

    MainConfig* config = nullptr;
};

// Watches a weapon's contacts as its WeaponMain sees them: the first contact after the
// cool-down that lands on `target` is the hit, and its damage follows from the weapon's speed.
class HitProbe final : public Component {
public:
    Ref<GameObject> target;  // fighter root
    WeaponMain* weapon = nullptr;
    bool hit = false;
    float expected = 0, hpBefore = 0;

    // Whether a contact may hurt is sampled before the step's contacts. Asked inside the contact
    // handler, the answer would depend on whether WeaponMain had already restarted its timer.
    void FixedUpdate() override {
        armed = weapon->timerDamage < 0 && weapon->lastPlayer;
        if (auto* s = target ? target->GetComponent<Stats>() : nullptr) hpBefore = s->hp;
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (!armed || hit) return;
        armed = false;  // any contact past the cool-down starts it again
        GameObject* g = c.gameObject;
        // Only a tagged part directly under the target's root counts, so the walls or the hero's
        // own parts do not.
        if ((g->CompareTag("Hero") || g->CompareTag("ForHit")) && g->transform().parent() == &target->transform()) {
            hit = true;
            // At an impact speed of 20 and a damage of 5 this is 20 / 10 x 5 x 0.7 = 7.
            expected = weapon->impactVelocity().Length() / 10 * weapon->damage * 0.7f;
        }
    }

private:
    bool armed = false;
};

TEST_F(Battle, SteeringIntoTheOpponentHurtsItByTheWeaponsSpeed) {
    Load("1");
    StepSeconds(3.1f);  // the countdown
    ASSERT_TRUE(HeroControl()->startFight);
    Stats* opponent = StatsOf(config->players[1]);
    const float full = opponent->hp;
    HitProbe* probe = nullptr;
    Hold(Key::D, true);
    // One frame at a time, to notice the pickup and stop at the first hit; 600 frames bound the
    // wait.
    for (int i = 0; i < 600 && !(probe && probe->hit); ++i) {
        Step(1);
        if (!probe && HeroControl()->weapon) {
            auto* w = HeroControl()->weapon->GetComponent<WeaponMain>();
            w->chanceCrit = 0;  // the plain formula
            w->fireDamage = 0;
            // The probe sits on the weapon itself to receive the same contacts as WeaponMain.
            probe = HeroControl()->weapon->AddComponent<HitProbe>();
            probe->weapon = w;
            probe->target = Root(1);
        }
    }
    ASSERT_NE(probe, nullptr) << "the hero never picked up the weapon";
    ASSERT_TRUE(probe->hit) << "the weapon never struck the opponent";
    EXPECT_GT(probe->expected, 0.5f);
    // The allowance is a thousandth of the damage, and at least 0.001 for small hits.
    EXPECT_NEAR(probe->hpBefore - opponent->hp, probe->expected, 1e-3f * std::max(1.0f, probe->expected));
    EXPECT_LT(opponent->hp, full);
}

TEST_F(Battle, TheOpponentsDeathBreaksItApartAndWinsTheLevel) {
    Load("1");
    StepSeconds(3.1f);
    // Taken now, because the body is destroyed with the fighter while the root stays and holds the
    // limbs.
    GameObject* enemy = Root(1);
    Ref<GameObject> body = config->players[1];
    StatsOf(body)->hp = 1;  // the first hit kills
    Hold(Key::D, true);
    for (int i = 0; i < 600 && config->deathNum == 0; ++i) Step(1);
    Hold(Key::D, false);
    ASSERT_EQ(config->deathNum, 1) << "the opponent never died";
    EXPECT_FALSE(body);
    EXPECT_EQ(enemy->GetComponent<Stats>(), nullptr);
    int limbs = 0;
    for (Transform* t : enemy->transform().children()) {
        GameObject* limb = t->gameObject();
        // Parts already marked for destruction may still be listed among the children.
        if (limb->destroyPending()) continue;
        ++limbs;
        EXPECT_EQ(limb->GetComponent<bodyPointFix>(), nullptr) << limb->name;
        EXPECT_EQ(limb->GetComponent<HingeJoint2D>(), nullptr) << limb->name;
    }
    EXPECT_GE(limbs, 3);
    Step(2);
    EXPECT_TRUE(config->gameEnd);
    EXPECT_NE(GameObject::Find("victoryMainPrefab"), nullptr);
    EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), "2");
    EXPECT_EQ(PlayerProfile::GetInt("lastWin"), 1);
    // Level 1 won, the payout counted at level 2: gold (100 x 2 + 2000) / 2 and up, on top of
    // what the first start gave.
    EXPECT_GE(PlayerProfile::GetInt("gold"), 1100);
    StepSeconds(2);
    for (Transform* t : enemy->transform().children())
        EXPECT_LT(t->position().y, kFloorTop + 1.5f) << t->gameObject()->name << " did not fall";
    // With the 2 s above this passes the 15 s the pieces are kept.
    StepSeconds(14);
    EXPECT_EQ(enemy->transform().childCount(), 0);  // the pieces are cleared after 15 s
}

// Each moment of a battle has its sound: the countdown, the fighter that falls apart and drops
// its weapon, the result and the payout.
TEST_F(Battle, TheFightIsHeardFromTheCountdownToTheResultAndPayout) {
    // Counts run on across scene loads, so the second battle below adds to the first one's
    // numbers.
    AudioSystem& audio = engine->GetSystem<AudioSystem>();
    Load("1");
    StepSeconds(3.1f);
    EXPECT_EQ(audio.startedNamed("countTick"), 3) << "3, 2, 1";
    EXPECT_EQ(audio.startedNamed("countFight"), 1);
    StatsOf(config->players[1])->hp = 1;
    Hold(Key::D, true);
    for (int i = 0; i < 600 && config->deathNum == 0; ++i) Step(1);
    Hold(Key::D, false);
    ASSERT_EQ(config->deathNum, 1);
    EXPECT_GE(audio.startedNamed("fighterHit"), 1);
    EXPECT_EQ(audio.startedNamed("fallApart"), 1);
    EXPECT_GE(audio.startedNamed("weaponDrop"), 1) << "the fallen fighter lets go of its weapon";
    Step(2);
    EXPECT_EQ(audio.startedNamed("victory"), 1);
    EXPECT_EQ(audio.startedNamed("defeat"), 0);
    EXPECT_EQ(audio.startedNamed("coins"), 1);

    Load("1");
    StepSeconds(3.1f);
    Stats* hero = StatsOf(config->players[0]);
    // Takes the hero 5 below zero. The opponent is not nearly beaten, so no revive offer delays
    // the defeat.
    hero->DoDamage(hero->hp + 5, 1);
    Step(2);
    EXPECT_EQ(audio.startedNamed("defeat"), 1);
    EXPECT_EQ(audio.startedNamed("victory"), 1) << "no second victory";
}

TEST_F(Battle, TheHerosDeathEndsInDefeat) {
    Load("1");
    StepSeconds(3.1f);
    int gold = PlayerProfile::GetInt("gold");
    Stats* hero = StatsOf(config->players[0]);
    hero->DoDamage(hero->hp + 5, 1);
    Step(2);
    EXPECT_TRUE(config->gameEnd);
    EXPECT_NE(GameObject::Find("defeatMainPrefab"), nullptr);
    EXPECT_EQ(GameObject::Find("victoryMainPrefab"), nullptr);
    EXPECT_EQ(PlayerProfile::GetInt("lastWin"), 0);
    EXPECT_EQ(PlayerProfile::GetString("StoryLevel"), "1");  // the level is played again
    // The gold is compared with what the hero had before the death: a defeat pays at least 550 / 2
    // = 275.
    EXPECT_GE(PlayerProfile::GetInt("gold") - gold, (50 + 500) / 2);
    EXPECT_FALSE(GameObject::Find("Canvas"));
}

TEST_F(Battle, TheReviveOfferStopsTimeUntilThePlayerChooses) {
    // Both answers start from the same knock-out, each in a fresh battle. Time stands still until
    // the tap, so the dialog must work at time scale 0.
    for (bool accept : {true, false}) {
        Restart();
        Load("1");
        StepSeconds(3.1f);
        StatsOf(config->players[1])->hp = 10;  // nearly beaten: below 1 x 2.7 + 15
        Stats* hero = StatsOf(config->players[0]);
        hero->DoDamage(hero->hp + 5, 1);
        Step(1);
        GameObject* dialog = GameObject::Find("reviveDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_FALSE(config->gameEnd);
        EXPECT_EQ(hero->hp, 0);  // held at 0 while the player decides
        Tap(GameObject::Find(accept ? "b_receiveRevive" : "b_notNeedRevive"));
        Step(2);
        EXPECT_EQ(Time::timeScale(), 1) << accept;
        EXPECT_EQ(GameObject::Find("reviveDialog"), nullptr) << accept;
        if (accept) {
            EXPECT_EQ(hero->hp, hero->maxHp);
            EXPECT_FALSE(config->gameEnd);
        } else {
            EXPECT_TRUE(config->gameEnd);
            EXPECT_NE(GameObject::Find("defeatMainPrefab"), nullptr);
        }
    }
}

TEST_F(Battle, ThePauseButtonFreezesTheFightAndResumeGoesOn) {
    Load("3");
    StepSeconds(3.1f);
    GameObject* pauseButton = GameObject::Find("ButtonPause");
    ASSERT_NE(pauseButton, nullptr);
    InputSystem& in = engine->GetSystem<InputSystem>();
    // Press and release fall in separate frames, so that the button sees a full click.
    in.SimulatePointer(RectTransform::RectOf(*pauseButton).center());
    in.SimulateMouseButton(0, true);
    Step(1);
    in.SimulateMouseButton(0, false);
    Step(1);
    EXPECT_EQ(Time::timeScale(), 0);
    // The controls are hidden while paused: Find gives null for the canvas, which comes back on
    // resume.
    EXPECT_FALSE(GameObject::Find("Canvas"));
    GameObject* menu = GameObject::Find("pauseMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform().parent(), &Camera::main()->gameObject()->transform());
    // Frames still run while paused; a fixed step count that stands still shows the physics does
    // not.
    long steps = engine->fixedStepCount();
    Step(10);
    EXPECT_EQ(engine->fixedStepCount(), steps);  // nothing moves
    Tap(GameObject::Find("b_play"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(GameObject::Find("Canvas"));
    EXPECT_EQ(menu->transform().localPosition(), Vec2(0, 999));
}

// Over many seeds and whatever the player wears, no opponent looks like the hero: its head and
// body differ in shape or colour from the hero's.
TEST_F(Battle, OpponentsNeverLookLikeTheHeroOverManySeeds) {
    // Sprites are compared by pointer, so two fighters look the same only if they share body
    // sprite, body colour and face sprite. A fighter without a head has a null face.
    auto look = [](GameObject* root) {
        auto* body = root->transform().Find("_BodyMain")->gameObject()->GetComponent<SpriteRenderer>();
        Transform* head = root->transform().Find("HEAD");
        auto* face = head && !head->children().empty() ? head->children()[0]->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        return std::make_tuple(body->sprite.get(), body->color, face ? face->sprite.get() : nullptr);
    };
    int compared = 0;
    for (int heroSkin : {0, 1, 13}) {
        for (const char* scene : {"1multiplayer1v1", "1multiplayer5", "1Survival", "2", "17"}) {
            for (uint64_t s = 1; s <= 8; ++s) {
                // The seed must be set before Restart builds the engine, and the skin after it but
                // before Load dresses the hero.
                seed = s;
                Restart();
                PlayerProfile::SetInt("curSkin", heroSkin);
                Load(scene);
                StepSeconds(4);  // survival's first opponent has come in
                GameObject* hero = Root(0);
                for (GameObject* g : GameObject::FindGameObjectsWithTag("Hero")) {
                    // Opponents' bodies carry the "Hero" tag too, so the hero's own is left out by
                    // identity.
                    if (g->name != "_BodyMain" || g == config->players[0].get()) continue;
                    EXPECT_NE(look(g->transform().parent()->gameObject()), look(hero)) << scene << " seed " << s << " skin " << heroSkin;
                    ++compared;
                }
            }
        }
    }
    // 3 skins, 5 scenes and 8 seeds make 120 battles; the count shows that the loops really found
    // opponents.
    EXPECT_GT(compared, 100);
}

TEST_F(Battle, EveryBattleSceneStartsWithItsModeFightersAndControls) {
    const std::vector<std::string> names = BattleSceneNames();
    EXPECT_EQ(names.size(), 1u + 24 + 5 + 15);
    for (const std::string& name : names) {
        Restart();
        Load(name);
        // A name made only of digits is a story level, such as "17"; the other modes are told by a
        // part of the name.
        const bool story = name.find_first_not_of("0123456789") == std::string::npos;
        const bool survival = name.find("Survival") != std::string::npos;
        const bool multi = name.find("multiplayer") != std::string::npos;
        const bool five = name.find("multiplayer5") != std::string::npos;
        EXPECT_EQ(config->StoryMode, story) << name;
        EXPECT_EQ(config->survival, survival) << name;
        EXPECT_EQ(config->multiplayerMode, multi) << name;
        // Survival's opponents come one by one after the start (survivalRespawn).
        size_t fighters = five ? 5 : name == "TrainingRoom" ? 4 : survival ? 1 : 2;
        // Stops here on a wrong size, since the loops below index and follow these players.
        ASSERT_EQ(config->players.size(), fighters) << name;
        // Inactive objects count as well, since a control may be present but hidden before it is
        // needed.
        for (const char* part : {"Canvas", "Joystick", "ButtonReleaseWeap", "releaseButton", "ButtonPause", "pauseMenu"})
            EXPECT_NE(GameObject::FindIncludingInactive(part), nullptr) << name << " lacks " << part;
        const bool noWeapons = name.find("5nw") != std::string::npos;
        // Before the fight: once it starts, the bots go for the weapons lying about.
        if (noWeapons) {
            for (size_t i = 1; i < fighters; ++i) EXPECT_FALSE(config->players[i]->GetComponent<Controll>()->weapon) << name;
        }
        StepSeconds(3.5f);
        // A story level with a reserve opponent needs both deaths.
        int wins = story && StoryLevelHasReserve(std::stoi(name)) ? 2 : story || multi ? static_cast<int>(fighters) - 1 : 100000;
        // A five-fighter battle needs 5 - 1 = 4 deaths, while survival and the training room
        // expect 100000, in effect an open end.
        EXPECT_EQ(config->deathForWin, wins) << name;
        EXPECT_FALSE(config->gameEnd) << name;
        for (auto& body : config->players) {
            ASSERT_TRUE(body) << name;
            Vec2 p = body->transform().position();
            EXPECT_LT(std::abs(p.x), kWallInner) << name;
            EXPECT_GT(p.y, kFloorTop) << name;
            EXPECT_TRUE(body->GetComponent<Controll>()->startFight) << name;
        }
        if (noWeapons) {
            EXPECT_GE(GameObject::FindGameObjectsWithTag("WeaponFree").size(), 3u) << name;
        }
        EXPECT_EQ(GameObject::Find("levelText") != nullptr, false) << name;  // the caption has come and gone
    }
}

}  // namespace
}  // namespace sk::arena::test
