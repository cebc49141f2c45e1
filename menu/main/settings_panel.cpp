/*
 * Turns presses on the settings page into changes of the stored player settings and redraws the
 * captions from them. Press is handed the button object and picks the action by the object's name.
 * Whatever it did, it ends in Refresh, which reads each value back through shell, so the captions
 * follow the store and no copy is kept here.
 */
#include "menu/main/settings_panel.h"

#include <cmath>
#include <string>

#include "platform/render/text_mesh.h"
#include "shell/app_links.h"
#include "shell/player_settings.h"

namespace sk::menu {
namespace {
// The page's height decides whether it counts as open: isOpen compares with this exact value, so
// closing must write the same constant.
constexpr float kHiddenY = 999;
}

const MessageTable* settingsPanel::messages() const {
    static const MessageTable table{
        {"Open", &settingsPanel::Open},
        {"Press", &settingsPanel::Press},
    };
    return &table;
}

bool settingsPanel::isOpen() const { return transform().localPosition().y != kHiddenY; }

void settingsPanel::Open() {
    transform().SetLocalPosition({0, 0});
    Refresh();
}

void settingsPanel::Press(GameObject* button) {
    if (!button) return;
    const std::string& name = button->name;
    // Steps land on whole tenths, so ten presses always reach silence or full sound.
    auto step = [&](float now, int by) { return (std::round(now * 10) + static_cast<float>(by)) * kVolumeStep; };
    if (name == "b_set_volumeDown") shell::SetSoundVolume(step(shell::SoundVolume(), -1));
    else if (name == "b_set_volumeUp") shell::SetSoundVolume(step(shell::SoundVolume(), 1));
    else if (name == "b_set_musicDown") shell::SetMusicVolume(step(shell::MusicVolume(), -1));
    else if (name == "b_set_musicUp") shell::SetMusicVolume(step(shell::MusicVolume(), 1));
    else if (name == "b_set_effectsDown") shell::SetEffectsVolume(step(shell::EffectsVolume(), -1));
    else if (name == "b_set_effectsUp") shell::SetEffectsVolume(step(shell::EffectsVolume(), 1));
    else if (name == "b_set_fullscreen") shell::SetFullscreen(!shell::Fullscreen());
    else if (name == "b_set_controls") shell::SetShowOnScreenControls(!shell::ShowOnScreenControls());
    else if (name == "b_set_privacy") shell::OpenPrivacyPolicy();
    else if (name == "b_set_close") transform().SetLocalPosition({0, kHiddenY});
    Refresh();
}

void settingsPanel::Refresh() {
    // Rounded, not cut: a float just under 0.7 still reads 70%.
    auto percent = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 100))) + "%"; };
    if (volumeText) volumeText->text = percent(shell::SoundVolume());
    if (musicText) musicText->text = percent(shell::MusicVolume());
    if (effectsText) effectsText->text = percent(shell::EffectsVolume());
    if (fullscreenText) fullscreenText->text = shell::Fullscreen() ? "ON" : "OFF";
    if (controlsText) controlsText->text = shell::ShowOnScreenControls() ? "SHOWN" : "HIDDEN";
}

}  // namespace sk::menu
