#pragma once
// The settings' touch-layout editor: the chosen control set over a still picture of a road. Drag
// a control to move it (it will not go over another control, the pause button or the tool bar),
// pinch it with a
// second finger or use "Bigger" and "Smaller" to resize the last one touched, and the bar sets the
// opacity, the left-hand mirror, the wheel's sensitivity and dead zone, or resets the layout. Each
// orientation keeps its own layout; "Done" saves beside saved progress (when it cannot, it says
// why and stays open until pressed again).
//
// Objects for scripts: canvas "TouchLayoutEditorCanvas" with the sets "EditArrows" and
// "EditSteering"; buttons "ButtonLayoutMirror", "ButtonLayoutReset", "ButtonLayoutOpacityDown",
// "ButtonLayoutOpacityUp", "ButtonLayoutBigger", "ButtonLayoutSmaller", "ButtonWheelDegreesDown",
// "ButtonWheelDegreesUp", "ButtonWheelDeadZoneDown", "ButtonWheelDeadZoneUp",
// "ButtonLayoutDone"; labels "TextLayoutStatus", "TextLayoutValues".
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "touch/TouchLayout.h"

namespace engine {
class Canvas;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace content {

class TouchLayoutEditor : public engine::Component {
  public:
    static TouchLayoutEditor& build(engine::Scene& scene, const std::string& dataDir);

    void open();
    void done();
    void toggleMirror();
    void reset();
    void changeOpacity(int steps);
    void resize(int steps);
    void changeWheelDegrees(int steps);
    void changeWheelDeadZone(int steps);

    void update() override;

  private:
    bool steering() const;
    touch::ScreenSize screen() const;
    // The layout as shown (mirrored when asked).
    touch::TouchLayout shown() const;
    bool dropShown(size_t index, touch::LayoutRect rect);
    // The tool bar's place on the screen (fractions): a control under it could not be seen or
    // grabbed without pressing a tool.
    touch::LayoutRect barRect() const;
    void showValues(const std::string& status);
    void placePauseAndBar(const touch::LayoutRect& pause);

    engine::Ref<engine::GameObject> arrows_, steeringSet_, pause_, bar_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Text> status_, values_;
    std::string dataDir_;
    int grabbedPointer_ = -1;
    bool unsavedShown_ = false;  // "Done" said the layout could not be saved; the next one closes
    size_t grabbed_ = 0, selected_ = 0;
    engine::Vec2 grabOffset_{0.0f};  // pointer minus the control's corner, pixels
    touch::LayoutRect grabStart_;
    float pinchSpread_ = 0.0f;  // pixels between the two fingers when the pinch began
    touch::LayoutRect pinchStart_;
};

}  // namespace content
