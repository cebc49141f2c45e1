// The sniper's ricocheting bullet (it rings off the scenery, not off fighters, and bounces off
// the ground) and the maps' time bomb: its countdown, going off and again every second, hurting
// whichever fighter its blast reaches, and staying quiet once the round is over.
#include <string>

#include "duel/barre.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/rebond_laser.h"
#include "duel/weapons/effects/time_bomb.h"
#include "duel/weapons/ranged/sniper.h"
#include "duel_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace sk::duel::test {
namespace {

constexpr int kFactoryMap = 14;  // "Map15", the factory floor with a time bomb in the middle

TEST_F(DuelTest, RicochetRingsOffTheGroundAndPropsButNotOffAFighter) {
    OpenArena(3);
    GameObject* g = GameObject::Create("beam");
    auto* sound = g->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    auto* beam = g->AddComponent<rebondLaser>();
    beam->source = sound;
    beam->ColisionSound = sounds::Ricochet();
    struct Case {
        int layer;
        bool rings;
    } cases[] = {{layers::kGround, true}, {layers::kProp, true}, {layers::kLeftBody, false}, {layers::kRightWeapon, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        GameObject* other = GameObject::Create("other");
        other->SetLayer(c.layer);
        sound->Stop();
        Collision2D hit;
        hit.gameObject = other;
        beam->OnCollisionEnter2D(hit);
        EXPECT_EQ(sound->isPlaying(), c.rings);
    }
}

TEST_F(DuelTest, SniperBulletBouncesOffTheGroundAndFliesOn) {
    OpenArena(3, {.weaponLeft = 21});
    GameObject* bullet = Part("Sniper")->GetComponent<Sniper>()->arrow.front().get();
    ASSERT_NE(bullet->GetComponent<rebondLaser>(), nullptr);
    bullet->SetActive(true);
    auto* rb = bullet->GetComponent<Rigidbody2D>();
    rb->SetPosition({0, 3});
    rb->SetVelocity({0, -30});
    for (int i = 0; i < 20 && rb->velocity().y < 0; ++i) Step();
    EXPECT_TRUE(bullet->activeSelf());
    EXPECT_GT(rb->velocity().y, 15);
}

class TimeBombTest : public DuelTest {
protected:
    // The factory map, both fighters unarmed.
    void Open() {
        OpenArena(kFactoryMap, {.weaponLeft = 0x7f, .weaponRight = 0x7f});
        Step(2);
        GameObject* g = Part("TimeBomb");
        ASSERT_NE(g, nullptr);
        bomb = g->GetComponent<TimeBomb>();
        blast = bomb->Explosion.get();
    }
    // A second: the countdown's next tick has run (ticks come 0.1 s into every second).
    void NextTick() { Step(50); }
    TimeBomb* bomb = nullptr;
    GameObject* blast = nullptr;
};

TEST_F(TimeBombTest, CountsDownThenVanishesAndGoesOffThereEverySecond) {
    Open();
    Step(8);  // the first tick, after 0.1 s
    EXPECT_GE(bomb->timeToActivate, TimeBomb::kFirstCount - 1);
    EXPECT_LE(bomb->timeToActivate, TimeBomb::kLastCount - 1);
    EXPECT_EQ(bomb->TimeBombe->text, std::to_string(bomb->timeToActivate));
    bomb->timeToActivate = 1;
    NextTick();
    EXPECT_EQ(bomb->TimeBombe->text, "0");
    EXPECT_FALSE(blast->activeSelf());
    NextTick();
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(bomb->TimeBombe->text, "");
    EXPECT_EQ(bomb->rb->constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_FALSE(bomb->gameObject()->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(bomb->gameObject()->GetComponent<Collider2D>()->enabled());  // nothing invisible in the way
    EXPECT_TRUE(blast->GetComponent<SpriteRenderer>()->enabled());
    Step(15);  // the blast is over, 0.5 s after the tick
    EXPECT_FALSE(blast->activeSelf());
    Step(35);  // just after the next one
    EXPECT_TRUE(blast->activeSelf());
}

TEST_F(TimeBombTest, ItsBlastHurtsWhicheverFighterItReaches) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right);
        Open();
        auto* bar = Part(right ? "BarreGauche" : "BarreDroite")->GetComponentInChildren<barre>();
        barre* hurt = Part(right ? "BarreDroite" : "BarreGauche")->GetComponentInChildren<barre>();
        ASSERT_TRUE(bar && hurt);
        const Vec2 torso = Part(right ? "Corps d" : "Corps")->transform().position();
        bomb->rb->SetPosition(torso + Vec2{right ? -1.2f : 1.2f, 0});
        bomb->timeToActivate = 0;
        bomb->Bommbedelay();
        Step(12);
        EXPECT_LT(hurt->Hp, 1);
        EXPECT_FLOAT_EQ(bar->Hp, 1);
    }
}

TEST_F(TimeBombTest, GoesOffNoMoreOnceTheRoundIsOver) {
    enum class End { None, HealthBar, Fall };
    for (End end : {End::None, End::HealthBar, End::Fall}) {
        SCOPED_TRACE(static_cast<int>(end));
        Open();
        GameObject* message = GameObject::FindIncludingInactive("EndMessage");
        if (end == End::HealthBar) message->GetComponent<SpriteRenderer>()->SetEnabled(true);
        if (end == End::Fall) message->transform().GetChild(0)->gameObject()->SetActive(true);
        bomb->timeToActivate = 0;
        bomb->Bommbedelay();
        EXPECT_EQ(blast->activeSelf(), end == End::None);
        EXPECT_FALSE(bomb->gameObject()->GetComponent<SpriteRenderer>()->enabled());
    }
}

}  // namespace
}  // namespace sk::duel::test
