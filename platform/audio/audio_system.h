// The audio service over OpenAL Soft: owns the device, the buffers made from clips and the
// voices of every AudioSource. Fetch it with Engine::Current().GetSystem<AudioSystem>().
// Without a device (headless runs, or none can be opened) it runs silent and keeps the same
// play state, so nothing else changes.
#pragma once
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/system.h"

namespace sk {

class AudioSource;

class AudioSystem final : public System {
public:
    // Chooses silence for audio systems created from now on; call it before the first use.
    static void SetHeadless(bool headless);
    static bool headless();

    AudioSystem();
    ~AudioSystem() override;

    bool silent() const;                 // true when no device is open
    void SetMasterVolume(float volume);  // 0..1 over every source (the listener's gain)
    float masterVolume() const;
    int voiceCount() const;              // sounds currently playing, main and one-shot

    // For AudioSource.
    void Start(AudioSource* owner, const AudioClipPtr& clip, float volumeScale, bool oneShot);
    void StopAll(const AudioSource* owner);
    void Forget(const AudioSource* owner);
    bool IsPlaying(const AudioSource* owner) const;
    float MainTime(const AudioSource* owner) const;

    void BeginFrame() override;   // advances voices by the frame's unscaled time
    void EndFrame() override;     // applies live volume and pitch, recycles finished device sources

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sk
