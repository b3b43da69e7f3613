/*
 * Turns a car's JSON into a CarSetup, starting from the struct's defaults and overwriting only
 * what the document gives. `parseCarSetup` checks the top-level names, then `readSections` walks
 * the sections through tables of key, destination and range, with small readers for lists, flags
 * and nested formulas. Checks that compare two sections come last, when all values are settled.
 * The text and path versions only parse and then pass the result on to the same function.
 */
#include "content/car/CarSetupLoader.h"

#include "content/base/JsonField.h"
#include "content/base/JsonFile.h"

namespace content {

using vehicle::CarSetup;

namespace {

// A number member of a section: its key, where it goes (keeping the default when absent), and
// the range it must lie in.
struct Number {
    // `out` refers straight into the CarSetup being filled. It supplies the default as well as
    // receiving the result, so the set-up must outlive the table.
    const char* key;
    float& out;
    float min, max;
};

// Reads the optional object `key`: the numbers of the table, then the members named in `others`
// by `readOthers`; any other member is refused as a typo.
template <typename ReadOthers>
void section(const JsonField& root, const char* key, std::initializer_list<Number> numbers,
             std::initializer_list<const char*> others, ReadOthers&& readOthers) {
    // A missing section is not an error: its numbers keep their defaults and `readOthers` is not
    // called.
    auto f = root.optional(key);
    if (!f) return;
    // The accepted names are put together from the table itself, so a new number needs only its
    // row. A member read by `readOthers` must also be named in `others`, or it is refused before
    // it can be read.
    std::vector<const char*> known(others);
    for (const Number& n : numbers) known.push_back(n.key);
    f->allowOnly(known);
    for (const Number& n : numbers) n.out = f->number(n.key, n.out, n.min, n.max);
    readOthers(*f);
}

// For sections that hold nothing but numbers.
void section(const JsonField& root, const char* key, std::initializer_list<Number> numbers) {
    section(root, key, numbers, {}, [](const JsonField&) {});
}

// A missing name keeps the default, but an empty one is refused.
void readName(const JsonField& root, std::string& out) {
    auto f = root.optional("name");
    if (!f) return;
    if (!f->raw().is_string() || f->raw().get<std::string>().empty())
        f->fail("must be a non-empty string");
    out = f->string();
}

// The points go into a local list that replaces `out` only after every pair has passed, so a given
// curve replaces the default whole and is never mixed with it.
void readTorqueCurve(const JsonField& engine, std::vector<vehicle::TorquePoint>& out) {
    auto f = engine.optional("torqueCurve");
    if (!f) return;
    if (!f->raw().is_array() || f->size() < 2)
        f->fail("must be a list of at least two [rpm, torque] pairs");
    std::vector<vehicle::TorquePoint> curve;
    for (const JsonField& p : f->elements()) {
        if (!p.raw().is_array() || p.size() != 2) p.fail("must be a pair [rpm, torque]");
        const float rpm = p.at(0).number(0.0f, 12000.0f);
        const float torque = p.at(1).number(0.0f, 2000.0f);
        // The comparison is strict, so equal speeds are refused too: 3000 followed by 3000 fails,
        // 3000 followed by 3500 passes. This leaves one torque per rpm and no zero-width step
        // between points.
        if (!curve.empty() && rpm <= curve.back().rpm)
            p.fail("rpm must rise from one pair to the next");
        curve.push_back({rpm, torque});
    }
    out = std::move(curve);
}

// Forward ratios, first gear first; reverse is a separate number in the drivetrain section.
void readGears(const JsonField& drivetrain, std::vector<float>& out) {
    auto f = drivetrain.optional("gears");
    if (!f) return;
    if (!f->raw().is_array() || f->size() < 1 || f->size() > 8)
        f->fail("must be a list of 1 to 8 ratios");
    std::vector<float> gears;
    for (const JsonField& g : f->elements()) {
        const float ratio = g.number(0.3f, 6.0f);
        // Strictly falling: 3.2, 2.1, 1.5 passes, while 3.2, 2.1, 2.1 fails at the third entry.
        if (!gears.empty() && ratio >= gears.back()) g.fail("must be lower than the gear before");
        gears.push_back(ratio);
    }
    out = std::move(gears);
}

// A formula is an object inside the tyre section, so the same `section` helper reads it with the
// tyre as its root. B, C and E can each be left out separately.
void readFormula(const JsonField& tyre, const char* key, vehicle::MagicFormula& mf) {
    section(tyre, key,
            {{"B", mf.B, 1.0f, 40.0f}, {"C", mf.C, 1.0f, 2.0f}, {"E", mf.E, -3.0f, 0.99f}});
}

// Each table binds references to members of `c`, so the numbers land there directly. The ranges
// test one value at a time; rules between values belong in `parseCarSetup`.
void readSections(const JsonField& root, CarSetup& c) {
    vehicle::CarBody& b = c.body;
    section(root, "body",
            {{"mass", b.mass, 300.0f, 5000.0f},
             {"length", b.length, 2.0f, 7.0f},
             {"width", b.width, 1.0f, 3.0f},
             {"height", b.height, 0.6f, 3.0f},
             {"centerOfMassHeight", b.centerOfMassHeight, 0.2f, 1.5f},
             {"groundClearance", b.groundClearance, 0.05f, 0.6f},
             {"dragArea", b.dragArea, 0.1f, 3.0f},
             {"yawInertiaScale", b.yawInertiaScale, 0.3f, 3.0f}});
    vehicle::CarWheels& w = c.wheels;
    section(root, "wheels",
            {{"radius", w.radius, 0.2f, 0.6f},
             {"width", w.width, 0.1f, 0.5f},
             {"inertia", w.inertia, 0.3f, 10.0f},
             {"wheelbase", w.wheelbase, 1.5f, 4.5f},
             {"frontWeight", w.frontWeight, 0.3f, 0.7f},
             {"trackFront", w.trackFront, 1.0f, 2.5f},
             {"trackRear", w.trackRear, 1.0f, 2.5f},
             {"rollingResistance", w.rollingResistance, 0.0f, 0.1f}});
    vehicle::CarSuspension& s = c.suspension;
    section(root, "suspension",
            {{"springRate", s.springRate, 5000.0f, 500000.0f},
             {"bumpDamping", s.bumpDamping, 100.0f, 50000.0f},
             {"reboundDamping", s.reboundDamping, 100.0f, 50000.0f},
             {"travel", s.travel, 0.05f, 0.5f},
             {"bumpStopRate", s.bumpStopRate, 10000.0f, 5000000.0f},
             {"bumpStopRange", s.bumpStopRange, 0.0f, 0.1f},
             {"antiRollFront", s.antiRollFront, 0.0f, 200000.0f},
             {"antiRollRear", s.antiRollRear, 0.0f, 200000.0f}});
    vehicle::EngineParams& e = c.engine;
    // The idle range ends at 1500 and the redline's begins at 3000, so two values given here
    // cannot cross.
    section(root, "engine",
            {{"idleRpm", e.idleRpm, 500.0f, 1500.0f},
             // The tachometer ends at 7600 rpm.
             {"redlineRpm", e.redlineRpm, 3000.0f, 7600.0f},
             {"inertia", e.inertia, 0.05f, 2.0f},
             {"frictionTorque", e.frictionTorque, 0.0f, 200.0f},
             {"frictionPerRpm", e.frictionPerRpm, 0.0f, 0.1f}},
            {"torqueCurve"}, [&](const JsonField& f) { readTorqueCurve(f, e.torqueCurve); });
    vehicle::CarDrivetrain& d = c.drivetrain;
    section(root, "drivetrain",
            {{"reverse", d.reverse, 0.5f, 6.0f},
             {"finalDrive", d.finalDrive, 1.5f, 8.0f},
             {"shiftTime", d.shiftTime, 0.0f, 1.5f},
             {"shiftUpFraction", d.shiftUpFraction, 0.6f, 0.995f},
             {"clutchCapacity", d.clutchCapacity, 0.8f, 4.0f},
             {"launchRpm", d.launchRpm, 1200.0f, 7000.0f},
             {"lsdPreload", d.lsdPreload, 0.0f, 3000.0f},
             {"lsdLock", d.lsdLock, 0.0f, 5.0f}},
            {"gears"}, [&](const JsonField& f) { readGears(f, d.gears); });
    vehicle::CarBrakes& br = c.brakes;
    section(root, "brakes",
            {{"frontTorque", br.frontTorque, 0.0f, 10000.0f},
             {"rearTorque", br.rearTorque, 0.0f, 10000.0f},
             {"handbrakeTorque", br.handbrakeTorque, 0.0f, 20000.0f}},
            {"antiLock"}, [&](const JsonField& f) {
                // Tested for presence first, so a file without the flag keeps the default.
                if (auto v = f.optional("antiLock")) br.antiLock = v->boolean();
            });
    section(root, "steering",
            {{"maxSteerAngle", c.steering.maxSteerAngle, 5.0f, 60.0f},
             {"steerRate", c.steering.steerRate, 10.0f, 2000.0f}});
    vehicle::TyreParams& t = c.tyre;
    // The two formulas are nested objects, not numbers, so they are listed by name and read by the
    // callback.
    section(root, "tyre",
            {{"peakMu", t.peakMu, 0.3f, 2.0f},
             {"loadSensitivity", t.loadSensitivity, 0.0f, 0.5f},
             {"nominalLoad", t.nominalLoad, 500.0f, 10000.0f}},
            {"lateral", "longitudinal"}, [&](const JsonField& f) {
                readFormula(f, "lateral", t.lateral);
                readFormula(f, "longitudinal", t.longitudinal);
            });
    vehicle::CarAssists& a = c.assists;
    section(root, "assists",
            {{"steerSlipAngle", a.steerSlipAngle, 1.0f, 30.0f},
             {"directSteerSpeed", a.directSteerSpeed, 0.0f, 30.0f},
             {"yawDampingStart", a.yawDampingStart, 10.0f, 89.0f},
             {"yawDamping", a.yawDamping, 0.0f, 100000.0f},
             {"tractionSlip", a.tractionSlip, 0.0f, 2.0f},
             {"tractionStartAngle", a.tractionStartAngle, 0.0f, 89.0f},
             {"driftHoldAngle", a.driftHoldAngle, 5.0f, 70.0f},
             {"driftMoreAngle", a.driftMoreAngle, 5.0f, 80.0f},
             {"driftAngleGain", a.driftAngleGain, 0.0f, 1.0f},
             {"driftRateGain", a.driftRateGain, 0.0f, 1.0f}});
    section(root, "colour",
            {{"r", c.colour.r, 0.0f, 1.0f},
             {"g", c.colour.g, 0.0f, 1.0f},
             {"b", c.colour.b, 0.0f, 1.0f}});
}

}  // namespace

// Unknown top-level names are refused first, so a misspelt section is reported and not silently
// replaced by defaults.
CarSetup parseCarSetup(const nlohmann::json& document, const std::string& file) {
    const JsonField root(document, file);
    root.allowOnly({"name", "body", "wheels", "suspension", "engine", "drivetrain", "brakes",
                    "steering", "tyre", "assists", "colour"});
    CarSetup c;
    readName(root, c.name);
    readSections(root, c);
    // Checks across fields.
    if (c.body.groundClearance >= c.body.centerOfMassHeight)
        throw ContentError(file, "body.groundClearance", "must be below body.centerOfMassHeight");
    // These checks use the final values, so a file that sets only the radius is still measured
    // against the default height and travel. A radius of 0.6 with a centre of mass at 0.35 and 0.2
    // of travel is refused, since 0.6 is more than 0.55.
    if (c.wheels.radius >= c.body.centerOfMassHeight + c.suspension.travel)
        throw ContentError(file, "wheels.radius",
                           "too large for body.centerOfMassHeight and suspension.travel");
    return c;
}

// `file` is passed to both steps, so syntax errors and bad values are reported under the same
// name.
CarSetup parseCarSetup(const std::string& text, const std::string& file) {
    return parseCarSetup(parseJsonText(text, file), file);
}

CarSetup loadCarSetup(const std::string& path) { return parseCarSetup(readJsonFile(path), path); }

}  // namespace content
