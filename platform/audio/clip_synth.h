// Sounds made by code: tones, frequency sweeps and noise bursts, each shaped by an envelope.
// The same definition always gives the same samples (noise has its own seed and leaves the
// game's random generator alone).
#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"

namespace sk {

// Attack-decay-sustain-release, in seconds; the release ends the clip.
struct Envelope {
    float attack = 0.005f;   // 0 -> 1
    float decay = 0.05f;     // 1 -> sustain
    float sustain = 0.7f;    // level held until the release, 0..1
    float release = 0.05f;   // sustain -> 0 at the end of the clip
};

enum class Waveform { Sine, Square, Triangle, Saw };

struct ToneDef {
    float frequency = 440.0f;  // hertz
    float duration = 0.2f;     // seconds
    float volume = 0.8f;       // peak, 0..1 of full scale
    Waveform wave = Waveform::Sine;
    Envelope envelope{};
    int sampleRate = 44100;
};

struct SweepDef {
    float fromFrequency = 880.0f;  // hertz at the start
    float toFrequency = 220.0f;    // hertz at the end
    bool exponential = true;       // even steps in pitch rather than in hertz
    float duration = 0.3f;
    float volume = 0.8f;
    Waveform wave = Waveform::Sine;
    Envelope envelope{};
    int sampleRate = 44100;
};

struct NoiseDef {
    float duration = 0.15f;
    float volume = 0.6f;
    float smoothing = 0.0f;    // 0 = white noise; towards 1 a darker thud (one-pole low-pass)
    uint64_t seed = 1;
    Envelope envelope{0.001f, 0.03f, 0.4f, 0.08f};
    int sampleRate = 44100;
};

namespace synth {
AudioClipPtr Tone(const std::string& name, const ToneDef& def);
AudioClipPtr Sweep(const std::string& name, const SweepDef& def);
AudioClipPtr Noise(const std::string& name, const NoiseDef& def);
// Sums clips sample by sample (clipped to full scale), at the first clip's sample rate.
AudioClipPtr Mix(const std::string& name, const AudioClipPtr& a, const AudioClipPtr& b);
// Level of `env` at `t` seconds into a clip of `duration` seconds, 0..1.
float EnvelopeAt(const Envelope& env, float t, float duration);
}  // namespace synth

}  // namespace sk
