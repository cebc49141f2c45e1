// The blades in the arena: the knife's run of three slashes and its rest, a slash while the slice
// still flies; the shuriken's three throws and its invisible dash, gone and back; the hammer's
// emptied bar holding the spin still until full, and the spin's sense.
#include "duel/duel_layers.h"
#include "duel/weapons/melee/hammer.h"
#include "duel/weapons/melee/knife.h"
#include "duel/weapons/melee/shuriken.h"
#include "duel/weapons/melee/sword.h"
#include "duel/weapons/ready_indicator.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// The left fighter, from the keyboard, holds `left`; the computer on the right the sword.
class BladeArenaTest : public DuelTest {
protected:
    void Open(int left) { OpenArena(3, {.weaponLeft = left, .weaponRight = 1}); }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Pushes the stick and lets go: a release once armed and cooled.
    void Tap(sk::Key k = Key::D) {
        Key(k, true);
        Step(3);
        Key(k, false);
        Step();
    }
};

TEST_F(BladeArenaTest, KnifeSlashesThreeTimesTwentyStepsApartThenRestsWhite) {
    Open(12);
    auto* knife = Part("Knife")->GetComponent<Knife>();
    ASSERT_TRUE(knife && knife->SliceKnife && knife->TraceKnife);
    Rigidbody2D* torso = Part("Corps")->GetComponent<Rigidbody2D>();
    GameObject* slice = knife->SliceKnife.get();
    Step(150);
    for (int slash = 1; slash <= 3; ++slash) {
        const Vec2 before = torso->position();
        Tap();
        ASSERT_TRUE(slice->activeSelf()) << "slash " << slash;
        EXPECT_TRUE(knife->TraceKnife->gameObject()->activeSelf());
        if (slash < 3) {
            EXPECT_EQ(knife->numberOfUlt, slash);
            EXPECT_EQ(knife->Cooldown, Knife::kSlashCooldown - 1);
            EXPECT_EQ(knife->ImageIsReady->color, weapons::SideColor(true));
        } else {
            EXPECT_EQ(knife->numberOfUlt, 0);
            EXPECT_EQ(knife->Cooldown, Knife::kRestCooldown - 1);
            EXPECT_EQ(knife->ImageIsReady->color, Color::White());
        }
        Step(20);  // the slice has brought the wielder along and gone; the trail has thinned out
        EXPECT_FALSE(slice->activeSelf());
        EXPECT_GT((torso->position() - before).Length(), 1.5f) << "slash " << slash;
        EXPECT_FALSE(knife->TraceKnife->gameObject()->activeSelf());
    }
    // Resting: a push and a release do nothing until the 250 steps are over.
    Tap();
    EXPECT_FALSE(slice->activeSelf());
    EXPECT_EQ(knife->numberOfUlt, 0);
    Step(knife->Cooldown + 1);
    EXPECT_EQ(knife->ImageIsReady->color, weapons::SideColor(true));
    Tap();
    EXPECT_EQ(knife->numberOfUlt, 1);
}

TEST_F(BladeArenaTest, KnifeReleaseWhileTheSliceFliesCountsAsASlashButThrowsNothing) {
    Open(12);
    auto* knife = Part("Knife")->GetComponent<Knife>();
    GameObject* slice = knife->SliceKnife.get();
    Step(150);
    // A slice still on its way, far from the knife.
    Rigidbody2D* flying = slice->GetComponent<Rigidbody2D>();
    const Vec2 far = knife->transform().position() + Vec2{0, 12};
    slice->transform().SetPosition(far);
    slice->SetActive(true);
    flying->SetPosition(far);
    flying->SetGravityScale(0);
    flying->SetVelocity({});
    Tap();
    EXPECT_EQ(knife->numberOfUlt, 1);
    EXPECT_EQ(knife->Cooldown, Knife::kSlashCooldown - 1);
    EXPECT_LT((flying->position() - far).Length(), 0.01f);  // not thrown again
    EXPECT_LT(flying->velocity().Length(), 0.01f);
    EXPECT_TRUE(knife->TraceKnife->gameObject()->activeSelf());  // the slash shows all the same
}

TEST_F(BladeArenaTest, ShurikenThrowsThreeStarsThenDashesUnseenAndIntangibleAndComesBack) {
    Open(28);
    auto* stars = Part("Shuriken")->GetComponent<Shuriken>();
    ASSERT_TRUE(stars && stars->Montagne && stars->fire);
    GameObject* star = stars->Montagne.get();
    GameObject* fighter = Part("Perso");
    Rigidbody2D* head = Part("Tete")->GetComponent<Rigidbody2D>();
    Step(150);
    for (int i = 1; i <= Shuriken::kThrows; ++i) {
        star->SetActive(false);
        stars->Cooldown = 0;
        Tap();
        EXPECT_TRUE(star->activeSelf()) << "throw " << i;
        EXPECT_EQ(stars->NumberShuriken, i);
        EXPECT_EQ(stars->Cooldown, Shuriken::kThrowCooldown - 1);
        EXPECT_GT(star->GetComponent<Rigidbody2D>()->velocity().x, 10) << "thrown along the aim";
    }
    star->SetActive(false);
    stars->Cooldown = 0;
    Step();
    EXPECT_TRUE(stars->FireCooldownIndic->activeSelf());  // the dash is next
    auto* shield = GameObject::Create("voile", &fighter->transform())->AddComponent<SpriteRenderer>();
    shield->color.a = 0.4f;  // a translucent sprite of the fighter's
    const float handling = stars->maniment;
    Tap();
    ASSERT_EQ(stars->FireCooldown, Shuriken::kDashSteps);
    EXPECT_EQ(stars->NumberShuriken, 0);
    EXPECT_FALSE(star->activeSelf());
    auto gone = [&] {
        int seen = 0;
        fighter->ForEachComponentInChildren<SpriteRenderer>(false, [&](SpriteRenderer* s) {
            if (s->gameObject() != stars->fire.get() && s->color.a > 0) ++seen;
        });
        return seen == 0 && head->gameObject()->layer() == layers::kIntangible &&
               !stars->ownCollider->enabled() && stars->fire->activeSelf() && stars->maniment == handling * 20;
    };
    EXPECT_TRUE(gone());
    Step(Shuriken::kDashSteps - 3);
    ASSERT_EQ(stars->FireCooldown, 3);
    EXPECT_TRUE(gone()) << "still away with FireCooldown 3";
    Step();
    EXPECT_EQ(stars->FireCooldown, 2);
    EXPECT_EQ(head->gameObject()->layer(), layers::kLeftBody);
    EXPECT_FLOAT_EQ(head->gameObject()->GetComponent<SpriteRenderer>()->color.a, 1);
    EXPECT_FLOAT_EQ(shield->color.a, 0.4f);
    EXPECT_TRUE(stars->ownCollider->enabled());
    EXPECT_FALSE(stars->fire->activeSelf());
    EXPECT_FLOAT_EQ(stars->maniment, handling);
}

// An emptied bar on the way back holds the dash vector at zero: the sword only until it is past
// -3.1, the hammer until it is full.
TEST_F(DuelTest, AnEmptiedBarHoldsTheSwordUntilPastMinus3Point1AndTheHammerUntilFull) {
    struct Case {
        bool hammer;
        float bar;
        bool held;
    };
    for (const Case& c : {Case{false, -2.0f, true}, Case{false, -3.2f, false}, Case{true, -2.0f, true},
                          Case{true, -3.2f, true}, Case{true, -3.45f, false}}) {
        engine->BeginBuild();
        GameObject* g = GameObject::Create("weapon");
        Sword* sword = c.hammer ? nullptr : g->AddComponent<Sword>();
        Hammer* hammer = c.hammer ? g->AddComponent<Hammer>() : nullptr;
        engine->EndBuild();
        auto set = [&](auto* w) {
            w->Propulsion = c.bar;
            w->zeroAtteintGaz = true;
            w->Powerhit = {1, 0};
        };
        if (hammer) set(hammer);
        else set(sword);
        Step();
        const Vec2 p = hammer ? hammer->Powerhit : sword->Powerhit;
        EXPECT_EQ(p.x == 0, c.held) << (c.hammer ? "hammer" : "sword") << " at " << c.bar;
        Object::Destroy(g);
        Step();
    }
}

TEST_F(BladeArenaTest, HammerSpinsTheHeadTowardsTheAimedSide) {
    BattleGameManager::Ensure()->OnePlayer = false;  // no computer opponent strikes the charged head
    Open(2);
    auto* hammer = Part("Marteau")->GetComponent<Hammer>();
    ASSERT_TRUE(hammer && hammer->rbSword);
    struct Case {
        sk::Key key;
        float sense;  // +1 counter-clockwise
    };
    for (const Case& c : {Case{Key::A, 1}, Case{Key::D, -1}}) {
        Step(450);  // warmed up and full
        ASSERT_TRUE(hammer->charged());
        EXPECT_EQ(hammer->SwordCharge->sortingOrder, Hammer::kForegroundOrder);
        Tap(c.key);
        ASSERT_EQ(hammer->RecupHit, Hammer::kRecupSteps);
        float turned = 0;
        for (int i = 0; i < 40; ++i) {
            const float before = hammer->rbSword->rotation();
            Step();
            turned += hammer->rbSword->rotation() - before;
        }
        EXPECT_GT(turned * c.sense, 180) << "key " << static_cast<int>(c.key) << " turned " << turned;
    }
}

}  // namespace
}  // namespace sk::duel::test
