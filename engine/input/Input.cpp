/*
 * Turns SDL events and injected input into one shared State that the static queries read. Both
 * sources queue Raw records; beginFrame() and deliverNow() drain the queue through apply(), which
 * updates held state, edges and pointer events. beginFrame() opens a new frame by clearing old
 * edges and bringing in the carried ones, while deliverNow() adds to the current frame and saves
 * its new edges for the next. Positions are stored with a top-left origin and flipped in the
 * queries that answer from the bottom left.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/input/Screen.h"
#include "engine/input/SdlKeyMap.h"

namespace engine {
namespace {
// An overlay (an interstitial on screen) has the keys and game controller to itself.
bool g_keysCaptured = false;

enum class RawKind {
    Key,
    MouseMove,
    MouseButton,
    FingerDown,
    FingerMove,
    FingerUp,
    PadAxis,
    PadButton,
    PadReset,
    ReleaseAll
};

// Raw::code of a mouse button event that happens wherever the mouse is when it is applied.
constexpr int kAtMouse = 1;

// Several callers fill this by position in braces, so the field order matters. What code holds
// depends on kind: a Key, GamepadAxis or GamepadButton value, or for MouseButton either 0 to use
// pos or kAtMouse to ignore it.
struct Raw {
    RawKind kind;
    int code = 0;
    bool down = false;
    Vec2 pos{0.0f};
    int64_t finger = 0;
    float value = 0.0f;
};

// source is the id the event came with, id the small number shown to callers. A lifted finger
// stays listed with down false and ended true until the next beginFrame(), so touches() can report
// it.
struct Finger {
    int64_t source = 0;
    int id = 1;
    Vec2 pos{0.0f};  // top-left
    bool down = true;
    bool began = false;
    bool ended = false;
    bool moved = false;
};

struct State {
    std::vector<Raw> pending;
    std::array<bool, kKeyCount> held{}, wentDown{}, wentUp{};
    Vec2 mousePos{0.0f};
    bool mouseHeld = false;
    std::vector<Finger> fingers;
    int primaryFinger = -1;
    Vec2 primaryPos{0.0f};
    bool primaryPressed = false;
    bool primaryReleased = false;
    std::vector<PointerEvent> events;
    std::array<float, kGamepadAxisCount> axes{};
    std::array<bool, kGamepadButtonCount> padHeld{}, padDown{};
    SDL_GameController* pad = nullptr;
    SDL_JoystickID padInstance = -1;
    uint64_t frame = 0;
    // Edges made by deliverNow(), carried into the next frame.
    std::array<bool, kKeyCount> carriedDown{}, carriedUp{};
    std::array<bool, kGamepadButtonCount> carriedPadDown{};
    bool carriedPressed = false, carriedReleased = false;
};

State& st() {
    static State s;
    return s;
}

// Only y changes: on a screen 1080 pixels high, 100 from the top becomes 980 from the bottom.
Vec2 bottomLeft(Vec2 topLeft) {
    return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y};
}

// Maps an out-of-range key to slot 0, which belongs to Key::Unknown. applyKey() refuses that slot,
// so it stays false and a query for a bad key answers false without a bounds check of its own.
size_t keyIndex(Key k) {
    int i = static_cast<int>(k);
    return (i > 0 && i < kKeyCount) ? static_cast<size_t>(i) : 0;
}

Vec2 windowToPixels(int x, int y) {
    return {static_cast<float>(x) * Screen::pointScaleX(),
            static_cast<float>(y) * Screen::pointScaleY()};
}

void push(Raw r) { st().pending.push_back(r); }

void pushEvent(int id, PointerEventType type, Vec2 pos, bool primary, bool held) {
    st().events.push_back(PointerEvent{id, type, pos, primary, held});
}

// Looks only at fingers still down, because a lifted one can stay listed with the same source as a
// finger that has just landed. The returned pointer goes stale once fingers grows or is erased
// from.
Finger* findDownFinger(int64_t source) {
    for (auto& f : st().fingers)
        if (f.down && f.source == source) return &f;
    return nullptr;
}

// Gives the lowest number not in the list: with 1 and 3 taken it returns 2. Fingers lifted since
// the last beginFrame() still count as taken, so an id isn't reused within a frame.
int freeFingerId() {
    for (int id = 1;; ++id) {
        bool used = std::any_of(st().fingers.begin(), st().fingers.end(),
                                [id](const Finger& f) { return f.id == id; });
        if (!used) return id;
    }
}

void applyMouseMove(Vec2 p) {
    State& s = st();
    if (p == s.mousePos) return;
    s.mousePos = p;
    s.primaryPos = p;
    pushEvent(0, PointerEventType::Move, p, true, s.mouseHeld);
}

void applyMouseButton(bool down, Vec2 p) {
    State& s = st();
    // The move goes first so that it carries the old held state: from (0, 0) unpressed, a press at
    // (50, 60) gives a Move with held false, then a Press with held true.
    applyMouseMove(p);
    if (down == s.mouseHeld) return;
    s.mouseHeld = down;
    // If a finger last set primaryPos and the mouse hasn't moved since, applyMouseMove() returned
    // early; this brings the primary position back to the mouse.
    s.primaryPos = s.mousePos;
    pushEvent(0, down ? PointerEventType::Press : PointerEventType::Release, s.mousePos, true,
              down);
    (down ? s.primaryPressed : s.primaryReleased) = true;
}

void applyFingerMove(Finger& f, Vec2 p) {
    if (p == f.pos) return;
    f.pos = p;
    f.moved = true;
    bool primary = f.id == st().primaryFinger;
    if (primary) st().primaryPos = p;
    pushEvent(f.id, PointerEventType::Move, p, primary, true);
}

void applyFingerDown(int64_t source, Vec2 p) {
    State& s = st();
    if (Finger* f = findDownFinger(source)) {  // a repeated down: treat as a move
        applyFingerMove(*f, p);
        return;
    }
    Finger f;
    f.source = source;
    f.id = freeFingerId();
    f.pos = p;
    f.began = true;
    // A finger that lands while none is primary takes the role. When it lifts, a finger still down
    // is not promoted; the role waits for the next one to land.
    bool primary = s.primaryFinger < 0;
    if (primary) {
        s.primaryFinger = f.id;
        s.primaryPos = p;
        s.primaryPressed = true;
    }
    s.fingers.push_back(f);
    pushEvent(f.id, PointerEventType::Press, p, primary, true);
}

void applyFingerUp(int64_t source, Vec2 p) {
    State& s = st();
    Finger* f = findDownFinger(source);
    if (!f) return;
    // Done while the finger still counts as down, so a lift at a new place gives a Move with held
    // true and then a Release at the same point.
    applyFingerMove(*f, p);
    f->down = false;
    f->ended = true;
    bool primary = f->id == s.primaryFinger;
    if (primary) {
        s.primaryFinger = -1;
        s.primaryReleased = true;
    }
    pushEvent(f->id, PointerEventType::Release, f->pos, primary, false);
}

// Edges come only from a change of held. A down and an up in one batch leave held false but set
// both wentDown and wentUp, so a quick tap isn't lost.
void applyKey(Key key, bool down) {
    State& s = st();
    size_t i = keyIndex(key);
    if (i == 0) return;
    if (down && !s.held[i]) {
        s.held[i] = true;
        s.wentDown[i] = true;
    } else if (!down && s.held[i]) {
        s.held[i] = false;
        s.wentUp[i] = true;
    }
}

void applyPadButton(int b, bool down) {
    State& s = st();
    if (b < 0 || b >= kGamepadButtonCount) return;
    auto i = static_cast<size_t>(b);
    // The edge has to be worked out before padHeld is overwritten below. Pad buttons keep no
    // matching up edge.
    if (down && !s.padHeld[i]) s.padDown[i] = true;
    s.padHeld[i] = down;
}

// Uses the normal release paths, so held keys get wentUp edges and held pointers get Release
// events. Pad buttons and axes go straight to rest, having no up edge to report.
void applyReleaseAll() {
    State& s = st();
    for (int k = 1; k < kKeyCount; ++k) applyKey(static_cast<Key>(k), false);
    applyMouseButton(false, s.mousePos);
    std::vector<std::pair<int64_t, Vec2>> down;
    for (auto& f : s.fingers)
        if (f.down) down.emplace_back(f.source, f.pos);
    for (auto& [source, pos] : down) applyFingerUp(source, pos);
    s.axes.fill(0.0f);
    s.padHeld.fill(false);
}

void apply(const Raw& r) {
    State& s = st();
    switch (r.kind) {
        case RawKind::Key:
            applyKey(static_cast<Key>(r.code), r.down);
            break;
        case RawKind::MouseMove:
            applyMouseMove(r.pos);
            break;
        case RawKind::MouseButton:
            applyMouseButton(r.down, r.code == kAtMouse ? s.mousePos : r.pos);
            break;
        case RawKind::FingerDown:
            applyFingerDown(r.finger, r.pos);
            break;
        case RawKind::FingerMove:
            if (Finger* f = findDownFinger(r.finger)) applyFingerMove(*f, r.pos);
            break;
        case RawKind::FingerUp:
            applyFingerUp(r.finger, r.pos);
            break;
        case RawKind::PadAxis:
            if (r.code >= 0 && r.code < kGamepadAxisCount)
                s.axes[static_cast<size_t>(r.code)] = r.value;
            break;
        case RawKind::PadButton:
            applyPadButton(r.code, r.down);
            break;
        case RawKind::PadReset:
            s.axes.fill(0.0f);
            s.padHeld.fill(false);
            break;
        case RawKind::ReleaseAll:
            applyReleaseAll();
            break;
    }
}

// Tries each device until one opens, passing over any that fails. The loop index is only a place
// in SDL's list, so the instance id is stored to match later events.
void openFirstController() {
    State& s = st();
    for (int i = 0; i < SDL_NumJoysticks() && !s.pad; ++i) {
        if (!SDL_IsGameController(i)) continue;
        s.pad = SDL_GameControllerOpen(i);
        if (s.pad) s.padInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s.pad));
    }
}

// SDL axes run from -32768 to 32767, so the lowest reading divides to about -1.00003 and the clamp
// brings it to -1. Triggers keep only 0 to 1.
float axisValue(int axis, int16_t raw) {
    float v = static_cast<float>(raw) / 32767.0f;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return std::clamp(v, 0.0f, 1.0f);
    return std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

void Input::handleEvent(const SDL_Event& e) {
    State& s = st();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Without this, an auto-repeat arriving after a ReleaseAll would press the key again.
            if (e.key.repeat) break;
            Key k = sdl::keyFromKeycode(e.key.keysym.sym);
            if (k != Key::Unknown) push({RawKind::Key, static_cast<int>(k), e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_MOUSEMOTION:
            // Touch screens also produce emulated mouse events; the finger events already count.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            push({RawKind::MouseMove, 0, false, windowToPixels(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            push({RawKind::MouseButton, 0, e.type == SDL_MOUSEBUTTONDOWN,
                  windowToPixels(e.button.x, e.button.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Raw r{e.type == SDL_FINGERDOWN ? RawKind::FingerDown
                  : e.type == SDL_FINGERUP ? RawKind::FingerUp
                                           : RawKind::FingerMove};
            r.finger = static_cast<int64_t>(e.tfinger.fingerId);
            r.pos = Vec2(e.tfinger.x * static_cast<float>(Screen::width()),
                         e.tfinger.y * static_cast<float>(Screen::height()));
            push(r);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!s.pad) openFirstController();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (s.pad && e.cdevice.which == s.padInstance) {
                SDL_GameControllerClose(s.pad);
                s.pad = nullptr;
                s.padInstance = -1;
                // Queued rather than applied at once, so readings of the old pad still waiting are
                // applied first and can't outlive the reset. Events of a newly opened pad land
                // after it.
                push({RawKind::PadReset});
                openFirstController();
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (!s.pad || e.caxis.which != s.padInstance) break;
            GamepadAxis a = sdl::axisFromSdl(e.caxis.axis);
            if (a == GamepadAxis::Count) break;
            Raw r{RawKind::PadAxis, static_cast<int>(a)};
            r.value = axisValue(e.caxis.axis, e.caxis.value);
            push(r);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (!s.pad || e.cbutton.which != s.padInstance) break;
            GamepadButton b = sdl::buttonFromSdl(e.cbutton.button);
            if (b != GamepadButton::Count)
                push({RawKind::PadButton, static_cast<int>(b), e.type == SDL_CONTROLLERBUTTONDOWN});
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys released while another window has focus never reach us; let go of everything.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) push({RawKind::ReleaseAll});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            push({RawKind::ReleaseAll});
            break;
        default:
            break;
    }
}

void Input::beginFrame() {
    State& s = st();
    ++s.frame;
    s.wentDown.fill(false);
    s.wentUp.fill(false);
    s.padDown.fill(false);
    s.primaryPressed = s.primaryReleased = false;
    s.events.clear();
    // Fingers lifted earlier go before the batch runs; those lifted in this batch stay listed for
    // the whole frame.
    std::erase_if(s.fingers, [](const Finger& f) { return !f.down; });
    for (auto& f : s.fingers) f.began = f.moved = false;
    // Carried edges go in before the batch, which sets edges but never clears them, so both show
    // this frame. The carried copies are then cleared so they don't show again in the frame after.
    s.wentDown = s.carriedDown;
    s.wentUp = s.carriedUp;
    s.padDown = s.carriedPadDown;
    s.primaryPressed = s.carriedPressed;
    s.primaryReleased = s.carriedReleased;
    s.carriedDown.fill(false);
    s.carriedUp.fill(false);
    s.carriedPadDown.fill(false);
    s.carriedPressed = s.carriedReleased = false;
    // Applying can't add to the queue, but swap it out anyway so a re-entrant inject lands next
    // frame.
    std::vector<Raw> batch;
    batch.swap(s.pending);
    for (const Raw& r : batch) apply(r);
}

// Sets the frame's edges aside, applies the queue to cleared ones, then merges. If Space went down
// in the frame and this call presses A, wentDown ends with both but carriedDown gains only A.
std::vector<PointerEvent> Input::deliverNow() {
    State& s = st();
    // Only what this delivery makes is carried, not what the last frame already showed.
    auto down = s.wentDown, up = s.wentUp;
    auto padDown = s.padDown;
    bool pressed = s.primaryPressed, released = s.primaryReleased;
    s.wentDown.fill(false);
    s.wentUp.fill(false);
    s.padDown.fill(false);
    s.primaryPressed = s.primaryReleased = false;
    const size_t firstNew = s.events.size();
    std::vector<Raw> batch;
    batch.swap(s.pending);
    for (const Raw& r : batch) apply(r);
    for (size_t i = 0; i < down.size(); ++i) {
        // The OR keeps edges from an earlier call between the same two frames. Carrying must come
        // before the frame's old edges are merged back below, or those would show twice.
        s.carriedDown[i] = s.carriedDown[i] || s.wentDown[i];
        s.carriedUp[i] = s.carriedUp[i] || s.wentUp[i];
        s.wentDown[i] = s.wentDown[i] || down[i];
        s.wentUp[i] = s.wentUp[i] || up[i];
    }
    for (size_t i = 0; i < padDown.size(); ++i) {
        s.carriedPadDown[i] = s.carriedPadDown[i] || s.padDown[i];
        s.padDown[i] = s.padDown[i] || padDown[i];
    }
    s.carriedPressed = s.carriedPressed || s.primaryPressed;
    s.carriedReleased = s.carriedReleased || s.primaryReleased;
    s.primaryPressed = s.primaryPressed || pressed;
    s.primaryReleased = s.primaryReleased || released;
    std::vector<PointerEvent> made(s.events.begin() + static_cast<std::ptrdiff_t>(firstNew),
                                   s.events.end());
    s.events.resize(firstNew);
    return made;
}

void Input::reset() {
    g_keysCaptured = false;
    State& s = st();
    SDL_GameController* pad = s.pad;
    SDL_JoystickID inst = s.padInstance;
    uint64_t frame = s.frame;
    // A fresh State would lose the handle of the open device. The frame count is kept too, so a
    // consumer that remembers the last frame it handled doesn't meet that number again.
    s = State{};
    s.pad = pad;  // the device stays open; only its readings are forgotten
    s.padInstance = inst;
    s.frame = frame;
}

void Input::injectKey(Key key, bool down) { push({RawKind::Key, static_cast<int>(key), down}); }

void Input::injectPointer(float x, float y, bool down) {
    push({RawKind::MouseButton, 0, down, Vec2(x, y)});
}

void Input::injectPointerMove(float x, float y) {
    push({RawKind::MouseMove, 0, false, Vec2(x, y)});
}

void Input::injectPointerButton(bool down) {
    // Resolved against the mouse position when applied, after any queued move.
    push({RawKind::MouseButton, kAtMouse, down});
}

void Input::injectFingerDown(int64_t finger, float x, float y) {
    Raw r{RawKind::FingerDown};
    r.finger = finger;
    r.pos = Vec2(x, y);
    push(r);
}

void Input::injectFingerMove(int64_t finger, float x, float y) {
    Raw r{RawKind::FingerMove};
    r.finger = finger;
    r.pos = Vec2(x, y);
    push(r);
}

void Input::injectFingerUp(int64_t finger, float x, float y) {
    Raw r{RawKind::FingerUp};
    r.finger = finger;
    r.pos = Vec2(x, y);
    push(r);
}

void Input::injectGamepadAxis(GamepadAxis axis, float value) {
    Raw r{RawKind::PadAxis, static_cast<int>(axis)};
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    r.value = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
    push(r);
}

void Input::injectGamepadButton(GamepadButton button, bool down) {
    push({RawKind::PadButton, static_cast<int>(button), down});
}

void Input::injectReleaseAll() { push({RawKind::ReleaseAll}); }

// Capture changes only what the queries answer. State is still updated meanwhile, so a key held
// when capture ends reads as held at once.
void Input::setKeysCaptured(bool captured) { g_keysCaptured = captured; }
bool Input::keysCaptured() { return g_keysCaptured; }
bool Input::overlayKeyDown(Key key) { return st().wentDown[keyIndex(key)]; }
bool Input::overlayGamepadButtonDown(GamepadButton button) {
    int i = static_cast<int>(button);
    return i >= 0 && i < kGamepadButtonCount && st().padDown[static_cast<size_t>(i)];
}

bool Input::keyDown(Key key) { return !g_keysCaptured && st().wentDown[keyIndex(key)]; }
bool Input::keyHeld(Key key) { return !g_keysCaptured && st().held[keyIndex(key)]; }
bool Input::keyUp(Key key) { return !g_keysCaptured && st().wentUp[keyIndex(key)]; }
bool Input::anyKeyDown() {
    if (g_keysCaptured) return false;
    const auto& d = st().wentDown;
    return std::any_of(d.begin() + 1, d.end(), [](bool b) { return b; });
}

Vec2 Input::pointerPosition() { return bottomLeft(st().primaryPos); }
Vec2 Input::pointerPositionTopLeft() { return st().primaryPos; }

// Not limited to the primary pointer: a second finger left down keeps this true after
// pointerReleased() has reported the first one's lift.
bool Input::pointerHeld() {
    const State& s = st();
    return s.mouseHeld ||
           std::any_of(s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.down; });
}
bool Input::pointerPressed() { return st().primaryPressed; }
bool Input::pointerReleased() { return st().primaryReleased; }

const std::vector<PointerEvent>& Input::pointerEvents() { return st().events; }

// A finger lifted this frame is still found, with held false, until the next beginFrame() drops it
// from the list.
std::optional<PointerState> Input::pointer(int pointerId) {
    const State& s = st();
    if (pointerId == 0) return PointerState{0, bottomLeft(s.mousePos), s.mouseHeld};
    for (const auto& f : s.fingers)
        if (f.id == pointerId) return PointerState{f.id, bottomLeft(f.pos), f.down};
    return std::nullopt;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> out;
    for (const auto& f : st().fingers) {
        // The order sets the precedence: a finger that lands and lifts in one frame reports Ended,
        // and one that lands and moves reports Began.
        TouchPhase phase = f.ended   ? TouchPhase::Ended
                           : f.began ? TouchPhase::Began
                           : f.moved ? TouchPhase::Moved
                                     : TouchPhase::Stationary;
        out.push_back(Touch{f.id, bottomLeft(f.pos), phase});
    }
    return out;
}

bool Input::gamepadConnected() { return st().pad != nullptr; }

float Input::gamepadAxis(GamepadAxis axis) {
    int i = static_cast<int>(axis);
    if (g_keysCaptured) return 0.0f;
    return (i >= 0 && i < kGamepadAxisCount) ? st().axes[static_cast<size_t>(i)] : 0.0f;
}

bool Input::gamepadButtonHeld(GamepadButton button) {
    int i = static_cast<int>(button);
    return !g_keysCaptured && i >= 0 && i < kGamepadButtonCount &&
           st().padHeld[static_cast<size_t>(i)];
}

bool Input::gamepadButtonDown(GamepadButton button) {
    int i = static_cast<int>(button);
    return !g_keysCaptured && i >= 0 && i < kGamepadButtonCount &&
           st().padDown[static_cast<size_t>(i)];
}

uint64_t Input::frame() { return st().frame; }

}  // namespace engine
