#pragma once
// A car and its driving display in a scene without physics: the test sets what the vehicle
// reports (travel, gear, engine speed) and runs frames.
#include <cmath>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/PrefsKeys.h"
#include "game/driving/VehicleTelemetry.h"
#include "tests/game/GameTestBase.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSound.h"
#include "vehicle/dynamics/ChassisState.h"
#include "vehicle/dynamics/GroundProbe.h"

namespace gametest {

// Nothing under the wheels: the model's step leaves the chassis velocity alone.
class NoGround : public vehicle::GroundProbe {
  public:
    bool cast(const engine::Vec3&, const engine::Vec3&, float, vehicle::GroundHit&) override {
        return false;
    }
};

struct DashboardOptions {
    bool sound = true;
    bool targetSet = true;  // false: the display finds the controller on its own object
    std::string missing;    // the object name of a reference left empty
};

class DashboardTestBase : public GameTestBase {
  protected:
    static constexpr const char* kLabels[] = {"TextKmh", "TextMph",    "TextCarAngle", "TextGear",
                                              "TextRpm", "TextPoints", "TextRunMoney"};

    void openDashboard(DashboardOptions options = {}) {
        app.loadScene("Race", [options](engine::Scene& s) {
            vehicle::CarSetup setup;
            setup.body.dragArea = 0.0f;  // nothing but the test changes the car's velocity
            engine::GameObject& car = s.createObject("PlayerCar");
            auto& controller = car.addComponent<vehicle::VehicleController>(setup);
            if (options.sound) car.addComponent<vehicle::VehicleSound>();
            engine::GameObject& host = options.targetSet ? s.createObject("Dashboard") : car;
            auto& display = host.addComponent<game::VehicleTelemetry>();
            if (options.targetSet) display.target = controller;
            auto text = [&](const std::string& name) -> engine::Ref<engine::Text> {
                auto& t = s.createObject(name).addComponent<engine::Text>("scene text");
                if (name == options.missing) return nullptr;
                return t;
            };
            display.textKmh = text("TextKmh");
            display.textMph = text("TextMph");
            display.textCarAngle = text("TextCarAngle");
            display.textGear = text("TextGear");
            display.textRpm = text("TextRpm");
            display.ganaPuntosText = text("TextPoints");
            display.totalMoneyUpdating = text("TextRunMoney");
            engine::GameObject& needle = s.createObject("Needle");
            if (options.missing != "Needle") display.needle = needle;
        });
    }

    vehicle::VehicleController& car() {
        return *find("PlayerCar").getComponent<vehicle::VehicleController>();
    }
    game::VehicleTelemetry& display() {
        engine::GameObject* o = app.world.findAny("Dashboard");
        return *(o ? o : &find("PlayerCar"))->getComponent<game::VehicleTelemetry>();
    }
    std::string text(const std::string& name) {
        return find(name).getComponent<engine::Text>()->text;
    }
    void resetLabels() {
        for (const char* name : kLabels)
            find(name).getComponent<engine::Text>()->text = "scene text";
    }

    // The car moves at `forward` m/s along its heading and `right` m/s to its right.
    void travel(float forward, float right) {
        vehicle::ChassisState s;
        s.position = engine::Vec3(0.0f, 100.0f, 0.0f);
        s.velocity = engine::kForward * forward + engine::kRight * right;
        s.gravity = engine::Vec3(0.0f);
        NoGround ground;
        car().model().step(s, ground, 1.0f / 60.0f);
    }
    // Forward speed in km/h (the display's rounding aside) with a drift angle in degrees.
    void drive(float kmh, float angleDegrees) {
        const float forward = kmh / 3.6f;
        travel(forward, forward * std::tan(glm::radians(angleDegrees)));
    }
    void engineState(int gear, float rpm) {
        car().model().drivetrain().gearbox().setGear(gear);
        car().model().drivetrain().setEngineRpm(rpm);
    }
    void arm(int value = 1) { store(game::keys::kDriftPointsReady, value); }
    int runPoints() { return stored(game::keys::kPuntosGanados); }
    // Points earned by one frame.
    int pointsOfOneFrame() {
        const int before = display().points();
        frame();
        return display().points() - before;
    }
    // Needle angle about z, degrees.
    float needleAngle() {
        const engine::Vec3 x = find("Needle").transform().rotation() * engine::kRight;
        return glm::degrees(std::atan2(x.y, x.x));
    }
};

}  // namespace gametest
