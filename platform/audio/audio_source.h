// A component that plays clips: one main sound (Play, which may loop) and any number of
// one-shots on top. Play state follows the engine's unscaled clock, the same with or without a
// sound device, so game logic that waits for a sound behaves identically in headless runs.
#pragma once
#include "platform/audio/audio_bus.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace sk {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioClipPtr clip;         // what Play plays; may be null (then Play does nothing)
    float volume = 1.0f;       // 0..1, applied live to everything this source plays
    float pitch = 1.0f;        // playback speed factor (1 = as recorded), kept within 0.01..4
    bool loop = false;         // the main sound starts again at its end; read live
    bool playOnAwake = true;   // Play when the component is enabled (and its object active)
    AudioBus bus = AudioBus::Effects;  // which group of the mix it plays in; read live

    void Play();                                              // restarts the main sound
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    void Stop();                                              // main sound and one-shots
    bool isPlaying() const;                                   // any of them still sounding
    float time() const;                                       // seconds into the main sound, 0 when stopped

    ~AudioSource() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& system();
    AudioSystem* system_ = nullptr;  // systems outlive every object of their engine
};

}  // namespace sk
