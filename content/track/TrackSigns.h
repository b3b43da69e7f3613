#pragma once
// The gantries over the road: start, finish, the final-lap sign, and the arches at each drift
// zone's entry ("DRIFT") and exit ("END"), so a player sees where scoring starts and stops.
#include <string>

#include "content/track/RoadMeshes.h"
#include "content/track/TrackData.h"
#include "engine/render/Mesh.h"

namespace content {

enum class GantryStyle { Start, Finish, FinalLap, ZoneEntry, ZoneExit };

class TrackSigns {
  public:
    // A gantry across the road at `distance`, facing oncoming cars; its posts go into `solids`.
    // The lettering goes into `letters`, drawn unlit so it reads at dusk and at night too.
    static void gantry(const TrackData& track, float distance, GantryStyle style,
                       const std::string& text, engine::Mesh& out, engine::Mesh& letters,
                       ColliderMesh& solids);
    // The text the final-lap sign shows: a circuit's last lap, or a sprint's last stretch.
    static std::string finalLapText(const TrackData& track);
};

}  // namespace content
