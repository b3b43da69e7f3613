#pragma once
// The menu's developer overlay: read-outs a developer wants and a player does not (the texture
// picker's pointer mapping), on a canvas of their own over every screen. Hidden unless F3 turns it
// on (F3 again turns it off) or the game starts with DRIFT_DEV_OVERLAY=1. Its labels keep being
// written while it is hidden, so turning it on shows the current values at once.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class DeveloperOverlay : public engine::Component {
  public:
    static constexpr const char* kCanvasName = "DeveloperOverlay";
    static constexpr const char* kEnvironment = "DRIFT_DEV_OVERLAY";

    // The overlay canvas (inactive unless the environment asks for it) and, on an object of its
    // own that stays active, the F3 switch. Read-outs go onto the returned canvas.
    static engine::GameObject& build(engine::Scene& scene);

    engine::Ref<engine::GameObject> overlay;

    void update() override;
};

}  // namespace content
