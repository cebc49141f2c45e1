/*
 * Wears a block down on each contact with an object tagged "arme", using Hp as health, brightness
 * and clash volume alike.
 */
#include "duel/maps/props/blocker_controller.h"

#include "duel/duel_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void BlockerController::Start() {
    Hp = 1;
    if (!clips[0]) clips = sounds::WeaponClash();
}

void BlockerController::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject || c.gameObject->tag != "arme") return;
    Hp -= kWear;
    // Sixteen contacts leave 0.04, and the seventeenth takes Hp below zero.
    if (Hp <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (SpriteRenderer* look = AppBlock.get()) look->color = Color(Hp, Hp, Hp, 1);
    if (!Block) return;
    // Looked up on the first sounding hit and then kept; while nothing is found, each hit tries
    // again.
    if (!source)
        if (GameObject* fx = GameObject::Find("SoundEffect")) source = fx->GetComponent<AudioSource>();
    if (AudioSource* s = source.get()) s->PlayOneShot(clips[static_cast<size_t>(Random::RangeInt(0, 3))], Hp);
}

// Restoring here makes a broken block whole before it is switched on again.
void BlockerController::OnDisable() {
    Hp = 1;
    if (SpriteRenderer* look = AppBlock.get()) look->color = Color::White();
}

}  // namespace sk::duel
