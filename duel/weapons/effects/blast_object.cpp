/*
 * Assembles a blast from a sprite, a kinematic body, a circle collider and components that time it
 * and show its parts. BlastObject makes the neutral version; SideBlast builds on it, adding a
 * weapon layer and a hit. Both return the object inactive, and activating it starts the effect.
 */
#include "duel/weapons/effects/blast_object.h"

#include "duel/weapons/effects/blast_effecter.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/explosion.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// The ring is drawn at 41 and the flash at 42, both over the blast.
constexpr int kBlastOrder = 40;
// The parts expire before the blast, so each has gone by the time it ends.
constexpr int kBlastSteps = 12, kRingSteps = 8, kFlashSteps = 5;

// A part of the blast shown with it for `steps` steps.
GameObject* ShownWith(GameObject* blast, const char* name, std::shared_ptr<Sprite> art, float size, Color c, int order,
                      int steps) {
    GameObject* g = SpriteObject(name, &blast->transform(), {0, 0}, std::move(art), {size, size}, c, order);
    g->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    // Hidden until the component that refers to it shows it; DestroyerManager then hides it again.
    g->SetActive(false);
    return g;
}

}  // namespace

GameObject* BlastObject(Transform* parent, float start) {
    GameObject* g = SpriteObject("explosion", parent, {0, 0}, Sprite::SoftCircle(0.5f), {0.3f, 0.3f},
                                 Color(1, 0.6f, 0.15f, 0.85f), kBlastOrder);
    g->tag = "arme";
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    auto* circle = g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.15f});
    auto* blast = g->AddComponent<explosion>();
    blast->collision = circle;
    blast->startTaille = blast->taille = start;
    g->AddComponent<DestroyerManager>()->timeToDesactive = kBlastSteps;
    g->AddComponent<explsionActiveKnockBack>()->KnockBack =
        ShownWith(g, "KnockBack", Sprite::Ring(0.12f), 0.42f, Color(1, 0.95f, 0.7f, 0.9f), kBlastOrder + 1, kRingSteps);
    g->AddComponent<BlastEffecter>()->Effet =
        ShownWith(g, "Effet", Sprite::SoftCircle(0.35f), 0.2f, Color(1, 1, 0.92f, 0.95f), kBlastOrder + 2, kFlashSteps);
    g->SetActive(false);
    return g;
}

GameObject* SideBlast(GameObject* fighter, bool right, GameObject* tip, float start, float damage, float push) {
    GameObject* g = BlastObject(&fighter->transform(), start);
    g->SetLayer(weapons::WeaponLayer(right));
    // BlastObject has already added the body, so GetComponent finds it here.
    SideHit(g, right, g->GetComponent<Rigidbody2D>(), tip, damage, push);
    return g;
}

}  // namespace sk::duel
