#pragma once
// The start scene (build index 0): the first thing the game shows, then on to the menu.
#include "content/start/GameSettings.h"

namespace engine {
class Scene;
}

namespace content {

void buildStartScene(engine::Scene& scene, const GameSettings& settings);

}  // namespace content
