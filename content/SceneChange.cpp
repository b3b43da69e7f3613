/*
 * Queues one scene load at start, holding its own copy of the name.
 */
#include "content/SceneChange.h"

#include "engine/scene/World.h"

namespace content {

void SceneChange::start() {
    const std::string name = sceneName;
    invoke([name] { engine::SceneManager::loadScene(name); }, delaySeconds);
}

}  // namespace content
