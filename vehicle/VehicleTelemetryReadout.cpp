/*
 * Formats a car's live state as a block of text and draws its wheel loads and tyre forces as lines
 * in the scene. Both functions keep nothing between calls: they read the controller and its model
 * afresh, wheel by wheel in the order front left, front right, rear left, rear right. The text
 * prefers the car's VehicleSound for gear and rpm and falls back on the drivetrain.
 */
#include "vehicle/VehicleTelemetryReadout.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSound.h"

namespace vehicle {

namespace {
const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};

// The attribute has the compiler check the arguments against the format string, as it does for
// printf.
std::string line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string line(const char* fmt, ...) {
    char buf[256];
    va_list args;
    va_start(args, fmt);
    // Output past 255 characters is cut, not written beyond the buffer; the newline is added
    // afterwards, so even a cut line ends properly.
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return std::string(buf) + "\n";
}
}  // namespace

std::string VehicleTelemetryReadout::text(const VehicleController& v, int dataMode) {
    const VehicleModel& m = v.model();
    std::string out;
    const float speed = v.speed();
    // A speed of 10 m/s reads as 36 km/h and 22 mph.
    out += line("Speed: %.1f m/s  %.0f km/h  %.0f mph  Angle: %.1f deg", speed, speed * 3.6f,
                speed * 2.23694f, v.speedAngle());
    for (int i = 0; i < 4; ++i) {
        const WheelState& w = m.wheels()[i];
        // Any mode other than GroundMaterial gives the slip and force lines.
        if (dataMode == GroundMaterial) {
            out += line("%s: %s  grip %.2f%s", kWheelNames[i],
                        w.contact ? (w.surface.empty() ? "road" : w.surface.c_str()) : "-",
                        w.contact ? w.grip : 0.0f, w.contact ? "" : "  (in the air)");
        } else {
            out += line("%s: Fz %5.0f N  Fx %6.0f  Fy %6.0f  slip %5.2f  angle %5.1f deg",
                        kWheelNames[i], w.load, w.force.longitudinal, w.force.lateral, w.slipRatio,
                        w.slipAngle);
        }
    }
    const engine::Vec3 f = m.tyreForceTotal();
    out += line("Mass: %.0f kg  Load: %.0f N  Tyre force: %.0f N (%.0f, %.0f, %.0f)",
                m.setup().body.mass, m.loadTotal(), glm::length(f), f.x, f.y, f.z);
    const VehicleSound* sound = v.gameObject().getComponent<VehicleSound>();
    const int gear = sound ? sound->simulatedGear() : m.drivetrain().gear();
    const float rpm = sound ? sound->simulatedEngineRpm() : m.drivetrain().engineRpm();
    // Gear -1 shows as "R", 0 as "N" and 3 as "3".
    const std::string gearText = gear < 0 ? "R" : (gear == 0 ? "N" : std::to_string(gear));
    out += line("Gear: %s  Rpm: %.0f  Throttle: %.2f  Clutch: %.2f", gearText.c_str(), rpm,
                m.drivetrain().throttle(), m.drivetrain().clutchEngagement());
    // The car takes no damage: the line keeps the read-out's layout.
    out += "Damage: none";
    // The last line is added without line(), so the text has no trailing newline.
    return out;
}

void VehicleTelemetryReadout::drawGizmos(const VehicleController& v, bool atPhysicsPos) {
    const VehicleModel& m = v.model();
    const engine::Transform& t = v.transform();
    const engine::Vec3 com = t.transformPoint(v.centerOfMassLocal());
    engine::Gizmos::wireSphere(com, 0.12f, engine::Color(1, 1, 0));
    for (int i = 0; i < 4; ++i) {
        const WheelState& w = m.wheels()[i];
        // The visual position starts at the wheel centre, an offset from the centre of mass in the
        // car's axes, and drops one radius along the car's up to the bottom of the tyre.
        const engine::Vec3 at = atPhysicsPos
                                    ? w.contactPoint
                                    : t.transformPoint(v.centerOfMassLocal() + m.wheelCenter(i)) -
                                          t.up() * m.setup().wheels.radius;
        if (!w.contact) continue;
        // Forces share one scale, 5000 N to a factor of 1: a 2500 N load draws half the normal's
        // length.
        engine::Gizmos::ray(at, w.contactNormal * (w.load / 5000.0f), engine::Color(0, 1, 0));
        const float steer = glm::radians(w.steerAngle);
        // Forward is -Z, so zero steer gives (0, 0, -1) and a positive angle turns the line
        // towards +X, the car's right.
        const engine::Vec3 fwd =
            t.rotation() * engine::Vec3(std::sin(steer), 0.0f, -std::cos(steer));
        // The order of the cross product matters: swapped, it would point left and mirror the
        // lateral force.
        const engine::Vec3 right = glm::cross(fwd, w.contactNormal);
        engine::Gizmos::ray(at, fwd * (w.force.longitudinal / 5000.0f), engine::Color(1, 0, 0));
        engine::Gizmos::ray(at, right * (w.force.lateral / 5000.0f), engine::Color(0, 0.5f, 1));
    }
}

}  // namespace vehicle
