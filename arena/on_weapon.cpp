/*
 * A weapon counts as held when it starts with an enabled distance joint: it is tagged "Weapon" and
 * this component goes. Otherwise the component stays, and contact with a "Hero" part leads through
 * TryPickUp to AttachWeaponTo, which binds weapon and body and removes the component.
 */
#include "arena/on_weapon.h"

#include "arena/arena_layers.h"
#include "arena/controll.h"
#include "arena/weapon_main.h"
#include "platform/physics/collision.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"

namespace sk::arena {

void OnWeapon::Start() {
    auto* joint = gameObject()->GetComponent<DistanceJoint2D>();
    if (joint && joint->enabled()) {
        gameObject()->tag = "Weapon";
        Object::Destroy(this);
    } else {
        gameObject()->tag = "WeaponFree";
    }
}

void OnWeapon::OnCollisionEnter2D(const Collision2D& c) { TryPickUp(c.gameObject); }
void OnWeapon::OnCollisionStay2D(const Collision2D& c) { TryPickUp(c.gameObject); }

void OnWeapon::TryPickUp(GameObject* touched) {
    // Destruction is pending for a while after a pick-up, and another contact can arrive
    // meanwhile; this test keeps it from handing the weapon to a second fighter.
    if (destroyPending() || !touched || !touched->CompareTag("Hero")) return;
    auto* main = gameObject()->GetComponent<WeaponMain>();
    if (!main || main->lastPlayer) return;
    Transform* fighter = touched->transform().parent();
    if (!fighter) return;
    // The touched part is a sibling of the body, so the search goes through the parent's children.
    // A body that already holds a weapon is passed over.
    for (Transform* part : fighter->children()) {
        if (part->gameObject()->name != "_BodyMain") continue;
        auto* control = part->gameObject()->GetComponent<Controll>();
        if (!control || control->weapon) continue;
        AttachWeaponTo(gameObject(), part->gameObject());
        return;
    }
}

Vec2 OnWeapon::GrabPoint(const GameObject& weapon) {
    auto* body = weapon.GetComponent<Rigidbody2D>();
    constexpr Vec2 kAbove{0, 1.2f};  // units: the torso of a fighter whose feet touch it
    return (body ? body->worldCenterOfMass() : weapon.transform().position()) + kAbove;
}

void OnWeapon::AttachWeaponTo(GameObject* weapon, GameObject* body) {
    if (!weapon || !body) return;
    auto* bodyRb = body->GetComponent<Rigidbody2D>();
    auto* joint = weapon->GetComponent<DistanceJoint2D>();
    // Both parts are checked before anything changes, so a failed attach leaves the weapon where
    // it lies.
    if (!bodyRb || !joint) return;
    // Moving first means the joint is not enabled while stretched across the gap.
    weapon->transform().SetPosition(body->transform().position());
    weapon->SetLayer(layers::WeaponLayerFor(body));
    body->SendMessage("SetWeapon", weapon);
    joint->SetConnectedBody(bodyRb);
    joint->SetEnabled(true);
    if (auto* main = weapon->GetComponent<WeaponMain>()) main->SetPlayer(body);
    if (auto* free = weapon->GetComponent<OnWeapon>()) Object::Destroy(free);
}

}  // namespace sk::arena
