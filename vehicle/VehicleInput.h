#pragma once
// Hands the driving axes (on-screen controls, keyboard, game controller, already combined by the
// touch layer) to the car's controller every frame. A driving bot that sets the controller's
// inputs itself raises enabledByBot, and this component leaves them alone.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vehicle {

class VehicleController;

class VehicleInput : public engine::Component {
public:
    bool enabledByBot = false;

    void onEnable() override;
    void update() override;

private:
    engine::Ref<VehicleController> m_vehicle;
};

}  // namespace vehicle
