/*
 * Collects each frame's input as JSON lines in memory and writes them to disk in one go at the
 * end. A tap is known in full only when the finger lifts, so its line is reserved at the touch and
 * filled in later; this keeps the lines in the order of their starting frames, as LoadInputScript
 * demands. held_ ties a finger to its reserved line until then. Save comes after the last
 * AfterFrame, since it closes the taps still open.
 */
#include "app/input_recorder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/input_script.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/input/key_names.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/engine.h"

namespace sk::app {
namespace {
using nlohmann::ordered_json;

// Such a finger is replayed through the "stick" lines; a tap for it as well would press the screen
// twice.
bool HeldByJoystick(Engine& engine, int finger) {
    for (const auto& o : engine.objects())
        if (o && !o->destroyPending())
            if (auto* j = o->GetComponent<Joystick>(); j && j->fingerId() == finger) return true;
    return false;
}
}  // namespace

InputRecorder::InputRecorder(std::string path, uint64_t seed, std::string firstScene) : path_(std::move(path)) {
    ordered_json header;
    // With no "frame" field, ParseScriptLine takes this line as the header.
    header["seed"] = seed;
    header["scene"] = firstScene;
    lines_.push_back({-1, header.dump()});
}

void InputRecorder::AfterFrame(long frame, Engine& engine) {
    InputSystem& in = engine.GetSystem<InputSystem>();
    const Vec2 screen = in.screenSize();
    auto add = [&](ordered_json j) {
        ordered_json line;
        line["frame"] = frame;
        line.update(j);
        lines_.push_back({frame, line.dump()});
    };
    for (const Touch& t : in.touches()) {
        if (t.phase == TouchPhase::Began && !HeldByJoystick(engine, t.fingerId)) {
            // The inverse of the mapping in ScriptPlayer::Feed: in a 1920x1080 window a touch at
            // (960, 810), y up, becomes [640, 180], y down.
            Vec2 view{t.position.x * kScriptView.x / screen.x, (screen.y - t.position.y) * kScriptView.y / screen.y};
            // The index is taken before the push below, so it names the slot about to be added.
            held_[t.fingerId] = {frame, view, lines_.size()};
            lines_.push_back({frame, ""});  // written when the finger lifts
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = held_.find(t.fingerId);
            // A finger that was left to a joystick has no entry here.
            if (it == held_.end()) continue;
            ordered_json j;
            j["frame"] = it->second.frame;
            j["tap"] = {it->second.point.x, it->second.point.y};
            // One frame is the parser's default and is left out; down on 30 and up on 42 gives
            // "hold": 12.
            if (frame - it->second.frame != 1) j["hold"] = frame - it->second.frame;
            lines_[it->second.index].json = j.dump();
            held_.erase(it);
        }
    }
    for (int b : {1, 2}) {
        if (in.GetMouseButtonDown(b)) add({{"button", b}, {"down", true}});
        if (in.GetMouseButtonUp(b)) add({{"button", b}, {"down", false}});
    }
    for (int k = static_cast<int>(Key::None) + 1; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (in.GetKeyDown(key)) add({{"key", KeyName(key)}, {"down", true}});
        if (in.GetKeyUp(key)) add({{"key", KeyName(key)}, {"down", false}});
    }
    // Backspace and Return reach the text through their keys, which are recorded already.
    std::string typed = in.inputString();
    std::erase_if(typed, [](char c) { return c == '\b' || c == '\n'; });
    if (!typed.empty()) add({{"text", typed}});
    Vec2 stick{in.GetAxis("Horizontal"), in.GetAxis("Vertical")};
    // Only changes are written, because a replayed stick keeps its value until the next "stick"
    // line.
    if (stick.x != stick_.x || stick.y != stick_.y) {
        add({{"stick", {stick.x, stick.y}}});
        stick_ = stick;
    }
}

bool InputRecorder::Save() {
    // A finger still down when the run ended is written as lifting on the last frame.
    for (auto& [finger, tap] : held_) {
        ordered_json j;
        j["frame"] = tap.frame;
        j["tap"] = {tap.point.x, tap.point.y};
        lines_[tap.index].json = j.dump();
    }
    held_.clear();
    std::ofstream out(path_, std::ios::trunc);
    for (const Line& l : lines_)
        if (!l.json.empty()) out << l.json << "\n";
    // Closing flushes the buffer, so the test below also catches a write that fails late.
    out.close();
    if (!out) {
        log::Error("--record: ", path_, " could not be written");
        return false;
    }
    log::Info("--record: wrote ", path_);
    return true;
}

}  // namespace sk::app
