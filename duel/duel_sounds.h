// The duel's sounds, made by code once and shared.
#pragma once
#include "platform/audio/audio_clip.h"

namespace sk::duel::sounds {

AudioClipPtr Click();
AudioClipPtr ButtonPress();
AudioClipPtr Success();
AudioClipPtr YouWin();
AudioClipPtr YouLose();
AudioClipPtr Jump();
AudioClipPtr Block();

}  // namespace sk::duel::sounds
