/*
 * Converts car set-ups between JSON text and CarSetup. load reads a file and hands its text to
 * parse, which lets the JSON library build a tree and readSetup copy it into a default CarSetup,
 * section by section, through nested ObjectReaders. A broken rule throws BadField, which parse
 * turns into the result's error text, so callers get a message instead of that exception. write
 * goes the other way, and its keys must match the ones readSetup asks for, because a key that was
 * not asked for is rejected on reading.
 */
#include "vehicle/CarSetupJson.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vehicle {

using nlohmann::json;

namespace {

// The message already starts with the path of the field; parse only puts the source name in front,
// as in "a.json: body.mass: must be a number".
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks one JSON object, reading known fields into a struct and rejecting the rest.
class ObjectReader {
  public:
    // Keeps a reference to the JSON value, so the parsed tree must outlive the reader. The path is
    // empty for the root object and is used only to build messages.
    ObjectReader(const json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) throw BadField(where("") + "must be an object");
    }
    // Every field must have been asked for: anything else is a typo or from another format.
    void finish() const {
        // Call this after the last read, since a key counts as known only once find has been asked
        // for it. The library's objects are sorted by key, so with several unknown fields the
        // alphabetically first one is reported.
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!seen_.count(it.key())) throw BadField(where(it.key()) + "unknown field");
    }

    // Like the other readers here, leaves out untouched when the key is absent, which is how the
    // defaults of CarSetup survive. A key that is present with the value null is not absent: it
    // fails the check of its kind.
    void number(const char* key, float& out, float lo, float hi) {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_number()) throw BadField(where(key) + "must be a number");
        double d = v->get<double>();
        if (!(d >= lo && d <= hi))
            throw BadField(where(key) + "must be between " + fmt(lo) + " and " + fmt(hi));
        out = static_cast<float>(d);
    }
    void boolean(const char* key, bool& out) {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_boolean()) throw BadField(where(key) + "must be true or false");
        out = v->get<bool>();
    }
    void text(const char* key, std::string& out) {
        const json* v = find(key);
        if (!v) return;
        // The kind is tested first because get would throw the library's own exception on a
        // non-string, and the message would then lack the field's path.
        if (!v->is_string() || v->get<std::string>().empty())
            throw BadField(where(key) + "must be a non-empty string");
        out = v->get<std::string>();
    }
    // Reads a nested object with its own reader, so each level keeps its own list of known keys.
    // fn must ask for every key the section allows, because finish runs right after it. When the
    // section is absent fn is not called and the whole section keeps its defaults.
    void object(const char* key, const std::function<void(ObjectReader&)>& fn) {
        const json* v = find(key);
        if (!v) return;
        ObjectReader r(*v, child(key));
        fn(r);
        r.finish();
    }
    // Marks the key as known even when it is absent, then returns a pointer into the tree, or
    // null. Readers with special shapes, such as the torque curve and the gears, call this
    // directly and so still satisfy finish.
    const json* find(const char* key) {
        seen_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // Joins with a dot below the root: "mass" inside "body" becomes "body.mass", while "body" at
    // the root stays "body".
    std::string child(const std::string& key) const {
        return path_.empty() ? key : path_ + "." + key;
    }
    // Builds the start of a message. An empty key means the object itself, so a root that is a
    // list gives "top level: must be an object".
    std::string where(const std::string& key) const {
        std::string p = key.empty() ? path_ : child(key);
        return (p.empty() ? std::string("top level") : p) + ": ";
    }
    // Uses the stream's default of six significant digits, so 0.48f prints as 0.48 and 5000000 as
    // 5e+06. num depends on this rounding when a set-up is written, so changing the precision here
    // also changes the saved files.
    static std::string fmt(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

  private:
    const json& j_;
    std::string path_;
    // Keys asked for so far, present in the JSON or not; finish compares the object against this
    // set.
    std::set<std::string> seen_;
};

// Reads the list of pairs into a local vector and moves it to out only at the end, so a bad pair
// leaves out as it was. A valid list replaces the default curve completely. The path is passed in
// full because the messages here are built without the reader's own path.
void readCurve(ObjectReader& r, const char* key, const char* path, std::vector<TorquePoint>& out) {
    const json* v = r.find(key);
    if (!v) return;
    const std::string at = std::string(path) + ": ";
    if (!v->is_array() || v->size() < 2)
        throw BadField(at + "must be a list of at least two [rpm, torque] pairs");
    std::vector<TorquePoint> curve;
    // Lies below the lowest allowed rpm, so a first point at 0 rpm passes the rising test.
    float lastRpm = -1.0f;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& p = (*v)[i];
        const std::string item = std::string(path) + "[" + std::to_string(i) + "]: ";
        // The size is checked before p[0] and p[1] are touched, since indexing a constant JSON
        // array past its end is undefined.
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            throw BadField(item + "must be a pair [rpm, torque]");
        float rpm = p[0].get<float>(), torque = p[1].get<float>();
        if (rpm < 0.0f || rpm > 12000.0f) throw BadField(item + "rpm must be between 0 and 12000");
        if (torque < 0.0f || torque > 2000.0f)
            throw BadField(item + "torque must be between 0 and 2000");
        // Equal values fail too, so no two points share an rpm: [[1000, 200], [1000, 250]] is
        // refused at engine.torqueCurve[1].
        if (rpm <= lastRpm) throw BadField(item + "rpm must rise from one pair to the next");
        lastRpm = rpm;
        curve.push_back({rpm, torque});
    }
    out = std::move(curve);
}

// Reads one set of coefficients as a nested object. Called on the tyre reader with "lateral", it
// reports a bad B as "tyre.lateral.B". Coefficients left out keep the defaults of that particular
// curve.
void readCurveFormula(ObjectReader& r, const char* key, MagicFormula& mf) {
    r.object(key, [&](ObjectReader& o) {
        o.number("B", mf.B, 1.0f, 40.0f);
        o.number("C", mf.C, 1.0f, 2.0f);
        o.number("E", mf.E, -3.0f, 0.99f);
    });
}

// Starts from a default CarSetup and overwrites only what the JSON names. Each section must list
// all of its fields, so a field added to CarSetup needs a line here and one in write. The first
// problem found throws, and the partly filled local copy is dropped with it.
CarSetup readSetup(const json& root) {
    CarSetup c;
    ObjectReader r(root, "");
    r.text("name", c.name);
    r.object("body", [&](ObjectReader& o) {
        o.number("mass", c.body.mass, 300.0f, 5000.0f);
        o.number("length", c.body.length, 2.0f, 7.0f);
        o.number("width", c.body.width, 1.0f, 3.0f);
        o.number("height", c.body.height, 0.6f, 3.0f);
        o.number("centerOfMassHeight", c.body.centerOfMassHeight, 0.2f, 1.5f);
        o.number("groundClearance", c.body.groundClearance, 0.05f, 0.6f);
        o.number("dragArea", c.body.dragArea, 0.1f, 3.0f);
        o.number("yawInertiaScale", c.body.yawInertiaScale, 0.3f, 3.0f);
    });
    r.object("wheels", [&](ObjectReader& o) {
        o.number("radius", c.wheels.radius, 0.2f, 0.6f);
        o.number("width", c.wheels.width, 0.1f, 0.5f);
        o.number("inertia", c.wheels.inertia, 0.3f, 10.0f);
        o.number("wheelbase", c.wheels.wheelbase, 1.5f, 4.5f);
        o.number("frontWeight", c.wheels.frontWeight, 0.3f, 0.7f);
        o.number("trackFront", c.wheels.trackFront, 1.0f, 2.5f);
        o.number("trackRear", c.wheels.trackRear, 1.0f, 2.5f);
        o.number("rollingResistance", c.wheels.rollingResistance, 0.0f, 0.1f);
    });
    r.object("suspension", [&](ObjectReader& o) {
        o.number("springRate", c.suspension.springRate, 5000.0f, 500000.0f);
        o.number("bumpDamping", c.suspension.bumpDamping, 100.0f, 50000.0f);
        o.number("reboundDamping", c.suspension.reboundDamping, 100.0f, 50000.0f);
        o.number("travel", c.suspension.travel, 0.05f, 0.5f);
        o.number("bumpStopRate", c.suspension.bumpStopRate, 10000.0f, 5000000.0f);
        o.number("bumpStopRange", c.suspension.bumpStopRange, 0.0f, 0.1f);
        o.number("antiRollFront", c.suspension.antiRollFront, 0.0f, 200000.0f);
        o.number("antiRollRear", c.suspension.antiRollRear, 0.0f, 200000.0f);
    });
    r.object("engine", [&](ObjectReader& o) {
        // The key is looked up in the engine reader, while the dotted path serves only the
        // messages.
        readCurve(o, "torqueCurve", "engine.torqueCurve", c.engine.torqueCurve);
        o.number("idleRpm", c.engine.idleRpm, 500.0f, 1500.0f);
        // The tachometer ends at 7600 rpm.
        o.number("redlineRpm", c.engine.redlineRpm, 3000.0f, 7600.0f);
        o.number("inertia", c.engine.inertia, 0.05f, 2.0f);
        o.number("frictionTorque", c.engine.frictionTorque, 0.0f, 200.0f);
        o.number("frictionPerRpm", c.engine.frictionPerRpm, 0.0f, 0.1f);
    });
    r.object("drivetrain", [&](ObjectReader& o) {
        // Gears are a list rather than a single value, so they are checked by hand. The list in
        // the file replaces the default one as a whole; it is never merged gear by gear.
        if (const json* g = o.find("gears")) {
            if (!g->is_array() || g->empty() || g->size() > 8)
                throw BadField("drivetrain.gears: must be a list of 1 to 8 ratios");
            std::vector<float> gears;
            for (size_t i = 0; i < g->size(); ++i) {
                const json& x = (*g)[i];
                const std::string item = "drivetrain.gears[" + std::to_string(i) + "]: ";
                if (!x.is_number()) throw BadField(item + "must be a number");
                float v = x.get<float>();
                if (v < 0.3f || v > 6.0f) throw BadField(item + "must be between 0.3 and 6");
                // Ratios must fall strictly: [3.2, 2.1, 2.1] fails at drivetrain.gears[2]. The
                // first ratio has nothing to be compared with, so a single gear is accepted.
                if (!gears.empty() && v >= gears.back())
                    throw BadField(item + "must be lower than the gear before");
                gears.push_back(v);
            }
            c.drivetrain.gears = std::move(gears);
        }
        o.number("reverse", c.drivetrain.reverse, 0.5f, 6.0f);
        o.number("finalDrive", c.drivetrain.finalDrive, 1.5f, 8.0f);
        o.number("shiftTime", c.drivetrain.shiftTime, 0.0f, 1.5f);
        o.number("shiftUpFraction", c.drivetrain.shiftUpFraction, 0.6f, 0.995f);
        o.number("clutchCapacity", c.drivetrain.clutchCapacity, 0.8f, 4.0f);
        o.number("launchRpm", c.drivetrain.launchRpm, 1200.0f, 7000.0f);
        o.number("lsdPreload", c.drivetrain.lsdPreload, 0.0f, 3000.0f);
        o.number("lsdLock", c.drivetrain.lsdLock, 0.0f, 5.0f);
    });
    r.object("brakes", [&](ObjectReader& o) {
        o.number("frontTorque", c.brakes.frontTorque, 0.0f, 10000.0f);
        o.number("rearTorque", c.brakes.rearTorque, 0.0f, 10000.0f);
        o.number("handbrakeTorque", c.brakes.handbrakeTorque, 0.0f, 20000.0f);
        o.boolean("antiLock", c.brakes.antiLock);
    });
    r.object("steering", [&](ObjectReader& o) {
        o.number("maxSteerAngle", c.steering.maxSteerAngle, 5.0f, 60.0f);
        o.number("steerRate", c.steering.steerRate, 10.0f, 2000.0f);
    });
    r.object("tyre", [&](ObjectReader& o) {
        o.number("peakMu", c.tyre.peakMu, 0.3f, 2.0f);
        o.number("loadSensitivity", c.tyre.loadSensitivity, 0.0f, 0.5f);
        o.number("nominalLoad", c.tyre.nominalLoad, 500.0f, 10000.0f);
        readCurveFormula(o, "lateral", c.tyre.lateral);
        readCurveFormula(o, "longitudinal", c.tyre.longitudinal);
    });
    r.object("assists", [&](ObjectReader& o) {
        o.number("steerSlipAngle", c.assists.steerSlipAngle, 1.0f, 30.0f);
        o.number("directSteerSpeed", c.assists.directSteerSpeed, 0.0f, 30.0f);
        o.number("yawDampingStart", c.assists.yawDampingStart, 10.0f, 89.0f);
        o.number("yawDamping", c.assists.yawDamping, 0.0f, 100000.0f);
        o.number("tractionSlip", c.assists.tractionSlip, 0.0f, 2.0f);
        o.number("tractionStartAngle", c.assists.tractionStartAngle, 0.0f, 89.0f);
        o.number("driftHoldAngle", c.assists.driftHoldAngle, 5.0f, 70.0f);
        o.number("driftMoreAngle", c.assists.driftMoreAngle, 5.0f, 80.0f);
        o.number("driftAngleGain", c.assists.driftAngleGain, 0.0f, 1.0f);
        o.number("driftRateGain", c.assists.driftRateGain, 0.0f, 1.0f);
    });
    r.object("colour", [&](ObjectReader& o) {
        o.number("r", c.colour.r, 0.0f, 1.0f);
        o.number("g", c.colour.g, 0.0f, 1.0f);
        o.number("b", c.colour.b, 0.0f, 1.0f);
    });
    // Comes after all sections have been asked for, and catches misspelled section names at the
    // top level. A bad value inside a known section is therefore reported before an unknown
    // section.
    r.finish();
    // Checks across fields.
    if (c.body.groundClearance >= c.body.centerOfMassHeight)
        throw BadField("body.groundClearance: must be below body.centerOfMassHeight");
    // These checks see the merged values, so a file that sets only one of the fields can clash
    // with the default of another. For example, a centre of mass at 0.35 and a travel of 0.2 allow
    // radii below 0.55, so 0.6 is refused although it passes its own range.
    if (c.wheels.radius >= c.body.centerOfMassHeight + c.suspension.travel)
        throw BadField(
            "wheels.radius: too large for body.centerOfMassHeight and suspension.travel");
    return c;
}

// Floats written as the short decimals they were typed as (0.48, not 0.47999998927).
double num(float v) { return std::stod(ObjectReader::fmt(v)); }

}  // namespace

// Works in two stages, syntax first and then content, each with its own messages. Exactly one of
// setup and error is filled in when it returns.
CarSetupResult CarSetupJson::parse(const std::string& text, const std::string& source) {
    CarSetupResult out;
    json root;
    try {
        // Failures arrive as exceptions. parse_error derives from json::exception, so its handler
        // has to stand first or the byte position would never be reported.
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        out.error = source + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
        return out;
    } catch (const json::exception& e) {  // a number too large for a double, say
        out.error = source + ": not valid JSON (" + e.what() + ")";
        return out;
    }
    try {
        // The optional is assigned only after readSetup has returned, so it stays empty when a
        // check throws.
        out.setup = readSetup(root);
    } catch (const BadField& e) {
        // BadField and the library's exceptions share no base below std::exception, hence the two
        // handlers. The second covers errors raised by the library itself while values are read.
        out.error = source + ": " + e.what();
    } catch (const json::exception& e) {
        out.error = source + ": " + e.what();
    }
    return out;
}

CarSetupResult CarSetupJson::load(const std::string& path) {
    // Binary mode avoids newline translation, so the byte position in a syntax error matches the
    // file on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CarSetupResult out;
        out.error = path + ": cannot be read";
        return out;
    }
    std::ostringstream ss;
    // An empty file adds nothing to the stream, and parse then reports the empty text as invalid
    // JSON.
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

// Writes every field, including those equal to their defaults, so a saved file does not change
// meaning when a default does. Values are not range-checked here; that happens when the text is
// parsed again. The library sorts the keys, so the output order differs from the order of the
// assignments, and dump throws if the name is not valid UTF-8.
std::string CarSetupJson::write(const CarSetup& c) {
    json j;
    // Created as an array explicitly, because a plain json value is null and an empty list would
    // be written as null instead of [].
    json gears = json::array();
    for (float g : c.drivetrain.gears) gears.push_back(num(g));
    j["name"] = c.name;
    // The library turns a braced list into an object when each element is a pair that starts with
    // a string; any other list becomes an array.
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
    // Each pair starts with a number, so it is stored as a two-element array, the shape readCurve
    // expects.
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
    // antiLock goes in without num so that it stays a JSON boolean, which the reader insists on.
    j["brakes"] = {{"frontTorque", num(c.brakes.frontTorque)},
                   {"rearTorque", num(c.brakes.rearTorque)},
                   {"handbrakeTorque", num(c.brakes.handbrakeTorque)},
                   {"antiLock", c.brakes.antiLock}};
    j["steering"] = {{"maxSteerAngle", num(c.steering.maxSteerAngle)},
                     {"steerRate", num(c.steering.steerRate)}};
    // Shared by both tyre curves; the three keys are those readCurveFormula accepts.
    auto mf = [](const MagicFormula& m) {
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
    return j.dump(2) + "\n";
}

}  // namespace vehicle
