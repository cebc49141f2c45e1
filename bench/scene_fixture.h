// A scene of the game loaded on a fresh engine, with a first-start profile of its own kept in
// memory and silent audio: what the benchmarks step and measure.
#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/engine.h"
#include "platform/storage/key_value_store.h"

namespace sk::bench {

struct SceneFixture {
    KeyValueStore profile;
    Engine engine;
    // With `autoplay` the hero fights by itself, as with the game's --autoplay.
    SceneFixture(const std::string& scene, uint64_t seed, bool autoplay = false);
    ~SceneFixture();
};

}  // namespace sk::bench
