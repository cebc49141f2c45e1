// The player's choices on the settings screen, kept in the settings file with the game's other
// settings: "soundVolume" (0..1, over everything), "musicVolume" and "effectsVolume" (0..1, the
// music bus, and the effects and interface buses), "fullscreen" and "showControls" (the on-screen stick while it
// is not touched). Each setter stores the choice and applies it at once.
#pragma once

namespace sk::shell {

float SoundVolume();       // 1 by default
float MusicVolume();       // 1 by default
float EffectsVolume();     // 1 by default; the buttons' sounds follow it too
bool Fullscreen();         // false by default
bool ShowOnScreenControls();  // true by default

void SetSoundVolume(float volume);  // clamped to 0..1
void SetMusicVolume(float volume);  // clamped to 0..1
void SetEffectsVolume(float volume);  // clamped to 0..1
void SetFullscreen(bool on);
void SetShowOnScreenControls(bool on);
// The menu's quick sound switch: silent when any volume is set, else full; stored like the rest.
// True when the sound is now on.
bool ToggleSound();

// Applies the stored volumes and fullscreen choice; called once the window and sound are up.
void ApplyPlayerSettings();

}  // namespace sk::shell
