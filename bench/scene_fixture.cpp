/*
 * Puts the shared state in place before the scene loads: silent audio, the fixture's own profile,
 * its first-start contents, the registered scenes and the autoplay flag.
 */
#include "bench/scene_fixture.h"

#include "app/scenes.h"
#include "arena/autoplay.h"
#include "platform/audio/audio_system.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

namespace sk::bench {

SceneFixture::SceneFixture(const std::string& scene, uint64_t seed, bool autoplay) : engine(EngineConfig{seed}) {
    AudioSystem::SetHeadless(true);
    PlayerProfile::Use(&profile);
    RunFirstStart();
    app::RegisterScenes();
    arena::SetAutoplay(autoplay);
    engine.LoadSceneNow(scene);
}

SceneFixture::~SceneFixture() {
    arena::SetAutoplay(false);
    // The profile is a member, so the shared pointer to it must be dropped before it is destroyed.
    PlayerProfile::Use(nullptr);
}

}  // namespace sk::bench
