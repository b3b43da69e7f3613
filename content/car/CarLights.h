#pragma once
// A car's lights: headlamps (glowing lenses and a pool of light on the road ahead) and tail lamps
// glowing red, switched on when the car's first frame finds a night or dusk track active. The
// brake lights (the vehicle layer's) shine brighter over the tail lamps either way.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace content {

struct CarBodyMesh;

class CarLights : public engine::Component {
  public:
    engine::Ref<engine::GameObject> lightsOn;  // lenses, beam and tail glow, shown while on

    bool on() const { return on_; }
    void setOn(bool on);

    void start() override;

    // Adds the lights' objects to a car dressed with `mesh`.
    static CarLights& fit(engine::GameObject& car, const CarBodyMesh& mesh);

  private:
    bool on_ = false;
};

}  // namespace content
