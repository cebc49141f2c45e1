/*
 * Passes things between two linked portals and runs the countdowns that follow. An entry either
 * moves a single marked piece at once, or takes a whole fighter: colliders off, bodies seized and
 * set down at the partner, all undone by Restore a few steps later. FixedUpdate counts the rest,
 * the lifetime and the carry. An entry also writes the partner's TimeRecup, so that what has just
 * arrived there is not sent straight back.
 */
#include "duel/weapons/effects/portal_controller.h"

#include "duel/battle_game_manager.h"
#include "duel/body/pied.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/fighter_visit.h"
#include "duel/weapons/effects/projectile_launch.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

// Reads the round's end from the end message: its sprite being enabled counts as over, and a
// missing message or sprite counts as still running.
bool RoundOver() {
    GameObject* message = GameObject::FindIncludingInactive("EndMessage");
    SpriteRenderer* sprite = message ? message->GetComponent<SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled();
}

}  // namespace

void PortalController::OnEnable() {
    TimeRecup = 0;
    time = 0;
}

void PortalController::OnDisable() {
    TimeRecup = 0;
    // Shut while carrying (relaunched by the gun, or the round's end): the fighter is made whole
    // now rather than left without colliders.
    if (TimeUndoRotation > 0) Restore();
    TimeUndoRotation = 0;
}

void PortalController::FlashAt(Vec2 at) {
    GameObject* fx = Eclat.get();
    if (!fx) return;
    fx->transform().SetPosition(at);
    weapons::Flash(fx);
}

bool PortalController::PartnerOpen() const {
    const PortalController* other = AutrePortal.get();
    return other && other->gameObject()->activeInHierarchy();
}

void PortalController::FixedUpdate() {
    if (GameObject* closed = PortalFermer.get()) closed->SetActive(!PartnerOpen());
    if (TimeRecup > 0) --TimeRecup;
    // A portal due to close waits while it carries a fighter: time keeps climbing, and the
    // switch-off comes on the first step that finds TimeUndoRotation at 0.
    if (++time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        gameObject()->SetActive(false);
        return;
    }
    if (TimeUndoRotation <= 0) return;
    // The counter is tested before it drops: set to 10 on entry, it reads 2 on the ninth step,
    // which restores the fighter, and the tenth brings it to 0.
    if (TimeUndoRotation-- == 2) Restore();
}

void PortalController::Restore() {
    GameObject* root = ParentStick.get();
    effects::SetColliders(root, true);
    // Lifts the rotation lock put on by Seize, unless the round ended during the carry: the bodies
    // are then frozen where they are.
    const uint32_t constraints = RoundOver() ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None;
    effects::ForEachBody(root, [constraints](Rigidbody2D* body) {
        if (Pied* foot = body->gameObject()->GetComponent<Pied>()) foot->haut = false;
        body->SetConstraints(constraints);
    });
}

void PortalController::OnTriggerEnter2D(Collider2D* other) {
    if (!other || TimeRecup != 0 || TimeUndoRotation != 0 || !PartnerOpen()) return;
    PortalController* partner = AutrePortal.get();
    const Vec2 here = transform().position(), there = partner->transform().position();
    DistanceToTeleport = there - here;
    GameObject* touched = other->gameObject();
    if (effects::Marked(*other)) {
        if (Rigidbody2D* body = other->attachedRigidbody()) {
            ContraitePortail = body->constraints();
            body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
            body->SetPosition(here + DistanceToTeleport);
            body->SetConstraints(ContraitePortail);
        }
        // Only the exit rests, for 15 steps, so this portal can take another piece right away.
        partner->TimeRecup = 15;
        if (BattleGameManager* m = BattleGameManager::instance.get()) ++m->portalPasses;
        FlashAt(there);
        return;
    }
    if (touched->layer() != layers::kLeftBody && touched->layer() != layers::kRightBody) return;
    // The rest of 50 steps outlasts the carry of 10, so a fighter standing in the exit does not
    // set off a return when his colliders come back.
    TimeRecup = partner->TimeRecup = 50;
    GameObject* root = effects::FighterRoot(touched);
    ParentStick = root;
    effects::SetColliders(root, false);
    effects::ForEachBody(root, [there](Rigidbody2D* body) {
        if (effects::Marked(*body)) return;
        effects::Seize(*body);
        body->SetPosition(there);
    });
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility1);
    if (BattleGameManager* m = BattleGameManager::instance.get()) ++m->portalCarries;
    FlashAt(there);
    TimeUndoRotation = 10;
}

}  // namespace sk::duel
