// The settings screen over the information page: sound, music and effects volumes, fullscreen, the on-screen stick
// and the privacy policy. It lies off the page until "b_settings" opens it; the menu hands it
// every button named "b_set_..." ("Press"), and "b_set_close" puts it away again.
#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object.h"

namespace sk {
class TextMesh;
}

namespace sk::menu {

class settingsPanel final : public Component {
public:
    static constexpr float kVolumeStep = 0.1f;
    Ref<TextMesh> volumeText, musicText, effectsText, fullscreenText, controlsText;

    void Open();
    void Press(GameObject* button);
    bool isOpen() const;
    const MessageTable* messages() const override;

private:
    void Start() override { Refresh(); }
    void Refresh();  // the captions say what is stored
};

}  // namespace sk::menu
