// A bouncing beam: every time it strikes the ground, the scenery or a prop it rings.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class rebondLaser final : public Component {
public:
    Ref<AudioSource> source;
    AudioClipPtr ColisionSound;

    void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace sk::duel
