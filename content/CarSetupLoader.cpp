/*
 * Turns a car description in JSON into a CarSetup, refusing values the simulation should not be
 * given. Control runs from a path or a text to a parsed document, then through one reader per
 * section, each filling its own part of the same CarSetup. That object starts with its default
 * values and readers overwrite just what the document names, so a file can list only what differs
 * from the default car. Two checks that compare fields come last, once all sections are in, and
 * throw ContentError. The result is returned by value and nothing is kept between calls.
 */
#include "content/CarSetupLoader.h"

#include "content/JsonField.h"
#include "content/JsonFile.h"

namespace content {

using vehicle::CarSetup;

namespace {

// Reads the optional member `key` into `out`, leaving the default when it is absent.
void read(const JsonField& f, const char* key, float& out, float min, float max) {
    // The current value of `out` doubles as the fallback, so `out` must already hold its default
    // when this is called. The limits travel with the key, which keeps each field's permitted
    // range beside its name in the readers below.
    out = f.number(key, out, min, max);
}

// Overload for switches, which have no range. An absent key leaves `out` untouched.
void read(const JsonField& f, const char* key, bool& out) {
    if (auto v = f.optional(key)) out = v->boolean();
}

// Runs `fill` on the optional object `key`, after refusing members it does not know.
template <typename Fill>
void section(const JsonField& f, const char* key, std::initializer_list<const char*> known,
             Fill&& fill) {
    // An absent section never runs `fill`, so its whole struct keeps the defaults. The `known`
    // list and the reads inside `fill` must change together: a key that is read but not listed
    // makes files using it fail, and one that is listed but not read is accepted and silently has
    // no effect. Refusing unknown keys turns a slip such as "wheelBase" for "wheelbase" into an
    // error instead of an unnoticed default.
    if (auto o = f.optional(key)) {
        o->allowOnly(known);
        fill(*o);
    }
}

// The type is tested before get<std::string>(), because on a number or list that call would throw
// the JSON library's own type error instead of the message given here.
void readName(const JsonField& root, std::string& out) {
    auto f = root.optional("name");
    if (!f) return;
    if (!f->raw().is_string() || f->raw().get<std::string>().empty())
        f->fail("must be a non-empty string");
    out = f->string();
}

// A curve in the file replaces the default one as a whole; points are not merged. Two pairs are
// the least that span a range of rpm.
void readTorqueCurve(const JsonField& engine, std::vector<vehicle::TorquePoint>& out) {
    auto f = engine.optional("torqueCurve");
    if (!f) return;
    if (!f->raw().is_array() || f->size() < 2)
        f->fail("must be a list of at least two [rpm, torque] pairs");
    std::vector<vehicle::TorquePoint> curve;
    // The pair's shape is checked before at(0) and at(1) are used, and failures are raised on the
    // element itself rather than on the list.
    for (const JsonField& p : f->elements()) {
        if (!p.raw().is_array() || p.size() != 2) p.fail("must be a pair [rpm, torque]");
        const float rpm = p.at(0).number(0.0f, 12000.0f);
        const float torque = p.at(1).number(0.0f, 2000.0f);
        // Equal rpm is refused as well as falling rpm, so no two neighbouring points have zero rpm
        // between them. With 1000, 3000, 3000 the third pair fails.
        if (!curve.empty() && rpm <= curve.back().rpm)
            p.fail("rpm must rise from one pair to the next");
        curve.push_back({rpm, torque});
    }
    // Assigned only after every pair has passed, so an exception part way leaves `out` as it was.
    out = std::move(curve);
}

// Works like the torque curve: the list is built aside, then replaces the default gears entirely,
// so its length also sets the number of gears.
void readGears(const JsonField& drivetrain, std::vector<float>& out) {
    auto f = drivetrain.optional("gears");
    if (!f) return;
    if (!f->raw().is_array() || f->size() < 1 || f->size() > 8)
        f->fail("must be a list of 1 to 8 ratios");
    std::vector<float> gears;
    for (const JsonField& g : f->elements()) {
        const float ratio = g.number(0.3f, 6.0f);
        // Ratios run from the lowest gear to the highest and must strictly fall: 3.2, 2.1, 1.4
        // passes, while 3.2, 2.1, 2.1 fails at the third. An empty list was refused above, so the
        // result has at least one gear.
        if (!gears.empty() && ratio >= gears.back()) g.fail("must be lower than the gear before");
        gears.push_back(ratio);
    }
    out = std::move(gears);
}

// Used for a section nested in "tyre". A file may give just one of the three coefficients; the
// other two keep the defaults of the particular curve passed in as `mf`.
void readFormula(const JsonField& tyre, const char* key, vehicle::MagicFormula& mf) {
    section(tyre, key, {"B", "C", "E"}, [&](const JsonField& o) {
        read(o, "B", mf.B, 1.0f, 40.0f);
        read(o, "C", mf.C, 1.0f, 2.0f);
        read(o, "E", mf.E, -3.0f, 0.99f);
    });
}

void readBody(const JsonField& root, vehicle::CarBody& b) {
    section(root, "body",
            {"mass", "length", "width", "height", "centerOfMassHeight", "groundClearance",
             "dragArea", "yawInertiaScale"},
            [&](const JsonField& o) {
                // All the lower limits in this section are above zero, which rules out a massless
                // or flat body.
                read(o, "mass", b.mass, 300.0f, 5000.0f);
                read(o, "length", b.length, 2.0f, 7.0f);
                read(o, "width", b.width, 1.0f, 3.0f);
                read(o, "height", b.height, 0.6f, 3.0f);
                read(o, "centerOfMassHeight", b.centerOfMassHeight, 0.2f, 1.5f);
                read(o, "groundClearance", b.groundClearance, 0.05f, 0.6f);
                read(o, "dragArea", b.dragArea, 0.1f, 3.0f);
                read(o, "yawInertiaScale", b.yawInertiaScale, 0.3f, 3.0f);
            });
}

void readWheels(const JsonField& root, vehicle::CarWheels& w) {
    section(root, "wheels",
            {"radius", "width", "inertia", "wheelbase", "frontWeight", "trackFront", "trackRear",
             "rollingResistance"},
            [&](const JsonField& o) {
                read(o, "radius", w.radius, 0.2f, 0.6f);
                read(o, "width", w.width, 0.1f, 0.5f);
                read(o, "inertia", w.inertia, 0.3f, 10.0f);
                read(o, "wheelbase", w.wheelbase, 1.5f, 4.5f);
                read(o, "frontWeight", w.frontWeight, 0.3f, 0.7f);
                read(o, "trackFront", w.trackFront, 1.0f, 2.5f);
                read(o, "trackRear", w.trackRear, 1.0f, 2.5f);
                read(o, "rollingResistance", w.rollingResistance, 0.0f, 0.1f);
            });
}

void readSuspension(const JsonField& root, vehicle::CarSuspension& s) {
    section(root, "suspension",
            {"springRate", "bumpDamping", "reboundDamping", "travel", "bumpStopRate",
             "bumpStopRange", "antiRollFront", "antiRollRear"},
            [&](const JsonField& o) {
                read(o, "springRate", s.springRate, 5000.0f, 500000.0f);
                read(o, "bumpDamping", s.bumpDamping, 100.0f, 50000.0f);
                read(o, "reboundDamping", s.reboundDamping, 100.0f, 50000.0f);
                read(o, "travel", s.travel, 0.05f, 0.5f);
                read(o, "bumpStopRate", s.bumpStopRate, 10000.0f, 5000000.0f);
                read(o, "bumpStopRange", s.bumpStopRange, 0.0f, 0.1f);
                read(o, "antiRollFront", s.antiRollFront, 0.0f, 200000.0f);
                read(o, "antiRollRear", s.antiRollRear, 0.0f, 200000.0f);
            });
}

void readEngine(const JsonField& root, vehicle::EngineParams& e) {
    section(root, "engine",
            {"torqueCurve", "idleRpm", "redlineRpm", "inertia", "frictionTorque", "frictionPerRpm"},
            [&](const JsonField& o) {
                readTorqueCurve(o, e.torqueCurve);
                // The idle range ends at 1500 and the redline range starts at 3000, so two values
                // within their ranges are in the right order without a check across fields.
                read(o, "idleRpm", e.idleRpm, 500.0f, 1500.0f);
                // The tachometer ends at 7600 rpm.
                read(o, "redlineRpm", e.redlineRpm, 3000.0f, 7600.0f);
                read(o, "inertia", e.inertia, 0.05f, 2.0f);
                read(o, "frictionTorque", e.frictionTorque, 0.0f, 200.0f);
                read(o, "frictionPerRpm", e.frictionPerRpm, 0.0f, 0.1f);
            });
}

void readDrivetrain(const JsonField& root, vehicle::CarDrivetrain& d) {
    section(root, "drivetrain",
            {"gears", "reverse", "finalDrive", "shiftTime", "shiftUpFraction", "clutchCapacity",
             "launchRpm", "lsdPreload", "lsdLock"},
            [&](const JsonField& o) {
                readGears(o, d.gears);
                read(o, "reverse", d.reverse, 0.5f, 6.0f);
                read(o, "finalDrive", d.finalDrive, 1.5f, 8.0f);
                read(o, "shiftTime", d.shiftTime, 0.0f, 1.5f);
                read(o, "shiftUpFraction", d.shiftUpFraction, 0.6f, 0.995f);
                read(o, "clutchCapacity", d.clutchCapacity, 0.8f, 4.0f);
                read(o, "launchRpm", d.launchRpm, 1200.0f, 7000.0f);
                read(o, "lsdPreload", d.lsdPreload, 0.0f, 3000.0f);
                read(o, "lsdLock", d.lsdLock, 0.0f, 5.0f);
            });
}

// Fills two separate top-level sections; either may be absent without affecting the other.
void readBrakesAndSteering(const JsonField& root, vehicle::CarBrakes& b, vehicle::CarSteering& s) {
    section(root, "brakes", {"frontTorque", "rearTorque", "handbrakeTorque", "antiLock"},
            [&](const JsonField& o) {
                read(o, "frontTorque", b.frontTorque, 0.0f, 10000.0f);
                read(o, "rearTorque", b.rearTorque, 0.0f, 10000.0f);
                read(o, "handbrakeTorque", b.handbrakeTorque, 0.0f, 20000.0f);
                read(o, "antiLock", b.antiLock);
            });
    section(root, "steering", {"maxSteerAngle", "steerRate"}, [&](const JsonField& o) {
        read(o, "maxSteerAngle", s.maxSteerAngle, 5.0f, 60.0f);
        read(o, "steerRate", s.steerRate, 10.0f, 2000.0f);
    });
}

void readTyre(const JsonField& root, vehicle::TyreParams& t) {
    section(root, "tyre", {"peakMu", "loadSensitivity", "nominalLoad", "lateral", "longitudinal"},
            [&](const JsonField& o) {
                read(o, "peakMu", t.peakMu, 0.3f, 2.0f);
                read(o, "loadSensitivity", t.loadSensitivity, 0.0f, 0.5f);
                read(o, "nominalLoad", t.nominalLoad, 500.0f, 10000.0f);
                // The two directions have their own curves, while the friction and load values
                // above are shared by both.
                readFormula(o, "lateral", t.lateral);
                readFormula(o, "longitudinal", t.longitudinal);
            });
}

void readAssists(const JsonField& root, vehicle::CarAssists& a) {
    section(root, "assists",
            {"steerSlipAngle", "directSteerSpeed", "yawDampingStart", "yawDamping", "tractionSlip",
             "tractionStartAngle", "driftHoldAngle", "driftMoreAngle", "driftAngleGain",
             "driftRateGain"},
            [&](const JsonField& o) {
                // The angle limits reach 89, so files give these angles in degrees.
                read(o, "steerSlipAngle", a.steerSlipAngle, 1.0f, 30.0f);
                read(o, "directSteerSpeed", a.directSteerSpeed, 0.0f, 30.0f);
                read(o, "yawDampingStart", a.yawDampingStart, 10.0f, 89.0f);
                read(o, "yawDamping", a.yawDamping, 0.0f, 100000.0f);
                read(o, "tractionSlip", a.tractionSlip, 0.0f, 2.0f);
                read(o, "tractionStartAngle", a.tractionStartAngle, 0.0f, 89.0f);
                read(o, "driftHoldAngle", a.driftHoldAngle, 5.0f, 70.0f);
                read(o, "driftMoreAngle", a.driftMoreAngle, 5.0f, 80.0f);
                read(o, "driftAngleGain", a.driftAngleGain, 0.0f, 1.0f);
                read(o, "driftRateGain", a.driftRateGain, 0.0f, 1.0f);
            });
}

void readColour(const JsonField& root, vehicle::CarVisual& c) {
    section(root, "colour", {"r", "g", "b"}, [&](const JsonField& o) {
        read(o, "r", c.r, 0.0f, 1.0f);
        read(o, "g", c.g, 0.0f, 1.0f);
        read(o, "b", c.b, 0.0f, 1.0f);
    });
}

}  // namespace

// `file` serves to name the source in errors; nothing is opened here.
CarSetup parseCarSetup(const nlohmann::json& document, const std::string& file) {
    const JsonField root(document, file);
    // A new section needs its name here as well as a reader below, or documents that use it are
    // refused.
    root.allowOnly({"name", "body", "wheels", "suspension", "engine", "drivetrain", "brakes",
                    "steering", "tyre", "assists", "colour"});
    CarSetup c;
    readName(root, c.name);
    readBody(root, c.body);
    readWheels(root, c.wheels);
    readSuspension(root, c.suspension);
    readEngine(root, c.engine);
    readDrivetrain(root, c.drivetrain);
    readBrakesAndSteering(root, c.brakes, c.steering);
    readTyre(root, c.tyre);
    readAssists(root, c.assists);
    readColour(root, c.colour);
    // Checks across fields.
    if (c.body.groundClearance >= c.body.centerOfMassHeight)
        throw ContentError(file, "body.groundClearance", "must be below body.centerOfMassHeight");
    // Both values may pass their own ranges and still clash. With a centre of mass at 0.3 and
    // travel of 0.15 the limit is 0.45, so a radius of 0.5 is refused, as is exactly the limit.
    // Fields absent from the file take part with their defaults, so changing the radius alone can
    // trigger this.
    if (c.wheels.radius >= c.body.centerOfMassHeight + c.suspension.travel)
        throw ContentError(file, "wheels.radius",
                           "too large for body.centerOfMassHeight and suspension.travel");
    return c;
}

// A std::string picks this overload by exact match, although nlohmann::json can also be built from
// a string; the text is therefore parsed, not wrapped as a JSON string value.
CarSetup parseCarSetup(const std::string& text, const std::string& file) {
    return parseCarSetup(parseJsonText(text, file), file);
}

// The path is passed twice: once to read the file and once as the name shown in errors.
CarSetup loadCarSetup(const std::string& path) { return parseCarSetup(readJsonFile(path), path); }

}  // namespace content
