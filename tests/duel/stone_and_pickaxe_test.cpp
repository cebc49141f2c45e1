// The six-stone gauntlet and the pickaxe in the arena: each stone's effect where the gauntlet
// is, the confusion that scrambles the other aims and gives them back at zero, the meteor
// shower switched off at the end of its window, stones with nothing to show still cooling and
// drawing the next one; the pickaxe's next object drawn only when its cooldown ends, and its
// TNT, rock and piston.
#include <cmath>
#include <set>

#include "duel/barre.h"
#include "duel/control/player_direction.h"
#include "duel/maps/props/meteore_apparition.h"
#include "duel/weapons/effects/bomb_blast_manager.h"
#include "duel/weapons/spells/infinity_gauntlet.h"
#include "duel/weapons/spells/pioche.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds the weapon under test; the computer the sword.
class StoneArenaTest : public DuelTest {
protected:
    void Open(int left) { OpenArena(3, {.weaponLeft = left, .weaponRight = 1}); }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Pushes the stick right and lets go: a release once armed and cooled.
    void Tap() {
        Key(Key::D, true);
        Step(3);
        Key(Key::D, false);
        Step();
    }
    InfinityGauntlet* Glove() {
        GameObject* g = Part("Gauntlet");
        return g ? g->GetComponent<InfinityGauntlet>() : nullptr;
    }
    Pioche* Pick() {
        GameObject* g = Part("Pioche");
        return g ? g->GetComponent<Pioche>() : nullptr;
    }
};

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

TEST_F(StoneArenaTest, ConfusionHoldsEveryOtherAimUntilMidCooldownThenLeavesItAtZero) {
    Open(23);
    InfinityGauntlet* glove = Glove();
    ASSERT_TRUE(glove);
    PlayerDirection* own = Part("bout")->GetComponent<PlayerDirection>();
    PlayerDirection* other = Part("bout2")->GetComponent<PlayerDirection>();
    ASSERT_EQ(glove->DirCode.get(), own);
    other->SetEnabled(false);  // the computer's own choices would write its deviation too
    Step(150);
    other->Devx = 0.6f;
    other->Devy = -0.4f;
    glove->StatePower = InfinityGauntlet::kConfusion;
    Tap();
    ASSERT_TRUE(glove->ChangePlayer);
    EXPECT_EQ(glove->Cooldown, InfinityGauntlet::kCooldown - 1);
    EXPECT_LE(std::abs(glove->DirxLol), InfinityGauntlet::kConfusionSpread);
    EXPECT_LE(std::abs(glove->DiryLol), InfinityGauntlet::kConfusionSpread);
    EXPECT_EQ(other->Devx, glove->DirxLol);
    EXPECT_EQ(other->Devy, glove->DiryLol);
    EXPECT_NE(own->Devx, glove->DirxLol);

    Step(20);
    other->Devx = 3;  // whatever else writes it, the confusion writes it back every step
    Step();
    EXPECT_EQ(other->Devx, glove->DirxLol);
    while (glove->Cooldown > InfinityGauntlet::kConfusionUntil) Step();
    EXPECT_EQ(other->Devy, glove->DiryLol);
    Step();
    EXPECT_EQ(other->Devx, 0);
    EXPECT_EQ(other->Devy, 0);
    EXPECT_FALSE(glove->ChangePlayer);
    other->Devx = 0.3f;  // no longer held
    Step(5);
    EXPECT_FLOAT_EQ(other->Devx, 0.3f);
}

TEST_F(StoneArenaTest, EachStoneShowsItsEffectAtTheGauntletAndTheCrystalTellsTheNext) {
    BattleGameManager::Ensure()->OnePlayer = false;  // no computer opponent in the ray's path
    Open(23);
    InfinityGauntlet* glove = Glove();
    ASSERT_TRUE(glove);
    Step(150);
    struct Case {
        int stone;
        GameObject* effect;
        float flies;  // at least this far from the gauntlet a step after the release; 0: it stays where shown
    };
    for (const Case& c : {Case{InfinityGauntlet::kShield, glove->Protection.get(), 0},
                          Case{InfinityGauntlet::kBlackHole, glove->TrouNoir.get(), 0.15f},
                          Case{InfinityGauntlet::kSlow, glove->Ralentissement.get(), 0},
                          Case{InfinityGauntlet::kRay, glove->Rayon.get(), 1.5f}}) {
        SCOPED_TRACE(c.stone);
        ASSERT_TRUE(c.effect);
        ASSERT_FALSE(c.effect->activeSelf());
        glove->Cooldown = 0;
        glove->StatePower = c.stone;
        Step(2);
        EXPECT_TRUE(SameColor(glove->ImageCrystale->color, InfinityGauntlet::StoneColor(c.stone)));
        EXPECT_TRUE(SameColor(glove->ImageReflet->color, InfinityGauntlet::StoneColor(c.stone) * Color(1, 1, 1, 0.3f)));
        Key(Key::D, true);
        Step(3);
        Key(Key::D, false);
        const Vec2 at = glove->transform().position();
        Step();
        ASSERT_EQ(glove->Cooldown, InfinityGauntlet::kCooldown - 1);
        EXPECT_TRUE(SameColor(glove->ImageCrystale->color, Color::White()));
        EXPECT_TRUE(SameColor(glove->ImageReflet->color, Color::Clear()));
        ASSERT_TRUE(c.effect->activeSelf());
        const Vec2 shown = c.effect->transform().position();
        if (c.flies == 0) {
            EXPECT_LT((shown - at).Length(), 0.01f);
        } else {
            EXPECT_GT((shown - at).Length(), c.flies);
        }
        auto* hit = c.effect->GetComponent<WeaponCollisionManager>();
        if (c.stone != InfinityGauntlet::kSlow) {
            ASSERT_TRUE(hit);
            EXPECT_TRUE(hit->AutreJoueur);  // strikes the other fighter
        }
        if (c.stone == InfinityGauntlet::kRay) {
            EXPECT_GT(shown.x - at.x, c.flies);  // along the aim
        }
        Step(5);
        if (c.flies == 0) {
            EXPECT_LT((c.effect->transform().position() - shown).Length(), 0.01f);
        }
        c.effect->SetActive(false);
    }
}

TEST_F(StoneArenaTest, MeteorShowerFallsOnlyUntilTheCooldownReachesThirty) {
    Open(23);
    InfinityGauntlet* glove = Glove();
    Step(150);
    MeteoreApparition* sky = MeteoreApparition::OnMap();
    ASSERT_TRUE(sky);
    EXPECT_EQ(glove->MeteorLOL.get(), sky);
    glove->StatePower = InfinityGauntlet::kMeteors;
    Tap();
    EXPECT_TRUE(sky->Enable);
    while (glove->Cooldown > InfinityGauntlet::kMeteorsUntil) {
        Step();
        ASSERT_TRUE(sky->Enable) << glove->Cooldown;
    }
    Step();
    EXPECT_FALSE(sky->Enable);
    // Another stone leaves the shower alone at that point.
    glove->Cooldown = 0;
    glove->StatePower = InfinityGauntlet::kShield;
    Tap();
    sky->Enable = true;
    while (glove->Cooldown >= InfinityGauntlet::kMeteorsUntil - 1) Step();
    EXPECT_TRUE(sky->Enable);
}

TEST_F(StoneArenaTest, AStoneWithNothingToShowStillCoolsAndDrawsTheNext) {
    Open(23);
    InfinityGauntlet* glove = Glove();
    Step(150);
    // The survival course has no meteor spawner, and a scene may lack an effect.
    glove->MeteorLOL = nullptr;
    glove->Rayon = nullptr;
    std::set<int> next;
    for (int i = 0; i < 30; ++i) {
        glove->Cooldown = 0;
        glove->StatePower = i % 2 ? InfinityGauntlet::kMeteors : InfinityGauntlet::kRay;
        Tap();
        ASSERT_EQ(glove->Cooldown, InfinityGauntlet::kCooldown - 1);
        ASSERT_GE(glove->StatePower, 0);
        ASSERT_LT(glove->StatePower, InfinityGauntlet::kStones);
        next.insert(glove->StatePower);
    }
    EXPECT_GE(next.size(), 4u);
    while (glove->Cooldown > 0) Step();  // through the shower's end with no shower
}

// The logo shows the next object; after a use it stays hidden, the cooling mark shown, and the
// next object is drawn in the step the cooldown reaches 0, not at the release.
TEST_F(StoneArenaTest, PickaxeDrawsItsNextObjectWhenTheCooldownEnds) {
    Open(27);
    Pioche* pick = Pick();
    ASSERT_TRUE(pick);
    GameObject* icons[] = {pick->TntLogo.get(), pick->RockLogo.get(), pick->PistonLogo.get()};
    auto shows = [&](int choice) {
        if (!pick->Logo->activeSelf()) return false;
        for (int c = 0; c < Pioche::kChoices; ++c)
            if (icons[c]->activeSelf() != (c == choice)) return false;
        return true;
    };
    Part("Perso 2")->SetActive(false);  // no round ends while the pickaxe is watched
    Step(150);
    std::set<int> drawn;
    for (int use = 0; use < 6; ++use) {
        const int before = pick->StatePower;
        ASSERT_TRUE(shows(before));
        EXPECT_FALSE(pick->symboleUlt->activeSelf());
        Tap();
        ASSERT_EQ(pick->Cooldown, Pioche::kCooldown - 1);
        EXPECT_FALSE(pick->Logo->activeSelf());
        EXPECT_TRUE(pick->symboleUlt->activeSelf());
        while (pick->Cooldown > 1) {
            Step();
            ASSERT_EQ(pick->StatePower, before);
            ASSERT_FALSE(pick->Logo->activeSelf());
        }
        Step();
        ASSERT_EQ(pick->Cooldown, 0);
        EXPECT_TRUE(shows(pick->StatePower));
        drawn.insert(pick->StatePower);
        Step();
        EXPECT_FALSE(pick->symboleUlt->activeSelf());
    }
    EXPECT_GE(drawn.size(), 2u);
}

TEST_F(StoneArenaTest, PickaxeThrowsTheTntDropsTheRockAndSetsThePistonBesideIt) {
    Open(27);
    Pioche* pick = Pick();
    ASSERT_TRUE(pick);
    Part("Perso 2")->SetActive(false);  // nothing in the way
    Step(150);

    // The TNT flies along the aim and goes off when its fuse is out.
    pick->StatePower = Pioche::kTnt;
    Tap();
    GameObject* tnt = pick->Tnt.get();
    ASSERT_TRUE(tnt->activeSelf());
    EXPECT_LT((tnt->transform().position() - pick->transform().position()).Length(), 1.0f);
    EXPECT_GT(tnt->GetComponent<Rigidbody2D>()->velocity().x, 5);
    EXPECT_FALSE(pick->TntLogo->activeSelf());
    int steps = 0;
    while (tnt->activeSelf() && steps < 200) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(tnt->activeSelf());
    EXPECT_TRUE(tnt->GetComponent<BombBlastManager>()->Explosion->activeSelf());
    EXPECT_GT(pick->Cooldown, 0);  // the fuse is shorter than the cooldown

    struct Case {
        int choice;
        GameObject* object;
        float turn;  // from the pickaxe's rotation; NAN: upright
    };
    for (const Case& c : {Case{Pioche::kRock, pick->Rock.get(), NAN}, Case{Pioche::kPiston, pick->Piston.get(), 180}}) {
        SCOPED_TRACE(c.choice);
        while (pick->Cooldown > 0) Step();
        pick->StatePower = c.choice;
        Key(Key::D, true);
        Step(3);
        Key(Key::D, false);
        const Vec2 aside = pick->transform().TransformPoint({pick->aside, 0});
        const float rotation = pick->transform().rotation();
        Step();
        ASSERT_TRUE(c.object->activeSelf());
        EXPECT_LT((c.object->transform().position() - aside).Length(), 0.6f);
        const float expected = std::isnan(c.turn) ? 0 : rotation + c.turn;
        EXPECT_NEAR(std::remainder(c.object->transform().rotation() - expected, 360.0f), 0, 8);
        const Vec2 at = c.object->transform().position();
        const Vec2 out = c.object->transform().TransformDirection({0, -1});
        Step(4);
        const Vec2 moved = c.object->transform().position() - at;
        if (c.choice == Pioche::kRock) {
            EXPECT_LT(moved.y, -0.05f);  // it falls
        } else {
            EXPECT_GT(moved.x * out.x + moved.y * out.y, 1.0f);  // the piston punches out
        }
        ASSERT_TRUE(c.object->GetComponent<WeaponCollisionManager>());
    }
}

}  // namespace
}  // namespace sk::duel::test
