// Leaving the map: which parts a zone counts (bodies, boots, intangible parts), a fighter that no
// zone can see still counted as fallen, and a round that can only end by the clock followed by
// a whole new round.
#include "duel/body/skinad.h"
#include "duel/duel_layers.h"
#include "duel/endgame.h"
#include "duel/out_of_map.h"
#include "duel/round_clock.h"
#include "duel/round_end.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/tethered/boot.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

class OutOfBoundsTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(24);  // slabs over nothing: whoever slips off falls straight into the zone below
        m = BattleGameManager::instance.get();
        Step();
        fall = GameObject::Find("endgame")->GetComponent<endgame>();
    }
    static std::vector<Rigidbody2D*> Bodies(const char* fighter) {
        std::vector<Rigidbody2D*> out;
        for (skinad* part : Part(fighter)->GetComponentsInChildren<skinad>())
            out.push_back(part->gameObject()->GetComponent<Rigidbody2D>());
        return out;
    }
    // Moves the whole fighter by `by`, keeping its pose.
    static void Shift(const char* fighter, Vec2 by) {
        for (Rigidbody2D* b : Bodies(fighter)) b->SetPosition(b->position() + by);
    }
    static void CollidersOff(const char* fighter) {
        for (Collider2D* c : Part(fighter)->GetComponentsInChildren<Collider2D>()) c->SetEnabled(false);
    }
    // Steps until the round is over; the steps taken, or -1.
    int StepToRoundEnd(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (fall->STOP) return i;
        }
        return -1;
    }
    BattleGameManager* m = nullptr;
    endgame* fall = nullptr;
};

TEST_F(OutOfBoundsTest, WhichPartsAZoneCounts) {
    struct Case {
        const char* fighter;
        const char* name;
        int layer;
        bool boot, bomb, solid;
        int winner;
    };
    const int L = layers::kLeftBody, R = layers::kRightBody, G = layers::kIntangible;
    const Case cases[] = {
        {"Perso", "Jambe", L, false, false, false, -1},
        {"Perso 2", "Jambe d", R, false, false, false, 1},
        {"Perso 2", "Slice Teleportation", R, false, false, false, 0},
        {"Perso", "visage", layers::kLeftWeapon, false, true, false, 0},  // a weapon part counts for nobody
        // Boots sit on their side's special layer, 18 left and 19 right.
        {"Perso", "Boot1", layers::kLeftSpecial, true, false, false, -1},
        {"Perso 2", "Boot11", layers::kRightSpecial, true, false, false, 1},
        {"Perso", "Boot1", layers::kLeftSpecial, true, false, true, -1},
        {"Perso 2", "Boot11", layers::kRightSpecial, false, false, false, 0},  // not a boot: a special layer alone is nothing
        // Intangible parts: only a trigger zone with Bomb sees them, by the fighter they belong to.
        {"Perso", "Pied", G, false, false, false, 0},
        {"Perso", "Pied", G, false, true, false, -1},
        {"Perso 2", "Pied d", G, false, true, false, 1},
        {"Perso 2", "Slice Teleportation", G, false, true, false, 1},
        {"Perso", "Pied", G, false, true, true, 0},
    };
    for (const Case& c : cases) {
        GameObject* part = GameObject::Create(c.name, &Part(c.fighter)->transform());
        part->SetLayer(c.layer);
        if (c.boot) part->AddComponent<Boot>();
        fall->Bomb = c.bomb;
        EXPECT_EQ(fall->WinnerFor(*part, c.solid), c.winner) << c.fighter << " " << c.name << " layer " << c.layer;
        Object::Destroy(part);
    }
}

TEST_F(OutOfBoundsTest, AGhostThatFallsOffTheMapLosesTheRound) {
    ASSERT_TRUE(fall->Bomb);  // the zone under the map sees intangible parts
    weapons::SetGhost(Part("Perso"), false, m, true);
    Shift("Perso", {-3, -9});  // off the slabs, just above the zone
    ASSERT_GT(StepToRoundEnd(), 0);
    EXPECT_EQ(Part("Corps")->layer(), layers::kIntangible);
    EXPECT_EQ(m->DroiteVictory, 1);
    EXPECT_EQ(m->GaucheVictory, 0);
    EXPECT_EQ(m->roundEnds, std::vector<RoundEnd>{RoundEnd::Fall});
    EXPECT_LT(GameObject::Find("endgame")->GetComponent<OutOfMap>()->stepsOut[0], OutOfMap::kSteps);  // the zone saw it
}

// Effects that leave a fighter with nothing a zone can see: no colliders, or held on a layer no
// zone counts. Once wholly below the map for long enough it has fallen, whatever holds it.
TEST_F(OutOfBoundsTest, AFighterNoZoneCanSeeIsCountedOnceWhollyBelowTheMap) {
    struct Hold {
        const char* what;
        void (*apply)(const char* fighter);
    };
    const Hold holds[] = {
        {"colliders off", [](const char* f) { CollidersOff(f); }},
        {"on layer 0, frozen, below the zone", [](const char* f) {
             Shift(f, {0, -30});
             for (Rigidbody2D* b : Bodies(f)) {
                 b->gameObject()->SetLayer(0);
                 b->SetConstraints(RigidbodyConstraints2D::FreezeAll);
             }
         }},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        OpenArena(24);
        Step();
        fall = GameObject::Find("endgame")->GetComponent<endgame>();
        auto* watch = fall->gameObject()->GetComponent<OutOfMap>();
        h.apply("Perso 2");
        int below = -1;  // the step at which the whole fighter was out
        for (int i = 0; i < 600 && !fall->STOP; ++i) {
            Step();
            if (below < 0 && watch->stepsOut[1] == 1) below = i;
        }
        ASSERT_TRUE(fall->STOP);
        EXPECT_EQ(m->roundEnds.back(), RoundEnd::Fall);
        EXPECT_EQ(m->GaucheVictory, static_cast<int>(m->roundEnds.size()));
        EXPECT_EQ(m->nombreParty, static_cast<int>(m->roundEnds.size()));
        EXPECT_EQ(watch->stepsOut[1], OutOfMap::kSteps);
        EXPECT_GE(below, 0);
    }
}

TEST_F(OutOfBoundsTest, AFighterFrozenInTheAirEndsTheRoundByTimeAndTheNextRoundStartsWhole) {
    Part(RoundClock::kObjectName)->GetComponent<RoundClock>()->limitSeconds = 3;
    Step(70);
    // Frozen mid-air, intangible and without colliders, out of everyone's reach.
    weapons::SetGhost(Part("Perso"), false, m, true);
    Shift("Perso", {0, 8});
    CollidersOff("Perso");
    for (Rigidbody2D* b : Bodies("Perso")) b->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    ASSERT_GT(StepToRoundEnd(), 0);
    EXPECT_EQ(m->roundEnds, std::vector<RoundEnd>{RoundEnd::Time});
    EXPECT_EQ(m->GaucheVictory + m->DroiteVictory, 0);
    // The reload builds the next round from nothing: both fighters solid, free and on their layers.
    Ref<GameObject> old = Part("Perso");
    for (int i = 0; i < 300 && old; ++i) Step();
    ASSERT_FALSE(old);
    Step(70);
    fall = GameObject::Find("endgame")->GetComponent<endgame>();
    EXPECT_FALSE(fall->STOP);
    EXPECT_FALSE(EndMessageShown(GameObject::FindIncludingInactive("EndMessage")));
    for (auto [fighter, layer] : {std::pair{"Perso", layers::kLeftBody}, std::pair{"Perso 2", layers::kRightBody}}) {
        for (Rigidbody2D* b : Bodies(fighter)) {
            EXPECT_EQ(b->gameObject()->layer(), layer) << b->gameObject()->name;
            EXPECT_EQ(b->constraints(), RigidbodyConstraints2D::None) << b->gameObject()->name;
            b->gameObject()->ForEachComponent<Collider2D>(
                [&](Collider2D* c) { EXPECT_TRUE(c->enabled()) << b->gameObject()->name; });
        }
    }
    EXPECT_LT(RoundClock::Seconds(), 3);
}

}  // namespace
}  // namespace sk::duel::test
