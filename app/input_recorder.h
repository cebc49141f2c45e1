// --record FILE: writes the player's real input in the --input format, so that a recorded game
// replays frame for frame with the same seed: taps (with how long the finger stayed down, except
// on a joystick), keys, typed text, the secondary mouse button and the first player's stick.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace sk {
class Engine;
}

namespace sk::app {

class InputRecorder {
public:
    InputRecorder(std::string path, uint64_t seed, std::string firstScene);
    // Notes what the input of frame `frame` held (call after the frame ran).
    void AfterFrame(long frame, Engine& engine);
    // Writes the file; false (logged) when it cannot be written.
    bool Save();

private:
    struct Line {
        long frame;
        std::string json;
    };
    struct HeldTap {
        long frame;
        Vec2 point;  // view pixels, y from the top
        size_t index;
    };
    std::string path_;
    std::vector<Line> lines_;
    std::map<int, HeldTap> held_;  // finger -> its tap
    Vec2 stick_{};
};

}  // namespace sk::app
