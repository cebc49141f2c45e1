#include "platform/audio/instruments.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sequencer.h"

namespace sk::music {
namespace {
constexpr float kTau = 6.28318530718f;

// A small generator of its own: xorshift64*, floats in -1..1.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
        if (state_ == 0) state_ = 1;
    }
    float Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
        return static_cast<float>(static_cast<double>(v >> 11) / 4503599627370496.0 - 1.0);
    }

private:
    uint64_t state_;
};

// One-pole low-pass; `Set` takes the corner in hertz.
struct LowPass {
    float a = 1, y = 0;
    void Set(float hz, int rate) {
        hz = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(rate));
        a = 1.0f - std::exp(-kTau * hz / static_cast<float>(rate));
    }
    float operator()(float x) { return y += a * (x - y); }
};

// Two-pole resonator (band-pass) at `hz` with bandwidth `width` hertz.
struct Resonator {
    float b0 = 0, a1 = 0, a2 = 0, y1 = 0, y2 = 0;
    void Set(float hz, float width, int rate) {
        float r = std::exp(-3.14159265f * width / static_cast<float>(rate));
        a1 = 2 * r * std::cos(kTau * hz / static_cast<float>(rate));
        a2 = r * r;
        b0 = 1 - r;
    }
    float operator()(float x) {
        float y = b0 * x + a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The correction that takes the step out of a saw or square at a wrap (polyBLEP).
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
float Saw(float phase, float dt) { return 2 * phase - 1 - Blep(phase, dt); }
float Square(float phase, float dt) {
    float p2 = phase + 0.5f;
    if (p2 >= 1) p2 -= 1;
    return (phase < 0.5f ? 1.0f : -1.0f) + Blep(phase, dt) - Blep(p2, dt);
}
void Advance(float& phase, float dt) {
    phase += dt;
    if (phase >= 1) phase -= std::floor(phase);
}

float EnvelopeLevel(const NoteEnvelope& e, float t, float held) {
    auto hold = [&](float u) {
        if (e.attack > 0 && u < e.attack) return u / e.attack;
        if (e.decay > 0 && u < e.attack + e.decay) return 1 + (e.sustain - 1) * (u - e.attack) / e.decay;
        return e.sustain;
    };
    if (t < held) return hold(t);
    if (e.release <= 0) return 0;
    return std::max(0.0f, hold(held) * (1 - (t - held) / e.release));
}

bool IsDrum(Voice v) { return v >= Voice::Kick; }

float DrumSeconds(Voice v) {
    switch (v) {
        case Voice::Kick: return 0.45f;
        case Voice::Snare: return 0.3f;
        case Voice::ClosedHat: return 0.08f;
        case Voice::OpenHat: return 0.45f;
        case Voice::Clap: return 0.3f;
        default: return 0.5f;  // Tom
    }
}

// The noise-based voices share this: a burst of high-passed noise.
float HighNoise(Noise& n, LowPass& lp) {
    float x = n.Next();
    return x - lp(x);
}

}  // namespace

float NoteFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

size_t NoteLength(const Instrument& inst, float held, int sampleRate) {
    float seconds = IsDrum(inst.voice) ? DrumSeconds(inst.voice) : std::max(0.0f, held) + inst.envelope.release;
    if (inst.voice == Voice::Bell || inst.voice == Voice::Pluck) seconds = std::max(seconds, std::max(0.0f, held) + 0.6f);
    return static_cast<size_t>(seconds * static_cast<float>(std::max(sampleRate, 1)));
}

void PlayNote(const Instrument& inst, float frequency, float velocity, float held, int sampleRate, uint64_t seed,
              float* out, size_t count) {
    const int rate = std::max(sampleRate, 1);
    const float fr = static_cast<float>(rate);
    const size_t n = std::min(count, NoteLength(inst, held, rate));
    const float gain = inst.volume * std::clamp(velocity, 0.0f, 1.0f);
    const float b = std::clamp(inst.brightness, 0.0f, 1.0f);
    const float f = std::clamp(frequency, 20.0f, 0.4f * fr);
    const float dt = f / fr;
    const float cents = std::pow(2.0f, inst.detune / 1200.0f);
    Noise noise(seed);
    LowPass lp1, lp2, hp;
    float p1 = 0, p2 = 0, p3 = 0;
    // Drums and struck voices open in 2 ms; the rest follow their envelope.
    const float click = 0.002f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / fr;
        float v = 0;
        switch (inst.voice) {
            case Voice::Lead: {
                float vib = inst.vibrato > 0 && t > 0.25f ? std::pow(2.0f, inst.vibrato / 12.0f * std::sin(kTau * 5.5f * t)) : 1.0f;
                float d1 = dt * vib, d2 = d1 * cents;
                v = 0.6f * Saw(p1, d1) + 0.4f * Square(p2, d2);
                Advance(p1, d1);
                Advance(p2, d2);
                lp1.Set(f * (2 + 8 * b), rate);
                lp2.Set(f * (2 + 8 * b), rate);
                v = lp2(lp1(v));
                v *= EnvelopeLevel(inst.envelope, t, held);
                break;
            }
            case Voice::Pluck: {
                v = 0.7f * Saw(p1, dt) + 0.3f * std::sin(kTau * p2);
                Advance(p1, dt);
                Advance(p2, dt * 2);
                float open = f * (1.5f + (4 + 14 * b) * std::exp(-t * 12));
                lp1.Set(open, rate);
                lp2.Set(open, rate);
                v = lp2(lp1(v)) * std::exp(-t * (6 - 3 * b)) * std::min(1.0f, t / click);
                v *= EnvelopeLevel({0, 0, 1, inst.envelope.release}, t, held + 0.5f);
                break;
            }
            case Voice::Pad: {
                float d2 = dt * cents, d3 = dt / cents;
                v = (Saw(p1, dt) + Saw(p2, d2) + Saw(p3, d3)) / 3;
                Advance(p1, dt);
                Advance(p2, d2);
                Advance(p3, d3);
                lp1.Set(std::min(3200.0f, f * (1.5f + 4 * b)), rate);
                lp2.Set(std::min(3200.0f, f * (1.5f + 4 * b)), rate);
                v = lp2(lp1(v)) * EnvelopeLevel(inst.envelope, t, held);
                break;
            }
            case Voice::Bass: {
                v = 0.55f * Square(p1, dt) + 0.6f * std::sin(kTau * p2);
                Advance(p1, dt);
                Advance(p2, dt * 0.5f);
                float open = f * (1.5f + (2 + 10 * b) * std::exp(-t / 0.12f));
                lp1.Set(open, rate);
                lp2.Set(open, rate);
                v = lp2(lp1(v)) * EnvelopeLevel(inst.envelope, t, held);
                break;
            }
            case Voice::Bell: {
                float index = (1 + 4 * b) * std::exp(-t * 5);
                v = std::sin(kTau * p1 + index * std::sin(kTau * p2));
                Advance(p1, dt);
                Advance(p2, dt * 2);
                v *= std::exp(-t * 2.5f) * std::min(1.0f, t / click) * EnvelopeLevel({0, 0, 1, inst.envelope.release}, t, held + 0.6f);
                break;
            }
            case Voice::Kick: {
                float hz = 45 + 110 * std::exp(-t * 28);
                v = std::sin(kTau * p1) * std::exp(-t * 7);
                Advance(p1, hz / fr);
                if (t < 0.004f) v += 0.3f * noise.Next() * (1 - t / 0.004f);
                break;
            }
            case Voice::Snare: {
                if (i == 0) hp.Set(1800, rate);
                v = 0.5f * std::sin(kTau * p1) * std::exp(-t * 25) + 0.7f * HighNoise(noise, hp) * std::exp(-t * 14);
                Advance(p1, 185 / fr);
                break;
            }
            case Voice::ClosedHat:
            case Voice::OpenHat: {
                if (i == 0) hp.Set(7000, rate);
                v = 0.8f * HighNoise(noise, hp) * std::exp(-t * (inst.voice == Voice::ClosedHat ? 60 : 9));
                break;
            }
            case Voice::Clap: {
                if (i == 0) {
                    lp1.Set(2400, rate);
                    hp.Set(700, rate);
                }
                float burst = 0;
                for (float at : {0.0f, 0.011f, 0.022f})
                    if (t >= at) burst += std::exp(-(t - at) * (at < 0.02f ? 180 : 18));
                float x = lp1(noise.Next());
                v = 0.9f * (x - hp(x)) * std::min(1.0f, burst);
                break;
            }
            case Voice::Tom: {
                float hz = f * (1 + 0.5f * std::exp(-t * 12));
                v = std::sin(kTau * p1) * std::exp(-t * 8);
                Advance(p1, hz / fr);
                break;
            }
        }
        if (IsDrum(inst.voice)) v *= std::min(1.0f, t / click);
        out[i] += gain * v;
    }
}

std::vector<float> RenderAmbience(Ambience kind, float seconds, int sampleRate, uint64_t seed) {
    const int rate = std::max(sampleRate, 1);
    const float fr = static_cast<float>(rate);
    const size_t loop = static_cast<size_t>(std::max(1.0f, seconds) * fr);
    const size_t overlap = static_cast<size_t>(2.0f * fr);
    std::vector<float> s(loop + overlap, 0.0f);
    Noise noise(seed);
    switch (kind) {
        case Ambience::Wind: {
            LowPass a, b, rumble;
            rumble.Set(110, rate);
            for (size_t i = 0; i < s.size(); ++i) {
                float t = static_cast<float>(i) / fr;
                float drift = 0.5f + 0.25f * std::sin(kTau * t / 7.3f) + 0.25f * std::sin(kTau * t / 3.1f + 1.3f);
                float gust = 0.3f + 0.7f * drift * drift;
                a.Set(220 + 700 * drift, rate);
                b.Set(220 + 700 * drift, rate);
                float x = noise.Next();
                s[i] = 2.2f * gust * b(a(x)) + 1.5f * rumble(x);
            }
            break;
        }
        case Ambience::Crowd: {
            struct Talker {
                Resonator formant;
                float rate, phase;
            };
            std::vector<Talker> talkers;
            const float formants[] = {380, 520, 700, 900, 1150, 1500, 620, 820};
            for (size_t k = 0; k < 8; ++k) {
                Talker tk;
                tk.formant.Set(formants[k], 160, rate);
                tk.rate = 2.8f + 0.45f * static_cast<float>(k);
                tk.phase = 0.7f * static_cast<float>(k);
                talkers.push_back(tk);
            }
            LowPass air;
            air.Set(2500, rate);
            for (size_t i = 0; i < s.size(); ++i) {
                float t = static_cast<float>(i) / fr;
                float swell = 0.6f + 0.4f * std::pow(0.5f + 0.5f * std::sin(kTau * t / 9.0f), 3.0f);
                float sum = 0;
                for (Talker& tk : talkers) {
                    float syllable = 0.5f + 0.5f * std::sin(kTau * tk.rate * t + tk.phase + 2 * std::sin(kTau * 0.37f * t + tk.phase));
                    sum += tk.formant(noise.Next()) * syllable * syllable;
                }
                s[i] = swell * (6.0f * sum + 0.25f * air(noise.Next()));
            }
            break;
        }
        case Ambience::Machinery: {
            LowPass hiss, motor;
            hiss.Set(900, rate);
            motor.Set(180, rate);
            Resonator ring[3];
            const float tones[] = {420, 980, 1730};
            for (int k = 0; k < 3; ++k) ring[k].Set(tones[k], 25, rate);
            float pm = 0;
            const float period = 1.6f;
            for (size_t i = 0; i < s.size(); ++i) {
                float t = static_cast<float>(i) / fr;
                float hum = std::sin(kTau * 50 * t) + 0.5f * std::sin(kTau * 100 * t) + 0.3f * std::sin(kTau * 150 * t) +
                            0.15f * std::sin(kTau * 200 * t);
                hum *= 0.8f + 0.2f * std::sin(kTau * 0.5f * t);
                float phaseIn = std::fmod(t, period);
                // Every other beat the clank is the lighter one.
                float strike = (static_cast<int>(t / period) % 2 ? 0.5f : 1.0f) * std::exp(-phaseIn * 30);
                float x = noise.Next();
                float clank = 0;
                for (Resonator& r : ring) clank += r(x * strike);
                float whir = motor(Saw(pm, 37 / fr));
                Advance(pm, 37 / fr);
                s[i] = 0.12f * hum + 0.3f * hiss(x) + 7.0f * clank + 0.35f * whir;
            }
            break;
        }
    }
    FoldLoop(s, loop, true);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : s) v *= 0.5f / peak;
    return s;
}

}  // namespace sk::music
