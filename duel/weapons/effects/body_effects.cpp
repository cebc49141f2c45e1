/*
 * Handles contacts that seize a fighter or set off a trap. The two seizing effects climb from the
 * touched collider to the fighter's root and visit its bodies, passing over those that Marked
 * singles out; one hold stays, the other is undone by a delayed call. The trap only records the
 * touch and lets FixedUpdate count down to the blast.
 */
#include "duel/weapons/effects/body_effects.h"

#include "duel/duel_layers.h"
#include "duel/weapons/effects/fighter_visit.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/render/sprite_renderer.h"

namespace sk::duel {

void electricity::OnTriggerEnter2D(Collider2D* other) {
    // The scenery's "fighter" would be the whole map: every collider of the arena gone.
    if (!other || other->gameObject()->layer() == layers::kGround || other->gameObject()->layer() == layers::kProp) return;
    GameObject* root = effects::FighterRoot(other->gameObject());
    ParentStick = root;
    if (!effects::Marked(*other)) effects::SetColliders(root, false);
    effects::ForEachBody(root, [this](Rigidbody2D* body) {
        if (effects::Marked(*body)) return;
        effects::Seize(*body);
        // Inside the visit, so the clip is played once for each body seized.
        if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility1);
    });
}

const MessageTable disemblr::kMessages{{"ElectricChange", &disemblr::ElectricChange}};

void disemblr::Start() {
    if (!source) source = weapons::SoundEffectSource();
}

void disemblr::OnEnable() {
    if (!source) source = weapons::SoundEffectSource();
}

void disemblr::OnTriggerEnter2D(Collider2D* other) {
    // While a stun runs, further touches are ignored, so they neither extend it nor schedule a
    // second release.
    if (!other || Eletric) return;
    const int own = gameObject()->layer(), touched = other->gameObject()->layer();
    const bool blueOnRed = own == layers::kLeftWeapon && touched == layers::kRightBody;
    const bool redOnBlue = own == layers::kRightWeapon && touched == layers::kLeftBody;
    if (!blueOnRed && !redOnBlue) return;
    GameObject* root = effects::FighterRoot(other->gameObject());
    ParentStick = root;
    if (GameObject* fx = EffetLier.get()) fx->SetActive(true);
    effects::ForEachBody(root, [](Rigidbody2D* body) {
        // OR keeps the constraints the body already has.
        if (!effects::Marked(*body)) body->SetConstraints(body->constraints() | RigidbodyConstraints2D::FreezeRotation);
    });
    Eletric = true;
    // Found by name through kMessages, so this string and the table's key must match.
    Invoke("ElectricChange", kStunSeconds);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility, 1);
}

void disemblr::ElectricChange() {
    // Bodies pinned in place (frozen position, turning free) are someone else's hold: left alone.
    constexpr uint32_t kPinned = RigidbodyConstraints2D::FreezePosition;
    effects::ForEachBody(ParentStick.get(), [](Rigidbody2D* body) {
        // Only the exact value is spared: a body with position and rotation both frozen loses the
        // rotation part and is left pinned.
        if (!effects::Marked(*body) && body->constraints() != kPinned)
            body->SetConstraints(body->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    });
    Eletric = false;
}

void TrapController::Reset() {
    Etat = false;
    timeDisapear = 0;
    if (SpriteRenderer* s = piege.get()) s->color = Color::White();
}

void TrapController::OnCollisionEnter2D(const Collision2D& c) { Touch(c.gameObject); }
void TrapController::OnTriggerEnter2D(Collider2D* other) { Touch(other ? other->gameObject() : nullptr); }

// Both contact callbacks end here. A repeated touch replays the sound but does not restart the
// count.
void TrapController::Touch(GameObject* other) {
    if (!other) return;
    const bool fighter = other->layer() == layers::kLeftBody || other->layer() == layers::kRightBody;
    if (!fighter && other->tag != "arme") return;
    if (!source) source = weapons::SoundEffectSource();
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility, 0.2f);
    Etat = true;
    if (SpriteRenderer* s = piege.get()) s->color = ColorGrenade;
}

void TrapController::FixedUpdate() {
    // The count advances only once Etat is set; with 3 fuse steps, the first two return and the
    // third goes off.
    if (!Etat || ++timeDisapear < kFuseSteps) return;
    timeDisapear = 0;
    GameObject* blast = Explose.get();
    const Vec2 at = transform().position();
    gameObject()->SetActive(false);
    if (!blast) return;
    blast->transform().SetPosition(at);
    blast->SetActive(true);
}

}  // namespace sk::duel
