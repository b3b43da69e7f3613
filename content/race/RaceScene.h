#pragma once
// The race scene (build index 2, "Race"): every car and every track, the race controller that
// switches on the chosen pair, the screens, both on-screen control sets, the tyre-smoke emitter and
// the chase camera.
#include "content/car/RaceContent.h"

namespace engine {
class Scene;
}

namespace content {

// The scene-wide fall-off volume's depth, below the deepest low ground a track may have (200 m).
inline constexpr float kSceneFallOffDepth = 230.0f;

// With the content loaded once for the process (throws ContentError on a bad file).
void buildRaceScene(engine::Scene& scene);
void buildRaceScene(engine::Scene& scene, const RaceContent& content);

}  // namespace content
