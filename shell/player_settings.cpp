/*
 * Keeps the player's sound, screen and control choices in Settings, with no copy held here.
 * Setters store and save first, because the Apply functions read the value back from Settings.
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
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kControls = "showControls";

void ApplyVolume() { Engine::Current().GetSystem<AudioSystem>().SetMasterVolume(SoundVolume()); }
void ApplyFullscreen() { Engine::Current().GetSystem<Renderer>().SetFullscreen(Fullscreen()); }
}  // namespace

// Clamped on reading as well as on writing, since the file may hold any number: a stored 1.7 is
// used as 1.
float SoundVolume() { return std::clamp(Settings::Get(kVolume, 1.0f), 0.0f, 1.0f); }
bool Fullscreen() { return Settings::Get(kFullscreen, false); }
bool ShowOnScreenControls() { return Settings::Get(kControls, true); }

void SetSoundVolume(float volume) {
    Settings::Set(kVolume, std::clamp(volume, 0.0f, 1.0f));
    Settings::Save();
    ApplyVolume();
}
void SetFullscreen(bool on) {
    Settings::Set(kFullscreen, on);
    Settings::Save();
    ApplyFullscreen();
}
// The earlier level is not remembered: 0.3 goes to 0 and returns false, and the next call goes to
// 1 and returns true.
bool ToggleSound() {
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
