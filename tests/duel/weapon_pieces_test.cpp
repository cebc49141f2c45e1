// The pieces several weapons share: the ghost (which parts it takes and gives back, on which
// layer), the charge bar's scale and redraw, and a rope's points.
#include "duel/battle_game_manager.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/effects/ghost.h"
#include "duel/weapons/effects/rope.h"
#include "duel_fixture.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

using WeaponPiecesTest = DuelTest;

// The part is made a child of the fighter because SetGhost is handed only the fighter and has to
// find the parts from there. The sprite is needed for the alpha checks.
GameObject* BodyPart(const char* name, GameObject* fighter, int layer) {
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->SetLayer(layer);
    g->AddComponent<Rigidbody2D>();
    g->AddComponent<SpriteRenderer>();
    return g;
}

// The layer that counts as the side's body depends on the mode: the right fighter normally uses
// the right body layer, but in two-player survival it is on the left one. The ghost must take
// parts from that layer and return them to it.
TEST_F(WeaponPiecesTest, TheGhostTakesOnlyTheSidesBodyPartsAndGivesThemBack) {
    struct Case {
        bool right, twoPlayerSurvival;
        int solid;
    } cases[] = {{false, false, layers::kLeftBody}, {true, false, layers::kRightBody}, {true, true, layers::kLeftBody}};
    for (const Case& c : cases) {
        // Labels the failing case: 0 for left, 2 for right, 3 for right in two-player survival.
        SCOPED_TRACE(c.right * 2 + c.twoPlayerSurvival);
        engine->BeginBuild();
        BattleGameManager* m = BattleGameManager::Ensure();
        // Set on every pass, since only the fighter is destroyed at the end of one.
        m->TwoPlayerSurvival = c.twoPlayerSurvival;
        GameObject* fighter = GameObject::Create("Perso");
        GameObject* torso = BodyPart("Corps", fighter, c.solid);
        GameObject* held = BodyPart("Tete", fighter, layers::kLeftWeapon);  // held elsewhere: not the ghost's
        engine->EndBuild();
        weapons::SetGhost(fighter, c.right, m, true);
        EXPECT_EQ(torso->layer(), layers::kIntangible);
        EXPECT_FLOAT_EQ(torso->GetComponent<SpriteRenderer>()->color.a, weapons::kGhostAlpha);
        EXPECT_EQ(held->layer(), layers::kLeftWeapon);
        EXPECT_FLOAT_EQ(held->GetComponent<SpriteRenderer>()->color.a, 1);
        weapons::SetGhost(fighter, c.right, m, false);
        EXPECT_EQ(torso->layer(), c.solid);
        EXPECT_FLOAT_EQ(torso->GetComponent<SpriteRenderer>()->color.a, 1);
        Object::Destroy(fighter);
        // Destruction is completed during this step, so the next pass starts without the old
        // fighter.
        Step();
    }
    weapons::SetGhost(nullptr, false, nullptr, true);  // no fighter: nothing to do
}

TEST_F(WeaponPiecesTest, AChargeBarCoversItsLengthWhenFullAndARopeRunsThroughItsPoints) {
    engine->BeginBuild();
    GameObject* blade = GameObject::Create("blade");
    // The bar is drawn in charge units and scaled to the blade: 3.4 units of charge must cover a
    // length of 2.5, a scale of about 0.735.
    LineRenderer* bar = weapons::MakeChargeBar("bar", &blade->transform(), {0, -0.15f}, 2.5f, -3.4f, 0.1f,
                                               Color::White(), 5);
    LineRenderer* rope = weapons::MakeRope("rope", &blade->transform(), 0.05f, Color::White(), 5);
    engine->EndBuild();
    weapons::DrawChargeBar(bar, nullptr, -3.4f, -3.4f, true, true);
    ASSERT_EQ(bar->positionCount(), 2);
    EXPECT_NEAR(bar->positions[1].y * bar->transform().lossyScale().y, -2.5f, 1e-5f);  // full: hilt to point
    bar->SetPositionCount(0);  // a bar that lost its points is redrawn whole
    weapons::DrawChargeBar(bar, nullptr, -1.7f, -3.4f, true, false);
    ASSERT_EQ(bar->positionCount(), 2);
    // The points hold the raw charge, not the scaled length: half of -3.4 is -1.7, which appears
    // on the blade as -1.25.
    EXPECT_FLOAT_EQ(bar->positions[1].y, -1.7f);

    weapons::DrawRope(rope, {0, 0}, {1, 2});
    ASSERT_EQ(rope->positionCount(), 2);
    // The middle point makes the same line grow from two points to three, with the bend at index
    // 1.
    weapons::DrawRope(rope, {0, 0}, {0.5f, -1}, {1, 2});
    ASSERT_EQ(rope->positionCount(), 3);
    EXPECT_EQ(rope->positions[1], Vec2(0.5f, -1));
    weapons::DrawRope(nullptr, {0, 0}, {1, 2});  // no line: nothing drawn
}

}  // namespace
}  // namespace sk::duel::test
