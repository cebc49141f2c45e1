// The game's mix: the buses' levels in each part of the game and the one button click. The
// duel's weapons are many and loud, so its effects sit lower than the arena's; the music and the
// buttons keep one level everywhere.
#pragma once
#include "platform/audio/audio_clip.h"

namespace sk::shell {

enum class MixPart { Menu, Arena, Duel };

void UseMix(MixPart part);  // sets the bus levels for that part; a scene calls it as it is built
float EffectsLevel(MixPart part);

AudioClipPtr ClickSound();
// The click on the interface bus, heard to its end even when the button loads another scene.
void PlayClick(float volume = 1);
// Every on-screen button clicks when pressed (called once, at start).
void InstallButtonClicks();

}  // namespace sk::shell
