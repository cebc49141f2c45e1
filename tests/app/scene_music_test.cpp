// Every part of the game starts its own music and ambience, also when opened directly.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "arena/content/battle_music.h"
#include "duel/battle_game_manager.h"
#include "duel/duel_music.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/music_track.h"
#include "platform/core/paths.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"
#include "shell/main_music.h"

namespace sk::app {
namespace {

// Gives null when the object is missing, has no source or is not playing, so one null check covers
// every way of being silent.
AudioSource* Playing(const char* name) {
    GameObject* g = GameObject::Find(name);
    AudioSource* s = g ? g->GetComponent<AudioSource>() : nullptr;
    return s && s->isPlaying() ? s : nullptr;
}

class SceneMusic : public ::testing::Test {
protected:
    void SetUp() override {
        paths::SetDataFolder(::testing::TempDir() + "scene_music");
        PlayerProfile::Use(&store);
        AudioSystem::SetHeadless(true);
    }
    // As a fixture member the store is new for each test but shared by all the scenes one test
    // opens.
    KeyValueStore store;
};

TEST_F(SceneMusic, EachSceneStartsItsMusicAndAmbience) {
    struct Case {
        const char* scene;
        AudioClipPtr music;     // the piece heard once the fades are done
        const char* musicObject;
        bool ambience;
    };
    // The expected clips are fetched once and later compared as pointers, so a scene passes only
    // if it plays that very clip object and not an equal copy.
    const AudioClipPtr menu = shell::MainMusicClip(), battle = music::SongClip(arena::BattleMusicSong()),
                       duel = music::SongClip(duel::DuelMusicSong());
    const Case cases[] = {
        {"firstScene", menu, "s_MainMusic", false}, {"MainMenu", menu, "s_MainMusic", false},
        {"5", battle, "s_agressive", true},         {"1multiplayer5", battle, "s_agressive", true},
        {"Menu", duel, "SoundMusic", false},        {"DuelArena", duel, "SoundMusic", true},
    };
    for (const Case& c : cases) {
        // A new engine for each scene makes it start its own music, as if opened directly, instead
        // of inheriting a piece from the scene before.
        Engine engine(EngineConfig{1});
        RunFirstStart();
        store.SetInt("PolicyPanel", 1);
        RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow(c.scene)) << c.scene;
        // The run must be long enough for the fades to end, because the volumes are checked below.
        engine.Run(120);
        AudioSource* m = Playing(c.musicObject);
        ASSERT_NE(m, nullptr) << c.scene;
        EXPECT_EQ(m->clip, c.music) << c.scene;
        EXPECT_GT(m->volume, 0.1f) << c.scene;
        // Only one piece is heard once the fades are done.
        for (MusicTrack* t : MusicTrack::Live()) {
            AudioSource* s = t->gameObject()->GetComponent<AudioSource>();
            // Other tracks on the music layer may still be playing, but then only at volume 0.
            // Ambience is on no such list: it is allowed to sound with the music.
            if (t->layer == MusicTrack::Layer::Music && s != m) {
                EXPECT_TRUE(!s->isPlaying() || s->volume == 0) << c.scene;
            }
        }
        AudioSource* air = Playing("s_ambient");
        EXPECT_EQ(air != nullptr, c.ambience) << c.scene;
        if (air) {
            // Ambience must stay below half the music's volume: with music at 0.4 it has to be
            // under 0.2.
            EXPECT_LT(air->volume, m->volume * 0.5f) << c.scene;
        }
    }
}

// The two parts sit in their own blocks so that the first engine is destroyed before the second is
// built.
TEST_F(SceneMusic, ASurvivalRunHasItsOwnPieceAndTheLessonStartsTheBattlesLater) {
    {
        Engine engine(EngineConfig{1});
        RunFirstStart();
        RegisterScenes();
        // The flag is set before the scene loads, so the arena finds it when it starts and picks
        // the survival piece over the usual duel one.
        duel::BattleGameManager::Ensure()->Survival = true;
        ASSERT_TRUE(engine.LoadSceneNow("DuelArena"));
        engine.Run(60);
        AudioSource* m = Playing("SoundMusic");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->clip, music::SongClip(duel::SurvivalMusicSong()));
        EXPECT_NE(Playing("s_ambient"), nullptr);
    }
    {
        Engine engine(EngineConfig{1});
        RunFirstStart();
        RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow("2"));  // the second lesson, on a first start
        engine.Run(60);
        // The lesson must not have started the battle piece yet; the main music is heard in its
        // place, and at an audible volume.
        EXPECT_EQ(Playing("s_agressive"), nullptr);
        ASSERT_NE(Playing("s_MainMusic"), nullptr);
        EXPECT_GT(Playing("s_MainMusic")->volume, 0.1f);
    }
}

}  // namespace
}  // namespace sk::app
