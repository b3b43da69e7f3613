/*
 * Builds one JSON document in memory from a car set-up, an object per part of the car, and turns
 * it into text at the very end. Floats go through num on the way, those in the gear list, torque
 * curve and tyre formulas included. The keys are a contract with parseCarSetup, which throws on a
 * field it does not know, so a key renamed here has to be renamed there too.
 */
#include "content/car/CarSetupWriter.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace content {

using nlohmann::json;
using vehicle::CarSetup;

namespace {

// Floats written as the short decimals they were typed as (0.48, not 0.47999998927).
double num(float v) {
    // A stream prints six significant digits by default, so the float nearest 0.48 prints as
    // "0.48", and stod reads that as the double nearest 0.48, which the JSON writer shows as 0.48
    // again. A plain cast to double would keep the float's rounding error and print it in full.
    std::ostringstream s;
    s << v;
    return std::stod(s.str());
}

}  // namespace

std::string writeCarSetup(const CarSetup& c) {
    json j;
    // Made an array from the start, so that a car with no gears writes []; a plain json value
    // would stay null.
    json gears = json::array();
    for (float g : c.drivetrain.gears) gears.push_back(num(g));
    j["name"] = c.name;
    j["body"] = {{"mass", num(c.body.mass)},
                 {"length", num(c.body.length)},
                 {"width", num(c.body.width)},
                 {"height", num(c.body.height)},
                 {"centerOfMassHeight", num(c.body.centerOfMassHeight)},
                 {"groundClearance", num(c.body.groundClearance)},
                 {"dragArea", num(c.body.dragArea)},
                 {"yawInertiaScale", num(c.body.yawInertiaScale)}};
    j["wheels"] = {{"radius", num(c.wheels.radius)},
                   {"width", num(c.wheels.width)},
                   {"inertia", num(c.wheels.inertia)},
                   {"wheelbase", num(c.wheels.wheelbase)},
                   {"frontWeight", num(c.wheels.frontWeight)},
                   {"trackFront", num(c.wheels.trackFront)},
                   {"trackRear", num(c.wheels.trackRear)},
                   {"rollingResistance", num(c.wheels.rollingResistance)}};
    j["suspension"] = {{"springRate", num(c.suspension.springRate)},
                       {"bumpDamping", num(c.suspension.bumpDamping)},
                       {"reboundDamping", num(c.suspension.reboundDamping)},
                       {"travel", num(c.suspension.travel)},
                       {"bumpStopRate", num(c.suspension.bumpStopRate)},
                       {"bumpStopRange", num(c.suspension.bumpStopRange)},
                       {"antiRollFront", num(c.suspension.antiRollFront)},
                       {"antiRollRear", num(c.suspension.antiRollRear)}};
    json curve = json::array();
    // Each point becomes a two-number array with the rpm first, as in [3000.0, 250.0], and the
    // points keep the order they have in the set-up.
    for (const auto& p : c.engine.torqueCurve) curve.push_back({num(p.rpm), num(p.torque)});
    j["engine"] = {{"torqueCurve", curve},
                   {"idleRpm", num(c.engine.idleRpm)},
                   {"redlineRpm", num(c.engine.redlineRpm)},
                   {"inertia", num(c.engine.inertia)},
                   {"frictionTorque", num(c.engine.frictionTorque)},
                   {"frictionPerRpm", num(c.engine.frictionPerRpm)}};
    j["drivetrain"] = {{"gears", gears},
                       {"reverse", num(c.drivetrain.reverse)},
                       {"finalDrive", num(c.drivetrain.finalDrive)},
                       {"shiftTime", num(c.drivetrain.shiftTime)},
                       {"shiftUpFraction", num(c.drivetrain.shiftUpFraction)},
                       {"clutchCapacity", num(c.drivetrain.clutchCapacity)},
                       {"launchRpm", num(c.drivetrain.launchRpm)},
                       {"lsdPreload", num(c.drivetrain.lsdPreload)},
                       {"lsdLock", num(c.drivetrain.lsdLock)}};
    j["brakes"] = {{"frontTorque", num(c.brakes.frontTorque)},
                   {"rearTorque", num(c.brakes.rearTorque)},
                   {"handbrakeTorque", num(c.brakes.handbrakeTorque)},
                   {"antiLock", c.brakes.antiLock}};
    j["steering"] = {{"maxSteerAngle", num(c.steering.maxSteerAngle)},
                     {"steerRate", num(c.steering.steerRate)}};
    // Shared by both tyre directions, so "lateral" and "longitudinal" have the same three keys.
    auto mf = [](const vehicle::MagicFormula& m) {
        return json{{"B", num(m.B)}, {"C", num(m.C)}, {"E", num(m.E)}};
    };
    j["tyre"] = {{"peakMu", num(c.tyre.peakMu)},
                 {"loadSensitivity", num(c.tyre.loadSensitivity)},
                 {"nominalLoad", num(c.tyre.nominalLoad)},
                 {"lateral", mf(c.tyre.lateral)},
                 {"longitudinal", mf(c.tyre.longitudinal)}};
    j["assists"] = {{"steerSlipAngle", num(c.assists.steerSlipAngle)},
                    {"directSteerSpeed", num(c.assists.directSteerSpeed)},
                    {"yawDampingStart", num(c.assists.yawDampingStart)},
                    {"yawDamping", num(c.assists.yawDamping)},
                    {"tractionSlip", num(c.assists.tractionSlip)},
                    {"tractionStartAngle", num(c.assists.tractionStartAngle)},
                    {"driftHoldAngle", num(c.assists.driftHoldAngle)},
                    {"driftMoreAngle", num(c.assists.driftMoreAngle)},
                    {"driftAngleGain", num(c.assists.driftAngleGain)},
                    {"driftRateGain", num(c.assists.driftRateGain)}};
    j["colour"] = {{"r", num(c.colour.r)}, {"g", num(c.colour.g)}, {"b", num(c.colour.b)}};
    // nlohmann's default object keeps its keys sorted, so "assists" comes out first whatever the
    // order of the assignments above. Moving those lines changes nothing in the text, while the
    // indent of 2, the final newline and the key names do count. A car name that is not valid
    // UTF-8 makes dump throw.
    return j.dump(2) + "\n";
}

}  // namespace content
