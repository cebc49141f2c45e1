// The wand, the guitar and the armoured hand in the arena: each spell from its pool, and a spell
// whose pool is all in use launching nothing while the cooldown and the next draw still happen;
// the guitar's laser locking its aim for 78 steps and following it; the hand's flame puffs every
// 15 steps, its flight's lift and its laser.
#include <set>
#include <string>

#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/spells/baguette.h"
#include "duel/weapons/spells/guitarre.h"
#include "duel/weapons/spells/iron_hand.h"
#include "duel/weapons/spells/wand_gear.h"
#include "duel_fixture.h"
#include "platform/input/input_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel::test {
namespace {

// A missing body counts as not frozen, so a loop waiting on this ends and an EXPECT_TRUE on it
// fails instead of dereferencing null.
bool Frozen(const Rigidbody2D* rb) { return rb && (rb->constraints() & RigidbodyConstraints2D::FreezeRotation); }

// The left fighter, from the keyboard, holds the weapon under test; the computer on the right a sword.
class SpellArenaTest : public DuelTest {
protected:
    // The left weapon is chosen by its number: in the tests below 5 gives the wand, 13 the guitar
    // and 29 the armoured hand.
    void Open(int code) { OpenArena(3, {.weaponLeft = code, .weaponRight = 1}); }
    void Key(sk::Key k, bool down) { engine->GetSystem<InputSystem>().SimulateKey(k, down); }
    // Pushes the stick with `k` and lets go: a release once armed and cooled.
    void Tap(sk::Key k = Key::D) {
        Key(k, true);
        Step(3);
        Key(k, false);
        // The release takes effect in this one step, which sets the cooldown and already counts
        // one off it. Hence the tests compare with kCooldown - 1 right after a tap.
        Step();
    }
    // Gives null when the arena has no part of that name, so a test can stop at its ASSERT_TRUE
    // before using the weapon.
    template <typename W> W* Weapon(const char* name) {
        GameObject* g = Part(name);
        return g ? g->GetComponent<W>() : nullptr;
    }
};

// Each bool adds 0 or 1. The refs are dereferenced unchecked, so the pool's objects must still
// exist.
int ActiveCount(const std::vector<Ref<GameObject>>& pool) {
    int n = 0;
    for (const Ref<GameObject>& g : pool) n += g->activeSelf();
    return n;
}

TEST_F(SpellArenaTest, WandCastsEachSpellFromItsPoolAlongTheWandShownByTheStarBefore) {
    Open(5);
    auto* wand = Weapon<Baguette>("Baguette");
    ASSERT_TRUE(wand);
    Step(150);
    // The order matters: the spell's value is used as the index into this array, so kBolt, kBox
    // and kTeleport must be 0, 1 and 2 in step with it.
    const std::vector<Ref<GameObject>>* pools[] = {&wand->arrow, &wand->caisse, &wand->Teleportation};
    for (int spell : {Baguette::kBolt, Baguette::kBox, Baguette::kTeleport}) {
        // Shots left from the previous spell are switched off, so that exactly one active object
        // can be expected afterwards and the new shot is the pool's first entry.
        for (auto* p : pools)
            for (const Ref<GameObject>& g : *p) g->SetActive(false);
        // Overrides whatever the wand drew by itself and makes it ready at once; the step after it
        // lets the wand recolour its star and trail before the colours are read.
        wand->StatePower = spell;
        wand->Cooldown = 0;
        Step();
        EXPECT_EQ(wand->Etoile->color, SpellColor(spell));
        EXPECT_EQ(wand->TrailBaguette->startColor, SpellColor(spell));
        Tap();
        EXPECT_EQ(wand->Cooldown, Baguette::kCooldown - 1);
        EXPECT_EQ(wand->Etoile->color, Color::White());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ActiveCount(*pools[i]), i == spell ? 1 : 0) << "spell " << spell;
        // It flies out along the wand, away from the hand.
        GameObject* shot = (*pools[spell])[0].get();
        // The wand's length is its local up axis, turned by its present rotation. A dot product
        // above 0.8 allows the shot to stray about 37 degrees from it.
        const Vec2 along = Vec2::Rotate({0, 1}, wand->transform().rotation());
        const Vec2 v = shot->GetComponent<Rigidbody2D>()->velocity();
        EXPECT_GT(Vec2::Dot(v.Normalized(), along), 0.8f) << "spell " << spell;
    }
}

TEST_F(SpellArenaTest, WandSpellOnAFullPoolLaunchesNothingButCoolsAndDrawsAgain) {
    Open(5);
    auto* wand = Weapon<Baguette>("Baguette");
    ASSERT_TRUE(wand);
    Step(150);
    // Fills the bolt pool by hand: every bolt is active, parked far from the fighters, and given a
    // lifetime far beyond the 120 steps that the thirty taps take, so none becomes free during the
    // test.
    for (const Ref<GameObject>& g : wand->arrow) {
        g->SetActive(true);
        g->transform().SetPosition({50, 50});
        g->GetComponent<DestroyerManager>()->timeToDesactive = 100000;
    }
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        // Bolt is forced again on each pass, because the draw made by the last cast may have
        // picked a spell whose pool still has room.
        wand->StatePower = Baguette::kBolt;
        wand->Cooldown = 0;
        Tap();
        ASSERT_EQ(wand->Cooldown, Baguette::kCooldown - 1);
        // After the tap StatePower already holds the next draw, not the spell just cast.
        drawn.insert(wand->StatePower);
    }
    // A bolt taken for a launch would have been moved to the wand, so staying near x = 50 shows
    // that none was reused.
    for (const Ref<GameObject>& g : wand->arrow) EXPECT_NEAR(g->transform().position().x, 50, 1);
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(SpellArenaTest, WandTeleportTakesTheWielderToItsShot) {
    Open(5);
    auto* wand = Weapon<Baguette>("Baguette");
    Step(150);
    wand->StatePower = Baguette::kTeleport;
    Tap(Key::W);
    GameObject* shot = wand->Teleportation[0].get();
    ASSERT_TRUE(shot->activeSelf());
    Rigidbody2D* torso = Part("Corps")->GetComponent<Rigidbody2D>();
    Vec2 where;
    // The place is noted before each step, so when the shot goes out `where` still holds its last
    // position in flight. The limit of 40 keeps a shot that stays active from looping forever.
    for (int i = 0; i < 40 && shot->activeSelf(); ++i) {
        where = shot->transform().position();
        Step();
    }
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_LT((torso->position() - where).Length(), 2.5f);
}

TEST_F(SpellArenaTest, GuitarLaserLocksTheAimFor78StepsAndFollowsTheNeck) {
    Open(13);
    auto* guitar = Weapon<Guitarre>("Guitare");
    ASSERT_TRUE(guitar);
    Step(150);
    guitar->StatePower = Guitarre::kLaser;
    Step();
    EXPECT_EQ(guitar->symboleUlt->color, SpellColor(Guitarre::kLaser));
    Tap();
    GameObject* laser = guitar->Laser.get();
    ASSERT_TRUE(laser->activeSelf());
    EXPECT_EQ(guitar->symboleUlt->color, Color::White());
    // The tap's last step has already frozen the aim, so counting starts at 1 and the loop has to
    // add 77 more. The step that frees the aim is not counted, and 200 bounds the loop if it stays
    // frozen.
    int locked = 1;  // the release step
    while (Frozen(guitar->rb.get()) && locked < 200) {
        Step();
        if (Frozen(guitar->rb.get())) ++locked;
        // The cooldown is read after the step has lowered it, so the extra 1 keeps the check clear
        // of the very step where the laser stops following.
        if (guitar->Cooldown > Guitarre::kFollowAbove + 1) {
            EXPECT_LT((laser->transform().position() - guitar->transform().position()).Length(), 0.5f);
            // The laser is drawn a quarter turn behind the neck. DeltaAngle takes the shortest way
            // round, so 350 and -10 degrees count as equal.
            EXPECT_NEAR(mathf::DeltaAngle(laser->transform().rotation(), guitar->transform().rotation() - 90), 0, 10);
        }
    }
    EXPECT_EQ(locked, 78);
    EXPECT_EQ(guitar->CountLaserBlock, 1);
    Step(Guitarre::kCooldown);
    EXPECT_FALSE(laser->activeSelf());
}

TEST_F(SpellArenaTest, GuitarUpdraftAndNotesAppearAtTheGuitar) {
    Open(13);
    auto* guitar = Weapon<Guitarre>("Guitare");
    Step(150);
    for (auto [spell, effect] : {std::pair{Guitarre::kUpdraft, guitar->UpSouffle.get()},
                                 std::pair{Guitarre::kNotes, guitar->RandomAttackNote.get()}}) {
        guitar->StatePower = spell;
        guitar->Cooldown = 0;
        Tap();
        ASSERT_TRUE(effect->activeSelf()) << spell;
        EXPECT_LT((effect->transform().position() - guitar->transform().position()).Length(), 1.0f);
        EXPECT_FALSE(Frozen(guitar->rb.get()));
        // Switched off so that the updraft is not still blowing while the notes are tested.
        effect->SetActive(false);
    }
}

TEST_F(SpellArenaTest, GuitarUpdraftThrowsTheOtherFighterUpButNotItsOwner) {
    Open(13);
    auto* guitar = Weapon<Guitarre>("Guitare");
    Step(100);
    GameObject* wind = guitar->UpSouffle.get();
    // The opponent goes first and must rise; then the same wind is put under the guitar's owner,
    // who must stay down.
    for (const char* torsoName : {"Corps d", "Corps"}) {
        Rigidbody2D* torso = Part(torsoName)->GetComponent<Rigidbody2D>();
        const float before = torso->position().y;
        wind->SetActive(false);
        wind->transform().SetPosition(torso->position() - Vec2{0, 1.5f});
        wind->transform().SetRotation(0);
        // Both the transform and the body are moved while the wind is off, so neither holds the
        // old place when it is switched on beneath the torso.
        wind->GetComponent<Rigidbody2D>()->SetPosition(torso->position() - Vec2{0, 1.5f});
        wind->SetActive(true);
        Step(25);
        if (std::string(torsoName) == "Corps d") {
            EXPECT_GT(torso->position().y, before + 1.5f);
        } else {
            EXPECT_LT(torso->position().y, before + 0.5f);
        }
        wind->SetActive(false);
        // Leaves time for the thrown fighter to come down before the next height is measured.
        Step(60);
    }
}

TEST_F(SpellArenaTest, IronHandFlamethrowerPuffsEvery15StepsThenStops) {
    Open(29);
    auto* hand = Weapon<IronHand>("IronHand");
    ASSERT_TRUE(hand);
    Step(150);
    hand->StatePower = IronHand::kFlame;
    Step();
    EXPECT_EQ(hand->Indic->color, Color(1, 0, 0, 0.9f));
    Tap();
    EXPECT_TRUE(hand->flametrow);
    EXPECT_TRUE(hand->Flamme->activeSelf());
    EXPECT_TRUE(Frozen(hand->rb.get()));
    EXPECT_EQ(hand->Indic->color, Color(1, 1, 1, 0.5f));
    GameObject* puff = hand->FlammeEffect.get();
    auto* life = puff->GetComponent<DestroyerManager>();
    int puffs = 0, last = 0;
    bool was = false;
    while (hand->Cooldown >= IronHand::kFlameUntil) {
        // The cooldown is read before the step because this is the value the step acts on; the
        // multiples of 15 and the moment the aim is freed are checked against it.
        const int now = hand->Cooldown;
        Step();
        // The same puff object is relit, possibly while still active. So a new puff shows either
        // as off turning to on, or as a lifetime counter that is lower than one step earlier.
        const bool relit = puff->activeSelf() && (!was || life->time < last);
        last = life->time;
        was = puff->activeSelf();
        // The value kAimFreeAt itself is left unchecked: above it the aim must be frozen, and one
        // below it must be free.
        if (now == IronHand::kAimFreeAt - 1) {
            EXPECT_FALSE(Frozen(hand->rb.get()));
        } else if (now > IronHand::kAimFreeAt) {
            EXPECT_TRUE(Frozen(hand->rb.get()));
        }
        if (relit) {
            ++puffs;
            EXPECT_EQ(now % IronHand::kPuffEvery, 0) << now;
        }
    }
    EXPECT_EQ(puffs, 7);  // 135, 120, … 45; the one at 30 is put out at once
    EXPECT_FALSE(hand->flametrow);
    EXPECT_FALSE(puff->activeSelf());
}

TEST_F(SpellArenaTest, IronHandFlightLiftsWhenAimingDownAndEndsAt20) {
    Open(29);
    auto* hand = Weapon<IronHand>("IronHand");
    Step(150);
    hand->StatePower = IronHand::kFlight;
    Rigidbody2D* torso = hand->Corps.get();
    ASSERT_TRUE(torso);
    const float before = torso->position().y;
    // Aiming down is what lifts: the thrust pushes the fighter opposite to the aim.
    Tap(Key::S);
    EXPECT_EQ(hand->Cooldown, IronHand::kFlightCooldown - 1);
    EXPECT_TRUE(hand->Flight);
    EXPECT_TRUE(hand->Propulsion->activeSelf());
    Step(40);
    EXPECT_GT(torso->position().y, before + 0.5f);
    // The count is worked out before stepping and goes one step past the limit: with 60 left and a
    // limit of 20 it runs 41 steps and leaves 19.
    Step(hand->Cooldown - IronHand::kFlightUntil + 1);
    EXPECT_FALSE(hand->Flight);
    EXPECT_FALSE(hand->Propulsion->activeSelf());
}

TEST_F(SpellArenaTest, IronHandLaserFliesAlongTheAim) {
    Open(29);
    auto* hand = Weapon<IronHand>("IronHand");
    Step(150);
    hand->StatePower = IronHand::kLaserShot;
    Tap(Key::D);
    GameObject* laser = hand->Laser.get();
    ASSERT_TRUE(laser->activeSelf());
    EXPECT_EQ(hand->Cooldown, IronHand::kCooldown - 1);
    const Vec2 v = laser->GetComponent<Rigidbody2D>()->velocity();
    // For an aim of length one, 0.95 keeps the flight within about 18 degrees of it.
    EXPECT_GT(Vec2::Dot(v.Normalized(), hand->Power), 0.95f);
    EXPECT_GT(v.Length(), 30);
}

}  // namespace
}  // namespace sk::duel::test
