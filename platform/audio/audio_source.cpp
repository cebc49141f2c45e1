/*
 * Forwards play and stop requests to the engine's AudioSystem, which keeps the actual play state
 * by source pointer.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/scene/engine.h"

namespace sk {

// Looked up on first play and kept; until then Stop and the queries have nothing to ask and answer
// as stopped.
AudioSystem& AudioSource::system() {
    if (!system_) system_ = &Engine::Current().GetSystem<AudioSystem>();
    return *system_;
}

void AudioSource::Play() {
    if (clip) system().Start(this, clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (oneShot) system().Start(this, oneShot, volumeScale, true);
}

void AudioSource::Stop() {
    if (system_) system_->StopAll(this);
}

bool AudioSource::isPlaying() const { return system_ && system_->IsPlaying(this); }
float AudioSource::time() const { return system_ ? system_->MainTime(this) : 0.0f; }

// The system's voices point back at this source, so they must go before it does.
AudioSource::~AudioSource() {
    if (system_) system_->Forget(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace sk
