// The mix: bus gains, and the output limiter that keeps the summed voices under -1 dBFS.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/output_limiter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const float kCeiling = sk::DbToGain(-1.0f);

TEST(OutputLimiter, NoPeakPassesTheCeilingAndQuietOnesPassUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float peak; bool untouched; };
    for (Case c : {Case{0, true}, {0.5f, true}, {kCeiling, true}, {0.9f, false}, {1, false}, {3, false}, {400, false},
                   {inf, false}, {nan, false}}) {
        sk::OutputLimiter limiter;
        float g = limiter.Update(c.peak, kFrame);
        EXPECT_GE(g, 0.0f) << c.peak;
        if (c.untouched) EXPECT_EQ(g, 1.0f) << c.peak;
        else if (std::isfinite(c.peak)) EXPECT_LE(g * c.peak, kCeiling * 1.0001f) << c.peak;
        else EXPECT_EQ(g, 0.0f) << "a broken level is silenced: " << c.peak;
    }
}

TEST(OutputLimiter, DropsAtOnceAndRecoversOverTheReleaseNeverOvershooting) {
    sk::OutputLimiter limiter(-1.0f, 0.4f);
    EXPECT_NEAR(limiter.Update(2.0f, kFrame), kCeiling / 2, 1e-6);
    // Quieter again: the gain climbs back a little each frame and never lets 2.0 through later.
    float g = limiter.Update(0.1f, kFrame);
    EXPECT_GT(g, kCeiling / 2);
    EXPECT_LT(g, 1.0f);
    for (int i = 0; i < 30; ++i) g = limiter.Update(0.1f, kFrame);
    EXPECT_EQ(g, 1.0f) << "back at full gain within the release";
    // A sound that half-fits lifts it only to what fits.
    for (int i = 0; i < 60; ++i) g = limiter.Update(1.5f, kFrame);
    EXPECT_NEAR(g * 1.5f, kCeiling, 1e-5);
}

class Mix : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sk::AudioSystem::SetHeadless(true); }
    // A made clip at a steady level, so the mix knows its peaks.
    static sk::AudioClipPtr Steady(float level, float seconds) {
        auto n = static_cast<size_t>(seconds * 8000);
        return std::make_shared<sk::AudioClip>("steady", 8000,
                                               std::vector<int16_t>(n, static_cast<int16_t>(level * 32767)));
    }
    sk::AudioSource* Source(sk::AudioBus bus, float volume = 1) {
        auto* s = sk::GameObject::Create("speaker")->AddComponent<sk::AudioSource>();
        s->playOnAwake = false;
        s->bus = bus;
        s->volume = volume;
        s->clip = Steady(0.1f, 2.0f);
        return s;
    }
    sk::AudioSystem& audio() { return engine.GetSystem<sk::AudioSystem>(); }
    sk::Engine engine;
};

TEST_F(Mix, EachBusScalesOnlyItsOwnSourcesByLevelTimesVolume) {
    sk::AudioSource* music = Source(sk::AudioBus::Music, 0.8f);
    sk::AudioSource* hit = Source(sk::AudioBus::Effects);
    sk::AudioSource* click = Source(sk::AudioBus::Interface, 0.5f);
    for (auto* s : {music, hit, click}) s->Play();
    engine.Run(1, kFrame);
    EXPECT_FLOAT_EQ(audio().gainOf(music), 0.8f);
    audio().SetBusLevel(sk::AudioBus::Music, 0.5f);
    audio().SetBusVolume(sk::AudioBus::Music, 0.5f);
    audio().SetBusVolume(sk::AudioBus::Interface, 2.0f);  // kept within 0..1
    audio().SetBusVolume(sk::AudioBus::Effects, 0.0f);
    engine.Run(1, kFrame);
    EXPECT_FLOAT_EQ(audio().busGain(sk::AudioBus::Music), 0.25f);
    EXPECT_FLOAT_EQ(audio().gainOf(music), 0.2f);
    EXPECT_FLOAT_EQ(audio().gainOf(hit), 0.0f);
    EXPECT_FLOAT_EQ(audio().gainOf(click), 0.5f);
    // A source moved to another bus follows that bus at the next mix.
    hit->bus = sk::AudioBus::Interface;
    engine.Run(1, kFrame);
    EXPECT_FLOAT_EQ(audio().gainOf(hit), 1.0f);
    // A sound without a source (a button's click) takes the bus it was given and outlives the
    // objects around it.
    audio().PlayUnowned(Steady(0.1f, 0.5f), 0.5f, sk::AudioBus::Music);
    sk::Object::Destroy(click->gameObject());
    engine.Run(10, kFrame);
    EXPECT_FLOAT_EQ(audio().gainOf(nullptr), 0.125f);
}

TEST_F(Mix, StackedSoundsAreHeldUnderTheCeilingFromTheirFirstSampleAndReleasedAfter) {
    sk::AudioSource* bed = Source(sk::AudioBus::Music);
    bed->clip = Steady(0.3f, 2.0f);
    bed->Play();
    engine.Run(1, kFrame);
    EXPECT_FLOAT_EQ(audio().limiterGain(), 1.0f);
    EXPECT_NEAR(audio().outputPeak(), 0.3f, 1e-3);
    // Ten loud one-shots at once: each one starts already limited, not a frame later.
    sk::AudioClipPtr bang = Steady(0.9f, 0.25f);
    for (int i = 0; i < 10; ++i) {
        Source(sk::AudioBus::Effects)->PlayOneShot(bang);
        EXPECT_LE(audio().outputPeak(), kCeiling * 1.0001f) << i;
    }
    EXPECT_LT(audio().gainOf(bed), 0.15f) << "the music ducks under them";
    engine.Run(60, kFrame);
    EXPECT_FLOAT_EQ(audio().limiterGain(), 1.0f) << "released once the bangs have ended";
    EXPECT_FLOAT_EQ(audio().gainOf(bed), 1.0f);
    // The master volume is part of the output: at half volume the same load needs less limiting.
    audio().SetMasterVolume(0.5f);
    for (int i = 0; i < 2; ++i) Source(sk::AudioBus::Effects)->PlayOneShot(bang);
    EXPECT_LE(audio().outputPeak(), kCeiling * 1.0001f);
    EXPECT_NEAR(audio().limiterGain(), kCeiling / (0.5f * (0.3f + 1.8f)), 1e-3);
}

}  // namespace
