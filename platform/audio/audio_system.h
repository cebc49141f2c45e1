// The audio service over OpenAL Soft: owns the device, the buffers made from clips and the
// voices of every AudioSource. Fetch it with Engine::Current().GetSystem<AudioSystem>().
// Without a device (headless runs, or none can be opened) it runs silent and keeps the same
// play state, so nothing else changes.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_bus.h"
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
    long soundsStarted() const;          // every sound started since the system was made
    int startedNamed(const std::string& clipName) const;  // how many of them were that clip

    // The mix. A voice plays at its source's volume times its bus's level and volume, under the
    // output limiter, which holds the summed output at or below -1 dBFS.
    void SetBusLevel(AudioBus bus, float level);    // 0..1, the game's balance between the buses
    float busLevel(AudioBus bus) const;             // 1 until set
    void SetBusVolume(AudioBus bus, float volume);  // 0..1, the listener's choice
    float busVolume(AudioBus bus) const;            // 1 until set
    float busGain(AudioBus bus) const;              // level times volume
    float limiterGain() const;                      // 0..1 over every voice, from the last mix
    float outputPeak() const;                       // the highest level the mix may reach now, limited
    float gainOf(const AudioSource* owner) const;   // the gain its main sound (else a one-shot) plays at

    // A one-shot that belongs to no source: it plays to its end whatever happens to the scene
    // (a button's click that loads the next scene).
    void PlayUnowned(const AudioClipPtr& clip, float volumeScale, AudioBus bus);

    // For AudioSource.
    void Start(AudioSource* owner, const AudioClipPtr& clip, float volumeScale, bool oneShot,
               AudioBus bus = AudioBus::Effects);  // `bus` for a sound without a source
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
