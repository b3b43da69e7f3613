#pragma once
// A pool of light thrown on the ground ahead of its object, along the object's forward axis: a
// car's headlight beam on the road. Drawn by the renderer as a patch laid on the ground below the
// object (found with the renderer's ground probe) and added onto what is already there, so it costs
// only the pixels it covers; it lights the road and kerbs, not the props standing in the beam.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GroundLight : public Component {
  public:
    Color color{1.0f, 0.93f, 0.78f};
    float intensity = 0.75f;  // added brightness at the brightest spot (0..1)
    float range = 26.0f;      // metres the pool reaches ahead
    float spread = 20.0f;     // half-angle of the beam, degrees
    float startWidth = 1.6f;  // metres across at the lamp

    // The enabled lights on active objects, in creation order (what the renderer draws from).
    static const std::vector<GroundLight*>& enabled();
    void onEnable() override;
    void onDisable() override;
    ~GroundLight() override;
};

}  // namespace engine
