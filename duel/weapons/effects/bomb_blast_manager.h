// On every thrown bomb: a contact with anything but the ground triples how far its fuse (its
// DestroyerManager) has burnt, so it goes off sooner; when the fuse runs out and the bomb
// switches off, its blast is shown where it was, with a bang.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
}

namespace sk::duel {

class DestroyerManager;

class BombBlastManager final : public Component {
public:
    Ref<GameObject> Explosion;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityEXPLOSE;
    Ref<DestroyerManager> fuse;

    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    void Start() override;
    void OnDisable() override;
};

}  // namespace sk::duel
