#pragma once
// The first race's controls hint (object "ControlsHint"): a strip over the top of the race with
// the keys, or the on-screen buttons on a touch screen.
namespace engine {
class Scene;
}

namespace content {

void buildControlsHint(engine::Scene& scene);

}  // namespace content
