#pragma once
// Hands the driving axes (on-screen controls, keyboard, game controller, already combined by the
// touch layer) to the car's controller before every physics step. A driving bot that sets the
// controller's inputs itself raises enabledByBot, and this component leaves them alone. On/off
// steering goes through the drift assist at driftAssist's level; analog steering reaches the car as
// it is.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "vehicle/DriftAssist.h"

namespace vehicle {

class VehicleController;

class VehicleInput : public engine::Component {
  public:
    bool enabledByBot = false;
    DriftAssist::Level driftAssist = DriftAssist::Level::Normal;
    const DriftAssist& assist() const { return assist_; }

    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

  private:
    engine::Ref<VehicleController> m_vehicle;
    DriftAssist assist_;
};

}  // namespace vehicle
