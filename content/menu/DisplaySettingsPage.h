#pragma once
// The settings' display page: frame rate (30, 60 or the display's own), vsync, fullscreen and the
// graphics choices. Each is stored and applied with the next frame.
//
// Objects for scripts: canvas "DisplaySettingsCanvas"; "ButtonFrameRate30", "ButtonFrameRate60",
// "ButtonFrameRateDisplay", "ButtonVsyncOn", "ButtonVsyncOff", "ButtonFullscreenOn",
// "ButtonFullscreenOff", "ButtonEdgeSmoothingOn", "ButtonEdgeSmoothingOff"; "ButtonCloseDisplay".
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class DisplaySettingsPage : public engine::Component {
  public:
    // Builds the page (inactive) in `scene`.
    static DisplaySettingsPage& build(engine::Scene& scene);

    void open();
    void close();
};

}  // namespace content
