/*
 * Reads and writes the player's choices in the settings store and passes volumes and fullscreen on
 * to the audio system and the renderer. The getters read the store afresh, so a setter has to
 * write its value before it applies it. Applying needs a current engine.
 */
#include "shell/player_settings.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/settings.h"

namespace sk::shell {
namespace {
constexpr const char* kVolume = "soundVolume";
constexpr const char* kMusic = "musicVolume";
constexpr const char* kEffects = "effectsVolume";
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kControls = "showControls";

void ApplyVolume() {
    auto& audio = Engine::Current().GetSystem<AudioSystem>();
    audio.SetMasterVolume(SoundVolume());
    audio.SetBusVolume(AudioBus::Music, MusicVolume());
    audio.SetBusVolume(AudioBus::Effects, EffectsVolume());
    audio.SetBusVolume(AudioBus::Interface, EffectsVolume());
}
// The clamp on reading covers a stored value that is out of range: 1.7 comes back as 1.
float Stored(const char* key) { return std::clamp(Settings::Get(key, 1.0f), 0.0f, 1.0f); }
void Store(const char* key, float volume) {
    Settings::Set(key, std::clamp(volume, 0.0f, 1.0f));
    Settings::Save();
    // Must follow Set: ApplyVolume takes no argument and reads all three volumes back from the
    // settings.
    ApplyVolume();
}
void ApplyFullscreen() { Engine::Current().GetSystem<Renderer>().SetFullscreen(Fullscreen()); }
}  // namespace

float SoundVolume() { return Stored(kVolume); }
float MusicVolume() { return Stored(kMusic); }
float EffectsVolume() { return Stored(kEffects); }
bool Fullscreen() { return Settings::Get(kFullscreen, false); }
bool ShowOnScreenControls() { return Settings::Get(kControls, true); }

void SetSoundVolume(float volume) { Store(kVolume, volume); }
void SetMusicVolume(float volume) { Store(kMusic, volume); }
void SetEffectsVolume(float volume) { Store(kEffects, volume); }
void SetFullscreen(bool on) {
    Settings::Set(kFullscreen, on);
    Settings::Save();
    ApplyFullscreen();
}
bool ToggleSound() {
    // From 0.4 this stores 0, and the next call stores 1: the 0.4 is not kept.
    SetSoundVolume(SoundVolume() > 0 ? 0 : 1);
    return SoundVolume() > 0;
}
void SetShowOnScreenControls(bool on) {
    Settings::Set(kControls, on);
    Settings::Save();
}

void ApplyPlayerSettings() {
    ApplyVolume();
    ApplyFullscreen();
}

}  // namespace sk::shell
