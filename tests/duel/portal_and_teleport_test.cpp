// The portals of the portal gun and the teleport projectiles, in the arena: a shut partner
// carries nothing, a fighter is carried whole and made whole again, a marked weapon piece
// passes alone, and the wielder follows a teleport shot with the slice still solid.
#include <vector>

#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/portal_controller.h"
#include "duel/weapons/effects/telepoter_manager.h"
#include "duel/weapons/effects/teleport.h"
#include "duel/weapons/ranged/portal_gun.h"
#include "duel_fixture.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::test {
namespace {

// Checks how portals and teleport shots move a fighter and how his colliders and constraints come
// back afterwards. Portal tests place both portals by hand and call the trigger handler directly,
// so the entry happens at a known moment; teleport tests build a shot, give it the torso and the
// fighter, and let steps run. In both, the fighter's colliders go off during the passage and must
// all be on again at its end, even when the portal or shot is switched off halfway. The step
// counts are exact, so a change to a timer in the effects shows up here.
std::vector<Rigidbody2D*> Bodies(GameObject* root) { return root->GetComponentsInChildren<Rigidbody2D>(); }
std::vector<Collider2D*> Colliders(GameObject* root) { return root->GetComponentsInChildren<Collider2D>(); }
// The mean position of the fighter's parts (his weapons' pools excluded: they hang inactive).
Vec2 Centre(GameObject* root) {
    Vec2 sum;
    int n = 0;
    for (Rigidbody2D* body : Bodies(root))
        if (body->gameObject()->layer() == 8) {
            sum = sum + body->position();
            ++n;
        }
    // With no part on the layer the untouched sum is returned, which avoids dividing by zero.
    return n ? sum / static_cast<float>(n) : sum;
}
int Enabled(const std::vector<Collider2D*>& cs) {
    int n = 0;
    // A bool adds as 0 or 1, so this counts the colliders that are on.
    for (Collider2D* c : cs) n += c->enabled();
    return n;
}

// The left fighter holds the sword, the right one the portal gun.
class PortalTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3, {.weaponLeft = 1, .weaponRight = 16});
        Step();
        // Both portals come from the gun the right fighter holds, so the arena must have been
        // opened with that weapon before they can be looked up.
        auto* gun = Part("PortalGun d")->GetComponent<PortalGun>();
        a = gun->SuperBullet1->GetComponent<PortalController>();
        b = gun->SuperBullet2->GetComponent<PortalController>();
        fighter = Part("Perso");
        torso = Part("Corps");
    }
    // Sets a portal up without firing the gun. The velocity is cleared so that it stays where it
    // was put.
    void Open(PortalController* p, Vec2 at) {
        p->gameObject()->SetActive(true);
        auto* rb = p->gameObject()->GetComponent<Rigidbody2D>();
        rb->SetPosition(at);
        rb->SetVelocity({});
    }
    PortalController* a = nullptr;
    PortalController* b = nullptr;
    GameObject* fighter = nullptr;
    GameObject* torso = nullptr;
};

TEST_F(PortalTest, APortalWhosePartnerIsShutCarriesNothingAndLooksClosed) {
    ASSERT_TRUE(a && b && fighter && torso);
    const Vec2 at = torso->transform().position();
    Open(a, at);
    Step();
    EXPECT_TRUE(a->PortalFermer->activeSelf());
    // Called by hand, so the refusal is tested even if physics reports no contact. Both timers
    // staying at 0 shows that no passage was begun.
    a->OnTriggerEnter2D(torso->GetComponent<Collider2D>());
    EXPECT_EQ(a->TimeUndoRotation, 0);
    EXPECT_EQ(a->TimeRecup, 0);
    EXPECT_EQ(Enabled(Colliders(fighter)), static_cast<int>(Colliders(fighter).size()));
    EXPECT_LT((torso->transform().position() - at).Length(), 0.5f);
    // Opening the second portal must change the look of both, the first included, within one step.
    Open(b, at + Vec2{0, 6});
    Step();
    EXPECT_FALSE(a->PortalFermer->activeSelf());
    EXPECT_FALSE(b->PortalFermer->activeSelf());
}

TEST_F(PortalTest, AFighterIsCarriedToThePartnerAndIsWholeAgainNineStepsLater) {
    const Vec2 there = torso->transform().position() + Vec2{-3, 5};
    Open(a, torso->transform().position());
    Open(b, there);
    a->OnTriggerEnter2D(torso->GetComponent<Collider2D>());
    EXPECT_EQ(a->TimeRecup, 50);
    EXPECT_EQ(b->TimeRecup, 50);
    // The portal that was entered runs the carrying count, while both portals rest for 50 steps.
    // Set to 10 here, the count leaves the colliders off after 8 steps and has them on after the
    // 9th.
    EXPECT_EQ(a->TimeUndoRotation, 10);
    EXPECT_EQ(a->ParentStick.get(), fighter);
    EXPECT_EQ(Enabled(Colliders(fighter)), 0);
    // Every body is put on one and the same point. With the colliders on, the overlapping parts
    // would push each other apart; rotation is frozen for the same stretch.
    for (Rigidbody2D* body : Bodies(fighter)) {
        EXPECT_LT((body->position() - there).Length(), 1e-3f) << body->gameObject()->name;
        EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeRotation);
    }
    // A second entry meanwhile, through either portal, is refused.
    b->OnTriggerEnter2D(torso->GetComponent<Collider2D>());
    // The partner is still resting from the first passage, so it starts no count of its own.
    // Otherwise the fighter would be sent back as soon as he came out.
    EXPECT_EQ(b->TimeUndoRotation, 0);
    Step(8);
    EXPECT_EQ(Enabled(Colliders(fighter)), 0);
    Step();
    EXPECT_EQ(Enabled(Colliders(fighter)), static_cast<int>(Colliders(fighter).size()));
    for (Rigidbody2D* body : Bodies(fighter)) EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::None);
    EXPECT_LT((torso->transform().position() - there).Length(), 2.5f);  // the ragdoll unfolds where it came out
}

TEST_F(PortalTest, APortalShutWhileCarryingGivesTheFighterBackHisColliders) {
    Open(a, torso->transform().position());
    Open(b, torso->transform().position() + Vec2{4, 4});
    a->OnTriggerEnter2D(torso->GetComponent<Collider2D>());
    Step(3);
    a->gameObject()->SetActive(false);  // the gun fires this portal again
    // No step runs between the switch-off and this check, so the colliders have to come back
    // within the deactivation itself, not through the countdown.
    EXPECT_EQ(Enabled(Colliders(fighter)), static_cast<int>(Colliders(fighter).size()));
    EXPECT_EQ(a->TimeUndoRotation, 0);
}

TEST_F(PortalTest, OnlyAMarkedWeaponPiecePassesAndThePartnerRestsFifteenSteps) {
    GameObject* sword = Part("Sword");
    ASSERT_TRUE(sword);
    auto* blade = sword->GetComponent<Collider2D>();
    const Vec2 there = torso->transform().position() + Vec2{2, 6};
    Open(a, sword->transform().position());
    Open(b, there);
    a->OnTriggerEnter2D(blade);  // unmarked: a weapon is no fighter's part
    EXPECT_EQ(b->TimeRecup, 0);
    // The marker decides whether a weapon piece may pass, and it must be enabled as well as
    // present: the same blade is refused without it, refused with it disabled, and carried once it
    // is on.
    auto* marker = sword->AddComponent<TelepoterManager>();
    marker->SetEnabled(false);
    a->OnTriggerEnter2D(blade);
    EXPECT_EQ(b->TimeRecup, 0);
    marker->SetEnabled(true);
    const Vec2 torsoBefore = torso->transform().position();
    a->OnTriggerEnter2D(blade);
    EXPECT_EQ(b->TimeRecup, 15);
    // A weapon piece goes through without the carrying state: no count to undo, no frozen
    // rotation, and a rest of 15 steps for the partner instead of 50.
    EXPECT_EQ(a->TimeUndoRotation, 0);
    EXPECT_LT((sword->GetComponent<Rigidbody2D>()->position() - there).Length(), 1e-3f);
    EXPECT_EQ(sword->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::None);
    // Only the piece travels; the fighter holding the sword stays where he was.
    EXPECT_LT((torso->transform().position() - torsoBefore).Length(), 1e-3f);
}

TEST_F(PortalTest, APortalShutsItselfAtTheEndOfItsLifeButNotWhileCarrying) {
    Open(a, torso->transform().position());
    Open(b, torso->transform().position() + Vec2{5, 5});
    // Two steps of life are left when the fighter enters. After 3 steps that life is over, but the
    // 9 steps of carrying are not, so the portal stays. After 11 steps the carrying is done and it
    // has shut.
    a->time = a->timeToDesactive - 2;
    a->OnTriggerEnter2D(torso->GetComponent<Collider2D>());
    Step(3);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Step(8);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(Enabled(Colliders(fighter)), static_cast<int>(Colliders(fighter).size()));
}

// A teleport shot of the left fighter, made for the test: the knife's slice hangs under him.
class TeleportTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3);
        Step();
        fighter = Part("Perso");
        corps = Part("Corps")->GetComponent<Rigidbody2D>();
        for (int i = 0; i < 600 && corps->constraints() != RigidbodyConstraints2D::None; ++i) Step();  // the countdown
        // Hung under the fighter, the slice is one of his colliders and would be switched off with
        // the rest if the knife did not leave it out.
        slice = GameObject::Create(teleportKnife::kSlice, &fighter->transform());
        slice->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.2f, .isTrigger = true});
        shot = GameObject::Create("shot");
        shot->transform().SetPosition(corps->position() + Vec2{8, 3});
    }
    GameObject* fighter = nullptr;
    GameObject* slice = nullptr;
    GameObject* shot = nullptr;
    Rigidbody2D* corps = nullptr;
};

TEST_F(TeleportTest, TheKnifeTakesTheWielderHalfwayBeyondItWithTheSliceStillColliding) {
    auto* t = shot->AddComponent<teleportKnife>();
    t->Corps = corps;
    t->PointToChange = fighter;
    t->xVeloce = 2.2f;
    t->yVeloce = 1.1f;
    // Taken after the slice was added, so it is in the list; the later counts are all made over
    // this same set.
    const auto all = Colliders(fighter);
    Step();
    EXPECT_EQ(t->time, 1);
    EXPECT_EQ(Enabled(all), 1);
    EXPECT_TRUE(slice->GetComponent<Collider2D>()->enabled());
    Step(6);
    // Worked out just before the jump, because the torso still moves during the first seven steps.
    // The landing point lies past the shot by half the distance: for a shot 8 right and 3 up of
    // the torso, that is 12 right and 4.5 up.
    const Vec2 expected = shot->transform().position() + (shot->transform().position() - corps->position()) * 0.5f;
    Step();
    EXPECT_EQ(t->time, 8);
    // All of him lands on one point; the joints spread the parts again within the step.
    EXPECT_LT((Centre(fighter) - expected).Length(), 1);
    EXPECT_TRUE(slice->GetComponent<Collider2D>()->enabled());
    // This brings the count to 15 steps, by which the shot has switched itself off and given the
    // colliders back.
    Step(7);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(Enabled(all), static_cast<int>(all.size()));
    // He leaves the jump moving sideways at about the 2.2 given as xVeloce; the band runs from 1.7
    // to 2.3.
    EXPECT_NEAR(corps->velocity().x, 2, 0.3f);
}

TEST_F(TeleportTest, TheWandTakesTheWielderButNotHisProjectilesATenthBeyondIt) {
    // The arrow hangs under the fighter just as his parts do, so a teleport that took every child
    // would carry it along.
    GameObject* arrow = GameObject::Create("flying", &fighter->transform());
    arrow->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
    arrow->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.1f, .isTrigger = true});
    // Far more than the 35 steps of this test, so the arrow cannot expire before it is checked.
    arrow->AddComponent<DestroyerManager>()->timeToDesactive = 1000;
    arrow->transform().SetPosition(corps->position() + Vec2{0, 8});
    auto* t = shot->AddComponent<teleport>();
    t->Corps = corps;
    t->PointToChange = fighter;
    Step(33);
    EXPECT_EQ(t->time, 33);
    EXPECT_FALSE(corps->gameObject()->GetComponent<Collider2D>()->enabled());
    EXPECT_TRUE(arrow->GetComponent<Collider2D>()->enabled());
    const Vec2 arrowAt = arrow->GetComponent<Rigidbody2D>()->position();
    // A tenth of the distance past the shot: from 8 right and 3 up, he lands 8.8 right and 3.3 up
    // of where his torso was. The jump comes in step 34, and step 35 ends the shot.
    const Vec2 expected = shot->transform().position() + (shot->transform().position() - corps->position()) / 10;
    Step();
    EXPECT_LT((Centre(fighter) - expected).Length(), 1);
    EXPECT_LT((arrow->GetComponent<Rigidbody2D>()->position() - arrowAt).Length(), 0.1f);
    Step();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(corps->gameObject()->GetComponent<Collider2D>()->enabled());
}

TEST_F(TeleportTest, AShotSwitchedOffOnTheWayGivesTheWielderHisCollidersBack) {
    auto* knife = shot->AddComponent<teleportKnife>();
    knife->PointToChange = fighter;
    knife->Corps = corps;
    // Five steps fall between the colliders going off in step 1 and the jump in step 8, so the
    // fighter has not moved yet but only his slice still collides.
    Step(5);
    ASSERT_EQ(Enabled(Colliders(fighter)), 1);
    shot->SetActive(false);
    EXPECT_EQ(Enabled(Colliders(fighter)), static_cast<int>(Colliders(fighter).size()));
    // The count goes back to 0 too, so if the shot is switched on again it starts from its first
    // step.
    EXPECT_EQ(knife->time, 0);
}

}  // namespace
}  // namespace sk::duel::test
