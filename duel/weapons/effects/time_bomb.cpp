/*
 * Runs the bomb on one repeating call: Start draws the count, and each tick either lowers it or,
 * once it is zero, freezes, hides and sounds the bomb. The repeat is not cancelled here, so every
 * step of the zero branch must bear being run again.
 */
#include "duel/weapons/effects/time_bomb.h"

#include <string>

#include "duel/round_end.h"
#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

const MessageTable TimeBomb::kMessages{{"Bommbedelay", &TimeBomb::Bommbedelay}};

void TimeBomb::Start() {
    if (!rb) rb = gameObject()->GetComponent<Rigidbody2D>();
    if (!source) source = weapons::SoundEffectSource();
    endMessage_ = GameObject::FindIncludingInactive("EndMessage");
    // RangeInt leaves out its upper bound, hence the + 1. A draw of 25 shows 24 at 0.1 s and 0 at
    // 24.1 s, and the blast comes one tick later, at 25.1 s.
    timeToActivate = Random::RangeInt(kFirstCount, kLastCount + 1);
    InvokeRepeating("Bommbedelay", 0.1f, 1);
}

void TimeBomb::Bommbedelay() {
    if (timeToActivate > 0) {
        --timeToActivate;
        if (TextMesh* t = TimeBombe.get()) t->text = std::to_string(timeToActivate);
        return;
    }
    if (!EndMessageShown(endMessage_.get())) GoOff();
    if (Rigidbody2D* body = rb.get()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    if (TextMesh* t = TimeBombe.get()) t->text.clear();
    Vanish();
}

void TimeBomb::GoOff() {
    if (GameObject* blast = Explosion.get()) blast->SetActive(true);
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
}

// Gone from sight, and no longer in the way: only its blast remains, where it lay.
void TimeBomb::Vanish() {
    // Walks up from each sprite to see whether the blast is among its ancestors; with no blast,
    // every sprite is hidden. Only colliders on the bomb object itself go, so those of its
    // children stay.
    GameObject* blast = Explosion.get();
    for (SpriteRenderer* s : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        bool inBlast = false;
        for (const Transform* t = &s->transform(); t && !inBlast; t = t->parent()) inBlast = blast && t == &blast->transform();
        if (!inBlast) s->SetEnabled(false);
    }
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->SetEnabled(false);
}

}  // namespace sk::duel
