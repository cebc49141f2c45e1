/*
 * Turns one touched part into its whole fighter and tells apart the pieces hanging there, so that
 * portals and teleports can move a fighter without knowing how it is built.
 */
#include "duel/weapons/effects/fighter_visit.h"

#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/body/pied.h"
#include "duel/weapons/effects/telepoter_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace sk::duel::effects {

// Climbs one level only, so it counts on body parts hanging directly from the root.
GameObject* FighterRoot(GameObject* part) {
    if (!part) return nullptr;
    Transform* parent = part->transform().parent();
    return parent ? parent->gameObject() : part;
}

bool Marked(const Component& c) {
    const auto* marker = c.gameObject()->GetComponent<TelepoterManager>();
    return marker && marker->enabled();
}

// Presence is enough here, while Marked also wants its component enabled.
bool IsProjectile(const Component& c) { return c.gameObject()->GetComponent<DestroyerManager>() != nullptr; }

void SetColliders(GameObject* root, bool on) {
    ForEachCollider(root, [on](Collider2D* c) { c->SetEnabled(on); });
}

void Seize(Rigidbody2D& body) {
    if (Pied* foot = body.gameObject()->GetComponent<Pied>()) foot->haut = false;
    body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

}  // namespace sk::duel::effects
