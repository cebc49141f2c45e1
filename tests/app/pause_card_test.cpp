// The pause card as a desktop player meets it: Escape and P open and close it, and with the
// medium rectangle up its title, buttons and help stay clear of both advertisements.
#include <gtest/gtest.h>

#include "app/layout_report.h"
#include "app/scenes.h"
#include "platform/audio/audio_system.h"
#include "platform/core/paths.h"
#include "platform/input/input_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"
#include "shell/persistent_services.h"

namespace sk::app {
namespace {

// Holds the key for one frame and releases it for one, so that a second press of the same key, as
// with P below, counts as a new press.
void Press(Engine& engine, Key key) {
    InputSystem& in = engine.GetSystem<InputSystem>();
    in.SimulateKey(key, true);
    engine.Run(1);
    in.SimulateKey(key, false);
    engine.Run(1);
}

// The card is moved rather than judged by visibility: height 0 is up, 999 or more is put away. A
// card that is not found gives -1, which fails both checks.
float CardHeight() {
    GameObject* card = GameObject::Find("pauseMenu");
    return card ? card->transform().localPosition().y : -1;
}

TEST(PauseCard, KeysPauseAndResumeAndTheCardKeepsClearOfTheAds) {
    // By the rule in screen_fit.h these are 178, 133 and 222 hundredths, so only the last is a
    // wide screen and both ways of scaling the canvas are tried.
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {800, 600}, {2400, 1080}};
    paths::SetDataFolder(::testing::TempDir() + "pause_card");  // the analytics file goes there
    for (Size size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // Each size starts from an empty profile. The store lives outside the inner block, so the
        // engine is gone before the profile lets go of it.
        KeyValueStore store;
        PlayerProfile::Use(&store);
        AudioSystem::SetHeadless(true);
        {
            Engine engine(EngineConfig{1});
            RenderConfig rc;
            rc.headless = true;
            rc.width = size.w;
            rc.height = size.h;
            ASSERT_TRUE(engine.GetSystem<Renderer>().Open(rc));
            RunFirstStart();
            shell::CreatePersistentServices();
            RegisterScenes();
            ASSERT_TRUE(engine.LoadSceneNow("1"));
            engine.Run(330);  // past the countdown: the fight is on

            Press(engine, Key::Escape);
            EXPECT_EQ(Time::timeScale(), 0);
            EXPECT_EQ(CardHeight(), 0) << "the card is up";
            engine.Run(60);  // the medium rectangle loads and shows
            std::vector<LayoutItem> layout = CollectLayout(engine);
            std::vector<Rect> ads;
            for (const LayoutItem& it : layout)
                if (it.kind == "ad") ads.push_back(it.rect);
            // Checked first because the overlap loop below would pass without testing anything if
            // no advertisement were up.
            EXPECT_EQ(ads.size(), 2u) << "the top banner and the medium rectangle";
            const Rect window{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
            int buttons = 0;
            for (const LayoutItem& it : layout) {
                if (it.kind == "ad") continue;
                if (it.name == "b_play" || it.name == "b_exit") ++buttons;
                for (const Rect& ad : ads) EXPECT_FALSE(it.rect.Overlaps(ad)) << it.kind << " " << it.name;
                // Clipping to the window leaves a rectangle unchanged only when it lies wholly
                // inside, so one comparison covers all four edges.
                EXPECT_EQ(it.rect.Intersect(window), it.rect) << it.name << " reaches out of the window";
            }
            // Shows that the loop really met both buttons of the card and did not pass on a layout
            // lacking them.
            EXPECT_EQ(buttons, 2);

            // Closes with P the card that Escape opened: either key works on the same pause state.
            Press(engine, Key::P);
            EXPECT_EQ(Time::timeScale(), 1);
            EXPECT_GE(CardHeight(), 999) << "the card is put away";
            Press(engine, Key::P);
            EXPECT_EQ(Time::timeScale(), 0) << "P pauses as well";
        }
        PlayerProfile::Use(nullptr);
    }
}

}  // namespace
}  // namespace sk::app
