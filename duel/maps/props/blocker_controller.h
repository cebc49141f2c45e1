// A breakable block: every weapon contact wears it (0.06 of its health), darkens its look and
// clangs more softly; the 17th contact breaks it. Switched off and on again it is whole.
#pragma once
#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

class BlockerController final : public Component {
public:
    static constexpr float kWear = 0.06f;

    float Hp = 1;
    Ref<SpriteRenderer> AppBlock;     // darkened as it wears
    bool Block = true;                // plays the clash sounds
    Ref<AudioSource> source;
    std::array<AudioClipPtr, 3> clips;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void OnDisable() override;
};

}  // namespace sk::duel
