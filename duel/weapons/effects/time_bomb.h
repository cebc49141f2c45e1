// A countdown bomb, a prop of some maps: shortly after the round opens it starts counting down
// from 25 to 29 seconds, showing the seconds left over it; at zero it freezes where it lies,
// vanishes and goes off, and goes off again there every second while the round lasts. Once the
// round is over it no longer goes off.
#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class AudioSource;
class Rigidbody2D;
class TextMesh;
}  // namespace sk

namespace sk::duel {

class TimeBomb final : public Component {
public:
    static constexpr int kFirstCount = 25, kLastCount = 29;  // seconds, both included

    Ref<GameObject> Explosion;          // the blast, under the bomb
    Ref<TextMesh> TimeBombe;            // the countdown
    int timeToActivate = 0;             // seconds left
    Ref<Rigidbody2D> rb;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;          // the bang

    void Bommbedelay();                 // one tick of the countdown, every second

    const MessageTable* messages() const override { return &kMessages; }

private:
    static const MessageTable kMessages;
    void Start() override;
    void GoOff();
    void Vanish();
    Ref<GameObject> endMessage_;
};

}  // namespace sk::duel
