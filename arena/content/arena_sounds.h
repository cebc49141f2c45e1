// The arena's sounds beyond the weapons' and fighters' own: swings, clashes, drops and pick-ups,
// a fighter falling apart, the countdown, the result and the payout. Made by code like every
// other sound, and played through the mix without a source of their own (so none is cut when the
// object that caused it goes).
#pragma once
#include "platform/audio/audio_clip.h"

namespace sk::arena::sounds {

void Prepare();  // makes every clip now (a battle's canvas, as it is built)

// A swing of a held weapon moving at `speed` (metres per second): quicker sounds higher and louder.
void Swing(float speed);
void Clash(float speed);   // weapon on weapon
void Drop();
void PickUp();
void FallApart();
void CountdownTick();      // "3", "2", "1"
void Fight();              // "FIGHT!"
void Victory();
void Defeat();
void Coins();
void Gems();

// Hit strength (damage dealt) to the volume of the fighter's hit sound, 0.35..1.
float HitVolume(float damage);
// Swing speed from which a held weapon is heard.
constexpr float kSwingSpeed = 9.0f;

}  // namespace sk::arena::sounds
