/*
 * Generates tones, sweeps, noise and mixes, then measures their samples instead of comparing them
 * with stored sound. Loudness is read as the largest absolute sample and pitch as the number of
 * sign changes in a window, so the checks hold for any waveform detail within those bounds.
 */
#include "platform/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/random.h"

namespace {

// The end is clamped to the clip, so the default covers all samples; an empty range gives 0.
// Widening to int first keeps the absolute value of -32768 in range.
int Peak(const sk::AudioClip& c, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    to = std::min(to, c.samples().size());
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(c.samples()[i])));
    return peak;
}

// Zero counts as positive, so a sample resting on zero is not counted twice. The end is not
// clamped: it must not exceed the sample count.
int ZeroCrossings(const sk::AudioClip& c, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((c.samples()[i - 1] < 0) != (c.samples()[i] < 0)) ++n;
    return n;
}

TEST(ClipSynth, ToneHasItsLengthPitchAndEnvelope) {
    sk::ToneDef def;
    def.frequency = 1000;
    def.duration = 0.5f;
    def.volume = 0.5f;
    def.sampleRate = 8000;
    auto clip = sk::synth::Tone("beep", def);
    ASSERT_EQ(clip->samples().size(), 4000u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_LE(Peak(*clip), 32767 / 2 + 1);
    EXPECT_GT(Peak(*clip), 32767 / 4);
    // 1000 Hz crosses zero twice per period: ~200 times in 0.1 s.
    EXPECT_NEAR(ZeroCrossings(*clip, 1600, 2400), 200, 4);
    // Starts and ends silent: no click.
    EXPECT_LT(std::abs(clip->samples().front()), 200);
    // The last ten samples cover 1.25 ms at 8000 Hz, where the release has almost reached zero.
    EXPECT_LT(Peak(*clip, 3990), 400);
}

TEST(ClipSynth, EnvelopeShape) {
    // Attack 0.1, decay 0.1, sustain level 0.5, release 0.2, over a length of 1. At 0.15 the decay
    // is halfway from 1 to 0.5, giving 0.75; the release starts at 0.8, so 0.9 is halfway from 0.5
    // to 0, giving 0.25.
    sk::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    const std::pair<float, float> cases[] = {
        {-0.1f, 0.0f}, {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
        {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {1.2f, 0.0f},
    };
    for (auto [t, level] : cases) EXPECT_NEAR(sk::synth::EnvelopeAt(env, t, 1.0f), level, 1e-4f) << t;
}

TEST(ClipSynth, SweepChangesPitchTheWayItIsTold) {
    sk::SweepDef def;
    def.fromFrequency = 200;
    def.toFrequency = 2000;
    def.duration = 1.0f;
    def.sampleRate = 16000;
    auto up = sk::synth::Sweep("up", def);
    // Two equal windows of 2000 samples, one near each end. The frequency grows tenfold overall,
    // so a factor of three leaves room for the windows not touching the ends.
    EXPECT_LT(ZeroCrossings(*up, 1000, 3000) * 3, ZeroCrossings(*up, 13000, 15000));
}

TEST(ClipSynth, NoiseIsRepeatableAndLeavesTheGameGeneratorAlone) {
    sk::Random::SeedGlobal(99);
    int expected = sk::Random::RangeInt(0, 1000000);
    // Seeding again rewinds the shared generator. Any draw made by the two noises below would
    // shift the next number away from the expected one.
    sk::Random::SeedGlobal(99);
    sk::NoiseDef def;
    def.seed = 5;
    auto a = sk::synth::Noise("hit", def);
    auto b = sk::synth::Noise("hit", def);
    EXPECT_EQ(sk::Random::RangeInt(0, 1000000), expected);
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_GT(Peak(*a), 32767 / 10);
    def.seed = 6;
    EXPECT_NE(sk::synth::Noise("hit", def)->samples(), a->samples());
    def.smoothing = 0.9f;
    EXPECT_LE(Peak(*sk::synth::Noise("thud", def)), 32767);
}

TEST(ClipSynth, MixAndDegenerateDefinitions) {
    sk::ToneDef t;
    t.duration = 0.1f;
    t.volume = 1.0f;
    auto a = sk::synth::Tone("a", t);
    t.duration = 0.2f;
    auto b = sk::synth::Tone("b", t);
    auto m = sk::synth::Mix("ab", a, b);
    EXPECT_EQ(m->samples().size(), b->samples().size());
    EXPECT_LE(Peak(*m), 32767);
    // With one side null the other clip itself comes back, not a copy: the pointers are compared.
    EXPECT_EQ(sk::synth::Mix("a", a, nullptr), a);

    t.duration = -1;
    EXPECT_TRUE(sk::synth::Tone("none", t)->samples().empty());
    t.duration = 0.1f;
    t.sampleRate = 0;
    EXPECT_GE(sk::synth::Tone("slow", t)->sampleRate(), 1);
}

}  // namespace
