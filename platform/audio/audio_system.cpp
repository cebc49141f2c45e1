/*
 * Tracks each playing sound as a voice with its own clock and, when a device is open, mirrors it
 * to an OpenAL source. BeginFrame advances the voices and drops finished ones, and EndFrame sends
 * volume, pitch and loop changes to the device and reclaims sources and buffers. Without a device,
 * or with no source left, voices are still tracked, so game logic sees the same timing.
 */
#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {
// Read when an AudioSystem is constructed, so it must be set before that to keep the device
// closed.
bool g_headless = false;
constexpr int kMaxDeviceSources = 64;  // beyond this, extra voices are tracked but not heard

// Used for both the device and the tracked position, so the two run at the same speed; the lower
// bound keeps a voice moving towards its end.
float Pitch(const AudioSource* s) { return std::clamp(s->pitch, 0.01f, 4.0f); }
}  // namespace

struct AudioSystem::Impl {
    struct Voice {
        // Not owned, and read every frame, so a source must call Forget before it dies.
        AudioSource* owner = nullptr;
        AudioClipPtr clip;
        float volumeScale = 1;
        float position = 0;        // seconds into the clip
        bool oneShot = false;
        long startedFrame = 0;     // the frame it started in does not advance it
        ALuint source = 0;         // 0 when silent
    };
    struct Buffer {
        // Weak, so a cached buffer does not keep its clip alive; EndFrame deletes the buffer once
        // the clip is gone.
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    // A finished voice's device source still plays its last few milliseconds; it keeps the
    // clip (and so the buffer) alive until the device says it stopped.
    struct Draining {
        ALuint source;
        AudioClipPtr clip;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;
    std::unordered_map<uint64_t, Buffer> buffers;  // by clip serial
    std::vector<ALuint> freeSources;
    std::vector<Draining> draining;
    int sourcesMade = 0;
    float master = 1;

    // Ends with device and context both set or both null, which lets Bind test the context alone.
    void OpenDevice() {
        device = alcOpenDevice(nullptr);
        if (!device) {
            log::Warn("audio: no sound device could be opened; the game runs silent");
            return;
        }
        context = alcCreateContext(device, nullptr);
        if (!context || !alcMakeContextCurrent(context)) {
            log::Warn("audio: the sound device could not be set up; the game runs silent");
            if (context) alcDestroyContext(context);
            alcCloseDevice(device);
            context = nullptr;
            device = nullptr;
            return;
        }
        const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        log::Info("audio: playing through ", name ? name : "the default device");
    }

    // Several engines (tests) may each have a context; make ours the one AL calls reach.
    bool Bind() {
        if (!context) return false;
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
        return true;
    }

    ALuint BufferFor(const AudioClipPtr& clip) {
        Buffer& b = buffers[clip->serial()];
        if (b.id) return b.id;
        // Clears any earlier error, so the check below reports on this call only.
        alGetError();
        alGenBuffers(1, &b.id);
        if (alGetError() != AL_NO_ERROR) {
            b.id = 0;
            return 0;
        }
        b.clip = clip;
        // Lazy samples are generated here, which is why a run without a device never makes them.
        const auto& s = clip->samples();
        alBufferData(b.id, AL_FORMAT_MONO16, s.data(), static_cast<ALsizei>(s.size() * sizeof(int16_t)),
                     clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) log::Warn("audio: clip '", clip->name(), "' could not be loaded");
        return b.id;
    }

    // Returns 0 when 64 sources exist and none is free; draining sources count as in use. Sources
    // are reused rather than deleted, up to the destructor.
    ALuint AcquireSource() {
        if (!freeSources.empty()) {
            ALuint s = freeSources.back();
            freeSources.pop_back();
            return s;
        }
        if (sourcesMade >= kMaxDeviceSources) return 0;
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) return 0;
        ++sourcesMade;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);  // a 2D game: no placement, no attenuation
        alSource3f(s, AL_POSITION, 0, 0, 0);
        return s;
    }

    // The source must be stopped before its buffer can be detached, and a buffer still attached to
    // a source cannot be deleted.
    void ReleaseSource(ALuint s) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        freeSources.push_back(s);
    }

    void Apply(const Voice& v) {
        alSourcef(v.source, AL_GAIN, mathf::Clamp01(v.owner->volume) * std::max(v.volumeScale, 0.0f));
        alSourcef(v.source, AL_PITCH, Pitch(v.owner));
        alSourcei(v.source, AL_LOOPING, !v.oneShot && v.owner->loop ? AL_TRUE : AL_FALSE);
    }

    // Removes voices matching `pred`; a natural end lets the device finish the tail.
    template <typename Pred> void Remove(Pred pred, bool natural) {
        bool bound = Bind();
        for (auto it = voices.begin(); it != voices.end();) {
            if (!pred(*it)) {
                ++it;
                continue;
            }
            if (bound && it->source) {
                if (natural) {
                    // If `loop` was switched off since the last EndFrame, the device is still
                    // looping, and the source would never report that it stopped.
                    alSourcei(it->source, AL_LOOPING, AL_FALSE);
                    // The clip is copied here before the voice is erased. From now on the sound
                    // has no owner, so StopAll no longer reaches it.
                    draining.push_back({it->source, it->clip});
                } else {
                    ReleaseSource(it->source);
                }
            }
            it = voices.erase(it);
        }
    }
};

void AudioSystem::SetHeadless(bool headless) { g_headless = headless; }
bool AudioSystem::headless() { return g_headless; }

AudioSystem::AudioSystem() : impl_(std::make_unique<Impl>()) {
    if (g_headless) log::Info("audio: headless run, no sound device opened");
    else impl_->OpenDevice();
}

AudioSystem::~AudioSystem() {
    Impl& m = *impl_;
    if (!m.Bind()) return;
    // Each source made is in exactly one of three places: free, held by a voice, or draining.
    // Sources go first, then the buffers they used, then the context and the device.
    std::vector<ALuint> all = m.freeSources;
    for (const auto& v : m.voices) if (v.source) all.push_back(v.source);
    for (const auto& d : m.draining) all.push_back(d.source);
    for (ALuint s : all) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    alDeleteSources(static_cast<ALsizei>(all.size()), all.data());
    for (auto& [serial, b] : m.buffers) if (b.id) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m.context);
    alcCloseDevice(m.device);
}

bool AudioSystem::silent() const { return impl_->context == nullptr; }

void AudioSystem::SetMasterVolume(float volume) {
    // Kept even when silent, so masterVolume() reports the clamped value with or without a device.
    impl_->master = mathf::Clamp01(volume);
    if (impl_->Bind()) alListenerf(AL_GAIN, impl_->master);
}
float AudioSystem::masterVolume() const { return impl_->master; }
int AudioSystem::voiceCount() const { return static_cast<int>(impl_->voices.size()); }

void AudioSystem::Start(AudioSource* owner, const AudioClipPtr& clip, float volumeScale, bool oneShot) {
    Impl& m = *impl_;
    // Done before the empty check, so starting an empty clip still ends the source's previous main
    // sound. One-shots are left to overlap.
    if (!oneShot) m.Remove([&](const Impl::Voice& v) { return v.owner == owner && !v.oneShot; }, false);
    if (!clip || clip->sampleCount() == 0) return;
    Impl::Voice v;
    v.owner = owner;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    Engine* engine = Engine::CurrentOrNull();
    v.startedFrame = engine ? engine->frameCount() : 0;
    if (m.Bind()) {
        ALuint buffer = m.BufferFor(clip);
        // If either is 0 the voice stays silent but is added below all the same, so isPlaying and
        // time work as usual.
        if (buffer && (v.source = m.AcquireSource())) {
            alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
            // Set before playing, so the first samples already have the right volume and pitch.
            m.Apply(v);
            alSourcePlay(v.source);
        }
    }
    if (m.voices.capacity() < kMaxDeviceSources) m.voices.reserve(kMaxDeviceSources);  // once, not mid-fight
    m.voices.push_back(std::move(v));
}

void AudioSystem::StopAll(const AudioSource* owner) {
    impl_->Remove([&](const Impl::Voice& v) { return v.owner == owner; }, false);
}

void AudioSystem::Forget(const AudioSource* owner) { StopAll(owner); }

bool AudioSystem::IsPlaying(const AudioSource* owner) const {
    return std::any_of(impl_->voices.begin(), impl_->voices.end(),
                       [&](const Impl::Voice& v) { return v.owner == owner; });
}

float AudioSystem::MainTime(const AudioSource* owner) const {
    // Start removes the old main voice before adding a new one, so there is at most one match.
    for (const auto& v : impl_->voices)
        if (v.owner == owner && !v.oneShot) return v.position;
    return 0.0f;
}

void AudioSystem::BeginFrame() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    long frame = engine->frameCount();
    float dt = engine->unscaledDelta();  // sound does not slow down with the game's time scale
    for (auto& v : impl_->voices) {
        // A sound started this frame stays at 0 until the next one, as this frame's delta covers
        // time before it began.
        if (v.startedFrame >= frame) continue;
        v.position += dt * Pitch(v.owner);
        float length = v.clip->length();
        if (v.position < length) continue;
        // A 2 second clip at 1.95 that advances 0.1 reaches 2.05: looping, it wraps to 0.05;
        // otherwise the Remove below drops it. The length is above 0 because Start refuses empty
        // clips.
        if (!v.oneShot && v.owner->loop) v.position = std::fmod(v.position, length);
    }
    impl_->Remove([](const Impl::Voice& v) { return v.position >= v.clip->length(); }, true);
}

void AudioSystem::EndFrame() {
    Impl& m = *impl_;
    if (!m.Bind()) return;
    // Owner fields are plain values that may change at any time; sending them each frame is what
    // makes them live.
    for (const auto& v : m.voices) if (v.source) m.Apply(v);
    for (size_t i = 0; i < m.draining.size();) {
        ALint state = AL_STOPPED;
        alGetSourcei(m.draining[i].source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            ++i;
            continue;
        }
        m.ReleaseSource(m.draining[i].source);
        // `i` stays put, since the next entry has moved into this place.
        m.draining.erase(m.draining.begin() + static_cast<long>(i));
    }
    // Buffers of clips nobody holds any more.
    for (auto it = m.buffers.begin(); it != m.buffers.end();) {
        // Voices and draining entries share ownership of their clip, so an expired clip has no
        // source using its buffer. Draining is handled first, so a clip released there can lose
        // its buffer in the same pass.
        if (it->second.clip.expired()) {
            if (it->second.id) alDeleteBuffers(1, &it->second.id);
            it = m.buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sk
