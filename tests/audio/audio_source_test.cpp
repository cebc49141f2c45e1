/*
 * Plays clips through an AudioSource with the audio system in headless mode and checks when each
 * sound starts and ends. The fixture builds a speaker object with a generated tone, and its engine
 * member advances the audio clock 0.01 s at a time through Run. Most checks pair a run that stops
 * just short of a clip's end with one that goes just past it. Voice counts show whether finished,
 * restarted or destroyed sources leave a voice behind.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kFrame = 0.01f;  // 100 frames per second keeps the arithmetic readable

class Headless : public ::testing::Test {
protected:
    // Runs once, before the first test's engine member is built, so the switch is already set for
    // each engine in the suite.
    static void SetUpTestSuite() { sk::AudioSystem::SetHeadless(true); }

    static sk::AudioClipPtr ClipOf(float seconds) {
        sk::ToneDef def;
        def.duration = seconds;
        def.sampleRate = 8000;
        return sk::synth::Tone("tone", def);
    }
    // Outside a BeginBuild/EndBuild pair OnEnable does not wait for these fields, so playOnAwake
    // is only useful when the call sits inside such a pair.
    sk::AudioSource* Source(float clipSeconds, bool playOnAwake = false) {
        sk::GameObject* obj = sk::GameObject::Create("speaker");
        auto* s = obj->AddComponent<sk::AudioSource>();
        s->playOnAwake = playOnAwake;
        s->clip = ClipOf(clipSeconds);
        return s;
    }
    sk::AudioSystem& audio() { return engine.GetSystem<sk::AudioSystem>(); }

    sk::Engine engine;
};

TEST_F(Headless, SilentButPlaysForTheClipsDuration) {
    sk::AudioSource* s = Source(0.5f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(audio().silent());
    EXPECT_TRUE(s->isPlaying());
    // 45 frames are 0.45 s, just short of the 0.5 s clip; the 10 further frames reach 0.55 s. The
    // tolerance on time() leaves room for one frame of lag.
    engine.Run(45, kFrame);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.44f, 0.011f);
    engine.Run(10, kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 0);
}

// Synthesising sounds costs a duel's start tens of millions of instructions: a run with no sound
// device plays a clip for its length without ever making its samples.
TEST_F(Headless, PlaysAMadeClipWithoutMakingItsSamples) {
    int made = 0;
    // 4000 samples at 8000 Hz declare a length of 0.5 s. That replaces the 0.1 s tone from Source,
    // so still playing after 0.45 s shows that the declared length counts.
    auto clip = std::make_shared<sk::AudioClip>("made", 8000, 4000, [&made] {
        ++made;
        return std::vector<int16_t>(4000, 7);
    });
    sk::AudioSource* s = Source(0.1f);
    s->clip = clip;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine.Run(45, kFrame);
    EXPECT_TRUE(s->isPlaying());
    engine.Run(10, kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(made, 0);
    ASSERT_EQ(clip->samples().size(), 4000u);  // made once, when first asked for
    EXPECT_EQ(clip->samples()[0], 7);
    EXPECT_EQ(made, 1);
}

TEST_F(Headless, PitchLoopAndStop) {
    sk::AudioSource* fast = Source(0.5f);
    fast->pitch = 2.0f;
    fast->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so 0.30 s is enough to end it.
    engine.Run(30, kFrame);
    EXPECT_FALSE(fast->isPlaying());

    sk::AudioSource* looping = Source(0.1f);
    looping->loop = true;
    looping->Play();
    // One second is about ten passes of the 0.1 s clip; time() must wrap on each pass instead of
    // adding up.
    engine.Run(100, kFrame);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_LT(looping->time(), 0.1f);
    looping->loop = false;  // read live: ends at the end of the current pass
    engine.Run(15, kFrame);
    EXPECT_FALSE(looping->isPlaying());

    looping->loop = true;
    looping->Play();
    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
}

TEST_F(Headless, OneShotsLayerOverTheMainSound) {
    sk::AudioSource* s = Source(0.2f);
    s->PlayOneShot(ClipOf(0.5f), 0.3f);
    EXPECT_TRUE(s->isPlaying());
    s->Play();
    s->Play();  // restarts, does not stack
    EXPECT_EQ(audio().voiceCount(), 2);
    // At 0.30 s the 0.2 s main sound is over and the 0.5 s one-shot is not; the next 30 frames
    // reach 0.60 s and end both.
    engine.Run(30, kFrame);
    EXPECT_TRUE(s->isPlaying());  // the one-shot outlasts the main sound
    EXPECT_EQ(audio().voiceCount(), 1);
    engine.Run(30, kFrame);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(nullptr);
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Headless, SoundIgnoresTheTimeScale) {
    sk::AudioSource* s = Source(0.3f);
    s->Play();
    engine.SetTimeScale(0);
    // 0.40 s of real frames outlast the 0.3 s clip. On scaled time the clock would stand at zero
    // and the source would play on.
    engine.Run(40, kFrame);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Headless, PlayOnAwakeAndObjectLifetime) {
    engine.BeginBuild();  // as a scene builder does: fields are set before OnEnable runs
    sk::AudioSource* s = Source(1.0f, /*playOnAwake=*/true);
    EXPECT_FALSE(s->isPlaying());
    engine.EndBuild();
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());

    // Enabling the object starts its sound again, so there is a live voice for the destruction to
    // end; the one frame lets the destruction take place.
    s->gameObject()->SetActive(true);
    sk::Object::Destroy(s->gameObject());
    engine.Run(1, kFrame);
    EXPECT_EQ(audio().voiceCount(), 0);
}

}  // namespace
