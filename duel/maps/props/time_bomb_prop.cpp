/*
 * Assembles a countdown bomb from a round physics body, decorative sprites, a text for the digits
 * and a blast object, then hands the parts to a TimeBomb component that runs them. The damage sits
 * on the blast, which gets one hit for each fighter's side. HurtsBothSides can arm other hazards
 * in the same way.
 */
#include "duel/maps/props/time_bomb_prop.h"

#include "duel/barre.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/blast_object.h"
#include "duel/weapons/effects/time_bomb.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::duel::maps {
namespace {

constexpr float kRadius = 0.6f;
constexpr float kBlastStart = 5, kBlastDamage = 0.3f, kBlastPush = 1.5f;
constexpr int kBombOrder = 5, kTextOrder = 60;

}  // namespace

void HurtsBothSides(GameObject* g, float damage, float push) {
    // May be null, since a hazard need not have a body; the same pointer is passed on to both
    // hits.
    auto* body = g->GetComponent<Rigidbody2D>();
    for (bool right : {false, true}) {
        WeaponCollisionManager* hit = SideHit(g, right, body, nullptr, damage, push);
        // Each hit is tied to one fighter's torso and bar: the right pass takes "Corps" with
        // "BarreGauche", the left pass "Corps d" with "BarreDroite". The two lookups must stay
        // paired, or a hit would push one fighter and drain the other's bar. A name that isn't
        // found leaves its field untouched.
        if (GameObject* torso = GameObject::Find(right ? "Corps" : "Corps d"))
            hit->CorpsDeAutreStick = torso->GetComponent<Rigidbody2D>();
        if (GameObject* frame = GameObject::FindIncludingInactive(right ? "BarreGauche" : "BarreDroite"))
            hit->AutreJoueur = frame->GetComponentInChildren<barre>(true);
    }
}

GameObject* BuildTimeBombProp(Transform* map, Vec2 at) {
    // Raised by one radius so that the bomb's lowest point touches the ground: with `at.y` at 2
    // the centre lies at 2.6.
    GameObject* g = SpriteObject("TimeBomb", map, {at.x, at.y + kRadius}, Sprite::Circle(), {2 * kRadius, 2 * kRadius},
                                 Color(0.13f, 0.13f, 0.16f), kBombOrder);
    g->SetLayer(layers::kProp);
    // Upright under its digits, whoever shoves it.
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{
        .mass = 3, .drag = 0.5f, .angularDrag = 1, .constraints = RigidbodyConstraints2D::FreezeRotation});
    // The same radius as the sprite, which is drawn two radii wide, so the bomb rolls into things
    // where it appears to.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = kRadius, .friction = 0.8f});
    // A red band, a fuse with its spark, and a dark plate that the digits stand out on.
    SpriteObject("bande", &g->transform(), {0, 0}, Sprite::Box(), {2 * kRadius * 0.95f, 0.22f}, Color(0.85f, 0.15f, 0.1f),
                 kBombOrder + 1);
    SpriteObject("meche", &g->transform(), {0.18f, kRadius + 0.1f}, Sprite::Capsule(0.35f), {0.12f, 0.32f},
                 Color(0.6f, 0.5f, 0.35f), kBombOrder + 1);
    SpriteObject("etincelle", &g->transform(), {0.2f, kRadius + 0.3f}, Sprite::SoftCircle(0.4f), {0.3f, 0.3f},
                 Color(1, 0.85f, 0.3f), kBombOrder + 2);
    // Drawn at order 59, one below the digits at 60 and centred on the same point, so the two must
    // be moved together.
    SpriteObject("plaque", &g->transform(), {0, kRadius + 1.05f}, Sprite::RoundedBox(0.3f), {1.7f, 1.15f},
                 Color(0.05f, 0.05f, 0.07f, 0.85f), kTextOrder - 1);
    GameObject* digits = GameObject::Create("TimeBombe", &g->transform());
    digits->transform().SetLocalPosition({0, kRadius + 1.05f});
    auto* text = digits->AddComponent<TextMesh>();
    text->characterSize = 0.95f;
    text->color = Color(1, 0.3f, 0.2f);
    text->bold = true;
    text->sortingOrder = kTextOrder;

    // A child of the bomb, so the blast is wherever the bomb has been shoved to.
    GameObject* blast = BlastObject(&g->transform(), kBlastStart);
    blast->SetLayer(layers::kProp);
    HurtsBothSides(blast, kBlastDamage, kBlastPush);

    // The component is given its blast, text, body and sound here; a part that is rebuilt or
    // replaced must be assigned again.
    auto* bomb = g->AddComponent<TimeBomb>();
    bomb->Explosion = blast;
    bomb->TimeBombe = text;
    bomb->rb = rb;
    bomb->PowerAbility = sounds::Bang();
    return g;
}

}  // namespace sk::duel::maps
