/*
 * Assembles a weapon's pieces: a hinged body with its rim, projectiles, and effects that may
 * strike. Projectiles and striking effects follow one recipe: the side's layer, the tag "arme", a
 * rigid body, a circle collider, then SideHit, which takes that rigid body and so has to come
 * after it. Effects and projectiles also get a DestroyerManager holding their lifetime in steps,
 * and that same component makes effects::IsProjectile answer true for them.
 */
#include "duel/weapons/effects/gear_pieces.h"

#include "duel/duel_layers.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel::weapons {

int WeaponLayer(bool right) { return right ? layers::kRightWeapon : layers::kLeftWeapon; }

GameObject* Effect(const char* name, Transform* parent, Vec2 at, Vec2 size, Color c, int steps) {
    GameObject* fx = SpriteObject(name, parent, at, Sprite::SoftCircle(0.3f), size, c, kFxOrder);
    fx->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    fx->SetActive(false);
    return fx;
}

GameObject* StrikingEffect(const char* name, GameObject* fighter, bool right, GameObject* tip, float radius, Color c,
                           int steps, float damage, float push) {
    // Picture and collider are sized from the same radius: 0.5 gives a sprite 1 across over a
    // circle of radius 0.5.
    GameObject* fx = Effect(name, &fighter->transform(), {0, 0}, {radius * 2, radius * 2}, c, steps);
    fx->tag = "arme";
    fx->SetLayer(WeaponLayer(right));
    // Kinematic, so forces and hits do not push the effect away from where it is shown.
    auto* rb = fx->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    fx->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    SideHit(fx, right, rb, tip, damage, push);
    return fx;
}

GameObject* Projectile(const std::string& name, GameObject* fighter, bool right, GameObject* tip, float radius,
                       float mass, Color c, float damage, float push) {
    GameObject* g = SpriteObject(name.c_str(), &fighter->transform(), tip->transform().position(), Sprite::Circle(),
                                 {radius * 2, radius * 2}, c, kShotOrder);
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    // Continuous detection keeps a small fast shot from passing through a thin collider between
    // two steps; no drag and little gravity keep its path nearly straight.
    auto* rb = g->AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.mass = mass, .drag = 0, .angularDrag = 0.5f, .gravityScale = 0.15f, .continuous = true});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    SideHit(g, right, rb, tip, damage, push);
    g->AddComponent<DestroyerManager>()->timeToDesactive = kBulletLifetime;
    // A bright rim makes the small shot readable against any sky.
    SpriteObject("rim", &g->transform(), {0, 0}, Sprite::Ring(0.3f), {radius * 2.6f, radius * 2.6f},
                 SideColor(!right), kShotOrder - 1);
    return g;
}

GameObject* WeaponBody(const std::string& name, GameObject* fighter, bool right, GameObject* tip, BodySize b,
                       Rigidbody2D*& rb) {
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetPosition(tip->transform().position());
    rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 2});
    // The box is shifted by half its length so that one end sits on the body's origin, at the
    // hand: a length of 2 along Up is centred at y = 1 and spans 0 to 2, and along Down it spans
    // -2 to 0. MinusX also swaps the two sizes, since the length then lies along x.
    switch (b.along) {
        case BodyAxis::Up: g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, b.length / 2}}); break;
        case BodyAxis::MinusX: g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.length, b.width}, .offset = {-b.length / 2, 0}}); break;
        case BodyAxis::Down: g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, -b.length / 2}}); break;
    }
    HingeJoint2DDef hinge;
    hinge.connectedBody = tip->GetComponent<Rigidbody2D>();
    hinge.useLimits = b.limited;
    g->AddComponent<HingeJoint2D>(hinge);
    return g;
}

// The 0.12 added to each dimension shows as a border of 0.06 on each side, and the order of 17
// puts it just under the weapon's 18.
void Rim(GameObject* weapon, Vec2 at, Vec2 size, std::shared_ptr<Sprite> art) {
    SpriteObject("rim", &weapon->transform(), at, std::move(art), size + Vec2{0.12f, 0.12f}, Color(0.92f, 0.92f, 0.9f),
                 kWeaponOrder - 1);
}

}  // namespace sk::duel::weapons
