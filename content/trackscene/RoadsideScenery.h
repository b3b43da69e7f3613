#pragma once
// Scenery close to the road, where a player's eye is: trees, rocks, cacti or containers of the
// track's own kinds, with flags among them, a few metres past the road's edge on both sides. Drawn
// only: none of it is solid (a car never meets it, so no run changes), and the camera boxes of the
// track cover it like every other prop. How much is laid depends on the picture quality: none on
// Low, as many as the roadside rows on Medium, twice that on High and Auto.
#include "content/track/TrackData.h"
#include "content/trackscene/TrackProps.h"
#include "content/trackscene/TrackTerrain.h"
#include "engine/render/quality/QualityLevel.h"

namespace content {

class RoadsideScenery {
  public:
    // How many to lay for a track with `roadsideProps` props in its rows, at `level`.
    static int countFor(int roadsideProps, engine::QualityLevel level);
    // The quality level the player chose (the stored setting).
    static engine::QualityLevel storedLevel();
    // Lays `count` props into `out` (lit and far meshes, with their groups); returns how many.
    static int lay(const TrackData& track, const TrackTerrain& terrain, int count,
                   PropMeshSet& out);
};

}  // namespace content
