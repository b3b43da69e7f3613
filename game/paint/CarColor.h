#pragma once
// The paint target of one car: names the body material whose colour is the car's paint. Placed on
// the car's object tagged "CarColor"; the palette and both colour pickers find it by that tag.
// The colour lives only in the material: nothing is stored, nothing restored at start-up.
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CarColor : public engine::Component {
  public:
    CarColor();

    engine::Ref<engine::Material> materialBodyColor;

    // For scene bindings ("setColor" with a colour argument); a missing material stops the call.
    void setColor(engine::Color c);
};

}  // namespace game
