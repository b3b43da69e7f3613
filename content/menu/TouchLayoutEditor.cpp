/*
 * Lets the player rearrange the touch controls by turning finger movements and tool presses into
 * changes to the settings held by TouchLayoutStore. The page is built once and hidden; opening it
 * picks the control set to show, and from then on each update reads the layout afresh, finds the
 * pointer that holds a control and works out the rectangle it asks for. Drags, pinches and the
 * size buttons all go through dropShown, which either stores the new place or refuses it and
 * leaves the old one. Changes take effect in memory at once and are written out when the player
 * presses "Done". Rectangles are fractions of the screen measured from the bottom left, while
 * pointers are in pixels, so the code converts between the two throughout.
 */
#include "content/menu/TouchLayoutEditor.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "content/base/MenuWidgets.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "touch/ArrowControls.h"
#include "touch/SteeringWheelControls.h"
#include "touch/TouchLayoutApplier.h"
#include "touch/TouchLayoutStore.h"

namespace content {
namespace {

using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;
using touch::LayoutRect;
using touch::TouchLayoutSettings;
using touch::TouchLayoutStore;
using namespace menuui;

// A still road under the controls: grass, tarmac, a dashed centre line.
void stillRoad(GameObject& root) {
    // Anchors at two fractions of the canvas with a zero sizeDelta make the strip span exactly
    // that part at any window size; the size given to the factory is overwritten.
    auto stretched = [&](const char* name, engine::Color c, Vec2 lo, Vec2 hi) {
        engine::Image& i = UiFactory::image(root, name, kCentre, {0, 0}, {10, 10}, c);
        auto& rt = UiFactory::rectOf(i.gameObject());
        rt.anchorMin = lo;
        rt.anchorMax = hi;
        rt.sizeDelta = Vec2(0.0f);
        rt.anchoredPosition = Vec2(0.0f);
    };
    stretched("StillGrass", {0.22f, 0.42f, 0.2f, 1.0f}, {0, 0}, {1, 1});
    stretched("StillSky", {0.55f, 0.7f, 0.86f, 1.0f}, {0, 0.62f}, {1, 1});
    stretched("StillRoad", {0.28f, 0.29f, 0.31f, 1.0f}, {0.3f, 0}, {0.7f, 0.62f});
    for (int d = 0; d < 5; ++d) {
        // Dashes start every 0.12 and are 0.06 long: the last starts at 0.52 and ends at 0.58,
        // short of the road's far end at 0.62.
        const float y = 0.04f + 0.12f * static_cast<float>(d);
        stretched("StillDash", {0.95f, 0.95f, 0.9f, 1.0f}, {0.493f, y}, {0.507f, y + 0.06f});
    }
}

// x is the left edge, so the width comes off as well: x 0.1 with width 0.2 becomes 0.7. Mirroring
// twice gives the first rectangle back, so this serves both directions.
LayoutRect mirroredRect(LayoutRect r) { return {1.0f - r.x - r.w, r.y, r.w, r.h}; }

// The tool bar, in canvas units.
constexpr float kBarWidth = 1000.0f, kBarHeight = 170.0f, kBarTopGap = 12.0f;

}  // namespace

TouchLayoutEditor& TouchLayoutEditor::build(engine::Scene& scene, const std::string& dataDir) {
    GameObject& root = UiFactory::canvas(scene, "TouchLayoutEditorCanvas", 36).gameObject();
    auto& editor = root.addComponent<TouchLayoutEditor>();
    editor.dataDir_ = dataDir;
    stillRoad(root);
    editor.arrows_ = &touch::ArrowControls::create(root, "EditArrows").gameObject();
    editor.steeringSet_ = &touch::SteeringWheelControls::create(root, "EditSteering").gameObject();
    for (GameObject* set : {editor.arrows_.get(), editor.steeringSet_.get()})
        UiFactory::rectOf(*set).stretch();
    // Where the race's pause button sits: kept clear.
    engine::Image& pause = UiFactory::image(root, "LayoutPauseButton", kCentre, {0, 0}, {10, 10},
                                            {0.1f, 0.1f, 0.12f, 0.6f});
    label(pause.gameObject(), "Text", "II", kCentre, {0, 0}, {60, 60}, 34.0f);
    editor.pause_ = &pause.gameObject();

    GameObject& bar =
        panel(root, "LayoutBar", kTop, {0, -kBarTopGap}, {kBarWidth, kBarHeight}).gameObject();
    editor.bar_ = &bar;
    editor.canvas_ = root.getComponent<engine::Canvas>();
    struct Tool {
        const char* name;
        const char* caption;
        void (TouchLayoutEditor::*op)(int);
        int arg;
    };
    // The last column is the direction handed to the method; the size of a step is decided there.
    const Tool tools[] = {
        {"ButtonLayoutOpacityDown", "Fainter", &TouchLayoutEditor::changeOpacity, -1},
        {"ButtonLayoutOpacityUp", "Bolder", &TouchLayoutEditor::changeOpacity, 1},
        {"ButtonLayoutSmaller", "Smaller", &TouchLayoutEditor::resize, -1},
        {"ButtonLayoutBigger", "Bigger", &TouchLayoutEditor::resize, 1},
        {"ButtonWheelDegreesDown", "Wheel -", &TouchLayoutEditor::changeWheelDegrees, -1},
        {"ButtonWheelDegreesUp", "Wheel +", &TouchLayoutEditor::changeWheelDegrees, 1},
        {"ButtonWheelDeadZoneDown", "Dead -", &TouchLayoutEditor::changeWheelDeadZone, -1},
        {"ButtonWheelDeadZoneUp", "Dead +", &TouchLayoutEditor::changeWheelDeadZone, 1},
    };
    // The count must match the rows of the table above. x runs from -430 to 431 in steps of 123,
    // which leaves 8 units between buttons 115 wide.
    for (int i = 0; i < 8; ++i) {
        const float x = -430.0f + 123.0f * static_cast<float>(i);
        button(bar, tools[i].name, tools[i].caption, kTop, {x, -10}, {115, 48}, kButton, 20.0f)
            .onClick.add(editor, tools[i].op, tools[i].arg);
    }
    button(bar, "ButtonLayoutMirror", "Mirror for left hand", kTopLeft, {20, -66}, {300, 48},
           kButton, 22.0f)
        .onClick.add(editor, &TouchLayoutEditor::toggleMirror);
    button(bar, "ButtonLayoutReset", "Reset to default", kTopLeft, {330, -66}, {260, 48}, kButton,
           22.0f)
        .onClick.add(editor, &TouchLayoutEditor::reset);
    button(bar, "ButtonLayoutDone", "Done", kTopRight, {-20, -66}, {180, 48}, kAccent, 24.0f)
        .onClick.add(editor, &TouchLayoutEditor::done);
    editor.values_ =
        &label(bar, "TextLayoutValues", "", kBottom, {-180, 6}, {600, 40}, 20.0f, kDim);
    editor.status_ = &label(bar, "TextLayoutStatus", "Drag a control to move it", kBottom, {300, 6},
                            {400, 40}, 20.0f, kWhite);
    root.setActive(false);
    return editor;
}

// Read from the stored settings at each call, so a changed choice needs no notice here. A value
// other than 2 means the arrows.
bool TouchLayoutEditor::steering() const {
    return game::PrefsStore::ReadInt(game::keys::kMobileControls) == 2;
}

touch::ScreenSize TouchLayoutEditor::screen() const {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

// Worked out anew at each call from the control set, the screen size and the insets, so the result
// is a snapshot: changing it does nothing until it is stored and made current.
touch::TouchLayout TouchLayoutEditor::shown() const {
    return TouchLayoutStore::current().layoutFor(steering(), screen(),
                                                 engine::Screen::safeInsets());
}

// Selecting control 0 gives "Bigger" and "Smaller" something to work on before the player has
// touched a control.
void TouchLayoutEditor::open() {
    grabbedPointer_ = -1;
    unsavedShown_ = false;
    selected_ = 0;
    gameObject().setActive(true);
    arrows_->setActive(!steering());
    steeringSet_->setActive(steering());
    placePauseAndBar(shown().pauseButton);
    showValues("Drag a control to move it");
}

// The pause button where the race puts it, and the tool bar at the top of the safe area unless
// that would cover the pause button (a narrow screen): then just below it, so the pause button
// stays in sight.
void TouchLayoutEditor::placePauseAndBar(const LayoutRect& p) {
    // The rectangle's corners become the anchors, so the picture follows the fractions without any
    // conversion to canvas units.
    auto& pause = UiFactory::rectOf(*pause_);
    pause.anchorMin = {p.x, p.y};
    pause.anchorMax = {p.x + p.w, p.y + p.h};
    pause.sizeDelta = Vec2(0.0f);
    pause.anchoredPosition = Vec2(0.0f);
    const touch::ScreenSize sc = screen();
    const float scale = canvas_->scale();
    // The scale is a divisor below. With no usable size the bar keeps its last place, and a later
    // update tries again.
    if (sc.width <= 0.0f || sc.height <= 0.0f || scale <= 0.0f) return;
    // Below a phone's notch or rounded corners, like the race's HUD, so "Done" can be reached.
    const float topGap = kBarTopGap + engine::Screen::safeInsets().top / scale;
    // Both in pixels from the top-left; the bar's reaches up to the screen's edge.
    const float barWidth = kBarWidth * scale;
    // At scale 1 without an inset the tested area is 12 + 170 = 182 pixels high.
    const engine::Rect bar(sc.width / 2 - barWidth / 2, 0.0f, barWidth,
                           (topGap + kBarHeight) * scale);
    // Layout fractions count upwards and this rectangle counts down from the top, hence the flip:
    // y 0.88 and height 0.1 on a screen 1000 pixels high put the top edge at 20.
    const engine::Rect pauseRect(p.x * sc.width, (1.0f - p.y - p.h) * sc.height, p.w * sc.width,
                                 p.h * sc.height);
    const bool covers = bar.overlaps(pauseRect);
    // With the pause button ending at 120 pixels and a scale of 1, the bar moves down to 132.
    const float gap = covers ? pauseRect.yMax() / scale + kBarTopGap : topGap;
    UiFactory::rectOf(*bar_).anchoredPosition = {0.0f, -gap};
}

void TouchLayoutEditor::done() {
    grabbedPointer_ = -1;
    // An empty answer means saved. Each press tries again, so a second press may still succeed; if
    // it fails too, the editor closes anyway because the warning has been given.
    const std::string why = TouchLayoutStore::save(dataDir_);
    if (!why.empty() && !unsavedShown_) {
        // The layout drives this session either way; the player learns, before the editor
        // closes, that it will not outlast it.
        unsavedShown_ = true;
        showValues("Not saved: " + why);
        return;
    }
    unsavedShown_ = false;
    gameObject().setActive(false);
}

// Drops the shown control at `rect` (shown coordinates): stored unmirrored, refused over
// another control or the pause button.
touch::LayoutRect TouchLayoutEditor::barRect() const {
    // Pixels become fractions so that the bar can be compared with the controls' rectangles. The
    // result follows the bar's present place, so placePauseAndBar has to come first.
    const engine::Rect r = UiFactory::rectOf(*bar_).screenRect();
    const touch::ScreenSize sc = screen();
    return {r.x / sc.width, r.y / sc.height, r.width / sc.width, r.height / sc.height};
}

// Works on copies of the settings and the layout, so a refusal at any point returns false with
// nothing changed. The checks run in shown coordinates first, then in the unmirrored ones that are
// stored.
bool TouchLayoutEditor::dropShown(size_t index, LayoutRect rect) {
    TouchLayoutSettings s = TouchLayoutStore::current();
    const bool st = steering();
    touch::SafeInsets insets = engine::Screen::safeInsets();
    // In spite of its name this is still the layout as shown; it becomes the stored one when it is
    // unmirrored further down.
    touch::TouchLayout stored = TouchLayoutStore::current().layoutFor(st, screen(), insets);
    // Not under the tool bar; one already there (kept from another window size) may leave it.
    if (index >= stored.controls.size()) return false;
    const LayoutRect bar = barRect();
    // A finger can pull the rectangle past the screen's edge, so the bar is tested against where
    // the control would end up rather than where the finger asks for it.
    const LayoutRect fitted = touch::TouchLayout::clamped(rect, screen(), insets);
    if (touch::TouchLayout::overlap(fitted, bar) &&
        !touch::TouchLayout::overlap(stored.controls[index].rect, bar))
        return false;
    if (s.mirrored) stored = stored.mirrored();  // back to the unmirrored places
    // A control shown at x 0.7 with width 0.2 is stored at x 0.1.
    const LayoutRect r = s.mirrored ? mirroredRect(rect) : rect;
    // Unmirrored, the screen's left inset lies on the layout's right.
    if (s.mirrored) std::swap(insets.left, insets.right);
    if (!stored.place(index, r, screen(), insets)) return false;
    // The pause button is not mirrored; check the shown place too.
    if (s.mirrored &&
        touch::TouchLayout::overlap(stored.mirrored().controls[index].rect, stored.pauseButton))
        return false;
    // Filed under this control set and screen, then made current so that the next call to shown
    // already has it.
    s.store(st, screen(), stored);
    TouchLayoutStore::setCurrent(s);
    return true;
}

// Handles one stage of a gesture per call, in a fixed order: release, grab, pinch, end of pinch,
// drag. Each stage returns, so the later ones may rely on a grabbed pointer that is still held.
void TouchLayoutEditor::update() {
    const touch::ScreenSize sc = screen();
    const touch::TouchLayout layout = shown();
    // The window may have turned or been resized while the editor is open.
    placePauseAndBar(layout.pauseButton);
    // The first pointer held on a control grabs it; it follows until that pointer lifts.
    std::vector<engine::PointerState> held;
    // Pointer 0 is asked for here and again below if a finger has that id, so it may be listed
    // twice. Matching by pointerId keeps it from counting as a second finger.
    if (auto mouse = engine::Input::pointer(0); mouse && mouse->held) held.push_back(*mouse);
    for (const auto& t : engine::Input::touches())
        if (auto p = engine::Input::pointer(t.fingerId); p && p->held) held.push_back(*p);
    // Points into the list above, which must not grow from here on.
    const engine::PointerState* mine = nullptr;
    for (const auto& p : held)
        if (p.pointerId == grabbedPointer_) mine = &p;
    if (grabbedPointer_ >= 0 && !mine) {
        // Let go: the control stays at the last place it was allowed.
        grabbedPointer_ = -1;
        pinchSpread_ = 0.0f;
        const LayoutRect dropped = layout.controls[grabbed_].rect;
        // An unchanged rectangle means a plain tap: the control is selected for the size buttons
        // but was not moved.
        showValues(dropped == grabStart_ ? "Drag a control to move it"
                                         : layout.controls[grabbed_].name + " moved");
        return;
    }
    if (grabbedPointer_ < 0) {
        for (const auto& p : held) {
            // The first control in layout order that contains the pointer wins. Being held is
            // enough, so a finger that slides onto a control picks it up as well.
            for (size_t i = 0; i < layout.controls.size(); ++i) {
                const LayoutRect r = layout.controls[i].rect;
                const Vec2 corner(r.x * sc.width, r.y * sc.height);
                if (p.position.x < corner.x || p.position.y < corner.y ||
                    p.position.x > corner.x + r.w * sc.width ||
                    p.position.y > corner.y + r.h * sc.height)
                    continue;
                grabbedPointer_ = p.pointerId;
                grabbed_ = selected_ = i;
                // Keeps the control from jumping to the finger: gripped 50 pixels right of its
                // corner, it stays 50 pixels left of the finger for the whole drag.
                grabOffset_ = p.position - corner;
                grabStart_ = r;
                showValues("Moving " + layout.controls[i].name);
                return;
            }
        }
        return;
    }
    // A second finger pinches: the control scales about its centre with the fingers' spread.
    const engine::PointerState* other = nullptr;
    // With more than two fingers down, the last one listed sets the spread.
    for (const auto& p : held)
        if (p.pointerId != grabbedPointer_) other = &p;
    if (other) {
        const float spread = glm::length(other->position - mine->position);
        // Zero means no pinch has begun. The floor of one pixel marks it as begun and keeps the
        // division below from dividing by zero.
        if (pinchSpread_ <= 0.0f) {
            pinchSpread_ = std::max(spread, 1.0f);
            pinchStart_ = layout.controls[grabbed_].rect;
            return;
        }
        // Scaled from the rectangle at the pinch's start, not the present one, so frames do not
        // compound and a refused size can be undone by moving the fingers back. From 200 to 300
        // pixels the factor is 1.5: width 0.2 at x 0.4 becomes 0.3 at x 0.35.
        const float f = spread / pinchSpread_;
        LayoutRect r = pinchStart_;
        const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        r.w *= f;
        r.h *= f;
        r.x = cx - r.w / 2;
        r.y = cy - r.h / 2;
        if (!dropShown(grabbed_, r)) showValues("No room: it would cover another control");
        return;
    }
    if (pinchSpread_ > 0.0f) {
        // The pinch ended: the remaining finger drags on from where it is.
        pinchSpread_ = 0.0f;
        const LayoutRect now = layout.controls[grabbed_].rect;
        // Pinching has moved the corner, so the offset from the grab no longer fits; keeping it
        // would make the control jump on the next frame.
        grabOffset_ = mine->position - Vec2(now.x * sc.width, now.y * sc.height);
        return;
    }
    // Only the corner changes. A pointer at 350 with an offset of 50 on a screen 1000 pixels wide
    // gives x 0.3.
    LayoutRect r = layout.controls[grabbed_].rect;
    r.x = (mine->position.x - grabOffset_.x) / sc.width;
    r.y = (mine->position.y - grabOffset_.y) / sc.height;
    if (!dropShown(grabbed_, r)) showValues("Not over another control, pause or this bar");
}

void TouchLayoutEditor::toggleMirror() {
    TouchLayoutSettings s = TouchLayoutStore::current();
    // Only the flag changes: places are stored unmirrored, so switching back restores them
    // exactly.
    s.mirrored = !s.mirrored;
    TouchLayoutStore::setCurrent(s);
    showValues(s.mirrored ? "Mirrored for the left hand" : "Right-handed");
}

void TouchLayoutEditor::reset() {
    TouchLayoutSettings s = TouchLayoutStore::current();
    // Resets the layout for the present control set and screen. The mirror and the opacity are
    // separate settings, so they are put back one by one, the opacity from a freshly made settings
    // object.
    s.resetLayout(steering(), screen());
    s.mirrored = false;
    s.opacity = TouchLayoutSettings{}.opacity;
    TouchLayoutStore::setCurrent(s);
    showValues("Default layout");
}

void TouchLayoutEditor::changeOpacity(int steps) {
    TouchLayoutSettings s = TouchLayoutStore::current();
    // One step is a tenth. At a limit the value stays put.
    s.opacity = std::clamp(s.opacity + 0.1f * static_cast<float>(steps),
                           TouchLayoutSettings::kMinOpacity, TouchLayoutSettings::kMaxOpacity);
    TouchLayoutStore::setCurrent(s);
    showValues("Opacity changed");
}

void TouchLayoutEditor::resize(int steps) {
    const touch::TouchLayout layout = shown();
    // The selection is an index kept between calls, so it is checked against the layout in use
    // now.
    if (selected_ >= layout.controls.size()) return;
    LayoutRect r = layout.controls[selected_].rect;
    // Only the sign of the argument counts. The two factors are inverses, so one press each way
    // returns to the same size. Growing a width of 0.2 at x 0.4 gives 0.23 at x 0.385.
    const float f = steps > 0 ? 1.15f : 1.0f / 1.15f;
    // About the centre, keeping the shape (the wheel stays round).
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    r.w *= f;
    r.h *= f;
    r.x = cx - r.w / 2;
    r.y = cy - r.h / 2;
    showValues(dropShown(selected_, r) ? layout.controls[selected_].name + " resized"
                                       : "No room: it would cover another control");
}

void TouchLayoutEditor::changeWheelDegrees(int steps) {
    TouchLayoutSettings s = TouchLayoutStore::current();
    s.wheelDegrees =
        std::clamp(s.wheelDegrees + 30.0f * static_cast<float>(steps),
                   TouchLayoutSettings::kMinWheelDegrees, TouchLayoutSettings::kMaxWheelDegrees);
    TouchLayoutStore::setCurrent(s);
    showValues("Wheel sensitivity changed");
}

void TouchLayoutEditor::changeWheelDeadZone(int steps) {
    TouchLayoutSettings s = TouchLayoutStore::current();
    // The lower limit is no dead zone at all: a step down from 2 would give -2 and is held at 0.
    s.wheelDeadZone = std::clamp(s.wheelDeadZone + 4.0f * static_cast<float>(steps), 0.0f,
                                 TouchLayoutSettings::kMaxWheelDeadZone);
    TouchLayoutStore::setCurrent(s);
    showValues("Wheel dead zone changed");
}

// Reads the current settings, so callers must store their change before calling this or the line
// shows the old figures.
void TouchLayoutEditor::showValues(const std::string& status) {
    const TouchLayoutSettings& s = TouchLayoutStore::current();
    char line[160];
    // Repeated tenths may leave an opacity just under 0.7, which the cast would cut to 69; the
    // added half makes it 70. Text too long for the buffer is cut short.
    std::snprintf(line, sizeof line, "opacity %d%%   wheel %d deg for full lock   dead zone %d",
                  static_cast<int>(s.opacity * 100.0f + 0.5f), static_cast<int>(s.wheelDegrees),
                  static_cast<int>(s.wheelDeadZone));
    values_->text = line;
    status_->text = status;
}

}  // namespace content
