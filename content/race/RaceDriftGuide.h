#pragma once
// The first race's lesson (object "DriftGuide"): four short cards over the top of the race, after
// the controls hint, with a SKIP button; see game/race/DriftGuide.h.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// `controlsHint` is the strip the lesson waits for.
void buildDriftGuide(engine::Scene& scene, engine::GameObject& controlsHint);

}  // namespace content
