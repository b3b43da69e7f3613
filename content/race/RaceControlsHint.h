#pragma once
// The first race's controls hint (object "ControlsHint"): a strip over the top of the race with
// the keys, or the on-screen buttons on a touch screen.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// Returns the hint's strip (what the first race's lesson waits for).
engine::GameObject& buildControlsHint(engine::Scene& scene);

}  // namespace content
