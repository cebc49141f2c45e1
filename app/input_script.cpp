/*
 * Reads an input script and plays it back into the input system. LoadInputScript cuts the file
 * into lines, ParseScriptLine checks each one strictly and turns it into an event or a header
 * value, and ScriptPlayer then hands the events over as their frames come up. Checking is done
 * before play, so at play time only a press of an absent object can still fail. Playback drives a
 * single pointer, mouse button 0, and relies on the events being in frame order.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/file_read.h"
#include "platform/core/json_whole.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/input/key_names.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/ui/rect_transform.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::app {
namespace {

using nlohmann::json;

// Leaves `out` untouched when it returns false, so a default in the caller survives.
bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// Checks run left to right, so [640, "a"] stores x before it fails; callers drop the event in that
// case.
bool Pair(const json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && Number(j[0], out.x) && Number(j[1], out.y);
}

// Where an object shows on screen: the centre of an interface rectangle, of a collider, or
// the object's own position through the main camera.
std::optional<Vec2> ScreenCentre(GameObject& g) {
    // Interface rectangles are tried first because they need no camera; anything else gives no
    // centre without one.
    if (g.GetComponent<RectTransform>()) return RectTransform::RectOf(g).center();
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec2 world = g.transform().position();
    // The collider's offset is in the object's own space, so it goes through the transform to
    // follow its position, rotation and scale.
    if (auto* c = g.GetComponent<Collider2D>()) world = g.transform().TransformPoint(c->offset());
    return cam->WorldToScreenPoint(world);
}

}  // namespace

// An empty result means either "nothing to play" or "bad line", and only `error` tells them apart,
// so the caller passes it in empty and tests it first. Header values go straight into `header`
// when one is given.
std::optional<ScriptEvent> ParseScriptLine(const std::string& text, std::string& error, InputScript* header) {
    size_t start = text.find_first_not_of(" \t\r");
    // Counting "\r" as blank lets empty lines of a file with Windows line ends pass.
    if (start == std::string::npos || text[start] == '#') return std::nullopt;
    // The last argument turns exceptions off; broken JSON comes back as a discarded value instead.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // A header is known by its lack of "frame", not by its place in the file.
    if (!j.contains("frame")) {
        if (!j.contains("seed") && !j.contains("scene")) {
            error = "needs \"frame\"";
            return std::nullopt;
        }
        if (j.contains("seed")) {
            // The seed must be written as a plain whole number: 7 passes, while -7 and 7.0 are
            // refused.
            if (!j["seed"].is_number_unsigned()) {
                error = "\"seed\" must be a non-negative whole number";
                return std::nullopt;
            }
            if (header) header->seed = j["seed"].get<uint64_t>();
        }
        if (j.contains("scene")) {
            if (!j["scene"].is_string()) {
                error = "\"scene\" must be a text";
                return std::nullopt;
            }
            if (header) header->scene = j["scene"].get<std::string>();
        }
        return std::nullopt;
    }
    ScriptEvent e;
    int64_t whole = 0;
    // The upper limit is 1,897,344,000, so the cast to long below loses nothing even where long
    // has 32 bits, and adding the longest hold still fits.
    if (!JsonWhole(j["frame"], 0, kMaxScriptFrame, whole)) {
        error = "\"frame\" must be a whole number from 0 to " + std::to_string(kMaxScriptFrame);
        return std::nullopt;
    }
    e.frame = static_cast<long>(whole);
    static const std::set<std::string> kinds{"press", "tap", "key", "stick", "button", "text"};
    static const std::set<std::string> extras{"frame", "down", "hold"};
    std::string kind;
    // Exactly one kind may appear, and unknown fields are errors, so a misspelt "hold" is reported
    // rather than ignored. Keys come in sorted order: a line with "tap" and "key" is reported as
    // naming "key" and "tap".
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (kinds.count(it.key())) {
            if (!kind.empty()) {
                error = "names both \"" + kind + "\" and \"" + it.key() + "\"";
                return std::nullopt;
            }
            kind = it.key();
        } else if (!extras.count(it.key())) {
            error = "unknown field " + json(it.key()).dump();  // quoted, so the message stays one line
            return std::nullopt;
        }
    }
    if (kind.empty()) {
        error = "needs one of \"press\", \"tap\", \"key\", \"stick\", \"button\", \"text\"";
        return std::nullopt;
    }
    const json& v = j[kind];
    bool needsDown = kind == "key" || kind == "button";
    // One comparison catches both mistakes: "down" missing where it is needed, and "down" given
    // where it has no meaning.
    if (needsDown != j.contains("down")) {
        error = needsDown ? "\"" + kind + "\" needs \"down\": true or false" : "\"down\" belongs to \"key\" and \"button\" only";
        return std::nullopt;
    }
    if (needsDown) {
        if (!j["down"].is_boolean()) {
            error = "\"down\" must be true or false";
            return std::nullopt;
        }
        e.down = j["down"].get<bool>();
    }
    bool taps = kind == "press" || kind == "tap";
    if (j.contains("hold")) {
        if (!taps || !JsonWhole(j["hold"], 1, 1000000, whole)) {
            error = "\"hold\" is a number of frames from 1, for \"press\" and \"tap\"";
            return std::nullopt;
        }
        e.hold = static_cast<int>(whole);
    }
    if (kind == "press") {
        if (!v.is_string() || v.get<std::string>().empty()) {
            error = "\"press\" needs an object name";
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Press;
        e.object = v.get<std::string>();
    } else if (kind == "tap") {
        // The far edges count as inside: 1280 passes and 1281 does not. The message spells the
        // size out, so it must change along with kScriptView.
        if (!Pair(v, e.point) || e.point.x < 0 || e.point.y < 0 || e.point.x > kScriptView.x || e.point.y > kScriptView.y) {
            error = "\"tap\" needs [x, y] inside the 1280x720 view";
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Tap;
    } else if (kind == "key") {
        // A value that is not a string ends up as an unknown key too, and shares its message.
        std::optional<Key> k = v.is_string() ? KeyFromName(v.get<std::string>()) : std::nullopt;
        if (!k) {
            error = "unknown key " + v.dump();
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Key;
        e.key = *k;
    } else if (kind == "stick") {
        if (!Pair(v, e.point)) {
            error = "\"stick\" needs [x, y]";
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Stick;
    } else if (kind == "button") {
        if (!JsonWhole(v, 1, 2, whole)) {
            error = "\"button\" is 1 (secondary) or 2 (middle)";
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Button;
        e.button = static_cast<int>(whole);
    } else {
        if (!v.is_string()) {
            error = "\"text\" needs a text";
            return std::nullopt;
        }
        e.kind = ScriptEvent::Kind::Text;
        e.text = v.get<std::string>();
    }
    return e;
}

// Stops at the first bad line. The script may then hold the events read so far, so callers check
// `error` before using it.
ScriptLoad LoadInputScript(const std::string& path) {
    ScriptLoad r;
    r.script.path = path;
    std::string whole, why;
    if (!ReadRegularFile(path, kMaxScriptBytes, whole, why)) {
        r.error = path + ": cannot be read (" + why + ")";
        return r;
    }
    std::string text;
    int line = 0;
    long last = 0;
    for (size_t at = 0; at < whole.size();) {
        // A last line without a newline makes find return npos, which min cuts to the size. For
        // "a\nb" the second line ends at 3, `at` becomes 4 and the loop stops.
        size_t end = std::min(whole.find('\n', at), whole.size());
        text.assign(whole, at, end - at);
        at = end + 1;
        ++line;
        std::string error;
        std::optional<ScriptEvent> e = ParseScriptLine(text, error, &r.script);
        if (!error.empty()) {
            r.error = path + " line " + std::to_string(line) + ": " + error;
            return r;
        }
        if (!e) continue;
        // Equal frames are fine and keep their file order. A step back is refused because Feed
        // stops at the first event that is not yet due, and would play the earlier one late.
        if (e->frame < last) {
            r.error = path + " line " + std::to_string(line) + ": frame " + std::to_string(e->frame) +
                      " comes after frame " + std::to_string(last) + "; lines go in frame order";
            return r;
        }
        last = e->frame;
        e->line = line;
        r.script.events.push_back(std::move(*e));
    }
    return r;
}

// Call it once per frame with rising frame numbers, before the frame runs. An empty string means
// success.
std::string ScriptPlayer::Feed(long frame, Engine& engine, InputSystem& input) {
    // The lift is queued before new events, so a tap due on the same frame starts with the button
    // up.
    if (liftAt_ >= 0 && frame >= liftAt_) {
        input.SimulateMouseButton(0, false);
        liftAt_ = -1;
    }
    const Vec2 screen = input.screenSize();
    // Comparing with <= means an event whose frame was passed over is still played, not stuck at
    // the head of the queue.
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const ScriptEvent& e = script_.events[next_++];
        const std::string where = script_.path + " line " + std::to_string(e.line);
        switch (e.kind) {
            case ScriptEvent::Kind::Press:
            case ScriptEvent::Kind::Tap: {
                // View points have y down and the screen has y up: [640, 180] lands at (960, 810)
                // in a 1920x1080 window. A press replaces this point with its object's centre.
                Vec2 p{e.point.x * screen.x / kScriptView.x, screen.y - e.point.y * screen.y / kScriptView.y};
                if (e.kind == ScriptEvent::Kind::Press) {
                    // Cells of different pages share names (inventory items, skins): the one on
                    // the screen is the one a player would tap.
                    auto onScreen = [&](const std::optional<Vec2>& c) {
                        return c && c->x >= 0 && c->y >= 0 && c->x < screen.x && c->y < screen.y;
                    };
                    GameObject* g = GameObject::Find(e.object);
                    // The first match is kept if its centre is on screen; otherwise the loop looks
                    // for an active namesake that is. If none is found, `g` stays set, which
                    // separates "off screen" (skipped with a warning) from "absent" (ends the
                    // script).
                    std::optional<Vec2> centre = g ? ScreenCentre(*g) : std::nullopt;
                    for (const auto& o : engine.objects()) {
                        if (onScreen(centre)) break;
                        if (!o || o->destroyPending() || o->name != e.object || !o->activeInHierarchy()) continue;
                        if (std::optional<Vec2> c = ScreenCentre(*o); onScreen(c)) g = o.get(), centre = c;
                    }
                    if (!g)
                        return where + ": there is no object \"" + e.object + "\" to press in scene \"" +
                               engine.sceneName() + "\"";
                    if (!onScreen(centre)) {
                        log::Warn(where, ": \"", e.object, "\" is not on the screen; the press is skipped");
                        break;
                    }
                    p = *centre;
                }
                // There is one button to hold, so a new tap cuts the old one short: with a tap at
                // 30 held for 12 frames, a tap at 35 lifts the first at 35. Lifting before the
                // pointer moves ends the old tap where it was.
                if (liftAt_ >= 0) input.SimulateMouseButton(0, false);
                input.SimulatePointer(p);
                input.SimulateMouseButton(0, true);
                // A tap at 30 with hold 12 lifts in Feed(42), the same count the recorder writes.
                liftAt_ = frame + e.hold;
                break;
            }
            case ScriptEvent::Kind::Key: input.SimulateKey(e.key, e.down); break;
            case ScriptEvent::Kind::Stick: input.SimulateStick(e.point); break;
            case ScriptEvent::Kind::Button: input.SimulateMouseButton(e.button, e.down); break;
            case ScriptEvent::Kind::Text: input.SimulateText(e.text); break;
        }
    }
    return {};
}

}  // namespace sk::app
