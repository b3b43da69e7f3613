#pragma once
// The UI subsystem: lays the canvases out, turns pointer presses and releases into button presses
// and clicks, moves and presses the keyboard and controller focus, and draws the widgets over the
// 3D view. The app creates one and registers it with the World after calling
// engine::Input::beginFrame() each frame (pointer handling reads that frame's events in the input
// phase; drawing happens in the overlay phase).
//
// Scripts and tests find buttons and labels through it, by object name (or, for buttons, by label).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/UiTree.h"

struct ImDrawList;

namespace engine {

class Button;

class UiSystem : public Subsystem {
  public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The most recently created live UI system, or nullptr.
    static UiSystem* current();

    void beginFrame() override;     // pointer events of this input frame -> presses and clicks
    void renderOverlay() override;  // layout, draw lists, and the GPU when there is one
    void sceneUnloading() override;
    void pointerEventsNow(const std::vector<PointerEvent>& events) override;

    // The topmost active button (on an active canvas) whose object name, or else whose label text,
    // is `nameOrLabel`; with `interactableOnly` disabled buttons are passed over.
    Button* findButton(const std::string& nameOrLabel, bool interactableOnly = false);
    // Centre of a button's rectangle in screen pixels, top-left origin (what `pointer X Y` takes).
    static Vec2 buttonCenterTopLeft(const Button& button);
    // Text of the active label (Text or RichText, with its markup) on an object of that name.
    std::optional<std::string> findLabelText(const std::string& name);
    // The button a tap at this screen point (bottom-left origin) would hit.
    Button* buttonAt(Vec2 screenPoint);

    // The button the keyboard or controller focus stands on, or nullptr (see FocusNavigation).
    Button* focusedButton() const { return focus_.focused(); }

    // Last overlay frame: widgets laid out and vertices built (for tests and benchmarks).
    size_t lastWidgetCount() const { return lastWidgets_; }
    size_t lastVertexCount() const { return lastVertices_; }
    bool lastFrameDrawn() const { return lastDrawn_; }

  private:
    void handlePointers(const std::vector<PointerEvent>& events);

    UiTree tree_;
    FocusNavigation focus_;
    std::unique_ptr<ImDrawList> list_;
    std::map<int, Ref<Button>> pressedBy_;  // pointer id -> the button it went down on
    uint64_t handledInputFrame_ = 0;
    size_t lastWidgets_ = 0;
    size_t lastVertices_ = 0;
    bool lastDrawn_ = false;
    LiveList<UiSystem> live_{this};
};

}  // namespace engine
