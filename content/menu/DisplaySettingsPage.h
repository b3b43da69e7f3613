#pragma once
// The settings' display page: the frame rate (30, 60 or the display's own), vsync, fullscreen,
// and the picture-quality level (Low, Medium, High, Auto) with what the chosen one switches off and
// the scale the 3D view is drawn at right now (Auto moves it). Each choice is stored at once
// (prefs keys "FrameRate", "Vsync", "Fullscreen", "Quality") and the next frame follows it.
//
// Objects for scripts: canvas "DisplaySettingsCanvas"; buttons "ButtonFrameRate30",
// "ButtonFrameRate60", "ButtonFrameRateDisplay", "ButtonVsyncOn", "ButtonVsyncOff",
// "ButtonFullscreenOn", "ButtonFullscreenOff", "ButtonQualityLow",
// "ButtonQualityMedium", "ButtonQualityHigh", "ButtonQualityAuto", "ButtonCloseDisplay"; labels
// "TextQualityInfo" (what the level switches off) and "TextQualityScale".
#include <string>

#include "engine/render/quality/QualityLevel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace content {

class DisplaySettingsPage : public engine::Component {
  public:
    // Builds the page (inactive) in `scene`.
    static DisplaySettingsPage& build(engine::Scene& scene);

    void open();
    void close();
    void update() override;

    // What a level switches off, as the page and docs/performance.md say it.
    static std::string levelSummary(engine::QualityLevel level);

  private:
    engine::Ref<engine::Text> info_, scale_;
};

}  // namespace content
