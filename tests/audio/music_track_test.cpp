/*
 * Loads small registered scenes into a headless engine, steps them in fixed frames and checks
 * which music is heard and how loud. Scenes build their music through Piece, which first offers
 * the clip to a track that may already be playing and creates a new object only when the offer is
 * refused. That offer and the clip comparisons rest on Clip handing out one shared pointer per
 * name. Volume then reads the result back by object name, so the tests see fades, take-overs and
 * returns from the outside.
 */
#include "platform/audio/music_track.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_registry.h"

namespace sk {
namespace {

constexpr float kFrame = 0.05f;  // a fade of 1 s is 20 frames

// The static map keeps each clip for the whole run, so two scenes that ask for "driven" get the
// same pointer. With a fresh clip per call, the pointer comparisons in the ambience test would
// fail.
AudioClipPtr Clip(const char* name) {
    static std::map<std::string, AudioClipPtr> clips;
    AudioClipPtr& c = clips[name];
    if (!c) c = synth::Tone(name, {.duration = 2.0f, .sampleRate = 8000});
    return c;
}

// A scene's piece, placed the way the game's scenes place theirs.
void Piece(const char* name, const char* clip, bool standIn = false, bool play = true,
           MusicTrack::Layer layer = MusicTrack::Layer::Music) {
    if (!standIn && MusicTrack::Continue(Clip(clip), layer, name)) return;
    GameObject* g = GameObject::Create(name);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = Clip(clip);
    s->loop = true;
    s->volume = 0.5f;
    s->playOnAwake = play;
    auto* t = g->AddComponent<MusicTrack>();
    t->fadeSeconds = 1;
    t->standIn = standIn;
    t->layer = layer;
    if (standIn) Engine::Current().DontDestroyOnLoad(g);
}

class Tracks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AudioSystem::SetHeadless(true); }
    void SetUp() override {
        // The registry is static and shared by the whole test program, so it is emptied on both
        // sides of each test.
        SceneRegistry::Clear();
        SceneRegistry::Register("menu", 0, [] { Piece("shellMusic", "calm", true); });
        SceneRegistry::Register("fight", 1, [] { Piece("fightMusic", "driven"); });
        SceneRegistry::Register("quiet", 2, [] {});
        // Same piece as "fight" but with playOnAwake off: it exists silently until the test calls
        // Play.
        SceneRegistry::Register("lesson", 3, [] { Piece("fightMusic", "driven", false, false); });
        SceneRegistry::Register("windy", 4, [] { Piece("bed", "wind", false, true, MusicTrack::Layer::Ambience); });
        SceneRegistry::Register("busy", 5, [] { Piece("bed", "crowd", false, true, MusicTrack::Layer::Ambience); });
    }
    void TearDown() override { SceneRegistry::Clear(); }
    // A missing object, a missing source and a stopped source all read as 0, so an expected 0
    // means not heard, not that the object is gone.
    static float Volume(const char* name) {
        GameObject* g = GameObject::Find(name);
        AudioSource* s = g ? g->GetComponent<AudioSource>() : nullptr;
        return s && s->isPlaying() ? s->volume : 0.0f;
    }
    Engine engine;
};

TEST_F(Tracks, MusicCrossFadesWhenTheSceneChanges) {
    engine.LoadSceneNow("menu");
    engine.Run(1, kFrame);
    EXPECT_LT(Volume("shellMusic"), 0.1f);  // fades in
    engine.Run(30, kFrame);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.5f);

    engine.LoadSceneNow("fight");
    engine.Run(10, kFrame);  // half way: both heard
    EXPECT_GT(Volume("shellMusic"), 0.1f);
    EXPECT_GT(Volume("fightMusic"), 0.1f);
    // The upper bound shows that the new piece is still rising and did not start at its full 0.5.
    EXPECT_LT(Volume("fightMusic"), 0.45f);
    engine.Run(20, kFrame);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.0f);
    EXPECT_FLOAT_EQ(Volume("fightMusic"), 0.5f);

    // Leaving: the old scene's music outlives its scene only for its fade, under another name.
    engine.LoadSceneNow("quiet");
    engine.Run(10, kFrame);
    // The name is given up as soon as the scene is left, although the sound goes on, so a search
    // by name cannot pick up the dying track.
    EXPECT_EQ(GameObject::Find("fightMusic"), nullptr);
    GameObject* fading = GameObject::Find(MusicTrack::kFadingName);
    ASSERT_NE(fading, nullptr);
    EXPECT_GT(fading->GetComponent<AudioSource>()->volume, 0.05f);
    EXPECT_GT(Volume("shellMusic"), 0.1f);
    engine.Run(20, kFrame);
    EXPECT_EQ(GameObject::Find(MusicTrack::kFadingName), nullptr);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.5f);
}

TEST_F(Tracks, AReloadedSceneKeepsItsMusicPlaying) {
    engine.LoadSceneNow("fight");
    engine.Run(30, kFrame);
    GameObject* first = GameObject::Find("fightMusic");
    // The clip lasts 2 s and 30 frames are 1.5 s, so the two frames that follow cannot wrap the
    // loop and make the time smaller.
    float at = first->GetComponent<AudioSource>()->time();
    engine.LoadSceneNow("fight");
    engine.Run(2, kFrame);
    EXPECT_EQ(GameObject::Find("fightMusic"), first);
    EXPECT_GT(first->GetComponent<AudioSource>()->time(), at);  // not restarted
    EXPECT_FLOAT_EQ(Volume("fightMusic"), 0.5f);
    int copies = 0;
    // Objects marked for destruction can still be in the list, so they are left out of the count.
    for (auto& o : engine.objects()) copies += !o->destroyPending() && o->GetComponent<MusicTrack>();
    EXPECT_EQ(copies, 1);
}

TEST_F(Tracks, AnAmbienceBedDipsAndTurnsToTheNextScenesClip) {
    engine.LoadSceneNow("windy");
    engine.Run(30, kFrame);
    GameObject* bed = GameObject::Find("bed");
    engine.LoadSceneNow("busy");
    engine.Run(10, kFrame);
    EXPECT_EQ(GameObject::Find("bed"), bed);  // one bed, never two
    // Ten frames into the change the bed still plays the old clip on its way down; by frame 25 it
    // has swapped and is rising again.
    EXPECT_EQ(bed->GetComponent<AudioSource>()->clip, Clip("wind"));
    EXPECT_GT(Volume("bed"), 0.05f);
    engine.Run(15, kFrame);
    EXPECT_EQ(bed->GetComponent<AudioSource>()->clip, Clip("crowd"));
    EXPECT_LT(Volume("bed"), 0.45f);  // coming back up
    engine.Run(30, kFrame);
    EXPECT_FLOAT_EQ(Volume("bed"), 0.5f);
}

TEST_F(Tracks, ASceneMusicStartedLaterFadesInAndTheVolumeSetByOthersHolds) {
    engine.LoadSceneNow("menu");
    engine.LoadSceneNow("lesson");
    engine.Run(30, kFrame);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.5f);  // the lesson's music waits
    GameObject* music = GameObject::Find("fightMusic");
    music->GetComponent<AudioSource>()->Play();
    engine.Run(1, kFrame);
    EXPECT_LT(Volume("fightMusic"), 0.1f);
    // A slider halves the volume while the fade runs: the fade scales the new volume.
    music->GetComponent<AudioSource>()->volume = 0.25f;
    // The full level is now 0.25, so a fade that remembered the 0.5 from its start would end too
    // loud here.
    engine.Run(30, kFrame);
    EXPECT_FLOAT_EQ(Volume("fightMusic"), 0.25f);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.0f);
    music->GetComponent<AudioSource>()->Stop();
    engine.Run(30, kFrame);
    EXPECT_FLOAT_EQ(Volume("shellMusic"), 0.5f);
}

}  // namespace
}  // namespace sk
