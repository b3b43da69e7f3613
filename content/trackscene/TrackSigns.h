#pragma once
// The gantries over the road: start, finish, the final-lap sign, and the arches at each drift
// zone's entry ("DRIFT") and exit ("END"), so a player sees where scoring starts and stops.
#include <array>
#include <string>

#include "content/track/TrackData.h"
#include "content/trackscene/RoadMeshes.h"
#include "engine/render/Mesh.h"

namespace content {

enum class GantryStyle { Start, Finish, FinalLap, ZoneEntry, ZoneExit };

class TrackSigns {
  public:
    // How far past the grid a sprint's START gantry stands. Right over the grid, the chase
    // camera behind the car sees only the foot of its banner in the first frame; this far ahead the
    // whole banner is in view, below the race screen's top panels.
    static constexpr float kStartGantryAhead = 36.0f;  // m

    // The banner's four corners in the world (top left, top right, bottom left, bottom right,
    // as an oncoming car sees them) for a gantry of `style` at `distance`.
    static std::array<engine::Vec3, 4> bannerCorners(const TrackData& track, float distance,
                                                     GantryStyle style);
    // A gantry across the road at `distance`, facing oncoming cars; its posts go into `solids`.
    // The lettering goes into `letters`, drawn unlit so it reads at dusk and at night too.
    static void gantry(const TrackData& track, float distance, GantryStyle style,
                       const std::string& text, engine::Mesh& out, engine::Mesh& letters,
                       ColliderMesh& solids);
    // The text the final-lap sign shows: a circuit's last lap, or a sprint's last stretch.
    static std::string finalLapText(const TrackData& track);
};

}  // namespace content
