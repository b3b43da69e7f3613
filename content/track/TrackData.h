#pragma once
// One track as its data file describes it, ready to build: the centre line (re-based so the start
// grid sits at the world origin facing north, which lets every car of the race scene wait at the
// same spot whichever track is chosen), the road's cross-section, the drift zones, the final-lap
// point and the finish, and how the place looks.
//
// Distances along the route are metres from the centre line's first point, as in the file.
#include <cstdint>
#include <string>
#include <vector>

#include "content/track/CenterLine.h"
#include "content/track/TrackEdges.h"
#include "engine/core/Math.h"

namespace content {

struct DriftZone {
    float from = 0.0f;  // metres along the route
    float to = 0.0f;
    float length() const { return to - from; }
};

enum class KerbMode { None, Bends, All };
enum class PropSide { Left, Right, Both, Outside };  // Outside: the outer edge of each bend

// Props stood along the road's edges, every `spacing` metres between `from` and `to`.
struct PropRow {
    std::string kind;
    PropSide side = PropSide::Both;
    float from = 0.0f;
    float to = 0.0f;
    float spacing = 30.0f;
    float inset = 0.5f;  // metres in from the shoulder's outer edge (props stand on the shoulder)
    float scale = 1.0f;
    float jitter = 0.0f;  // random shift along the road, as a share of the spacing
    bool solid = true;    // stands in the car's way (a collider)
};

// Props scattered on the low ground around the track (never under the road).
struct ScenerySpread {
    std::string kind;
    int count = 0;
    float near = 20.0f;  // metres from the road's edge
    float far = 300.0f;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    uint32_t seed = 1;
};

struct TrackLook {
    // Sky, sun and fog.
    engine::Color skyZenith{0.22f, 0.44f, 0.78f};
    engine::Color skyHorizon{0.72f, 0.82f, 0.92f};
    engine::Color fogColor{0.72f, 0.82f, 0.92f};
    float fogDensity = 0.0035f;
    float sunHeading = 210.0f;   // compass direction the sunlight comes from
    float sunElevation = 40.0f;  // degrees above the horizon
    engine::Color sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 1.0f;
    engine::Color ambientSky{0.52f, 0.6f, 0.72f};
    engine::Color ambientGround{0.32f, 0.3f, 0.27f};
    float ambientIntensity = 0.75f;
    // Surfaces.
    engine::Color road{0.23f, 0.23f, 0.25f};
    engine::Color lines{0.92f, 0.92f, 0.88f};
    engine::Color kerbA{0.85f, 0.1f, 0.1f};
    engine::Color kerbB{0.95f, 0.95f, 0.95f};
    KerbMode kerbs = KerbMode::Bends;
    engine::Color shoulder{0.3f, 0.5f, 0.22f};
    std::string shoulderSurface = "grass";
    engine::Color cliff{0.45f, 0.4f, 0.35f};
    engine::Color ground{0.28f, 0.45f, 0.2f};
    std::string groundSurface = "grass";
    float hills = 0.0f;  // how high the land rises away from the road (0: flat low ground)
    engine::Color zone{1.0f, 0.45f, 0.05f};  // drift-zone paint and gates

    // Night or dusk: a low or dim sun, where cars drive with their lights on.
    bool dark() const { return sunElevation < 15.0f || sunIntensity < 0.5f; }
};

// A grid slot: where a car waits before the run.
struct GridSlot {
    engine::Vec3 position{0.0f};
    float heading = 0.0f;
};

class TrackData {
  public:
    std::string id;          // "track01"
    std::string name;        // shown to the player
    std::string sourceFile;  // the file it came from, for messages
    bool closed = false;     // a circuit (one lap) or a point-to-point sprint

    float kerbWidth = 0.9f;
    float shoulderWidth = 3.0f;
    float drop = 40.0f;  // from the lowest road point down to the low ground

    float start = 0.0f;  // the grid's front row
    float checkpoint =
        0.0f;               // half-way mark that arms the final-lap point (no short cuts backwards)
    float finalLap = 0.0f;  // the final-lap point: reveals the sign and makes the finish live
    float finish = 0.0f;    // the finish line
    std::vector<DriftZone> driftZones;

    TrackLook look;
    std::vector<PropRow> props;
    std::vector<ScenerySpread> scenery;
    TrackEdges edges;  // barriers beside the zones, braking boards

    std::vector<ControlPoint> controlPoints;  // as in the file (not re-based)

    // Samples of the road's middle every ~2 m, with headings and road width, in world space.
    const CenterLine& centerLine() const { return centerLine_; }
    void setCenterLine(CenterLine line) { centerLine_ = std::move(line); }
    float length() const { return centerLine_.length(); }

    // Height of the lowest road point and of the low ground below it.
    float lowestRoad() const;
    float groundHeight() const { return lowestRoad() - drop; }
    // Half the width from the centre to the outer edge of the shoulder, at a sample.
    float edgeOffset(const CenterLinePoint& p) const {
        return p.width * 0.5f + kerbWidth + shoulderWidth;
    }
    float roadWidthMax() const;
    // Metres from the start to the finish in the driving direction.
    float runLength() const { return centerLine_.routeDistance(start, finish); }
    // Whether a distance along the route lies inside a drift zone.
    bool inDriftZone(float distance) const;
    // Grid slot `i` (0 = pole), in world space: staggered rows behind the start line.
    GridSlot gridSlot(int i) const;

  private:
    CenterLine centerLine_;
};

}  // namespace content
