/*
 * Builds clips of 16-bit samples from formulas. Each maker works out the sample count at once but
 * hands AudioClip a closure holding copies of the settings, so the definition may be gone by the
 * time the samples are made. Tone and Sweep share one oscillator and differ only in the frequency
 * function they pass, Noise filters random numbers, and Mix adds two finished clips. Except in
 * Mix, the volume and the envelope are applied to each sample just before it becomes PCM.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace sk::synth {
namespace {

// Fractions of a sample are dropped and a negative duration counts as zero: 0.2 s at 44100 gives
// 8820 samples.
int SampleCount(float duration, int rate) {
    return static_cast<int>(std::max(0.0f, duration) * static_cast<float>(std::max(rate, 1)));
}

// Clamping comes first because a value beyond 16 bits would not survive the cast; -1 maps to
// -32767, so both halves are symmetric.
int16_t ToPcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// One period of `wave` at phase 0..1.
float Wave(Waveform wave, float phase) {
    switch (wave) {
        case Waveform::Square: return phase < 0.5f ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
        case Waveform::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::Saw: return 2.0f * phase - 1.0f;
        default: return std::sin(2.0f * kPi * phase);
    }
}

// Oscillator whose frequency may change every sample; `frequencyAt(t)` in hertz. The samples are
// made when first asked for (audio_clip.h).
template <typename Freq>
AudioClipPtr Oscillate(const std::string& name, Waveform wave, float duration, float volume, const Envelope& env,
                       int rate, Freq frequencyAt) {
    rate = std::max(rate, 1);
    int n = SampleCount(duration, rate);
    return std::make_shared<AudioClip>(name, rate, static_cast<size_t>(n), [=] {
        std::vector<int16_t> out(static_cast<size_t>(n));
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(rate);
            out[static_cast<size_t>(i)] =
                ToPcm(Wave(wave, static_cast<float>(phase)) * volume * EnvelopeAt(env, t, duration));
            // The phase is summed step by step rather than computed from t, so a changing
            // frequency bends the wave without a jump. At 440 Hz and 44100 samples a second each
            // step adds about 0.00998.
            phase += static_cast<double>(frequencyAt(t)) / rate;
            phase -= std::floor(phase);
        }
        return out;
    });
}

}  // namespace

float EnvelopeAt(const Envelope& env, float t, float duration) {
    if (t < 0 || t >= duration) return 0.0f;
    float level;
    // A stage of zero length is skipped, which also avoids dividing by zero: without an attack the
    // clip starts at full level.
    if (env.attack > 0 && t < env.attack) level = t / env.attack;
    else if (env.decay > 0 && t < env.attack + env.decay)
        level = 1.0f + (env.sustain - 1.0f) * (t - env.attack) / env.decay;
    else level = env.sustain;
    // The release scales whatever stage is running, so a short clip still fades out. With the
    // default envelope and 0.2 s, t = 0.175 gives 0.7 * 0.5 = 0.35.
    float untilEnd = duration - t;
    if (env.release > 0 && untilEnd < env.release) level *= untilEnd / env.release;
    return mathf::Clamp01(level);
}

AudioClipPtr Tone(const std::string& name, const ToneDef& def) {
    return Oscillate(name, def.wave, def.duration, def.volume, def.envelope, def.sampleRate,
                     [frequency = def.frequency](float) { return frequency; });
}

AudioClipPtr Sweep(const std::string& name, const SweepDef& def) {
    // The floor of 1 Hz keeps the ratio to / from finite and positive for pow.
    float from = std::max(def.fromFrequency, 1.0f), to = std::max(def.toFrequency, 1.0f);
    float d = std::max(def.duration, 1e-6f);
    return Oscillate(name, def.wave, def.duration, def.volume, def.envelope, def.sampleRate,
                     [from, to, d, exponential = def.exponential](float t) {
                         float u = t / d;
                         // Halfway from 880 to 220 the exponential sweep is at 440, the linear one
                         // at 550.
                         return exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
                     });
}

AudioClipPtr Noise(const std::string& name, const NoiseDef& def) {
    int rate = std::max(def.sampleRate, 1);
    int n = SampleCount(def.duration, rate);
    return std::make_shared<AudioClip>(name, rate, static_cast<size_t>(n), [def, rate, n] {
        Random rng(def.seed);
        // Staying below 1 keeps the gain under the root finite; at 0 the filter passes the noise
        // unchanged with a gain of 1.
        float a = std::clamp(def.smoothing, 0.0f, 0.99f);
        // A low-pass loses loudness; bring the peak back towards `volume`.
        float gain = 1.0f / std::sqrt((1.0f - a) / (1.0f + a));
        std::vector<int16_t> out(static_cast<size_t>(n));
        float y = 0;
        for (int i = 0; i < n; ++i) {
            float white = rng.Range(-1.0f, 1.0f);
            y = a * y + (1.0f - a) * white;
            float t = static_cast<float>(i) / static_cast<float>(rate);
            out[static_cast<size_t>(i)] = ToPcm(std::clamp(y * gain, -1.0f, 1.0f) * def.volume *
                                                EnvelopeAt(def.envelope, t, def.duration));
        }
        return out;
    });
}

AudioClipPtr Mix(const std::string& name, const AudioClipPtr& a, const AudioClipPtr& b) {
    // With one clip missing the other is returned itself, not a copy; with both missing the result
    // is null.
    if (!a || !b) return a ? a : b;
    return std::make_shared<AudioClip>(name, a->sampleRate(), std::max(a->sampleCount(), b->sampleCount()), [a, b] {
        const auto& sa = a->samples();
        const auto& sb = b->samples();
        std::vector<int16_t> out(std::max(sa.size(), sb.size()));
        for (size_t i = 0; i < out.size(); ++i) {
            // The sum is made in int so it cannot wrap, and the shorter clip counts as silence
            // past its end: 30000 + 10000 is held to 32767.
            int v = (i < sa.size() ? sa[i] : 0) + (i < sb.size() ? sb[i] : 0);
            out[i] = static_cast<int16_t>(std::clamp(v, -32767, 32767));
        }
        return out;
    });
}

}  // namespace sk::synth
