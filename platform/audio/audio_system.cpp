/*
 * Keeps a list of sounding voices on the engine's clock and mirrors them onto OpenAL sources when
 * there is a device. Start adds a voice, BeginFrame advances positions and drops the finished
 * ones, and EndFrame mixes, sends the gains to the device and frees what it no longer needs. Play
 * state is read from the voice list alone, so it is the same when the run is silent. Each mix
 * passes through one limiter whose gain is shared by all voices.
 */
#include "platform/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/output_limiter.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {
// Read when an AudioSystem is constructed, so it has to be set before that; a later change neither
// opens nor closes a device.
bool g_headless = false;
constexpr int kMaxDeviceSources = 64;  // beyond this, extra voices are tracked but not heard
// How far ahead the limiter reads each voice: a frame or two plus what the device has queued.
constexpr float kLookAheadSeconds = 0.2f;

// Used for both the device and the tracked position, so the two run at the same speed. A sound
// without an owner plays at 1.
float Pitch(const AudioSource* s) { return s ? std::clamp(s->pitch, 0.01f, 4.0f) : 1.0f; }
}  // namespace

// The voices are the truth about what plays; sources and buffers only make them heard. A voice
// whose source is 0 still advances, ends and counts as playing.
struct AudioSystem::Impl {
    struct Voice {
        AudioSource* owner = nullptr;
        AudioClipPtr clip;
        float volumeScale = 1;
        float position = 0;        // seconds into the clip
        bool oneShot = false;
        long startedFrame = 0;     // the frame it started in does not advance it
        ALuint source = 0;         // 0 when silent
        float gain = 0;            // as last mixed, limiter included
        AudioBus bus = AudioBus::Effects;  // of a sound without a source
        bool Loops() const { return !oneShot && owner && owner->loop; }
        AudioBus Bus() const { return owner ? owner->bus : bus; }
    };
    // The weak pointer leaves the clip's lifetime to its users; EndFrame deletes the buffer once
    // the clip is gone.
    struct Buffer {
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
    long started = 0;
    // Starts counted by the hash of the clip's name, in a fixed table: counting never allocates.
    static constexpr size_t kNameSlots = 512;
    struct NameCount {
        size_t hash = 0;
        int count = 0;
    };
    std::array<NameCount, kNameSlots> startedByName{};
    // Looks from the hash's own slot onwards, wrapping at the table's end, until it meets the same
    // hash or a free slot. Slots are never emptied, so a free one proves the name is absent. Only
    // hashes are compared, not the names themselves.
    NameCount* SlotOf(const std::string& name, bool add) {
        const size_t h = std::hash<std::string>{}(name) | 1;  // 0 marks a free slot
        for (size_t i = 0; i < kNameSlots; ++i) {
            NameCount& slot = startedByName[(h + i) % kNameSlots];
            if (slot.hash == h) return &slot;
            if (slot.hash == 0) {
                if (!add) return nullptr;
                slot.hash = h;
                return &slot;
            }
        }
        return nullptr;  // full: no more names are counted
    }
    float levels[kAudioBusCount] = {1, 1, 1};
    float volumes[kAudioBusCount] = {1, 1, 1};
    OutputLimiter limiter;
    float peak = 0;  // after the limiter

    float BusGain(AudioBus bus) const {
        int i = std::clamp(static_cast<int>(bus), 0, kAudioBusCount - 1);
        return levels[i] * volumes[i];
    }
    // The voice's loudness before limiting. A source at 0.5 with scale 1, on a bus with level 0.8
    // and volume 0.5, gives 0.2. Master is left out because the listener's gain applies it to
    // everything.
    float RawGain(const Voice& v) const {
        float own = v.owner ? mathf::Clamp01(v.owner->volume) : 1.0f;
        return own * std::max(v.volumeScale, 0.0f) * BusGain(v.Bus());
    }
    // Sets every voice's gain for the next moments; `seconds` since the last mix.
    void Mix(float seconds) {
        // Adds the voices' peaks as if they all fell together, the loudest the output can get.
        // Master is included here, since the limiter must judge what leaves the device. With two
        // voices reaching 0.8 each at master 1 the sum is 1.6; a limiter gain of 0.5 would leave a
        // peak of 0.8.
        float sum = 0;
        for (const auto& v : voices)
            sum += RawGain(v) * v.clip->PeakWithin(v.position, kLookAheadSeconds, v.Loops());
        sum *= master;
        float g = limiter.Update(sum, seconds);
        peak = sum * g;
        for (auto& v : voices) v.gain = RawGain(v) * g;
    }

    // Failure is not an error for the caller: device and context both stay null, and every later
    // device step is skipped through Bind.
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

    // Loads each clip once and shares the buffer among its voices. The serial is the key because
    // it is not reused within the process, while a freed clip's address could be. This call also
    // makes the samples of a generated clip.
    ALuint BufferFor(const AudioClipPtr& clip) {
        Buffer& b = buffers[clip->serial()];
        if (b.id) return b.id;
        // Clears any older error, so the check below speaks only for this call.
        alGetError();
        alGenBuffers(1, &b.id);
        if (alGetError() != AL_NO_ERROR) {
            // An id of 0 makes the next request for this clip try again.
            b.id = 0;
            return 0;
        }
        b.clip = clip;
        const auto& s = clip->samples();
        alBufferData(b.id, AL_FORMAT_MONO16, s.data(), static_cast<ALsizei>(s.size() * sizeof(int16_t)),
                     clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) log::Warn("audio: clip '", clip->name(), "' could not be loaded");
        return b.id;
    }

    // Returns 0 when no source can be had, and the voice then runs silently. Sources are reused
    // through freeSources, so sourcesMade only grows.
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

    void ReleaseSource(ALuint s) {
        alSourceStop(s);
        // Detached because OpenAL refuses to delete a buffer that a source still holds.
        alSourcei(s, AL_BUFFER, 0);
        freeSources.push_back(s);
    }

    // Needs a bound context and a voice with a source. Pitch and looping are sent again each time,
    // so changes on the owner are heard while the sound plays.
    void Apply(const Voice& v) {
        alSourcef(v.source, AL_GAIN, v.gain);
        alSourcef(v.source, AL_PITCH, Pitch(v.owner));
        alSourcei(v.source, AL_LOOPING, v.Loops() ? AL_TRUE : AL_FALSE);
    }

    // Removes voices matching `pred`; a natural end lets the device finish the tail.
    template <typename Pred> void Remove(Pred pred, bool natural) {
        // Without a device the voices are simply dropped, as they have no source to give back.
        bool bound = Bind();
        for (auto it = voices.begin(); it != voices.end();) {
            if (!pred(*it)) {
                ++it;
                continue;
            }
            if (bound && it->source) {
                if (natural) {
                    // A source left looping would never report that it stopped and would stay in
                    // draining.
                    alSourcei(it->source, AL_LOOPING, AL_FALSE);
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
    if (m.started > 0) log::Info("audio: ", m.started, " sounds played");
    if (!m.Bind()) return;
    // A source is in exactly one of three places: free, held by a voice or draining. All three are
    // gathered here, or some would be missed.
    std::vector<ALuint> all = m.freeSources;
    for (const auto& v : m.voices) if (v.source) all.push_back(v.source);
    for (const auto& d : m.draining) all.push_back(d.source);
    for (ALuint s : all) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    // Sources go before buffers, and the context is released before it is destroyed and its device
    // closed; each step depends on the one before it.
    alDeleteSources(static_cast<ALsizei>(all.size()), all.data());
    for (auto& [serial, b] : m.buffers) if (b.id) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m.context);
    alcCloseDevice(m.device);
}

bool AudioSystem::silent() const { return impl_->context == nullptr; }

void AudioSystem::SetMasterVolume(float volume) {
    impl_->master = mathf::Clamp01(volume);
    // The limiter answers to the new master first and the voices get their gains before the
    // listener changes, so turning it up does not let an unlimited moment through.
    impl_->Mix(0);
    if (impl_->Bind()) {
        for (const auto& v : impl_->voices) if (v.source) impl_->Apply(v);
        alListenerf(AL_GAIN, impl_->master);
    }
}
float AudioSystem::masterVolume() const { return impl_->master; }
int AudioSystem::voiceCount() const { return static_cast<int>(impl_->voices.size()); }
long AudioSystem::soundsStarted() const { return impl_->started; }
int AudioSystem::startedNamed(const std::string& clipName) const {
    const Impl::NameCount* slot = impl_->SlotOf(clipName, false);
    return slot ? slot->count : 0;
}

// Only stores the level, as SetBusVolume does; it becomes audible with the next mix, at EndFrame
// or when another sound starts.
void AudioSystem::SetBusLevel(AudioBus bus, float level) {
    impl_->levels[std::clamp(static_cast<int>(bus), 0, kAudioBusCount - 1)] = mathf::Clamp01(level);
}
float AudioSystem::busLevel(AudioBus bus) const { return impl_->levels[std::clamp(static_cast<int>(bus), 0, kAudioBusCount - 1)]; }
void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
    impl_->volumes[std::clamp(static_cast<int>(bus), 0, kAudioBusCount - 1)] = mathf::Clamp01(volume);
}
float AudioSystem::busVolume(AudioBus bus) const { return impl_->volumes[std::clamp(static_cast<int>(bus), 0, kAudioBusCount - 1)]; }
float AudioSystem::busGain(AudioBus bus) const { return impl_->BusGain(bus); }
float AudioSystem::limiterGain() const { return impl_->limiter.gain(); }
float AudioSystem::outputPeak() const { return impl_->peak; }
// Prefers the main sound. Without one it reports the owner's oldest one-shot, as the list keeps
// starting order, and 0 when nothing plays.
float AudioSystem::gainOf(const AudioSource* owner) const {
    const Impl::Voice* found = nullptr;
    for (const auto& v : impl_->voices) {
        if (v.owner != owner) continue;
        if (!v.oneShot) return v.gain;
        if (!found) found = &v;
    }
    return found ? found->gain : 0.0f;
}

// Starts a voice, in order: end the owner's previous main sound, record the new voice, attach a
// buffer and source, mix, then play. One-shots skip the first step and so pile up.
void AudioSystem::Start(AudioSource* owner, const AudioClipPtr& clip, float volumeScale, bool oneShot, AudioBus bus) {
    Impl& m = *impl_;
    // Done before the clip is checked, so a main start with a null or empty clip still ends the
    // earlier sound.
    if (!oneShot) m.Remove([&](const Impl::Voice& v) { return v.owner == owner && !v.oneShot; }, false);
    if (!clip || clip->sampleCount() == 0) return;
    Impl::Voice v;
    v.owner = owner;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.bus = bus;
    Engine* engine = Engine::CurrentOrNull();
    v.startedFrame = engine ? engine->frameCount() : 0;
    ++m.started;
    if (Impl::NameCount* slot = m.SlotOf(clip->name(), true)) ++slot->count;
    bool bound = m.Bind();
    if (bound) {
        // The buffer comes before the mix on purpose: it makes the samples, and PeakWithin would
        // count the new voice as 0 without them.
        ALuint buffer = m.BufferFor(clip);
        if (buffer && (v.source = m.AcquireSource())) alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    }
    if (m.voices.capacity() < kMaxDeviceSources) m.voices.reserve(kMaxDeviceSources);  // once, not mid-fight
    m.voices.push_back(std::move(v));
    // The new sound joins the mix already limited: every voice takes its new gain before it starts.
    m.Mix(0);
    if (!bound) return;
    for (const auto& other : m.voices) if (other.source) m.Apply(other);
    if (ALuint s = m.voices.back().source) alSourcePlay(s);
}

void AudioSystem::PlayUnowned(const AudioClipPtr& clip, float volumeScale, AudioBus bus) {
    Start(nullptr, clip, volumeScale, true, bus);
}

// Cuts the sounds at once, without draining. A null owner matches the voices started by
// PlayUnowned.
void AudioSystem::StopAll(const AudioSource* owner) {
    impl_->Remove([&](const Impl::Voice& v) { return v.owner == owner; }, false);
}

// Voices hold a plain pointer to their owner and read its volume, pitch and loop at each mix, so
// an owner must be forgotten before it goes away.
void AudioSystem::Forget(const AudioSource* owner) { StopAll(owner); }

// Follows the voice list, so a tail still draining on the device does not count as playing.
bool AudioSystem::IsPlaying(const AudioSource* owner) const {
    return std::any_of(impl_->voices.begin(), impl_->voices.end(),
                       [&](const Impl::Voice& v) { return v.owner == owner; });
}

float AudioSystem::MainTime(const AudioSource* owner) const {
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
        // A sound begun during this frame has not yet used any of its time; advancing it would cut
        // its end short.
        if (v.startedFrame >= frame) continue;
        v.position += dt * Pitch(v.owner);
        float length = v.clip->length();
        if (v.position < length) continue;
        // Keeps the overshoot, so the loop stays in step: in a 2 second clip, 2.2 becomes 0.2.
        // Length cannot be 0 here, as Start turns away empty clips.
        if (v.Loops()) v.position = std::fmod(v.position, length);
    }
    // Loops were wrapped below their length above, so only sounds that ran out are removed, and
    // their device sources may finish the tail.
    impl_->Remove([](const Impl::Voice& v) { return v.position >= v.clip->length(); }, true);
}

void AudioSystem::EndFrame() {
    Impl& m = *impl_;
    Engine* engine = Engine::CurrentOrNull();
    // Volumes, buses and pitches changed since the last mix take effect here. The real frame time
    // goes to the limiter, unlike the 0 passed by mixes in between.
    m.Mix(engine ? engine->unscaledDelta() : 0.0f);
    if (!m.Bind()) return;
    for (const auto& v : m.voices) if (v.source) m.Apply(v);
    for (size_t i = 0; i < m.draining.size();) {
        // Preset to stopped, so a source whose state cannot be read is released and not kept
        // forever.
        ALint state = AL_STOPPED;
        alGetSourcei(m.draining[i].source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            ++i;
            continue;
        }
        m.ReleaseSource(m.draining[i].source);
        m.draining.erase(m.draining.begin() + static_cast<long>(i));
    }
    // Buffers of clips nobody holds any more.
    for (auto it = m.buffers.begin(); it != m.buffers.end();) {
        if (it->second.clip.expired()) {
            if (it->second.id) alDeleteBuffers(1, &it->second.id);
            it = m.buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sk
