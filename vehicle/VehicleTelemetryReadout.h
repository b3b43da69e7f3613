#pragma once
// The developer read-out of a car, as text for the driving display's overlay: speed and angle, a
// line per wheel (tyre slip and forces, or the ground material under it), mass and force totals,
// gear and rpm, damage state. Also the overlay's debug lines.
#include <string>

namespace vehicle {

class VehicleController;

class VehicleTelemetryReadout {
  public:
    enum DataMode { TireSlipAndForce = 0, GroundMaterial = 1 };

    static std::string text(const VehicleController& vehicle, int dataMode);
    // Lines at the centre of mass and at each wheel's contact (its forces); `atPhysicsPos` draws
    // the wheels where the last physics step left them rather than at the visual wheel.
    static void drawGizmos(const VehicleController& vehicle, bool atPhysicsPos);
};

}  // namespace vehicle
