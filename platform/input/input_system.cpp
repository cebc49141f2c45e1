/*
 * Turns SDL events and scripted calls into one input state per frame. Apart from controller
 * events, which act on the pads at once, both routes fill queue_; BeginFrame then clears the last
 * frame's edges, polls SDL if a window is open, applies the queue in order, reads the controllers
 * and derives touches, pointer button 0 and the step flags. The left mouse button, real touches
 * and scripted touches all pass through FingerEvent and so share one set of ids and phases. Step
 * flags outlive frames until FixedStep clears them, so a press in a frame without a fixed step is
 * kept.
 */
#include "platform/input/input_system.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace sk {
namespace {

constexpr Vec2 kDefaultScreen{1280, 720};

// Null without an engine, without a renderer or while the renderer is not open; callers take null
// as running headless.
Renderer* OpenRenderer() {
    Engine* engine = Engine::CurrentOrNull();
    Renderer* r = engine ? engine->FindSystem<Renderer>() : nullptr;
    return r && r->isOpen() ? r : nullptr;
}

SDL_Window* OpenWindow() {
    Renderer* r = OpenRenderer();
    return r ? r->window() : nullptr;
}

// Maps by offset within each run, so Key must list its letters, Alpha1 to Alpha9 and F1 to F12
// consecutively in SDL's order: SDL_SCANCODE_C is 2 past SDL_SCANCODE_A and gives Key::A + 2.
// Unmapped keys give Key::None, which HandleSdlEvent drops.
Key KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9 then 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        default: return Key::None;
    }
}

// Indexed by GamepadButton, so the order must match that enum entry for entry. A button added
// there but not here would be zero-filled, and zero is SDL's A button.
constexpr SDL_GameControllerButton kSdlButtons[kGamepadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// SDL axes run from -32768 to 32767. Dividing by 32767 makes full positive exactly 1 but full
// negative slightly less than -1, which the clamp brings back.
float AxisValue(SDL_GameController* c, SDL_GameControllerAxis a) {
    return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.0f, -1.0f, 1.0f);
}

bool ValidKey(Key k) { return k > Key::None && k < Key::Count; }
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

// The pointer starts in the middle of the screen, at (640, 360) with the default size.
InputSystem::InputSystem() {
    Vec2 s = screenSize();
    pointer_ = {s.x / 2, s.y / 2};
}

InputSystem::~InputSystem() {
    // The renderer may already have shut SDL down; its controllers went with it then.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (int i = 0; i < kMaxGamepads; ++i) ClosePad(i);
    // Stops the subsystem only if PumpSdl started it, and only after the pads that belong to it
    // are closed.
    if (sdlStarted_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vec2 InputSystem::screenSize() const {
    if (Renderer* r = OpenRenderer())
        return {static_cast<float>(r->screenWidth()), static_cast<float>(r->screenHeight())};
    return kDefaultScreen;
}

// ---- frame -----------------------------------------------------------------------------

void InputSystem::BeginFrame() {
    // Without a window or scripted input, a frame after one that left nothing behind (no finger,
    // no edge, no typed text, no polled pad) would change nothing: headless battles skip it.
    const bool window = OpenWindow() != nullptr;
    if (settled_ && !window && queue_.empty()) return;
    // Last frame's edges are over; lifted fingers leave.
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    buttonPressed_.fill(false);
    buttonReleased_.fill(false);
    text_.clear();
    // Held states from before this frame's events and polling. Pad presses are found by comparing
    // with this copy, since both scripted events and polling overwrite held.
    std::array<std::array<bool, kGamepadButtonCount>, kMaxGamepads> padBefore{};
    for (int i = 0; i < kMaxGamepads; ++i) padBefore[i] = pads_[i].held;
    // A lifted finger is shown for one frame and then dropped. When the primary leaves, a finger
    // that is still down does not take over; FingerEvent picks a new primary only when a finger
    // lands on an empty list.
    std::erase_if(fingers_, [this](const Finger& f) {
        bool gone = f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
        if (gone && f.id == primary_) primary_ = -1;
        return gone;
    });
    // The delta of a touch is measured from here, so it covers all its moves in the frame. Began
    // becomes Stationary, which lets a deferred lift through.
    for (Finger& f : fingers_) {
        f.previous = f.position;
        f.phase = TouchPhase::Stationary;
    }

    if (window) PumpSdl();

    // A finger that goes down and up within one frame still shows as Began, then Ended on the
    // next frame, so quick taps are never lost; its later events wait with it.
    std::vector<Event> events;
    // Emptied before the events are applied, so anything a focus listener queues meanwhile waits
    // for the next frame.
    events.swap(queue_);
    std::vector<Event> deferred;
    std::vector<int> deferredFingers;
    for (const Event& e : events) Apply(e, deferred, deferredFingers);
    // Deferred events are the older ones, so they go in front. For a tap, frame 1 shows Began and
    // puts the lift back, frame 2 shows Ended and frame 3 drops the finger.
    queue_.insert(queue_.begin(), deferred.begin(), deferred.end());

    for (int i = 0; i < kMaxGamepads; ++i) {
        Pad& p = pads_[i];
        // A scripted pad has no controller and keeps what its events last set. SDL's stick y
        // points down, so it is negated to make up positive.
        if (p.controller) {
            p.sticks[0] = {AxisValue(p.controller, SDL_CONTROLLER_AXIS_LEFTX),
                           -AxisValue(p.controller, SDL_CONTROLLER_AXIS_LEFTY)};
            p.sticks[1] = {AxisValue(p.controller, SDL_CONTROLLER_AXIS_RIGHTX),
                           -AxisValue(p.controller, SDL_CONTROLLER_AXIS_RIGHTY)};
            for (int b = 0; b < kGamepadButtonCount; ++b)
                p.held[b] = SDL_GameControllerGetButton(p.controller, kSdlButtons[b]) != 0;
        }
        // Compares only the ends of two frames, so a press and release within one frame is missing
        // here and survives in the step flags alone.
        for (int b = 0; b < kGamepadButtonCount; ++b) p.pressed[b] = p.held[b] && !padBefore[i][b];
    }

    touches_.clear();
    for (const Finger& f : fingers_)
        touches_.push_back({f.id, f.phase, f.position, f.position - f.previous});

    // Pointer button 0 follows the primary finger (the mouse's left button is finger 0).
    if (Finger* p = primary_ >= 0 ? FindFinger(primary_) : nullptr) {
        bool gone = p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled;
        buttonHeld_[0] = !gone;
        buttonPressed_[0] = p->phase == TouchPhase::Began;
        buttonReleased_[0] = gone;
        pointer_ = p->position;
    } else {
        buttonHeld_[0] = false;
    }

    // This frame's edges wait for the next fixed step (a plain | of the flags lets the compiler
    // take the long key arrays many at a time).
    for (int k = 0; k < kKeyCount; ++k) {
        // Flags are only added here, so frames between two steps add up: a key pressed in frame 1
        // and released in frame 2 leaves both its flags set for the step.
        keyPressedForStep_[k] = keyPressedForStep_[k] | keyPressed_[k];
        keyReleasedForStep_[k] = keyReleasedForStep_[k] | keyReleased_[k];
    }
    for (int b = 0; b < 3; ++b) {
        buttonPressedForStep_[b] = buttonPressedForStep_[b] || buttonPressed_[b];
        buttonReleasedForStep_[b] = buttonReleasedForStep_[b] || buttonReleased_[b];
    }
    for (int i = 0; i < kMaxGamepads; ++i)
        for (int b = 0; b < kGamepadButtonCount; ++b)
            padPressedForStep_[i][b] = padPressedForStep_[i][b] || pads_[i].pressed[b];

    const bool edges = HasEdges();
    stepEdges_ = true;  // events may have set a step flag that this frame's edges no longer show
    bool polled = false;
    for (const Pad& p : pads_) polled = polled || p.controller;
    // An open controller changes without queuing anything, so with one the frames are not skipped.
    // Listed fingers keep them running too, since their phases must still move on or be dropped.
    settled_ = !window && !polled && !edges && queue_.empty() && fingers_.empty() && text_.empty();
}

// Gives a full answer only after the pads are read and button 0 is derived. Pad buttons have no
// release flag and count only when pressed.
bool InputSystem::HasEdges() const {
    auto any = [](const auto& flags) { return std::find(flags.begin(), flags.end(), true) != flags.end(); };
    bool pads = false;
    for (const Pad& p : pads_) pads = pads || any(p.pressed);
    return pads || any(keyPressed_) || any(keyReleased_) || any(buttonPressed_) || any(buttonReleased_);
}

// Uses up all kept presses and releases together, so a ForStep query made afterwards sees only
// what later events bring. When several steps run without a frame between them, stepEdges_ spares
// the repeated clearing.
void InputSystem::FixedStep(float) {
    if (!stepEdges_) return;  // nothing was pressed or released since the last step
    stepEdges_ = false;
    keyPressedForStep_.fill(false);
    keyReleasedForStep_.fill(false);
    buttonPressedForStep_.fill(false);
    buttonReleasedForStep_.fill(false);
    for (auto& pad : padPressedForStep_) pad.fill(false);
}

bool InputSystem::GetKeyDownForStep(Key key) const { return ValidKey(key) && keyPressedForStep_[static_cast<int>(key)]; }
bool InputSystem::GetKeyUpForStep(Key key) const { return ValidKey(key) && keyReleasedForStep_[static_cast<int>(key)]; }
bool InputSystem::GetMouseButtonDownForStep(int b) const { return ValidButton(b) && buttonPressedForStep_[b]; }
bool InputSystem::GetMouseButtonUpForStep(int b) const { return ValidButton(b) && buttonReleasedForStep_[b]; }

// Does not ask for a connected pad, unlike GetGamepadButtonDown, so a press kept for the step can
// still be read after the pad was removed.
bool InputSystem::GetGamepadButtonDownForStep(int pad, GamepadButton button) const {
    int b = static_cast<int>(button);
    return pad >= 0 && pad < kMaxGamepads && b >= 0 && b < kGamepadButtonCount && padPressedForStep_[pad][b];
}

// Keys, pads and pad parts index arrays here without a check, so whoever queues an event has to
// make sure its ids are in range first.
void InputSystem::Apply(const Event& e, std::vector<Event>& deferred, std::vector<int>& deferredFingers) {
    switch (e.kind) {
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::FingerCancel:
            FingerEvent(e, deferred, deferredFingers);
            break;
        case Kind::Pointer:
            pointer_ = e.pos;
            // While the mouse holds finger 0, moving it drags that finger; otherwise only the
            // pointer moves.
            if (mouseLeftDown_) FingerEvent({Kind::FingerMove, 0, 0, false, e.pos, {}}, deferred, deferredFingers);
            break;
        case Kind::Button:
            if (e.id == 0) {
                // Ignores repeats. This also swallows the release belonging to a press refused
                // below, since mouseLeftDown_ was never set for it.
                if (e.down == mouseLeftDown_) break;
                // The mouse cannot take finger 0 from a real finger holding it.
                if (e.down && SdlFingerHolds(0)) break;
                mouseLeftDown_ = e.down;
                FingerEvent({e.down ? Kind::FingerDown : Kind::FingerUp, 0, 0, false, pointer_, {}},
                            deferred, deferredFingers);
            } else if (ValidButton(e.id)) {
                // Edges are raised only when the held state changes. A press and release in one
                // frame leaves both edges set and held false, so a quick click is still seen; keys
                // work the same way.
                if (e.down && !buttonHeld_[e.id]) buttonPressed_[e.id] = true;
                if (!e.down && buttonHeld_[e.id]) buttonReleased_[e.id] = true;
                buttonHeld_[e.id] = e.down;
            }
            break;
        case Kind::KeyEvent: {
            int k = e.id;
            if (e.down && !keyHeld_[k]) keyPressed_[k] = true;
            if (!e.down && keyHeld_[k]) keyReleased_[k] = true;
            keyHeld_[k] = e.down;
            if (e.down && k == static_cast<int>(Key::Backspace)) text_ += '\b';
            if (e.down && k == static_cast<int>(Key::Return)) text_ += '\n';
            break;
        }
        case Kind::Text:
            text_ += e.text;
            break;
        case Kind::PadStick:
            pads_[e.id].connected = true;
            pads_[e.id].sticks[e.sub] = e.pos;
            break;
        case Kind::PadButton:
            pads_[e.id].connected = true;
            // Kept at once, because a release later in the same frame would hide the press from
            // the comparison in BeginFrame.
            if (e.down && !pads_[e.id].held[e.sub]) {
                padPressedForStep_[e.id][e.sub] = true;
                stepEdges_ = true;
            }
            pads_[e.id].held[e.sub] = e.down;
            break;
        case Kind::PadAdded:
            pads_[e.id].connected = true;
            break;
        case Kind::PadRemoved:
            ClosePad(e.id);
            break;
        case Kind::Focus:
            // Releases go to the window that took the focus (an advert, another app): let go of
            // everything now so that no stick or key stays held.
            if (!e.down && focused_) ReleaseAll(deferred, deferredFingers);
            SetFocus(e.down);
            break;
        case Kind::Quit:
            quitRequested_ = true;
            break;
        case Kind::Stick:
            hasScriptedStick_ = true;
            scriptedStick_ = e.pos;
            break;
    }
}

// Allows a finger one start or one end per frame and puts back what does not fit. Once one event
// of a finger waits, its later ones in this frame must wait too, or they would overtake it.
void InputSystem::FingerEvent(const Event& e, std::vector<Event>& deferred, std::vector<int>& deferredFingers) {
    if (std::find(deferredFingers.begin(), deferredFingers.end(), e.id) != deferredFingers.end()) {
        deferred.push_back(e);
        return;
    }
    Finger* f = FindFinger(e.id);
    bool gone = f && (f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled);
    switch (e.kind) {
        case Kind::FingerDown:
            if (gone) {  // lifted this frame: the new touch starts next frame
                deferredFingers.push_back(e.id);
                deferred.push_back(e);
            } else if (f) {
                // A second press of a finger already down counts as a move, but Began is kept so
                // that readers do not miss the start.
                if (f->phase != TouchPhase::Began) f->phase = TouchPhase::Moved;
                f->position = e.pos;
            } else {
                // Fingers that lifted this frame are still listed, so a new one landing beside
                // them does not become primary either.
                if (fingers_.empty()) primary_ = e.id;
                fingers_.push_back({e.id, e.pos, e.pos, TouchPhase::Began});
                if (e.id == primary_) pointer_ = e.pos;
            }
            break;
        case Kind::FingerMove:
            if (!f || gone) break;
            if (f->phase != TouchPhase::Began && !(e.pos == f->position)) f->phase = TouchPhase::Moved;
            f->position = e.pos;
            break;
        case Kind::FingerUp:
        case Kind::FingerCancel:
            if (!f || gone) break;
            // Ending it now would overwrite Began before any reader saw it.
            if (f->phase == TouchPhase::Began) {
                deferredFingers.push_back(e.id);
                deferred.push_back(e);
                break;
            }
            // Taking the final position makes the delta of the last frame include movement up to
            // the lift.
            f->position = e.pos;
            f->phase = e.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
        default:
            break;
    }
}

// Cancels fingers instead of ending them, so a reader can tell a lost focus from a lift; one that
// began this frame turns Canceled in the next. With mouseLeftDown_ and sdlFingers_ forgotten, real
// releases that still arrive afterwards are ignored as unknown.
void InputSystem::ReleaseAll(std::vector<Event>& deferred, std::vector<int>& deferredFingers) {
    std::vector<std::pair<int, Vec2>> live;
    for (const Finger& f : fingers_) live.emplace_back(f.id, f.position);
    for (auto [id, pos] : live) FingerEvent({Kind::FingerCancel, id, 0, false, pos}, deferred, deferredFingers);
    mouseLeftDown_ = false;
    sdlFingers_.clear();
    for (int k = 0; k < kKeyCount; ++k) {
        if (keyHeld_[k]) keyReleased_[k] = true;
        keyHeld_[k] = false;
    }
    // Starts at 1 because button 0 follows the primary finger, which is cancelled above.
    for (int b = 1; b < 3; ++b) {
        if (buttonHeld_[b]) buttonReleased_[b] = true;
        buttonHeld_[b] = false;
    }
}

// The result points into fingers_ and goes stale as soon as a finger is added or erased.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// True from the moment a real touch is translated, even before its FingerDown is applied.
bool InputSystem::SdlFingerHolds(int id) const {
    for (const auto& [key, value] : sdlFingers_)
        if (value == id) return true;
    return false;
}

void InputSystem::SetFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    auto listeners = focusListeners_;  // a listener may remove itself
    // Since a copy is walked, a listener removed by another one during this round is still called
    // once more.
    for (auto& [id, fn] : listeners) fn(focused);
}

// ---- SDL -------------------------------------------------------------------------------

void InputSystem::PumpSdl() {
    // Started on the first frame with a window, unless it is already running; sdlStarted_ tells
    // the destructor which it was.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) sdlStarted_ = true;
        else log::Warn("input: no gamepad support: ", SDL_GetError());
    }
    // SDL starts with text events on at desktop; fields turn them on while they edit.
    if ((SDL_IsTextInputActive() == SDL_TRUE) != textInput_) {
        // Also carries out a wish that SetTextInput stored while no window was open.
        if (textInput_) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleSdlEvent(e);
}

// SDL counts y down from the top, the result counts up from the bottom. With a 640x360 window and
// a 1280x720 screen, (100, 60) becomes (200, 600). Without a usable window size only y is flipped.
Vec2 InputSystem::SdlToScreen(float windowX, float windowY) const {
    Vec2 screen = screenSize();
    int w = 0, h = 0;
    if (SDL_Window* win = OpenWindow()) SDL_GetWindowSize(win, &w, &h);
    if (w <= 0 || h <= 0) return {windowX, screen.y - windowY};
    // The drawable may be larger than the window on high-density displays.
    return {windowX * screen.x / w, (h - windowY) * screen.y / h};
}

// Gives a new SDL touch the lowest free id: while the mouse holds finger 0, the first touch gets
// 1. Without create an unknown touch gives -1, so a motion or lift of a touch that ReleaseAll
// forgot is dropped instead of starting a new finger.
int InputSystem::FingerFor(int64_t sdlTouch, int64_t sdlFinger, bool create) {
    auto key = std::make_pair(sdlTouch, sdlFinger);
    if (auto it = sdlFingers_.find(key); it != sdlFingers_.end()) return it->second;
    if (!create) return -1;
    int id = 0;
    // A finger lifting this frame frees its id; a new touch with it starts next frame.
    auto taken = [this](int i) {
        for (const Finger& f : fingers_)
            if (f.id == i && f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled) return true;
        return SdlFingerHolds(i) || (i == 0 && mouseLeftDown_);
    };
    while (taken(id)) ++id;
    sdlFingers_[key] = id;
    return id;
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    settled_ = false;  // a pad may come or go without a queued event
    Vec2 screen = screenSize();
    switch (e.type) {
        case SDL_QUIT:
            queue_.push_back({Kind::Quit});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) queue_.push_back({Kind::Quit});
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue_.push_back({Kind::Focus, 0, 0, true});
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.push_back({Kind::Focus, 0, 0, false});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            Key k = KeyFromScancode(e.key.keysym.scancode);
            // The first press gets its '\b' from the KeyEvent in Apply; repeats add only text and
            // raise no key edge.
            if (e.key.repeat) {
                // Held keys repeat for editing only.
                if (down && k == Key::Backspace) queue_.push_back({Kind::Text, 0, 0, false, {}, "\b"});
                break;
            }
            if (k != Key::None) queue_.push_back({Kind::KeyEvent, static_cast<int>(k), 0, down});
            break;
        }
        case SDL_TEXTINPUT:
            queue_.push_back({Kind::Text, 0, 0, false, {}, e.text.text});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry touches
            queue_.push_back({Kind::Pointer, 0, 0, false,
                              SdlToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                  : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b < 0) break;
            // The position goes first because Apply puts finger 0 down or lifts it at pointer_.
            queue_.push_back({Kind::Pointer, 0, 0, false,
                              SdlToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            queue_.push_back({Kind::Button, b, 0, e.type == SDL_MOUSEBUTTONDOWN});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fractions of the window from its top left corner: y 0.25 on a screen 720
            // high becomes 540.
            Vec2 pos{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
            int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            Kind kind = e.type == SDL_FINGERDOWN ? Kind::FingerDown
                      : e.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerMove;
            queue_.push_back({kind, id, 0, false, pos});
            if (e.type == SDL_FINGERUP) sdlFingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN: {
            // Buttons are polled each frame; the event keeps a press shorter than a frame.
            int slot = PadSlotForInstance(e.cbutton.which);
            // Finds the index of SDL's button; one outside kSdlButtons sets nothing. stepEdges_
            // goes with the flag because FixedStep clears nothing while it is false.
            for (int b = 0; slot >= 0 && b < kGamepadButtonCount; ++b)
                if (kSdlButtons[b] == e.cbutton.button) {
                    padPressedForStep_[slot][b] = true;
                    stepEdges_ = true;
                }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            int slot = 0;
            while (slot < kMaxGamepads && pads_[slot].connected) ++slot;
            if (slot == kMaxGamepads) {
                log::Warn("input: more than ", kMaxGamepads, " gamepads; the new one is ignored");
                break;
            }
            // In this event the number is a device index, while button and removal events carry an
            // instance id, so that id is stored below for later lookups.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                log::Warn("input: cannot open gamepad: ", SDL_GetError());
                break;
            }
            pads_[slot] = Pad{};
            pads_[slot].connected = true;
            pads_[slot].controller = c;
            pads_[slot].instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            log::Info("input: gamepad ", slot, " connected: ", SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?");
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            int slot = PadSlotForInstance(e.cdevice.which);
            if (slot >= 0) {
                log::Info("input: gamepad ", slot, " disconnected");
                ClosePad(slot);
            }
            break;
        }
        default:
            break;
    }
}

// Asks for a controller so that scripted pads, whose instance stays -1, do not match.
int InputSystem::PadSlotForInstance(int32_t instance) const {
    for (int i = 0; i < kMaxGamepads; ++i)
        if (pads_[i].controller && pads_[i].instance == instance) return i;
    return -1;
}

// Resetting the whole slot drops the handle, so a second call closes nothing, and clears the held
// buttons before the index is used again.
void InputSystem::ClosePad(int slot) {
    if (pads_[slot].controller) SDL_GameControllerClose(pads_[slot].controller);
    pads_[slot] = Pad{};
}

// ---- queries ---------------------------------------------------------------------------

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        log::Warn("input: GetTouch(", index, ") with ", touchCount(), " touches");
        return {};
    }
    return touches_[index];
}

bool InputSystem::GetMouseButton(int b) const { return ValidButton(b) && buttonHeld_[b]; }
bool InputSystem::GetMouseButtonDown(int b) const { return ValidButton(b) && buttonPressed_[b]; }
bool InputSystem::GetMouseButtonUp(int b) const { return ValidButton(b) && buttonReleased_[b]; }

bool InputSystem::GetKey(Key k) const { return ValidKey(k) && keyHeld_[static_cast<int>(k)]; }
bool InputSystem::GetKeyDown(Key k) const { return ValidKey(k) && keyPressed_[static_cast<int>(k)]; }
bool InputSystem::GetKeyUp(Key k) const { return ValidKey(k) && keyReleased_[static_cast<int>(k)]; }

void InputSystem::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (!OpenWindow()) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

bool InputSystem::IsGamepadConnected(int pad) const {
    return pad >= 0 && pad < kMaxGamepads && pads_[pad].connected;
}

Vec2 InputSystem::GetGamepadStick(int pad, GamepadStick stick) const {
    if (!IsGamepadConnected(pad)) return {};
    Vec2 v = pads_[pad].sticks[stick == GamepadStick::Left ? 0 : 1];
    float len = v.Length();
    // Tested on the length rather than per axis, which keeps the direction intact. Returning here
    // also avoids a division by zero for a stick at rest.
    if (len <= kGamepadDeadZone) return {};
    // Rescaled so that output starts at 0 just past the dead zone and tops out at 1.
    float scaled = std::min(1.0f, (len - kGamepadDeadZone) / (1.0f - kGamepadDeadZone));
    // A stick at (0.6, 0) is scaled to (0.6 - 0.2) / 0.8 = 0.5 and gives (0.5, 0); (1, 1) is
    // longer than 1 and comes out as about (0.71, 0.71).
    return v * (scaled / len);
}

bool InputSystem::GetGamepadButton(int pad, GamepadButton b) const {
    int i = static_cast<int>(b);
    return IsGamepadConnected(pad) && i >= 0 && i < kGamepadButtonCount && pads_[pad].held[i];
}

bool InputSystem::GetGamepadButtonDown(int pad, GamepadButton b) const {
    int i = static_cast<int>(b);
    return IsGamepadConnected(pad) && i >= 0 && i < kGamepadButtonCount && pads_[pad].pressed[i];
}

const InputSystem::Axis* InputSystem::FindAxis(const std::string& name) const {
    for (const Axis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

float InputSystem::GetAxis(const std::string& name) const {
    const Axis* axis = FindAxis(name);
    if (!axis) return 0;
    float best = 0;
    for (const AxisSource& s : axis->sources)
        if (std::abs(s.value) > std::abs(best)) best = s.value;
    return best;
}

// A source holds one value per name, and publishing again replaces it.
void InputSystem::PublishAxis(const void* source, const std::string& name, float value) {
    if (name.empty()) return;
    Axis* axis = const_cast<Axis*>(FindAxis(name));
    if (!axis) axis = &axes_.emplace_back(Axis{name, {}});
    // Sources stay in address order, the order GetAxis has always weighed them in.
    auto at = std::lower_bound(axis->sources.begin(), axis->sources.end(), source,
                               [](const AxisSource& s, const void* p) { return std::less<const void*>()(s.source, p); });
    if (at == axis->sources.end() || at->source != source) at = axis->sources.insert(at, {source, 0});
    at->value = std::clamp(value, -1.0f, 1.0f);
}

// A source is known by its address alone, so it has to withdraw before it is destroyed; otherwise
// its last value would go on counting in GetAxis.
void InputSystem::WithdrawAxes(const void* source) {
    // An axis left without sources stays listed (reading 0), so publishing again allocates nothing.
    for (Axis& a : axes_)
        std::erase_if(a.sources, [source](const AxisSource& s) { return s.source == source; });
}

// Ids count up from 1 and are not reused, so a late removal does not hit another listener.
int InputSystem::AddFocusListener(std::function<void(bool)> fn) {
    focusListeners_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}

void InputSystem::RemoveFocusListener(int id) {
    std::erase_if(focusListeners_, [id](const auto& l) { return l.first == id; });
}

// ---- scripted input --------------------------------------------------------------------

void InputSystem::SimulateTouch(int fingerId, TouchPhase phase, Vec2 position) {
    // Negative ids are refused because primary_ uses -1 for no finger.
    if (fingerId < 0) {
        log::Warn("input: SimulateTouch with negative finger id ", fingerId, " ignored");
        return;
    }
    Kind kind = phase == TouchPhase::Began ? Kind::FingerDown
              : phase == TouchPhase::Ended ? Kind::FingerUp
              : phase == TouchPhase::Canceled ? Kind::FingerCancel : Kind::FingerMove;
    queue_.push_back({kind, fingerId, 0, false, position});
}

// Button 0 acts wherever the pointer is when the event is applied, so queue a SimulatePointer
// first to choose the place.
void InputSystem::SimulateMouseButton(int button, bool down) {
    if (!ValidButton(button)) {
        log::Warn("input: SimulateMouseButton(", button, ") ignored; buttons are 0, 1 and 2");
        return;
    }
    queue_.push_back({Kind::Button, button, 0, down});
}

void InputSystem::SimulatePointer(Vec2 position) { queue_.push_back({Kind::Pointer, 0, 0, false, position}); }

void InputSystem::SimulateKey(Key key, bool down) {
    if (!ValidKey(key)) {
        log::Warn("input: SimulateKey with no key ignored");
        return;
    }
    queue_.push_back({Kind::KeyEvent, static_cast<int>(key), 0, down});
}

void InputSystem::SimulateText(const std::string& utf8) { queue_.push_back({Kind::Text, 0, 0, false, {}, utf8}); }

// The value is stored as given; GetGamepadStick applies the dead zone and limits the length to 1
// on reading.
void InputSystem::SimulateGamepadStick(int pad, GamepadStick stick, Vec2 value) {
    if (pad < 0 || pad >= kMaxGamepads) {
        log::Warn("input: SimulateGamepadStick on pad ", pad, " ignored");
        return;
    }
    queue_.push_back({Kind::PadStick, pad, stick == GamepadStick::Left ? 0 : 1, false, value});
}

void InputSystem::SimulateGamepadButton(int pad, GamepadButton button, bool down) {
    int b = static_cast<int>(button);
    if (pad < 0 || pad >= kMaxGamepads || b < 0 || b >= kGamepadButtonCount) {
        log::Warn("input: SimulateGamepadButton on pad ", pad, " ignored");
        return;
    }
    queue_.push_back({Kind::PadButton, pad, b, down});
}

// Works on a real pad too, whose controller is then closed.
void InputSystem::SimulateGamepadRemoved(int pad) {
    if (pad < 0 || pad >= kMaxGamepads) return;
    queue_.push_back({Kind::PadRemoved, pad});
}

void InputSystem::SimulateFocus(bool focused) { queue_.push_back({Kind::Focus, 0, 0, focused}); }
void InputSystem::SimulateStick(Vec2 direction) { queue_.push_back({Kind::Stick, 0, 0, false, direction}); }
// Leaves direction untouched when it returns false, so a caller can pass in its own default.
bool InputSystem::scriptedStick(Vec2& direction) const {
    if (hasScriptedStick_) direction = scriptedStick_;
    return hasScriptedStick_;
}

}  // namespace sk
