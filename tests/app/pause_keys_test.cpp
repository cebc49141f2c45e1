// The pause keys as a desktop player meets them: Escape and P open and close the pause card, the
// pad's Start as well, and they do nothing once the battle has ended.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "arena/main_config.h"
#include "platform/audio/audio_system.h"
#include "platform/core/paths.h"
#include "platform/input/input_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"

namespace sk::app {
namespace {

float CardHeight() {
    GameObject* card = GameObject::Find("pauseMenu");
    return card ? card->transform().localPosition().y : -1;
}

TEST(PauseKeys, EscapePAndStartPauseAndResumeUntilTheBattleEnds) {
    paths::SetDataFolder(::testing::TempDir() + "pause_keys");  // the analytics file goes there
    KeyValueStore store;
    PlayerProfile::Use(&store);
    AudioSystem::SetHeadless(true);
    {
        Engine engine(EngineConfig{1});
        RunFirstStart();
        RegisterScenes();
        ASSERT_TRUE(engine.LoadSceneNow("1"));
        engine.Run(330);  // past the countdown: the fight is on
        InputSystem& in = engine.GetSystem<InputSystem>();
        auto press = [&](auto down) {
            down(true);
            engine.Run(1);
            down(false);
            engine.Run(1);
        };
        auto key = [&](Key k) { return [&in, k](bool d) { in.SimulateKey(k, d); }; };

        press(key(Key::Escape));
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(CardHeight(), 0) << "the card is up";
        press(key(Key::P));
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_GE(CardHeight(), 999) << "the card is put away";
        press([&in](bool d) { in.SimulateGamepadButton(0, GamepadButton::Start, d); });
        EXPECT_EQ(Time::timeScale(), 0) << "the pad's Start pauses as well";
        press(key(Key::Escape));
        EXPECT_EQ(Time::timeScale(), 1);

        arena::MainConfig::Find()->Victory();
        engine.Run(5);
        press(key(Key::Escape));
        EXPECT_GE(CardHeight(), 999) << "no pause over the end screen";
    }
    PlayerProfile::Use(nullptr);
}

}  // namespace
}  // namespace sk::app
