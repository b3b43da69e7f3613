#pragma once
// Loads a scene by name a while after its first frame (in game time).
#include <string>

#include "engine/scene/Component.h"

namespace content {

class SceneChange : public engine::Component {
  public:
    std::string sceneName;
    float delaySeconds = 0.0f;

    void start() override;
};

}  // namespace content
