// The eruption: a spike of rock that grows out of the ground where it is shown. Each physics
// step it takes its size from `taille` (narrower by `rationTaille`), then grows `taille` towards
// `Maxtaille` × `rationGrossi`, fast at first; switched off it shrinks back to nothing, so every
// showing starts from the ground again.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class Montagne final : public Component {
public:
    float taille = 0;           // current size
    float Maxtaille = 0.5f;
    float rationTaille = 1.6f;  // height over width
    float rationGrossi = 5;     // the size it settles at is Maxtaille × rationGrossi
    bool HasSound = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void Resize();
};

}  // namespace sk::duel
