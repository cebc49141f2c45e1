// The shell's music "s_MainMusic": the piece of the menus and the arena, one object for the
// whole run that gives way to a scene's own music and comes back after it.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/audio/sequencer.h"

namespace sk::shell {

const music::Song& MainMusicSong();
AudioClipPtr MainMusicClip();
// Places "s_MainMusic" unless the run already has it; every scene that starts with this music
// calls it, so a scene opened directly plays it too.
void PlaceMainMusic();

}  // namespace sk::shell
