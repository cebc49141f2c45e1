// The duel scenes' sound source: it plays at the duel manager's volume and scales the
// background with the camera. Its `homeBtn` leaves the duel for the main menu.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::duel {

class SoundPlayer_ final : public Component {
public:
    static constexpr int kMainMenuScene = 1;
    Ref<GameObject> bg;   // scaled to 2/3 of the camera size, if present

    void homeBtn();

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Update() override;
};

// The music source: its volume is the duel manager's over `VolumexD`.
class SoundMusic final : public Component {
public:
    float VolumexD = 2;

private:
    void Update() override;
};

}  // namespace sk::duel
