// The body effects and the paintbrush's ink in the arena: a seized fighter and the round that
// still ends and reloads him whole, the stun that wears off, the trap's short fuse, and the ink's
// flight, link, bar and box.
#include <vector>

#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/round_clock.h"
#include "duel/round_end.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel/weapons/effects/body_effects.h"
#include "duel/weapons/effects/effect_gear.h"
#include "duel/weapons/ink/encre.h"
#include "duel/weapons/ink/ink_gear.h"
#include "duel/weapons/ink/pinceau.h"
#include "duel/weapons/ready_indicator.h"
#include "duel_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// Each enabled flag adds 0 or 1, so 0 means no collider is left on. A result equal to the size of
// the same GetComponentsInChildren list means every one is on, which is how the reloaded fighter
// is checked.
int EnabledColliders(GameObject* root) {
    int n = 0;
    for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) n += c->enabled();
    return n;
}

// Sword against sword, past the countdown that holds both fighters still.
class EffectTest : public DuelTest {
protected:
    void SetUp() override {
        DuelTest::SetUp();
        OpenArena(3);
        Step();
        // Polls the right torso until its constraints are gone rather than trusting a fixed count,
        // because the stun test later expects to see exactly None there. The limit of 600 steps
        // only keeps a fighter who is never released from hanging the run.
        for (int i = 0; i < 600 && Body("Corps d")->constraints() != RigidbodyConstraints2D::None; ++i) Step();
        m = BattleGameManager::instance.get();
    }
    static Rigidbody2D* Body(const char* name) { return Part(name)->GetComponent<Rigidbody2D>(); }
    static Collider2D* Shape(const char* name) { return Part(name)->GetComponent<Collider2D>(); }
    BattleGameManager* m = nullptr;
};

TEST_F(EffectTest, ElectricityTakesAFightersCollidersForGoodAndTheRoundStillEndsAndReloadsHimWhole) {
    electricity* shock = ElectricWave(nullptr, false, 0.8f, 40);
    GameObject* right = Part("Perso 2");
    ASSERT_TRUE(right && EnabledColliders(right) > 0);
    GameObject* ground = GameObject::FindWithTag("sol");
    ASSERT_TRUE(ground && ground->GetComponent<Collider2D>());
    // The handler is called by hand, so no real overlap with the ground is needed. Further down
    // the wave is left to the physics instead.
    shock->OnTriggerEnter2D(ground->GetComponent<Collider2D>());  // the map is no fighter
    EXPECT_TRUE(ground->GetComponent<Collider2D>()->enabled());
    // Switched on over the other fighter, the wave takes hold through the physics.
    shock->gameObject()->transform().SetPosition(Body("Corps d")->position());
    // The wave is moved before it is switched on, so it already lies over the torso in its first
    // step. Two steps give the physics time to report the overlap.
    shock->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(shock->ParentStick.get(), right);
    EXPECT_EQ(EnabledColliders(right), 0);
    for (Rigidbody2D* body : right->GetComponentsInChildren<Rigidbody2D>())
        EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeRotation);
    Step(100);
    EXPECT_EQ(EnabledColliders(right), 0);  // nothing gives them back
    // Falling through everything he never reaches the fall zone: the time limit ends the round.
    GameObject::Find(RoundClock::kObjectName)->GetComponent<RoundClock>()->elapsed = 89.5f;
    // Stops at the first recorded end, so the comparison below also shows that exactly one end was
    // noted, and for the right reason. If no end comes within 400 steps the vector stays empty and
    // the assertion fails.
    for (int i = 0; i < 400 && m->roundEnds.empty(); ++i) Step();
    ASSERT_EQ(m->roundEnds, std::vector<RoundEnd>{RoundEnd::Time});
    // A reload shows as another object under the same name. From here on the old pointer is only
    // compared, not followed, since its fighter may be gone. The loop also stops if the lookup
    // gives null, hence the null check after it.
    for (int i = 0; i < 400 && Part("Perso 2") == right; ++i) Step();
    GameObject* fresh = Part("Perso 2");
    ASSERT_TRUE(fresh && fresh != right);
    EXPECT_EQ(EnabledColliders(fresh), static_cast<int>(fresh->GetComponentsInChildren<Collider2D>().size()));
}

TEST_F(EffectTest, TheStunOnlyTakesTheOtherSideAndWearsOffAfterASecondAndAHalf) {
    GameObject* rod = GameObject::Create("rod");
    rod->SetLayer(9);
    GameObject* link = GameObject::Create("lien");
    // Starts switched off, so finding it active after the touch proves that the stun turned it on.
    link->SetActive(false);
    auto* stun = rod->AddComponent<disemblr>();
    stun->EffetLier = link;
    stun->OnTriggerEnter2D(Shape("Corps"));  // its own side
    EXPECT_FALSE(stun->Eletric);
    Rigidbody2D* pinned = Body("Tete (3)");
    // Gives one body a hold of its own before the stun. The stun must add to it: FreezePosition
    // plus the frozen rotation makes FreezeAll, while the free torso ends up with FreezeRotation
    // alone.
    pinned->SetConstraints(RigidbodyConstraints2D::FreezePosition);
    stun->OnTriggerEnter2D(Shape("Corps d"));
    EXPECT_TRUE(stun->Eletric);
    EXPECT_TRUE(link->activeSelf());
    EXPECT_EQ(Body("Corps d")->constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(pinned->constraints(), RigidbodyConstraints2D::FreezeAll);
    // The stun's end may take away only the rotation hold. Clearing every body to None would pass
    // for the torso but fail for this one.
    pinned->SetConstraints(RigidbodyConstraints2D::FreezePosition);  // someone else's hold meanwhile
    // Brackets the end of the stun: still on after 74 steps, off after 76.
    Step(74);
    EXPECT_TRUE(stun->Eletric);
    Step(2);
    EXPECT_FALSE(stun->Eletric);
    EXPECT_EQ(Body("Corps d")->constraints(), RigidbodyConstraints2D::None);
    EXPECT_EQ(pinned->constraints(), RigidbodyConstraints2D::FreezePosition);
}

TEST_F(EffectTest, ATrapGoesOffThreeStepsAfterAFighterOrAWeaponTouchesIt) {
    GameObject* trap = GameObject::Create("piege");
    trap->transform().SetPosition({3, 4});
    auto* look = trap->AddComponent<SpriteRenderer>();
    GameObject* blast = GameObject::Create("Explose");
    blast->SetActive(false);
    auto* t = trap->AddComponent<TrapController>();
    t->piege = look;
    t->Explose = blast;
    Collision2D ground;
    ground.gameObject = GameObject::FindWithTag("sol");
    t->OnCollisionEnter2D(ground);
    // Longer than the three-step fuse, so a trap wrongly armed by the ground would already have
    // gone off here.
    Step(5);
    EXPECT_TRUE(trap->activeSelf());
    Collision2D hit;
    hit.gameObject = Part("Sword d");
    t->OnCollisionEnter2D(hit);
    EXPECT_TRUE(t->Etat);
    EXPECT_EQ(look->color, t->ColorGrenade);
    // Two steps leave the trap standing and the third sets it off, which pins the fuse at exactly
    // three.
    Step(2);
    EXPECT_TRUE(trap->activeSelf());
    Step();
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    // The blast was created without a position, so it can only be here if the trap moved it to its
    // own place.
    EXPECT_EQ(blast->transform().position(), (Vec2{3, 4}));
    // Switching the trap on again must clear the armed state and the colour, otherwise a reused
    // trap would start out already triggered.
    trap->SetActive(true);
    EXPECT_FALSE(t->Etat);
    EXPECT_EQ(look->color, Color::White());
}

// The left fighter holds the brush, built for the test beside his sword.
class InkTest : public EffectTest {
protected:
    // The brush is built between BeginBuild and EndBuild, and its objects are switched on only
    // afterwards. The ink pointers are read through the brush, so the assertion has to come before
    // them; if it fails, the test body does not run.
    void SetUp() override {
        EffectTest::SetUp();
        gauge = GameObject::Create("gauge")->AddComponent<SpriteRenderer>();
        engine->BeginBuild();
        brush = BuildPinceau(Part("Perso"), false, gauge, slot);
        engine->EndBuild();
        ASSERT_TRUE(brush);
        for (const Ref<GameObject>& o : slot.objects[0]) o->SetActive(true);
        ink = brush->Encre->GetComponent<Encre>();
        blob = brush->Encre.get();
    }
    // The blob let go high above the arena, where nothing touches it by itself.
    void Fly(int steps) {
        // The position is set on the transform before activation and again on the body after it,
        // and the velocity is cleared, so each flight starts from rest at the same height. The
        // steps passed in count from that moment.
        blob->transform().SetPosition(Part("Corps")->transform().position() + Vec2{0, 30});
        blob->SetActive(true);
        blob->GetComponent<Rigidbody2D>()->SetPosition(blob->transform().position());
        blob->GetComponent<Rigidbody2D>()->SetVelocity({});
        Step(steps);
    }
    // Builds a contact by hand with just the object and its body, for passing straight to the
    // ink's collision handler. Objects from Scenery have no rigidbody of their own.
    static Collision2D With(GameObject* g) {
        Collision2D c;
        c.gameObject = g;
        c.rigidbody = g->GetComponent<Rigidbody2D>();
        return c;
    }
    // It gets no collider, so the physics cannot report it by itself; it touches the ink only when
    // a test says so.
    static GameObject* Scenery(const char* tag) {
        GameObject* g = GameObject::Create("decor");
        g->SetLayer(10);
        g->tag = tag;
        return g;
    }
    GameObject* Piece() const { return ink->Solid.front().get(); }
    WeaponManager::Slot slot;
    SpriteRenderer* gauge = nullptr;
    Pinceau* brush = nullptr;
    Encre* ink = nullptr;
    GameObject* blob = nullptr;
};

TEST_F(InkTest, TheReleaseFlingsTheBlobAndCoolsTheBrush) {
    brush->timeFirsAtt = 200;
    brush->Cooldown = 0;
    Step();
    EXPECT_EQ(gauge->color, weapons::SideColor(true));
    // Setting the flag skips the push of the stick, so the very next step counts as the release.
    brush->PowerhitReady = true;  // armed; the stick at rest releases
    Step();
    EXPECT_EQ(brush->Cooldown, Pinceau::kUltimateCooldown);
    EXPECT_TRUE(blob->activeSelf());
    EXPECT_EQ(ink->state, Encre::kFlying);
    EXPECT_EQ(gauge->color, Color::White());
    EXPECT_EQ(brush->yoyoPower, 30);
}

TEST_F(InkTest, UntaggedSceneryIsFlownThroughAndThirtyStepsWithoutACatchMakeABox) {
    Fly(2);
    // The same tag makes a steel bar after five steps of flight, so it is the early moment, not
    // the tag, that makes this touch void.
    ink->OnCollisionEnter2D(With(Scenery("sol")));  // too early to count
    EXPECT_EQ(ink->state, Encre::kFlying);
    Step(2);
    ink->OnCollisionEnter2D(With(Scenery("Untagged")));
    EXPECT_EQ(ink->state, Encre::kFlying);
    EXPECT_FALSE(ink->Col);
    // 2 + 2 + 25 makes 29 steps in the air with the blob still out; the single step below is the
    // thirtieth and turns it into a box.
    Step(25);
    EXPECT_TRUE(blob->activeSelf());
    // Both ends are read one step early, while the blob is still flying. The box should appear
    // halfway between them, and the tolerance further down absorbs that last step of movement.
    const Vec2 from = ink->encreOrigin->transform().position(), to = blob->transform().position();
    Step();
    EXPECT_FALSE(blob->activeSelf());
    EXPECT_EQ(ink->state, Encre::kBox);
    GameObject* box = Piece();
    ASSERT_TRUE(box->activeSelf());
    EXPECT_EQ(box->tag, "arme");
    auto* shape = box->GetComponent<solidInk>();
    EXPECT_TRUE(shape->enabled());
    EXPECT_TRUE(shape->Box->enabled());
    EXPECT_FALSE(shape->barAcier->enabled());
    EXPECT_EQ(shape->Box->color, weapons::SideColor(true));
    EXPECT_TRUE(box->GetComponent<WeaponCollisionManager>()->enabled());
    EXPECT_LE(box->GetComponent<WeaponCollisionManager>()->TimeCollision, 0);
    EXPECT_LE(box->GetComponent<DestroyerManager>()->time, -29);
    EXPECT_EQ(box->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::None);
    EXPECT_NEAR(box->transform().position().y, (from.y + to.y) / 2, 1.5f);  // loose already for a step
    EXPECT_GT(box->transform().localScale().x, 20);  // a plank from the brush up to the blob, relaxing
}

TEST_F(InkTest, TaggedSceneryTurnsTheInkIntoAFixedSteelBar) {
    Fly(5);
    ink->OnCollisionEnter2D(With(Scenery("sol")));
    EXPECT_EQ(ink->state, Encre::kBar);
    EXPECT_FALSE(blob->activeSelf());
    GameObject* bar = Piece();
    ASSERT_TRUE(bar->activeSelf());
    EXPECT_EQ(bar->tag, "rebond");
    auto* shape = bar->GetComponent<solidInk>();
    // The script that relaxes a box towards a square stays off, so the bar keeps the shape it was
    // set with.
    EXPECT_FALSE(shape->enabled());
    EXPECT_TRUE(shape->barAcier->enabled());
    EXPECT_FALSE(shape->Box->enabled());
    EXPECT_EQ(shape->barAcier->color, Color::Black());
    EXPECT_FALSE(bar->GetComponent<WeaponCollisionManager>()->enabled());
    EXPECT_EQ(bar->GetComponent<DestroyerManager>()->time, -80);
    EXPECT_EQ(bar->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::FreezeAll);
    const Vec2 at = bar->transform().position();
    Step(20);
    EXPECT_LT((bar->transform().position() - at).Length(), 1e-3f);
}

TEST_F(InkTest, TheInkLinksAFighterToTheBrushUntilItsEndGoesAway) {
    Fly(5);
    ink->OnCollisionEnter2D(With(blob));  // another blob is no catch
    EXPECT_EQ(ink->state, Encre::kFlying);
    GameObject* crate = GameObject::Create("caisse");
    crate->SetLayer(16);
    crate->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0});
    // An offset of 6 and 8 puts the crate exactly 10 away (36 + 64 = 100), the length the link
    // must record. Without gravity the crate does not fall from there.
    crate->transform().SetPosition(ink->encreOrigin->transform().position() + Vec2{6, 8});
    const int lifeBefore = blob->GetComponent<DestroyerManager>()->time;
    ink->OnCollisionEnter2D(With(crate));
    EXPECT_EQ(ink->state, Encre::kLinked);
    // The blob's object stays active while its collider and sprite are off: the link lives on
    // unseen until its end goes away.
    EXPECT_TRUE(blob->activeSelf());
    EXPECT_FALSE(blob->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(blob->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_EQ(ink->traitFin.get(), crate);
    EXPECT_NEAR(ink->Dist, 10, 1e-3f);
    EXPECT_EQ(blob->GetComponent<DestroyerManager>()->time, lifeBefore - 20);
    auto* joint = brush->gameObject()->GetComponent<DistanceJoint2D>();
    EXPECT_TRUE(joint->enabled());
    EXPECT_EQ(joint->connectedBody(), crate->GetComponent<Rigidbody2D>());
    // In flight this contact would make a bar; once linked, the ink must ignore it.
    ink->OnCollisionEnter2D(With(Scenery("sol")));  // set already
    EXPECT_EQ(ink->state, Encre::kLinked);
    Step(3);
    // Switching the crate off is enough to end the link, without destroying it. One step later the
    // joint must be off and have let go of the body.
    crate->SetActive(false);
    Step();
    EXPECT_FALSE(blob->activeSelf());
    EXPECT_FALSE(joint->enabled());
    EXPECT_EQ(joint->connectedBody(), nullptr);
    EXPECT_FALSE(ink->CorpsGrab);
}

TEST_F(InkTest, ASetBoxRelaxesTowardsASquareAndShrinksToSideFive) {
    struct Case { Vec2 start; float side; };
    // The expected side is the mean of the two starting sides, capped at 5: 3 and 1 settle at 2,
    // while 14 and 1 would meet at 7.5 and so shrink on to 5. The last piece is nearly square
    // already and should barely change.
    for (const Case& c : {Case{{14, 1}, 5}, Case{{3, 1}, 2}, Case{{1, 1.05f}, 1.05f}}) {
        GameObject* g = GameObject::Create("piece");
        g->transform().SetLocalScale(c.start);
        g->AddComponent<solidInk>();
        Step(80);
        const Vec2 s = g->transform().localScale();
        EXPECT_NEAR(s.x, s.y, 0.11f) << c.start.x;
        EXPECT_NEAR(s.x, c.side, 0.5f) << c.start.x;
        g->SetActive(false);
    }
}

}  // namespace
}  // namespace sk::duel::test
