// The duel's sounds, made by code once and shared.
#pragma once
#include <array>

#include "platform/audio/audio_clip.h"

namespace sk::duel::sounds {

AudioClipPtr Click();
AudioClipPtr ButtonPress();
AudioClipPtr Success();
AudioClipPtr YouWin();
AudioClipPtr YouLose();
AudioClipPtr Jump();
AudioClipPtr Block();
const std::array<AudioClipPtr, 3>& WeaponClash();  // CoupArme, CoupArme2, CoupArme3
const std::array<AudioClipPtr, 3>& BodyHit();      // CoupStickman1..3
AudioClipPtr Dash();                               // a charged ability going off
AudioClipPtr Bang();                               // a bomb going off
AudioClipPtr Ricochet();                           // a beam bouncing off the scenery

}  // namespace sk::duel::sounds
