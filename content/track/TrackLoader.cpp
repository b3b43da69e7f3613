/*
 * Turns a track's JSON into a TrackData, or fails with an error naming the file and field.
 * parseTrack() works in a fixed order: it builds the centre line from the control points, reads
 * the distances along it, and moves the line so the start lies at the origin. Only then can the
 * final lap and drift zones be checked by how far after the start they come. Decoration follows,
 * and the road's shape is checked last, since that needs the finished line and the kerb and
 * shoulder widths.
 */
#include "content/track/TrackLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "content/base/ContentError.h"
#include "content/base/JsonField.h"
#include "content/base/JsonFile.h"
#include "content/track/PropKinds.h"
#include "content/track/TrackEdgesLoader.h"

namespace content {

using engine::Vec3;

namespace {

std::string metres(float v) {
    std::ostringstream s;
    s << std::lround(v) << " m";
    return s.str();
}

// A fourth number overrides the road's general width at that point only; the next point without
// one goes back to `roadWidth`.
std::vector<ControlPoint> readPoints(const JsonField& points, float roadWidth) {
    std::vector<ControlPoint> out;
    for (const JsonField& p : points.elements()) {
        size_t n = p.size();
        if (n != 3 && n != 4)
            p.fail("must be [x, y, z] or [x, y, z, road width] (it has " + std::to_string(n) +
                   " numbers)");
        ControlPoint cp;
        cp.position = {p.at(0).number(-5000.0f, 5000.0f), p.at(1).number(-500.0f, 500.0f),
                       p.at(2).number(-5000.0f, 5000.0f)};
        cp.width = n == 4 ? p.at(3).number(6.0f, 30.0f) : roadWidth;
        // The gap is measured in three dimensions, so two points 1.5 m apart on the ground but 2 m
        // apart in height (2.5 m in all) are accepted.
        if (!out.empty() && glm::length(cp.position - out.back().position) < 2.0f)
            p.fail("lies within 2 m of the point before it");
        out.push_back(cp);
    }
    return out;
}

// Each value falls back to what `look` already holds, so a file need only give what differs from
// the defaults.
void readLook(const JsonField& f, TrackLook& look) {
    f.allowOnly({"skyZenith",
                 "skyHorizon",
                 "fog",
                 "fogDensity",
                 "sunHeading",
                 "sunElevation",
                 "sunColor",
                 "sunIntensity",
                 "ambientSky",
                 "ambientGround",
                 "ambientIntensity",
                 "road",
                 "lines",
                 "kerb",
                 "kerbs",
                 "shoulder",
                 "shoulderSurface",
                 "cliff",
                 "ground",
                 "groundSurface",
                 "hills",
                 "zone"});
    look.skyZenith = f.color("skyZenith", look.skyZenith);
    look.skyHorizon = f.color("skyHorizon", look.skyHorizon);
    // Without a fog colour the fog takes the horizon's, so that distant land fades into the sky.
    // This must stay after skyHorizon is read, or it would pick up the built-in horizon instead of
    // the file's.
    look.fogColor = f.color("fog", look.skyHorizon);
    look.fogDensity = f.number("fogDensity", look.fogDensity, 0.0f, 0.05f);
    look.sunHeading = f.number("sunHeading", look.sunHeading, 0.0f, 360.0f);
    look.sunElevation = f.number("sunElevation", look.sunElevation, 2.0f, 90.0f);
    look.sunColor = f.color("sunColor", look.sunColor);
    look.sunIntensity = f.number("sunIntensity", look.sunIntensity, 0.0f, 3.0f);
    look.ambientSky = f.color("ambientSky", look.ambientSky);
    look.ambientGround = f.color("ambientGround", look.ambientGround);
    look.ambientIntensity = f.number("ambientIntensity", look.ambientIntensity, 0.0f, 3.0f);
    look.road = f.color("road", look.road);
    look.lines = f.color("lines", look.lines);
    if (auto kerb = f.optional("kerb")) {
        if (kerb->size() != 2) kerb->fail("must list two colours");
        look.kerbA = kerb->at(0).color();
        look.kerbB = kerb->at(1).color();
    }
    if (auto kerbs = f.optional("kerbs")) {
        std::string mode = kerbs->oneOf({"none", "bends", "all"});
        look.kerbs = mode == "none"  ? KerbMode::None
                     : mode == "all" ? KerbMode::All
                                     : KerbMode::Bends;
    }
    look.shoulder = f.color("shoulder", look.shoulder);
    if (auto s = f.optional("shoulderSurface"))
        look.shoulderSurface = s->oneOf({"grass", "sand", "dirt", "gravel", "concrete", "asphalt"});
    look.cliff = f.color("cliff", look.cliff);
    look.ground = f.color("ground", look.ground);
    if (auto s = f.optional("groundSurface"))
        look.groundSurface =
            s->oneOf({"grass", "sand", "dirt", "gravel", "concrete", "ice", "water"});
    look.hills = f.number("hills", look.hills, 0.0f, 200.0f);
    look.zone = f.color("zone", look.zone);
}

// The message lists every known kind, so a misspelling can be mended without looking at the code.
std::string readKind(const JsonField& f) {
    std::string kind = f.string();
    if (!isPropKind(kind)) {
        std::string list;
        for (auto k : kPropKinds) list += (list.empty() ? "" : ", ") + std::string(k);
        f.fail("\"" + kind + "\" is not a prop (known: " + list + ")");
    }
    return kind;
}

float readDistance(const JsonField& f, float length) {
    float v = f.number();
    // Accepts up to half a metre beyond the end, as a rounded figure in a file may be, then clamps
    // it so that later code never sees a distance past the route.
    if (v < 0.0f || v > length + 0.5f)
        f.fail("lies outside the route, which runs from 0 to " + metres(length) + " (it is " +
               metres(v) + ")");
    return std::min(v, length);
}

// `shoulder` is the shoulder and kerb together, as parseTrack() passes it: 3.9 m with the default
// widths.
std::vector<PropRow> readProps(const JsonField& list, float length, float shoulder) {
    std::vector<PropRow> out;
    for (const JsonField& f : list.elements()) {
        f.allowOnly({"kind", "side", "from", "to", "spacing", "inset", "scale", "jitter", "solid"});
        PropRow row;
        row.kind = readKind(f["kind"]);
        if (auto side = f.optional("side")) {
            std::string s = side->oneOf({"left", "right", "both", "outside"});
            row.side = s == "left"    ? PropSide::Left
                       : s == "right" ? PropSide::Right
                       : s == "both"  ? PropSide::Both
                                      : PropSide::Outside;
        }
        row.from = f.has("from") ? readDistance(f["from"], length) : 0.0f;
        row.to = f.has("to") ? readDistance(f["to"], length) : length;
        // Unlike a barrier stretch, a row may not run over the start line, even on a circuit.
        // Props on both sides of it need two rows.
        if (row.to <= row.from) f["to"].fail("must lie beyond \"from\"");
        row.spacing = f.number("spacing", row.spacing, 2.0f, 1000.0f);
        row.inset = f.number("inset", row.inset, 0.0f, 15.0f);
        // The inset counts inwards from the shoulder's outer edge, so anything above the combined
        // width would put the prop on the driving surface. At 3.9 m it stands right at the road's
        // edge.
        if (row.inset > shoulder)
            f["inset"].fail("would stand the prop on the road (the shoulder and kerb are " +
                            metres(shoulder) + " wide)");
        row.scale = f.number("scale", row.scale, 0.2f, 5.0f);
        row.jitter = f.number("jitter", row.jitter, 0.0f, 0.5f);
        if (auto solid = f.optional("solid")) row.solid = solid->boolean();
        out.push_back(row);
    }
    return out;
}

std::vector<ScenerySpread> readScenery(const JsonField& list) {
    std::vector<ScenerySpread> out;
    for (const JsonField& f : list.elements()) {
        f.allowOnly({"kind", "count", "near", "far", "scale", "seed"});
        ScenerySpread s;
        s.kind = readKind(f["kind"]);
        s.count = f["count"].integer(0, 3000);
        s.near = f.number("near", s.near, 0.0f, 2000.0f);
        s.far = f.number("far", s.far, 1.0f, 3000.0f);
        // Compared after the defaults are filled in, so a file that gives only "far": 15 fails
        // against the default near of 20.
        if (s.far <= s.near) f["far"].fail("must be greater than \"near\"");
        if (auto scale = f.optional("scale")) {
            if (scale->size() != 2) scale->fail("must be [smallest, largest]");
            s.minScale = scale->at(0).number(0.1f, 10.0f);
            // The first number is the lower limit of the second, so the smallest scale can never
            // exceed the largest.
            s.maxScale = scale->at(1).number(s.minScale, 10.0f);
        }
        if (auto seed = f.optional("seed"))
            s.seed = static_cast<uint32_t>(seed->integer(0, 1 << 30));
        out.push_back(s);
    }
    return out;
}

// The control point a designer would move to mend the road at `distance` along the route: the one
// nearest to it along the route (the re-based line keeps its distances).
JsonField controlPointAt(const JsonField& points, const std::vector<float>& controlDistances,
                         const CenterLine& line, float distance) {
    size_t best = 0;
    float bestGap = std::numeric_limits<float>::max();
    for (size_t i = 0; i < controlDistances.size(); ++i) {
        float gap = std::abs(controlDistances[i] - distance);
        // On a circuit the shorter way round counts. On a 1000 m loop, a control point at 990 and
        // a fault at 10 are 20 m apart, not 980.
        if (line.closed()) gap = std::min(gap, line.length() - gap);
        // Strictly less, so of two equally near points the earlier one in the file is named.
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    return points.at(best);
}

// The road's shape must be drivable and its meshes must not fold or overlap. Each failure names
// the control point nearest to where the road broke.
void checkGeometry(const TrackData& t, const JsonField& points,
                   const std::vector<float>& controlDistances) {
    const CenterLine& line = t.centerLine();
    const auto& p = line.points();
    auto pointAt = [&](float distance) {
        return controlPointAt(points, controlDistances, line, distance);
    };
    for (const CenterLinePoint& s : p) {
        // The sign is dropped so that climbs and descents share the limit.
        if (std::abs(s.slope) > 0.15f)
            pointAt(s.distance)
                .fail("the road is too steep at " + metres(s.distance) + " (" +
                      std::to_string(std::lround(std::abs(s.slope) * 100.0f)) + "%; at most 15%)");
        float edge = t.edgeOffset(s);
        // Curvature is 1/radius, so this asks whether the radius is below the edge offset plus 2
        // m. Inside a tighter bend the offset edge would fold over itself. A 10 m road with
        // default kerb and shoulder has its edge at 5 + 0.9 + 3 = 8.9 m, so the radius must be at
        // least 10.9 m. Written as a product, it also copes with a straight, where the curvature
        // is 0.
        if (std::abs(s.curvature) * (edge + 2.0f) > 1.0f)
            pointAt(s.distance)
                .fail("the bend at " + metres(s.distance) + " is too tight (radius " +
                      metres(1.0f / std::abs(s.curvature)) + "; the road's edge needs at least " +
                      metres(edge + 2.0f) + ")");
    }
    // Two parts of the road that are far apart along the route must stay apart on the ground too,
    // or their shoulders and cliffs would overlap (and a car could hop from one to the other).
    const size_t n = p.size();
    // Every pair of parts is compared, so the work grows with the square of the length. Taking
    // every second sample, about 4 m apart, in both loops cuts it to a quarter.
    for (size_t i = 0; i < n; i += 2) {
        for (size_t j = i + 2; j < n; j += 2) {
            float along = std::abs(p[j].distance - p[i].distance);
            if (line.closed()) along = std::min(along, line.length() - along);
            float needed = t.edgeOffset(p[i]) + t.edgeOffset(p[j]) + 6.0f;
            // Samples close along the route are naturally close on the ground and must be skipped.
            // For two 8.9 m edges `needed` is 23.8 m and pairs under 59.5 m apart along the road
            // are ignored. A half circle 23.8 m across is only about 37 m long, so an ordinary
            // hairpin is not reported merely for turning back.
            if (along < needed * 2.5f) continue;
            Vec3 d = p[j].position - p[i].position;
            // Height is left out, so a road passing over itself on a bridge is refused too.
            // CenterLine::project() counts on this, as it searches by horizontal distance.
            if (d.x * d.x + d.z * d.z < needed * needed)
                pointAt(p[i].distance)
                    .fail("the road at " + metres(p[i].distance) + " passes within " +
                          metres(std::sqrt(d.x * d.x + d.z * d.z)) + " of itself at " +
                          metres(p[j].distance) + " (needs " + metres(needed) + ")");
        }
    }
}

}  // namespace

TrackData parseTrack(const nlohmann::json& document, const std::string& file,
                     const std::string& id) {
    JsonField root(document, file);
    root.allowOnly({"name", "layout", "road", "points", "start", "finalLap", "finish", "driftZones",
                    "drop", "look", "props", "scenery", "edges"});
    TrackData t;
    t.id = id;
    t.sourceFile = file;
    t.name = root["name"].string();
    if (t.name.empty()) root["name"].fail("must not be empty");
    // Set before the line is built, because it decides whether the spline joins its last point to
    // its first.
    t.closed = root["layout"].oneOf({"circuit", "sprint"}) == "circuit";

    JsonField road = root["road"];
    road.allowOnly({"width", "kerb", "shoulder"});
    float width = road["width"].number(6.0f, 30.0f);
    t.kerbWidth = road.number("kerb", t.kerbWidth, 0.0f, 2.0f);
    t.shoulderWidth = road.number("shoulder", t.shoulderWidth, 0.0f, 15.0f);
    t.drop = root.number("drop", t.drop, 10.0f, 200.0f);

    JsonField points = root["points"];
    t.controlPoints = readPoints(points, width);
    if (t.controlPoints.size() < 4) points.fail("needs at least 4 points");
    CenterLine line;
    // The spline builder knows nothing of files, so its complaint is caught here and reported
    // against the "points" field.
    try {
        line = CenterLine::fromControlPoints(t.controlPoints, t.closed, 2.0f);
    } catch (const std::invalid_argument& e) {
        points.fail(e.what());
    }
    // Must be done before the line is moved: the control points stay in the file's coordinates and
    // match only the line as first built. checkGeometry() uses these distances later to name the
    // point at fault.
    std::vector<float> controlDistances;
    for (const ControlPoint& cp : t.controlPoints)
        controlDistances.push_back(line.project(cp.position).distance);
    const float length = line.length();
    if (length < kMinTrackLength || length > kMaxTrackLength)
        points.fail("the route is " + metres(length) + " long; a track runs " +
                    metres(kMinTrackLength) + " to " + metres(kMaxTrackLength));

    t.start = readDistance(root["start"], length);
    t.finalLap = readDistance(root["finalLap"], length);
    // Without a finish, a circuit ends where its loop closes and a sprint stops 10 m short of the
    // road's end, which leaves some road beyond the line.
    if (auto f = root.optional("finish"))
        t.finish = readDistance(*f, length);
    else
        t.finish = t.closed ? length : length - 10.0f;
    if (t.closed && t.finish >= length) t.finish = length;  // the start/finish line at the seam

    // Re-base: the start line at the origin, facing north (-Z), level with y = 0.
    CenterLinePoint s = line.at(t.start);
    // Turning by minus the start's heading makes the road there point north. The offset is the
    // start's position after that turn, negated, so the start lands exactly on the origin, height
    // included. Using the unturned position would miss it whenever the heading is not 0.
    engine::Quat turn = engine::yawRotation(-s.heading);
    t.setCenterLine(line.transformed(turn, -(turn * s.position)));

    // From here on, places are compared by distance after the start and not by raw route distance,
    // which jumps back to 0 at a circuit's seam.
    const float run = t.runLength();
    if (run < 0.75f * length)
        throw ContentError(file, "finish",
                           "lies only " + metres(run) +
                               " after the start; the run must cover at least "
                               "three quarters of the route (" +
                               metres(0.75f * length) + ")");
    const float toFinalLap = t.centerLine().routeDistance(t.start, t.finalLap);
    // For a run of 1000 m the final-lap point must come between 500 and 960 m after the start.
    if (toFinalLap < 0.5f * run || toFinalLap > run - 40.0f)
        root["finalLap"].fail(
            "must lie in the second half of the run and at least 40 m before the "
            "finish (it is " +
            metres(toFinalLap) + " after the start of a " + metres(run) + " run)");
    // Half-way from the start to the final-lap point, wrapped into the route. On a 1000 m circuit
    // with start 900 and final lap 700, that point is 800 m on, so the mark is at 900 + 400 =
    // 1300, which becomes 300.
    t.checkpoint = t.centerLine().normalize(t.start + toFinalLap * 0.5f);

    JsonField zones = root["driftZones"];
    if (zones.size() < static_cast<size_t>(kMinDriftZones))
        zones.fail("needs at least " + std::to_string(kMinDriftZones) + " drift zones (it has " +
                   std::to_string(zones.size()) + ")");
    // Lower than any real distance after the start, so the first zone passes the spacing test.
    float previousEnd = -1.0f;
    for (const JsonField& z : zones.elements()) {
        z.allowOnly({"from", "to"});
        DriftZone zone{readDistance(z["from"], length), readDistance(z["to"], length)};
        // A zone is kept as a plain from..to range, which is how inDriftZone() tests it, so it
        // cannot run over a circuit's seam. Two zones are needed there.
        if (zone.to <= zone.from) z["to"].fail("must lie beyond \"from\"");
        if (zone.length() < 40.0f)
            z.fail("is only " + metres(zone.length()) + " long (at least 40 m)");
        float fromRun = t.centerLine().routeDistance(t.start, zone.from);
        float toRun = t.centerLine().routeDistance(t.start, zone.to);
        // The last comparison catches a zone lying across the start. On a 1000 m circuit starting
        // at 100, a zone from 80 to 130 begins 980 m after the start and ends 30 m after it.
        if (fromRun < 30.0f || toRun > run || toRun < fromRun)
            z.fail("must lie between 30 m after the start and the finish");
        if (toRun > run - kZoneClearOfFinish)
            z["to"].fail("must end at least " + metres(kZoneClearOfFinish) +
                         " before the finish, so the car leaves it before the line (it ends " +
                         metres(run - toRun) + " before)");
        // Because this compares with the zone read just before, zones must be listed in driving
        // order as well as stand 10 m apart.
        if (fromRun < previousEnd + 10.0f)
            z["from"].fail("must start at least 10 m after the zone before it ends");
        previousEnd = toRun;
        t.driftZones.push_back(zone);
    }

    if (auto look = root.optional("look")) readLook(*look, t.look);
    if (auto props = root.optional("props"))
        t.props = readProps(*props, length, t.shoulderWidth + t.kerbWidth);
    if (auto scenery = root.optional("scenery")) t.scenery = readScenery(*scenery);
    // Reads the track's length and closed flag, so it can only run once both are in `t`.
    if (auto edges = root.optional("edges")) readTrackEdges(*edges, t);

    checkGeometry(t, points, controlDistances);
    return t;
}

TrackData loadTrack(const std::string& path) {
    // The id is the file's name without folder or extension: a path ending in track01.json gives
    // "track01". Renaming the file changes the id.
    return parseTrack(readJsonFile(path), path, std::filesystem::path(path).stem().string());
}

}  // namespace content
