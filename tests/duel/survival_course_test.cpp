// The survival course and its enemies: the generated rows, a ragdoll enemy's knock-out, the
// flying enemy's death, and the appearance points that bring enemies in.
#include <cmath>
#include <string>
#include <vector>

#include "duel/barre.h"
#include "duel/body/equilibre.h"
#include "duel/body/skinad.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/game_begin_manager.h"
#include "duel/survival/ai_hp.h"
#include "duel/survival/app_timer_controller.h"
#include "duel/survival/survival_pace.h"
#include "duel/survival/survivor_map_generation.h"
#include "duel_fixture.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"

namespace sk::duel::test {
namespace {

// Checks the survival course from two ends: the rows a generator lays, and the enemies that meet
// one or two humans. The row tests build a generator over bare templates, run a row method and
// read names and positions back from its children. The enemy tests take ready-made enemies from
// the pace's lists, place them, switch them on and call their hit or touch methods directly, so no
// real collision is needed. Results are read mostly from the human's health and record. The pace
// is held first, so that it brings in no enemies of its own.
struct Laid {
    std::string name;
    Vec2 at;
};

// A generator laying bare markers (named after their template) under its own object.
class CourseRowsTest : public DuelTest {
protected:
    // Templates are registered before the generator is built, so they exist by the time it lays
    // anything. Each makes an object carrying only the template's name, which is how the tests
    // tell the pieces apart.
    SurvivorMapGeneration* NewCourse() {
        // The lambda copies the pointer, and the literal it points to lives for the whole program,
        // so a template can still be called after this loop.
        for (const char* name : {"EscalierMonte", "EscalierStable", "EscalierDescend", "Plateform", "Propulseur"})
            Prefabs::Register(name, [name] { return GameObject::Create(name); });
        engine->BeginBuild();
        auto* course = GameObject::Create("course")->AddComponent<SurvivorMapGeneration>();
        engine->EndBuild();
        return course;
    }
    // Relies on pieces becoming children in the order they are laid, since the tests compare
    // neighbours in the list. Names and positions are copied out, so the list outlives the pieces.
    static std::vector<Laid> Pieces(const SurvivorMapGeneration* course) {
        std::vector<Laid> out;
        const Transform& t = course->transform();
        for (int i = 0; i < t.childCount(); ++i)
            out.push_back({t.GetChild(i)->gameObject()->name, t.GetChild(i)->position()});
        return out;
    }
};

TEST_F(CourseRowsTest, GroundRowEndsOnARisingStairAndLeavesWideGapsAfterFalls) {
    // Row lengths and gaps are random, so the limits are tried over many seeds; the trace prints
    // the seed of a failing row, which replays it.
    for (uint64_t s = 1; s <= 200; ++s) {
        SCOPED_TRACE(s);
        Random::SeedGlobal(s);
        SurvivorMapGeneration* course = NewCourse();
        course->StartRows();
        course->GroundRow();
        std::vector<Laid> stairs, pads;
        // With the pads taken out, neighbours in stairs are consecutive stairs, as the cycle and
        // gap checks need.
        for (const Laid& p : Pieces(course)) (p.name == "Propulseur" ? pads : stairs).push_back(p);
        ASSERT_GE(stairs.size(), 3u);
        const char* cycle[3] = {"EscalierMonte", "EscalierStable", "EscalierDescend"};
        for (size_t i = 0; i < stairs.size(); ++i) {
            ASSERT_EQ(stairs[i].name, cycle[i % 3]);
            EXPECT_FLOAT_EQ(stairs[i].at.y, 1.5f);
            if (i == 0) continue;
            const float gap = stairs[i].at.x - stairs[i - 1].at.x;
            if (stairs[i - 1].name == "EscalierDescend") {
                // A gap of 41.0002 rounds to 41 and passes, while 41.4 is 0.4 away from a whole
                // number and fails.
                const float whole = std::round(gap);
                EXPECT_NEAR(gap, whole, 1e-3);  // a whole number of units
                EXPECT_GE(whole, 30);
                EXPECT_LE(whole, 59);
            } else {
                EXPECT_NEAR(gap, SurvivorMapGeneration::kStep, 1e-3);
            }
        }
        // The row stops after the first rising stair whose next x reaches 240.
        EXPECT_EQ(stairs.back().name, "EscalierMonte");
        // One more step from the last stair must reach 240; the small allowance covers float error
        // summed along the row.
        EXPECT_GE(stairs.back().at.x, 240 - SurvivorMapGeneration::kStep - 1e-3);
        // Every earlier rising stair must still have been short of that limit, or the row would
        // have ended there. The last stair is left out because it is the one that reaches it.
        for (size_t i = 0; i + 1 < stairs.size(); ++i)
            if (stairs[i].name == "EscalierMonte") {
                EXPECT_LT(stairs[i].at.x, 240 - SurvivorMapGeneration::kStep);
            }
        // Pads stand on the flat stairs, within 10 of one, 5.4 up, turned a quarter.
        for (const Laid& pad : pads) {
            EXPECT_FLOAT_EQ(pad.at.y, 1.5f + 5.4f);
            bool nearFlat = false;
            // One flat stair in reach is enough: a pad at x 100 passes with a flat stair at 92,
            // but not if the nearest is at 111.
            for (const Laid& st : stairs) nearFlat |= st.name == "EscalierStable" && std::abs(pad.at.x - st.at.x) <= 10;
            EXPECT_TRUE(nearFlat) << pad.at.x;
        }
        // The old course goes, and a step runs, before the next seed builds another.
        Object::Destroy(course->gameObject());
        Step();
    }
}

// The three separations are the x where each platform row starts. The first sits on the limit of
// 240 and the second beyond it, so neither may lay a piece; the third is half a unit short and has
// room for exactly one platform.
TEST_F(CourseRowsTest, APlatformRowStartingAtTheEndLaysNothing) {
    Random::SeedGlobal(7);
    SurvivorMapGeneration* course = NewCourse();
    course->separationEntreElement1 = 240;  // exactly at the end
    course->separationEntreElement2 = 300;
    course->separationEntreElement3 = 239.5f;
    course->PlatformRows();
    int platforms = 0;
    for (const Laid& p : Pieces(course)) {
        if (p.name == "Plateform") {
            ++platforms;
            EXPECT_EQ(p.at, Vec2(239.5f, 45));  // only the third row had room, for one platform
        } else {
            EXPECT_EQ(p.name, "Propulseur");
            EXPECT_FLOAT_EQ(p.at.y, 45 + 4.7f);
            EXPECT_LE(std::abs(p.at.x - 239.5f), 10);
        }
    }
    EXPECT_EQ(platforms, 1);
    // Laying that platform moved the third row on by at least 30, to 269.5 or more, which is past
    // 240 and ends the row.
    EXPECT_GE(course->separationEntreElement3, 239.5f + 30);
}

// The arena on the survival course, with the pace held so no enemy comes in by itself.
class SurvivalEnemyTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(GameBeginManager::kSurvivalCourse);
        Step();
        GameObject* map = GameObject::Find("SurvivalMap");
        // A fatal failure in SetUp also keeps the test body from running, so no test goes on
        // without the map.
        ASSERT_NE(map, nullptr);
        pace = map->GetComponent<SurvivalPace>();
        pace->untilNext = 1e9f;
        human = GameObject::Find("BarreGauche")->GetComponentInChildren<barre>();
    }
    // A ragdoll enemy brought in far from the human, standing on the floor.
    GameObject* Walker() {
        // Always the first walker, placed before it is switched on so that it starts at its new
        // position; the step then lets it run once.
        GameObject* w = pace->walkers[0].get();
        w->transform().SetPosition({120, 30});
        w->SetActive(true);
        Step();
        return w;
    }
    // Searches under the given root, so the part belongs to that enemy and not to a fighter
    // elsewhere in the scene.
    static skinad* PartOf(GameObject* root, const char* name) {
        return root->transform().Find(PartName(name, true))->gameObject()->GetComponent<skinad>();
    }
    SurvivalPace* pace = nullptr;
    barre* human = nullptr;
};

TEST_F(SurvivalEnemyTest, OnlyAHitHarderThanImpactPowerKnocksOutAndScores) {
    GameObject* w = Walker();
    skinad* head = PartOf(w, "Tete");
    auto* torso = w->transform().Find("Corps d")->gameObject()->GetComponent<Equilibre>();
    auto* arm = w->transform().Find("bout2")->gameObject()->GetComponent<PlayerDirection>();
    ASSERT_TRUE(head->AiPart);
    EXPECT_EQ(head->JoueurVIe.get(), human);
    EXPECT_EQ(w->transform().Find("Tete (3)")->gameObject()->layer(), 11);

    // Cleared so that the 130 read below comes from this hit alone.
    torso->stun = 0;
    head->WeaponHit(head->ImpactPower);  // exactly ImpactPower: stunned only
    EXPECT_FLOAT_EQ(torso->stun, 10 * 3 + 100);
    EXPECT_TRUE(arm->enabled());
    EXPECT_EQ(human->TimeRecord, 0);

    // The record then goes from 0 to 3, one more than the bonus of 2.
    head->BonusScore = 2;
    head->WeaponHit(head->ImpactPower + 0.5f);
    EXPECT_FALSE(arm->enabled());
    EXPECT_FALSE(torso->enabled());
    EXPECT_EQ(head->Desactive, skinad::kLimpSteps);
    EXPECT_EQ(human->TimeRecord, 3);
    PartOf(w, "Pied")->WeaponHit(40);  // limp already: no second knock-out
    EXPECT_EQ(human->TimeRecord, 3);
    EXPECT_EQ(BattleGameManager::instance->knockouts, 1);

    // Pins the exact step: still active after kLimpSteps - 1 steps, switched off by the next.
    Step(skinad::kLimpSteps - 1);
    EXPECT_TRUE(w->activeSelf());
    Step();
    EXPECT_FALSE(w->activeSelf());
    // Switched off, it waits in its starting pose with everything on again.
    EXPECT_TRUE(arm->enabled());
    EXPECT_TRUE(torso->enabled());
    EXPECT_EQ(head->Desactive, -5);
    EXPECT_NEAR(head->transform().localPosition().x, 0, 1e-4);
    EXPECT_NEAR(head->transform().localPosition().y, head->hauteur, 1e-4);
}

TEST_F(SurvivalEnemyTest, AKnockOutAfterTheRunEndedScoresNothing) {
    GameObject* w = Walker();
    // No step runs before the hit, so zero health alone has to withhold the score.
    human->Hp = 0;
    PartOf(w, "Tete")->WeaponHit(50);
    EXPECT_EQ(human->TimeRecord, 0);
}

TEST_F(SurvivalEnemyTest, AFlyingEnemyDiesOnceAndGoesAfterFourTicks) {
    GameObject* f = pace->flyers[0].get();
    auto* hp = f->GetComponent<Ai_HP>();
    f->transform().SetPosition({150, 40});
    f->SetActive(true);
    Step();
    GameObject* weapon = GameObject::Create("lame");
    // The object has no components, so the tag is what marks it as a weapon. The leg found next
    // belongs to the human, and its touch would cost health if the enemy were alive.
    weapon->tag = "arme";
    GameObject* leg = GameObject::Find("Jambe");

    hp->Touched(weapon);
    EXPECT_TRUE(hp->HasTouch);
    EXPECT_FALSE(hp->MouvementAi->enabled());
    EXPECT_TRUE(hp->yeuxMort->activeSelf());
    EXPECT_FALSE(hp->yeuxNormal->activeSelf());
    EXPECT_FLOAT_EQ(human->Hp, 1);  // a weapon kill costs the human nothing

    hp->Touched(leg);  // dead already: no damage, the countdown unchanged
    EXPECT_FLOAT_EQ(human->Hp, 1);
    EXPECT_EQ(hp->time, Ai_HP::kDeathTicks);

    // Ticks are called by hand. The enemy is still active after three of them and a step, so the
    // fourth call is what ends it, and its state is reset for the next life.
    for (int tick = 1; tick <= 3; ++tick) hp->Tick();
    Step();
    EXPECT_TRUE(f->activeSelf());
    hp->Tick();  // the fourth
    Step();
    EXPECT_FALSE(f->activeSelf());
    EXPECT_FALSE(hp->HasTouch);
    EXPECT_EQ(hp->time, Ai_HP::kDeathTicks);
}

TEST_F(SurvivalEnemyTest, AFlyingEnemyTouchingTheHumanCostsHealthAndEachLifeIsFaster) {
    GameObject* f = pace->flyers[1].get();
    auto* hp = f->GetComponent<Ai_HP>();
    const float first = hp->MouvementAi->speed;
    f->transform().SetPosition({150, 40});
    f->SetActive(true);
    // The gain of 0.5 comes with the switching on itself, before any step.
    EXPECT_FLOAT_EQ(hp->MouvementAi->speed, first + 0.5f);
    hp->Touched(GameObject::Find("Jambe"));
    EXPECT_NEAR(human->Hp, 1 - 0.15f, 1e-5);
    EXPECT_TRUE(hp->HasTouch);
    // Twenty more lives would add 10 to the speed without a cap, so it must stop at kMaxSpeed.
    // Switching off and on also clears the touch left from the life before.
    for (int life = 0; life < 20; ++life) {
        f->SetActive(false);
        f->SetActive(true);
    }
    EXPECT_FALSE(hp->HasTouch);
    EXPECT_FLOAT_EQ(hp->MouvementAi->speed, Ai_HP::kMaxSpeed);
}

TEST_F(SurvivalEnemyTest, AnAppearancePointBringsItsEnemyInOnItsThirtiethStep) {
    GameObject* point = pace->walkerPoints[0].get();
    GameObject* enemy = pace->walkers[0].get();
    // The enemy is expected at the point's x, not where it was waiting, so the point is moved
    // before its countdown starts.
    point->transform().SetPosition({100, 12});
    point->SetActive(true);
    Step(AppTimerController::kSteps - 1);
    EXPECT_FALSE(enemy->activeSelf());
    Step();
    EXPECT_FALSE(point->activeSelf());
    ASSERT_TRUE(enemy->activeSelf());
    EXPECT_NEAR(enemy->transform().position().x, 100, 0.5f);
    // Back at zero, so the point can count a full wait the next time it is used.
    EXPECT_EQ(point->GetComponent<AppTimerController>()->time, 0);
}


TEST_F(DuelTest, TwoHumansShareTheSurvivalSideAndEachPaysForItsOwnTouches) {
    BattleGameManager* m = BattleGameManager::Ensure();
    // Called before the arena opens, so that the arena is set up with both humans on the survival
    // side.
    m->playSurvival(true);  // the menu's survival button with the mode on two players
    OpenArena(GameBeginManager::kSurvivalCourse);
    Step(2);  // the button's own load of the arena comes after the first frame
    ASSERT_TRUE(m->Survival);
    ASSERT_NE(GameObject::Find("Perso 2"), nullptr);
    barre* first = GameObject::Find("BarreGauche")->GetComponentInChildren<barre>();
    barre* second = GameObject::Find("BarreDroite")->GetComponentInChildren<barre>();
    EXPECT_FALSE(first->SurvivalModeOff);
    EXPECT_FALSE(second->SurvivalModeOff);
    EXPECT_EQ(first->AutreJoueurVie.get(), second);

    GameObject* map = GameObject::Find("SurvivalMap");
    ASSERT_NE(map, nullptr);
    SurvivalPace* pace = map->GetComponent<SurvivalPace>();
    pace->untilNext = 1e9f;
    GameObject* w = pace->walkers[0].get();
    w->transform().SetPosition({150, 30});
    w->SetActive(true);
    Step();
    skinad* hand = w->transform().Find("bout2")->gameObject()->GetComponent<skinad>();
    EXPECT_EQ(hand->JoueurVIe2.get(), second);
    // The second human's parts now sit on the first one's layer.
    GameObject* secondLeg = GameObject::Find("Perso 2")->transform().Find("Jambe d")->gameObject();
    // Both humans share layer 8, so the layer cannot tell whose health to charge; only the touched
    // object can.
    ASSERT_EQ(secondLeg->layer(), 8);
    Collision2D touch;
    touch.gameObject = secondLeg;
    hand->EnemyContact(touch);
    EXPECT_FLOAT_EQ(first->Hp, 1);
    EXPECT_NEAR(second->Hp, 1 - skinad::kContactDamage, 1e-6);

    m->play1();  // a duel afterwards has the humans on opposite sides again
    EXPECT_FALSE(m->TwoPlayerSurvival);
    EXPECT_FALSE(m->Survival);
}

}  // namespace
}  // namespace sk::duel::test
