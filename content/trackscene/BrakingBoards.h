#pragma once
// Braking boards before the drift zones a car cannot enter flat out: a "100" and a "50" board on
// each side of the road, 100 m and 50 m before the zone's gate, facing the oncoming cars. Which
// zones get them follows from the road: the speed a car builds up on the stretch leading to the
// zone against the speed the zone's first bend allows.
#include <vector>

#include "content/track/TrackData.h"
#include "engine/render/Mesh.h"

namespace content {

class BrakingBoards {
  public:
    // What a car on the approach reaches and what the bend allows (m/s, m/s²).
    static constexpr float kApproachAccel = 3.0f;
    static constexpr float kTopSpeed = 36.0f;
    static constexpr float kBendGrip = 7.5f;    // lateral acceleration a car holds on the road
    static constexpr float kMargin = 3.0f;      // faster than the bend by more: brake
    static constexpr float kEntryLook = 60.0f;  // metres into the zone the bend is judged over
    static constexpr float kFirstBoard = 100.0f, kSecondBoard = 50.0f;

    // The speed a car can carry into the zone's first bend, and the speed it arrives with.
    static float bendSpeed(const TrackData& track, const DriftZone& zone);
    static float approachSpeed(const TrackData& track, const DriftZone& zone);
    static bool needed(const TrackData& track, const DriftZone& zone);

    struct Board {
        float distance = 0.0f;  // along the route
        int metres = 0;         // 100 or 50
    };
    // Every board of the track (both sides of the road stand at each one).
    static std::vector<Board> boards(const TrackData& track);
    // The boards and posts into `lit`, the numbers into `letters` (drawn unlit, so they read at
    // night too).
    static void build(const TrackData& track, engine::Mesh& lit, engine::Mesh& letters);
};

}  // namespace content
