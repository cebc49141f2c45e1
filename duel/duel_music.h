// The duel's music and ambience: its own track (played through `SoundMusic`) in the duel menu
// and the arena, a faster one for survival runs, and an ambience bed per map family.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/audio/instruments.h"
#include "platform/audio/sequencer.h"

namespace sk::duel {

const music::Song& DuelMusicSong();
const music::Song& SurvivalMusicSong();
// The family of map `index` (GameBeginManager's choice; the survival course is -1).
music::Ambience MapAmbience(int index);

// The music object "SoundMusic": the survival piece when `survival`, else the duel's.
void PlaceDuelMusic(bool survival);
// "s_ambient" for map `index`, quiet under the music.
void PlaceDuelAmbience(int index);

}  // namespace sk::duel
