// Scripted input: the lines a script may hold, and a recorded battle replayed frame for frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/input_recorder.h"
#include "app/input_script.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "platform/audio/audio_system.h"
#include <filesystem>
#include "platform/input/input_system.h"
#include "platform/input/key_names.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene_registry.h"
#include "platform/storage/key_value_store.h"
#include "profile/first_start.h"
#include "profile/player_profile.h"
#include "tests/support/nonregular_files.h"

namespace sk::app {
namespace {

// Feeds ParseScriptLine one line at a time, so no state from earlier lines can affect a verdict;
// order between lines is tested through LoadInputScript instead.
TEST(InputScript, EachLineIsOneEventOrAClearError) {
    struct Case {
        const char* line;
        const char* error;  // "" when the line is good
    };
    const Case cases[] = {
        {R"({"frame": 3, "press": "b_play"})", ""},
        {R"({"frame": 3, "tap": [640, 360], "hold": 4})", ""},
        {R"({"frame": 3, "key": "Space", "down": false})", ""},
        {R"({"frame": 3, "stick": [0.5, -1]})", ""},
        {R"({"frame": 3, "button": 1, "down": true})", ""},
        {R"({"frame": 3, "text": "Ann"})", ""},
        {"not json", "not a JSON object"},
        {R"({"press": "b_play"})", "needs \"frame\""},
        {R"({"frame": -1, "press": "b_play"})", "\"frame\" must be a whole number from 0"},
        {R"({"frame": 3})", "needs one of"},
        {R"({"frame": 3, "press": "a", "tap": [1, 1]})", "names both"},
        {R"({"frame": 3, "tap": [1400, 10]})", "inside the 1280x720 view"},
        {R"({"frame": 3, "key": "hyper", "down": true})", "unknown key"},
        {R"({"frame": 3, "key": "d"})", "needs \"down\""},
        {R"({"frame": 3, "stick": [1, 0], "down": true})", "\"down\" belongs to"},
        {R"({"frame": 3, "tap": [1, 1], "hold": 0})", "\"hold\" is a number of frames"},
        {R"({"frame": 3, "press": "b", "speed": 2})", "unknown field \"speed\""},
        // Numbers are checked as the 64-bit values the file holds, before anything narrows them.
        {R"({"frame": 3, "button": 1099511627777, "down": true})", "\"button\" is 1 (secondary) or 2"},
        {R"({"frame": 3, "button": 18446744073709551615, "down": true})", "\"button\" is 1 (secondary) or 2"},
        {R"({"frame": 3, "button": 2, "down": true})", ""},
        {R"({"frame": 3, "tap": [1, 1], "hold": 4294967297})", "\"hold\" is a number of frames"},
        {R"({"frame": 18446744073709551615, "tap": [1, 1]})", "\"frame\" must be a whole number from 0 to"},
        {R"({"frame": 9223372036854775807, "tap": [1, 1]})", "\"frame\" must be a whole number from 0 to"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<ScriptEvent> e = ParseScriptLine(c.line, error);
        // An empty expected string means the line must parse. Otherwise the result must be empty
        // and the message must contain the fragment, which leaves the wording around it free to
        // change.
        if (*c.error == 0) {
            EXPECT_TRUE(e.has_value()) << c.line << ": " << error;
        } else {
            EXPECT_FALSE(e.has_value()) << c.line;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " gave: " << error;
        }
    }
    // Each key goes to its name and back. Two keys sharing one name would fail here, since the
    // name can lead back to only one of them. Value 0 is left out of the round trip.
    for (int k = 1; k < kKeyCount; ++k) EXPECT_EQ(KeyFromName(KeyName(static_cast<Key>(k))), static_cast<Key>(k)) << k;
}

// Only a regular file is read as a script, at once or not at all: /dev/zero, a FIFO or a folder
// named by mistake is refused with its reason instead of being read without end or taken as empty.
TEST(InputScript, OnlyARegularFileWithinTheBoundIsAScript) {
    const std::string dir = (std::filesystem::temp_directory_path() / "skirmora_special_scripts").string();
    for (const test::SpecialCase& c : test::kSpecialFiles) {
        SCOPED_TRACE(c.name);
        test::HangGuard guard;
        // The folder is rebuilt for every case because the previous one left another kind of file
        // under the same path.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/script.jsonl";
        // The text handed over is a valid one-line script, so a refusal comes from the kind or
        // size of the file and not from its content.
        test::MakeSpecial(c.kind, path, kMaxScriptBytes, "{\"frame\": 2, \"key\": \"a\", \"down\": true}\n");
        ScriptLoad load = LoadInputScript(path);
        // A link to a regular file is the one accepted case: it is followed and its single event
        // is read.
        if (c.kind == test::Special::LinkToRegular) {
            EXPECT_EQ(load.error, "");
            EXPECT_EQ(load.script.events.size(), 1u);
        } else {
            EXPECT_NE(load.error.find(path + ": cannot be read (it is"), std::string::npos) << load.error;
            EXPECT_NE(load.error.find(c.says), std::string::npos) << load.error;
        }
    }
    std::filesystem::remove_all(dir);
    EXPECT_NE(LoadInputScript("/dev/zero").error.find("a device"), std::string::npos);
}

TEST(InputScript, LinesMustComeInFrameOrder) {
    std::string path = (std::filesystem::temp_directory_path() / "skirmora_order.jsonl").string();
    std::ofstream(path) << "{\"seed\": 9, \"scene\": \"Sandbox\"}\n# a comment\n\n{\"frame\": 5, \"key\": \"a\", \"down\": true}\n"
                           "{\"frame\": 4, \"key\": \"a\", \"down\": false}\n";
    ScriptLoad load = LoadInputScript(path);
    EXPECT_NE(load.error.find("line 5: frame 4 comes after frame 5"), std::string::npos) << load.error;
    std::ofstream(path) << "{\"seed\": 9, \"scene\": \"Sandbox\"}\n{\"frame\": 5, \"key\": \"a\", \"down\": true}\n";
    load = LoadInputScript(path);
    EXPECT_EQ(load.error, "");
    EXPECT_EQ(load.script.seed, 9u);
    EXPECT_EQ(load.script.scene, "Sandbox");
    ASSERT_EQ(load.script.events.size(), 1u);
    EXPECT_EQ(load.script.events[0].line, 2);
    std::remove(path.c_str());
}

// A battle played with a finger on the joystick, keys, the right mouse button and taps, then
// replayed from its recording: the same seed gives the same game.
class Replay : public ::testing::Test {
protected:
    // The scene registry and the prefabs are static and outlive a single test, so they are emptied
    // both before and after to keep tests independent of their order.
    void SetUp() override {
        AudioSystem::SetHeadless(true);
        SceneRegistry::Clear();
        Prefabs::Clear();
    }
    void TearDown() override {
        SceneRegistry::Clear();
        Prefabs::Clear();
        PlayerProfile::Use(nullptr);
    }
    // Runs "TrainingRoom" for `frames`; `play` scripts the real input, `player` replays.
    uint64_t Run(long frames, InputRecorder* recorder, ScriptPlayer* player) {
        // Each run gets an empty store and goes through the first start again, so progress saved
        // by one run cannot change the next. The store is declared before the engine and so is
        // destroyed after it.
        KeyValueStore store;
        PlayerProfile::Use(&store);
        RunFirstStart();
        Engine engine(EngineConfig{11});
        RegisterScenes();
        EXPECT_TRUE(engine.LoadSceneNow("TrainingRoom"));
        InputSystem& in = engine.GetSystem<InputSystem>();
        for (long f = 0; f < frames; ++f) {
            // Input is fed before the frame with the same number is simulated, and the recorder
            // looks at the engine after it. Replaying in another order would shift events by a
            // frame and change the digest.
            if (player) { EXPECT_EQ(player->Feed(f, engine, in), ""); }
            if (recorder) Play(f, engine, in);
            engine.Frame(1.0f / 60);
            if (recorder) recorder->AfterFrame(f, engine);
        }
        // The digest is taken while the engine still holds its objects; it is the one value by
        // which two runs are compared.
        uint64_t digest = TransformDigest(engine);
        // The store is local to this function, so the profile must let go of it before returning.
        PlayerProfile::Use(nullptr);
        return digest;
    }
    // The played input, by frame: finger 3 on the joystick from 260 to 400, key D from 420 to 470,
    // mouse button 1 from 480 to 482, and a click with button 0 from 500 to 505. The joystick's
    // centre is looked up anew on each call, with the zero vector as fallback if the object is not
    // found.
    void Play(long f, Engine&, InputSystem& in) {
        GameObject* stick = GameObject::FindIncludingInactive("Joystick");
        Vec2 c = stick ? RectTransform::RectOf(*stick).center() : Vec2{};
        if (f == 260) in.SimulateTouch(3, TouchPhase::Began, c + Vec2{40, 10});
        // The finger slides left by one unit a frame, from 119 right of the centre at frame 261 to
        // 19 left of it at frame 399. The changing position is what gives the recording its many
        // stick events.
        if (f > 260 && f < 400) in.SimulateTouch(3, TouchPhase::Moved, c + Vec2{120.0f - static_cast<float>(f - 260), 30});
        if (f == 400) in.SimulateTouch(3, TouchPhase::Ended, c);
        if (f == 420) in.SimulateKey(Key::D, true);
        if (f == 470) in.SimulateKey(Key::D, false);
        if (f == 480) in.SimulateMouseButton(1, true);
        if (f == 482) in.SimulateMouseButton(1, false);
        if (f == 500) {
            // The pointer is placed before the button goes down, so the press lands at this spot.
            in.SimulatePointer({640, 300});
            in.SimulateMouseButton(0, true);
        }
        if (f == 505) in.SimulateMouseButton(0, false);
    }
};

TEST_F(Replay, ARecordedBattleReplaysFrameForFrame) {
    std::string path = (std::filesystem::temp_directory_path() / "skirmora_replay.jsonl").string();
    InputRecorder recorder(path, 11, "TrainingRoom");
    uint64_t played = Run(560, &recorder, nullptr);
    // The recording must be written out before it can be loaded back from the same path.
    ASSERT_TRUE(recorder.Save());
    ScriptLoad load = LoadInputScript(path);
    ASSERT_EQ(load.error, "");
    int sticks = 0, keys = 0, taps = 0, buttons = 0;
    for (const ScriptEvent& e : load.script.events) {
        // Each comparison adds 1 or 0, so an event is counted under its own kind only.
        sticks += e.kind == ScriptEvent::Kind::Stick;
        keys += e.kind == ScriptEvent::Kind::Key;
        taps += e.kind == ScriptEvent::Kind::Tap;
        buttons += e.kind == ScriptEvent::Kind::Button;
    }
    EXPECT_GT(sticks, 10) << "the finger on the joystick is recorded as the stick";
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(taps, 1) << "the joystick's finger is no tap";
    // Button 1 down and up make the two button events. The click with button 0 is recorded as the
    // single tap instead, and D down and up are the two key events.
    EXPECT_EQ(buttons, 2);
    ScriptPlayer player(load.script);
    // The replay must run for the same 560 frames as the original, since the digest describes the
    // state after the last one.
    EXPECT_EQ(Run(560, nullptr, &player), played);
    // A run without input must end differently; otherwise the equality above would hold even if
    // the replay fed nothing.
    EXPECT_NE(Run(560, nullptr, nullptr), played) << "the input made a difference";
    std::remove(path.c_str());
}

}  // namespace
}  // namespace sk::app
