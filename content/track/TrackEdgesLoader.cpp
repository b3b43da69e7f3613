/*
 * Fills track.edges from the file's object, starting from the defaults already there and checking
 * each distance against the route's length. The track's centre line and closed flag must therefore
 * be set first.
 */
#include "content/track/TrackEdgesLoader.h"

#include <cmath>
#include <string>

namespace content {

namespace {

std::string metres(float v) { return std::to_string(std::lround(v)) + " m"; }

float readDistance(const JsonField& f, float length) {
    const float v = f.number();
    // Half a metre over is taken as rounding in the file and clamped: on a 1000 m route 1000.4
    // becomes 1000, while 1000.6 fails.
    if (v < 0.0f || v > length + 0.5f)
        f.fail("lies outside the route, which runs from 0 to " + metres(length) + " (it is " +
               metres(v) + ")");
    return std::min(v, length);
}

BarrierKind readKind(const JsonField& f) {
    const std::string kind = f.oneOf({"railing", "crash", "rock", "wall"});
    if (kind == "railing") return BarrierKind::Railing;
    if (kind == "rock") return BarrierKind::Rock;
    if (kind == "wall") return BarrierKind::Wall;
    // Only "crash" is left here, since oneOf() limits the word to the four listed.
    return BarrierKind::Crash;
}

}  // namespace

const char* barrierKindName(BarrierKind kind) {
    switch (kind) {
        case BarrierKind::Railing:
            return "railing";
        case BarrierKind::Crash:
            return "crash";
        case BarrierKind::Rock:
            return "rock";
        case BarrierKind::Wall:
            return "wall";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "crash";
}

void readTrackEdges(const JsonField& f, TrackData& track) {
    f.allowOnly({"barrier", "around", "stretches", "brakingBoards"});
    TrackEdges& edges = track.edges;
    // The object's mere presence turns barriers on.
    edges.barriers = true;
    edges.kind = readKind(f["barrier"]);
    edges.around = f.number("around", edges.around, 0.0f, 200.0f);
    if (auto boards = f.optional("brakingBoards")) edges.brakingBoards = boards->boolean();
    const float length = track.length();
    if (auto stretches = f.optional("stretches")) {
        for (const JsonField& s : stretches->elements()) {
            s.allowOnly({"from", "to", "side"});
            BarrierStretch stretch;
            stretch.from = readDistance(s["from"], length);
            stretch.to = readDistance(s["to"], length);
            // A circuit's stretch may run over the start line; a sprint's road has two ends.
            if (!track.closed && stretch.to <= stretch.from)
                s["to"].fail("must lie beyond \"from\"");
            // Matters for circuits, where 950 to 30 is a fair stretch over the start line but
            // equal ends would leave it unclear whether nothing or the whole lap is meant. On a
            // sprint the test above has already caught this.
            if (stretch.to == stretch.from) s["to"].fail("must differ from \"from\"");
            if (auto side = s.optional("side")) {
                const std::string v = side->oneOf({"left", "right", "both"});
                stretch.side = v == "left"    ? BarrierSide::Left
                               : v == "right" ? BarrierSide::Right
                                              : BarrierSide::Both;
            }
            edges.stretches.push_back(stretch);
        }
    }
}

}  // namespace content
