/*
 * Turns key, pad and stick presses into a focus on one button, and draws it. handle() reads the
 * input and rebuilds the tree only when a key matters, follow() repairs the focus after a layout,
 * and paint() outlines whatever focused() returns. All of them pick from the same candidate list,
 * rebuilt from the tree on each use, so no index is kept between calls. The claim and press frame
 * stamps are shared by every instance, while the focus, its visibility and the stick state belong
 * to one.
 */
#include "engine/ui/FocusNavigation.h"

#include <imgui.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusDirection.h"
#include "engine/ui/UiSounds.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Frame number of the latest claim; 0 stands for no claim yet.
uint64_t& claimedFrame() {
    static uint64_t frame = 0;
    return frame;
}

uint64_t& pressedFrame() {
    static uint64_t frame = 0;
    return frame;
}

constexpr float kStickThreshold = 0.5f;

// The buttons the focus may stand on, with their screen rectangles, in draw order.
struct Candidates {
    std::vector<Button*> buttons;
    std::vector<Rect> rects;

    std::optional<size_t> indexOf(const Button* b) const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == b) return i;
        return std::nullopt;
    }
};

Candidates candidatesOf(const UiTree& tree) {
    const auto& nodes = tree.nodes();
    const Canvas* top = nullptr;
    std::vector<const UiNode*> reachable;
    for (const UiNode& n : nodes) {
        if (!n.button || !n.button->interactable || !n.button->isActiveAndEnabled()) continue;
        // A button covered at its centre fails here, because the hit test then returns something
        // else.
        if (tree.hitTest(n.place.rect.center()) != n.button) continue;
        reachable.push_back(&n);
        top = n.canvas;  // nodes run in draw order: the last one found lies on the topmost canvas
    }
    Candidates c;
    // A second pass is needed because the topmost canvas is known only once all nodes have been
    // seen.
    for (const UiNode* n : reachable) {
        if (n->canvas != top) continue;
        c.buttons.push_back(n->button);
        c.rects.push_back(n->place.rect);
    }
    return c;
}

bool keyWentDown(Key key) {
    return Input::keysCaptured() ? Input::overlayKeyDown(key) : Input::keyDown(key);
}

bool padWentDown(GamepadButton button) {
    return Input::keysCaptured() ? Input::overlayGamepadButtonDown(button)
                                 : Input::gamepadButtonDown(button);
}

int stickDirection(float value) {
    if (value >= kStickThreshold) return 1;
    if (value <= -kStickThreshold) return -1;
    return 0;
}

}  // namespace

void FocusNavigation::claimKeysForPlay() { claimedFrame() = Input::frame(); }

bool FocusNavigation::pressedThisFrame() {
    return pressedFrame() != 0 && pressedFrame() == Input::frame();
}

bool FocusNavigation::acting() const {
    if (Input::keysCaptured()) return true;
    const uint64_t now = Input::frame(), claimed = claimedFrame();
    // A claim in frame 100 holds through frame 101 and lapses in 102, so it does not matter
    // whether the claimer runs before or after handle(). Testing now >= claimed first keeps the
    // unsigned subtraction from wrapping.
    const bool claimedLately = claimed != 0 && now >= claimed && now - claimed <= 1;
    return !claimedLately;
}

Button* FocusNavigation::focused() const { return visible_ && acting() ? focus_.get() : nullptr; }

bool FocusNavigation::handle(UiTree& tree, const std::vector<PointerEvent>& events) {
    // The stick's edges are tracked even while the focus does not act, so a stick held through a
    // race does not read as a fresh push when the pause screen comes up.
    const int sx = stickDirection(Input::gamepadAxis(GamepadAxis::LeftX));
    const int sy = stickDirection(Input::gamepadAxis(GamepadAxis::LeftY));
    // A push counts once, when the direction changes: 0 to 1 or -1 to 1 is a push right, and
    // staying at 1 is nothing. Negative y is up here.
    const bool stickLeft = sx < 0 && stickX_ >= 0, stickRight = sx > 0 && stickX_ <= 0;
    const bool stickUp = sy < 0 && stickY_ >= 0, stickDown = sy > 0 && stickY_ <= 0;
    stickX_ = sx, stickY_ = sy;

    // Comes before the acting() test, so a pointer hides the focus even while play holds the keys.
    if (!events.empty()) visible_ = false;
    if (!acting()) return false;
    std::optional<FocusMove> move;
    if (keyWentDown(Key::Up) || padWentDown(GamepadButton::DpadUp) || stickUp)
        move = FocusMove::Up;
    else if (keyWentDown(Key::Down) || padWentDown(GamepadButton::DpadDown) || stickDown)
        move = FocusMove::Down;
    else if (keyWentDown(Key::Left) || padWentDown(GamepadButton::DpadLeft) || stickLeft)
        move = FocusMove::Left;
    else if (keyWentDown(Key::Right) || padWentDown(GamepadButton::DpadRight) || stickRight)
        move = FocusMove::Right;
    const bool press =
        keyWentDown(Key::Return) || keyWentDown(Key::Space) || padWentDown(GamepadButton::South);
    if (!move && !press) return false;

    tree.build();
    const Candidates c = candidatesOf(tree);
    std::optional<size_t> at = visible_ ? c.indexOf(focus_.get()) : std::nullopt;
    // Also taken when the focused button is no longer a candidate. With no candidates the focus is
    // empty but still visible, which lets follow() fill it in once a button appears.
    if (!at) {
        // The first key only shows where the focus is; it neither moves nor presses.
        at = firstFocus(c.rects);
        visible_ = true;
        focus_ = at ? Ref<Button>(c.buttons[*at]) : Ref<Button>();
        if (at && UiSounds::move) UiSounds::move();
        return false;
    }
    // A direction wins over a press made in the same frame.
    if (move) {
        const size_t from = *at;
        // Safe to dereference: the index is in range, and nextFocus() then returns at least that
        // same index.
        at = nextFocus(c.rects, *at, *move);
        focus_ = Ref<Button>(c.buttons[*at]);
        if (*at != from && UiSounds::move) UiSounds::move();
        return false;
    }
    // Stamped before the click, so code run by the click already sees pressedThisFrame() as true.
    pressedFrame() = Input::frame();
    c.buttons[*at]->click();
    return true;
}

void FocusNavigation::follow(const UiTree& tree) {
    if (!visible_ || !acting()) return;
    const Candidates c = candidatesOf(tree);
    if (c.indexOf(focus_.get())) return;
    const std::optional<size_t> first = firstFocus(c.rects);
    focus_ = first ? Ref<Button>(c.buttons[*first]) : Ref<Button>();
}

void FocusNavigation::paint(const UiTree& tree, ImDrawList& list, float screenHeight) const {
    Button* b = focused();
    if (!b) return;
    for (const UiNode& n : tree.nodes()) {
        if (n.button != b) continue;
        const Rect& r = n.place.rect;
        const float grow = 4.0f;
        // Draw lists have y down while rectangles have y up, so the top edge comes from yMax(). On
        // a 720 px screen, y 100 and height 50 give 720 - 150 - 4 = 566 to 720 - 100 + 4 = 624.
        const ImVec2 mn(r.x - grow, screenHeight - r.yMax() - grow);
        const ImVec2 mx(r.xMax() + grow, screenHeight - r.y + grow);
        // The radius is in canvas units and needs the canvas scale to become pixels; adding the
        // margin keeps the outline's corners parallel to the button's.
        const float rounding = b->cornerRadius * (n.canvas ? n.canvas->scale() : 1.0f) + grow;
        // A dark rim under a bright one reads on light and dark buttons alike.
        list.AddRect(mn, mx, IM_COL32(20, 20, 20, 230), rounding, 0, 7.0f);
        list.AddRect(mn, mx, IM_COL32(255, 214, 64, 255), rounding, 0, 4.0f);
        return;
    }
}

}  // namespace engine
