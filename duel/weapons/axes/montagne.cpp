/*
 * Grows a rock spike while it is enabled; OnDisable zeroes the size and applies it at once.
 */
#include "duel/weapons/axes/montagne.h"

#include "duel/weapons/weapon_aim.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void Montagne::OnEnable() {
    if (!HasSound) return;
    if (!source) source = weapons::SoundEffectSource();
    if (AudioSource* s = source.get()) s->PlayOneShot(PowerAbility);
}

void Montagne::FixedUpdate() {
    Resize();
    // With the defaults a fifth of the gap closes each step: 0, 0.5, 0.9, 1.22, towards 2.5.
    taille = taille + Maxtaille - taille / rationGrossi;
}

void Montagne::OnDisable() {
    taille = 0;
    Resize();
}

void Montagne::Resize() { transform().SetLocalScale({taille / rationTaille, taille}); }

}  // namespace sk::duel
