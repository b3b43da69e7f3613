/*
 * Checks the telemetry text against the objects it is drawn from, using cars driven in the full
 * engine rig. Expected strings are built from the controller, the sound component and the loaded
 * set-up rather than fixed in advance, so retuning a car does not break them. The text is searched
 * for fragments, which leaves the layout around them free to change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/vehicle/EngineCarRig.h"
#include "tests/vehicle/TestCars.h"
#include "vehicle/VehicleSound.h"
#include "vehicle/VehicleTelemetryReadout.h"

namespace {

using vehicle::VehicleTelemetryReadout;

TEST(TelemetryReadout, ShowsTheCarsStateInBothModes) {
    vehicle_test::EngineCarRig rig(vehicle_test::loadCar(vehicle_test::kStarterCar));
    rig.place(engine::Vec3(0), 0.0f, 20.0f);
    rig.controls().throttle = 0.5f;
    rig.run(0.5f);
    const std::string forces =
        VehicleTelemetryReadout::text(rig.controller(), VehicleTelemetryReadout::TireSlipAndForce);
    // Rounded to a whole number as the readout must show it: 20 m/s would read 72 km/h.
    const int kmh = static_cast<int>(std::lround(rig.controller().speed() * 3.6f));
    EXPECT_NE(forces.find(std::to_string(kmh) + " km/h"), std::string::npos) << forces;
    EXPECT_NE(forces.find("FL: Fz"), std::string::npos) << forces;
    EXPECT_NE(forces.find("RR: Fz"), std::string::npos) << forces;
    // The gear expected in the text is the one the sound component simulates, not one read from
    // the drivetrain.
    const auto* sound = rig.car().getComponent<vehicle::VehicleSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_GE(sound->simulatedGear(), 1);
    EXPECT_NE(forces.find("Gear: " + std::to_string(sound->simulatedGear())), std::string::npos)
        << forces;
    EXPECT_NE(forces.find("Damage:"), std::string::npos);
    const std::string ground =
        VehicleTelemetryReadout::text(rig.controller(), VehicleTelemetryReadout::GroundMaterial);
    EXPECT_NE(ground.find("FL: asphalt"), std::string::npos) << ground;
    // The ground mode replaces the force figures instead of adding to them.
    EXPECT_EQ(ground.find("Fz"), std::string::npos);
}

// The readout shows the mass of the car it reads, whichever car that is.
TEST(TelemetryReadout, ShowsTheMassOfTheCarItReads) {
    std::vector<long> masses;
    // Each car gets its own rig, which is gone before the next one is built.
    for (int number : {1, 8}) {
        const vehicle::CarSetup setup = vehicle_test::loadCar(number);
        vehicle_test::EngineCarRig rig(setup);
        rig.place(engine::Vec3(0), 0.0f, 0.0f);
        rig.run(0.1f);
        const std::string text = VehicleTelemetryReadout::text(
            rig.controller(), VehicleTelemetryReadout::TireSlipAndForce);
        masses.push_back(std::lround(setup.body.mass));
        EXPECT_NE(text.find("Mass: " + std::to_string(masses.back()) + " kg"), std::string::npos)
            << "car " << number << ": " << text;
    }
    // With equal masses, a readout stuck on one car's figure would pass the loop above.
    EXPECT_NE(masses[0], masses[1]) << "pick two cars of different mass";
}

}  // namespace
