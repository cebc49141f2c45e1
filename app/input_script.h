// Scripted input for tests, demos and replays (--input FILE): one JSON object a line, in frame
// order, fed into the input queue before the frame it names, as the window's events are.
//   {"frame": 30, "press": "b_play"}          taps the centre of that object on screen
//   {"frame": 30, "tap": [640, 360]}          taps a point of a 1280x720 view, y down from the top
//   {"frame": 30, "tap": [640, 360], "hold": 12}   ... and lifts the finger 12 frames later (1)
//   {"frame": 30, "key": "d", "down": true}   presses (or with false releases) a key
//   {"frame": 30, "stick": [1.0, 0.0]}        sets the on-screen joystick until changed ([0, 0] lets go)
//   {"frame": 30, "button": 1, "down": true}  the secondary mouse button (drops the weapon)
//   {"frame": 30, "text": "Ann"}              types text into the focused field
//   {"seed": 7, "scene": "MainMenu"}          (first line, optional) the run a recording came from
// Frame 0 is the run's first frame. Blank lines and lines starting with "#" are skipped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key.h"

namespace sk {
class Engine;
class InputSystem;
}  // namespace sk

namespace sk::app {

constexpr Vec2 kScriptView{1280, 720};  // the view that tap points are given in
// A script larger than this is refused before a line is read: an hour of play with an event at
// every frame is about 10 MB, and a device such as /dev/zero named by mistake must not be read for ever.
constexpr size_t kMaxScriptBytes = size_t{64} << 20;
// The last frame a line may name: a year of frames at 60 a second, far from where counting wraps.
constexpr int64_t kMaxScriptFrame = int64_t{60} * 60 * 60 * 24 * 366;

struct ScriptEvent {
    enum class Kind { Press, Tap, Key, Stick, Button, Text };
    Kind kind = Kind::Tap;
    long frame = 0;
    int line = 0;            // line of the file, for messages
    std::string object;      // Press
    Vec2 point;              // Tap: view pixels, y from the top; Stick: the direction
    int hold = 1;            // Press, Tap: frames until the finger lifts
    Key key = Key::None;     // Key
    int button = 1;          // Button
    bool down = true;        // Key, Button
    std::string text;        // Text
};

struct InputScript {
    std::string path;
    std::vector<ScriptEvent> events;  // in frame order
    std::optional<uint64_t> seed;     // from the header line
    std::string scene;                // from the header line
};

struct ScriptLoad {
    InputScript script;
    std::string error;  // "FILE line N: ..." when the file cannot be used
};

ScriptLoad LoadInputScript(const std::string& path);
// One line; the error names what is wrong (without the line number). A header or blank line
// gives no event.
std::optional<ScriptEvent> ParseScriptLine(const std::string& text, std::string& error, InputScript* header = nullptr);

// Feeds a script's events frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
    // Queues the events of `frame` (and the lifts of earlier taps) into `input`. A press of an
    // object that is not in the scene stops the script: the error names the line.
    std::string Feed(long frame, Engine& engine, InputSystem& input);

private:
    InputScript script_;
    size_t next_ = 0;
    long liftAt_ = -1;  // frame on which the held tap's finger lifts
};

}  // namespace sk::app
