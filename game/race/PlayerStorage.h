#pragma once
// Holds the template of the car chosen in the garage for the whole process, across scene loads.
// Only the garage writes it; spawners copy it. Nothing clears it, and nothing of it is saved.
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace game {

class PlayerStorage : public engine::Component {
  public:
    // Empty until the garage's first frame.
    static inline engine::Prefab playerPrefab;
};

}  // namespace game
