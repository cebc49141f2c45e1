/*
 * Shows and changes the stored player settings. Nothing is cached here: Press reads the current
 * value from the shell, writes the new one back, and Refresh rebuilds the captions from what is
 * stored.
 */
#include "menu/main/settings_panel.h"

#include <cmath>
#include <string>

#include "platform/render/text_mesh.h"
#include "shell/app_links.h"
#include "shell/player_settings.h"

namespace sk::menu {
namespace {
constexpr float kHiddenY = 999;
}

const MessageTable* settingsPanel::messages() const {
    static const MessageTable table{
        {"Open", &settingsPanel::Open},
        {"Press", &settingsPanel::Press},
    };
    return &table;
}

// Position is the only open or closed state, so the exact comparison works only while closing uses
// the same kHiddenY.
bool settingsPanel::isOpen() const { return transform().localPosition().y != kHiddenY; }

void settingsPanel::Open() {
    transform().SetLocalPosition({0, 0});
    Refresh();
}

void settingsPanel::Press(GameObject* button) {
    if (!button) return;
    const std::string& name = button->name;
    // Steps land on whole tenths, so ten presses always reach silence or full sound.
    const float tenths = std::round(shell::SoundVolume() * 10);
    // A stored 0.34 rounds to 3 tenths, so down asks for 0.2 and up for 0.4.
    if (name == "b_set_volumeDown") shell::SetSoundVolume((tenths - 1) * kVolumeStep);
    else if (name == "b_set_volumeUp") shell::SetSoundVolume((tenths + 1) * kVolumeStep);
    else if (name == "b_set_fullscreen") shell::SetFullscreen(!shell::Fullscreen());
    else if (name == "b_set_controls") shell::SetShowOnScreenControls(!shell::ShowOnScreenControls());
    else if (name == "b_set_privacy") shell::OpenPrivacyPolicy();
    else if (name == "b_set_close") transform().SetLocalPosition({0, kHiddenY});
    Refresh();
}

void settingsPanel::Refresh() {
    // Rounding keeps a value slightly under 0.7 at "70%" where a plain cast could show 69.
    if (volumeText) volumeText->text = std::to_string(static_cast<int>(std::lround(shell::SoundVolume() * 100))) + "%";
    if (fullscreenText) fullscreenText->text = shell::Fullscreen() ? "ON" : "OFF";
    if (controlsText) controlsText->text = shell::ShowOnScreenControls() ? "SHOWN" : "HIDDEN";
}

}  // namespace sk::menu
