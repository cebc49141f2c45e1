// The settings screen, pressed as a player presses it: through the information page.
#include <stdlib.h>

#include <filesystem>

#include "platform/audio/audio_system.h"
#include "platform/render/text_mesh.h"
#include "platform/services/settings.h"
#include "shell/player_settings.h"
#include "tests/menu/menu_fixture.h"

namespace sk::menu::test {
namespace {

// Drives the settings screen by tapping its buttons in the real menu, then checks three places a
// choice must reach: the caption, the audio system and the saved file. Each test works on a
// settings file in its own temporary directory. Calling Reset and then Load on that file stands in
// for a restart, so values read afterwards come from disk and not from memory.
class SettingsScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // A writable array, because mkdtemp replaces the X's in place with the unique name.
        char tmpl[] = "/tmp/sk-settings-screen-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        Settings::Load(dir + "/settings.json");
    }
    void TearDown() override {
        // Settings are reached through static calls rather than held by the fixture, so they are
        // cleared here to keep one test's choices out of the next.
        Settings::Reset();
        std::filesystem::remove_all(dir);
        MenuTest::TearDown();
    }
    std::string Caption(const char* panelChild) {
        GameObject* g = GameObject::Find(panelChild);
        auto* t = g ? g->GetComponent<TextMesh>() : nullptr;
        // A missing object or text component gives a string no caption matches, so the check fails
        // readably instead of dereferencing null.
        return t ? t->text : "<missing>";
    }
    float Volume() { return engine->GetSystem<AudioSystem>().masterVolume(); }
    std::string dir;
};

TEST_F(SettingsScreen, ChoicesApplyAtOnceAreSavedAndTheVolumeStaysWithinRange) {
    Veteran("3");
    Open();
    Tap("b_info");
    Tap("b_settings");
    ASSERT_EQ(Caption("volume"), "100%");
    Tap("b_set_volumeUp");  // already full
    EXPECT_EQ(Caption("volume"), "100%");
    // Each press takes off 10%, so ten reach 0% and the last two must change nothing. Without the
    // lower bound the next press up would show -10%, not 10%.
    for (int i = 0; i < 12; ++i) Tap("b_set_volumeDown");
    EXPECT_EQ(Caption("volume"), "0%");
    EXPECT_EQ(Volume(), 0.0f);
    Tap("b_set_volumeUp");
    EXPECT_EQ(Caption("volume"), "10%");
    EXPECT_NEAR(Volume(), 0.1f, 1e-6);
    Tap("b_set_controls");
    EXPECT_EQ(Caption("controlsState"), "HIDDEN");
    Tap("b_set_fullscreen");
    EXPECT_EQ(Caption("fullscreenState"), "ON");
    Tap("b_set_close");

    // A later start reads the file back.
    Settings::Reset();
    Settings::Load(dir + "/settings.json");
    // The fallbacks here and below differ from the expected values, so a key that was never saved
    // fails the test.
    EXPECT_NEAR(Settings::Get("soundVolume", 1.0f), 0.1f, 1e-6);
    EXPECT_FALSE(Settings::Get("showControls", true));
    EXPECT_TRUE(Settings::Get("fullscreen", false));
    // Put away, the panel lies off the page.
    EXPECT_GT(GameObject::Find("SettingsPanel")->transform().localPosition().y, 100);
}

TEST_F(SettingsScreen, MusicAndEffectsVolumesEachSetTheirOwnBusesAndAreSavedLikeTheVolume) {
    Veteran("3");
    Open();
    Tap("b_info");
    Tap("b_settings");
    ASSERT_EQ(Caption("musicVolume"), "100%");
    ASSERT_EQ(Caption("effectsVolume"), "100%");
    for (int i = 0; i < 3; ++i) Tap("b_set_musicDown");
    // Two presses more than needed to reach 0%, so the single press up lands on 10% only if the
    // level stops at zero.
    for (int i = 0; i < 12; ++i) Tap("b_set_effectsDown");
    Tap("b_set_effectsUp");
    Tap("b_set_musicUp");
    Tap("b_set_musicUp");
    Tap("b_set_musicUp");  // past full stays full
    EXPECT_EQ(Caption("musicVolume"), "100%");
    Tap("b_set_musicDown");
    EXPECT_EQ(Caption("musicVolume"), "90%");
    EXPECT_EQ(Caption("effectsVolume"), "10%");
    EXPECT_EQ(Caption("volume"), "100%") << "the master volume is its own";
    AudioSystem& audio = engine->GetSystem<AudioSystem>();
    EXPECT_NEAR(audio.busVolume(AudioBus::Music), 0.9f, 1e-6);
    EXPECT_NEAR(audio.busVolume(AudioBus::Effects), 0.1f, 1e-6);
    EXPECT_NEAR(audio.busVolume(AudioBus::Interface), 0.1f, 1e-6) << "the buttons follow the effects";
    EXPECT_EQ(Volume(), 1.0f);

    // Read back by a later start and applied with the rest of the settings.
    Settings::Reset();
    Settings::Load(dir + "/settings.json");
    EXPECT_NEAR(Settings::Get("musicVolume", 1.0f), 0.9f, 1e-6);
    EXPECT_NEAR(Settings::Get("effectsVolume", 1.0f), 0.1f, 1e-6);
    // The bus still holds 0.9 from the taps. Moving it to 1 first means only ApplyPlayerSettings
    // can bring it back.
    audio.SetBusVolume(AudioBus::Music, 1);
    shell::ApplyPlayerSettings();
    EXPECT_NEAR(audio.busVolume(AudioBus::Music), 0.9f, 1e-6);
}

TEST_F(SettingsScreen, TheMenusSoundSwitchesMuteAndAreRememberedWithTheVolume) {
    Veteran("3");
    Menu& menu = Open();
    Tap("b_info");
    Tap("b_settings");
    Tap("b_set_volumeDown");  // 90%
    Tap("b_set_close");
    GameObject* speaker = GameObject::Create("speaker");
    menu.vol(speaker);
    EXPECT_EQ(Volume(), 0.0f) << "any volume switches to silent";
    Settings::Reset();
    Settings::Load(dir + "/settings.json");
    EXPECT_EQ(Settings::Get("soundVolume", 1.0f), 0.0f) << "the switch is saved like the settings screen's choice";
    // Switching on again goes to full volume, not back to the 90% set before muting.
    menu.vol(speaker);
    EXPECT_EQ(Volume(), 1.0f);
    Tap("b_sound");
    EXPECT_EQ(Volume(), 0.0f);
    Tap("b_settings");
    EXPECT_EQ(Caption("volume"), "0%") << "the settings screen shows what the switch stored";
    // Repeats the reload for the menu's own button, since the earlier one covered only the direct
    // call to vol.
    Settings::Reset();
    Settings::Load(dir + "/settings.json");
    EXPECT_EQ(Settings::Get("soundVolume", 1.0f), 0.0f);
}

}  // namespace
}  // namespace sk::menu::test
