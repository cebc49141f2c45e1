// The battle's sound bed: the driven piece "s_agressive" and the arena's ambience "s_ambient"
// (wind, crowd or machinery by arena), quiet under the music.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/audio/instruments.h"
#include "platform/audio/sequencer.h"

namespace sk::arena {

const music::Song& BattleMusicSong();
music::Ambience ArenaAmbience(int arena);  // arena 1..5
AudioClipPtr AmbienceClipOf(music::Ambience kind);
// Places "s_agressive" (playing at once unless `waitForLesson`: a lesson starts it itself) and
// "s_ambient" for `arena`.
void PlaceBattleSound(int arena, bool waitForLesson);

}  // namespace sk::arena
