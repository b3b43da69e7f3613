#pragma once
// Where the road goes, for the drift assist: a held slide follows the bend ahead instead of a
// fixed radius. The active track offers its centre line here (the practice pad has none, and then
// a slide holds its angle as it is).
#include "engine/core/Math.h"

namespace vehicle {

class RoadAhead {
  public:
    virtual ~RoadAhead() = default;
    // The centre line `distance` metres further along the route than the point nearest
    // `position`; false when `position` is nowhere near the road.
    virtual bool pointAhead(const engine::Vec3& position, float distance, engine::Vec3& out) = 0;

    // The curvature (1/m, + to the right) of the arc that takes a car at `position` travelling
    // with `velocity` onto the centre line a little ahead: the line a driver's eyes pick.
    static bool wantedCurvature(RoadAhead& road, const engine::Vec3& position,
                                const engine::Vec3& velocity, float& curvature);

    // The road the player drives on now; nullptr when there is none.
    static RoadAhead* current();
    static void setCurrent(RoadAhead* road);
    // Clears the current road if it is `road` (a track switched off).
    static void release(RoadAhead* road);

    static constexpr float kLookSeconds = 0.9f;  // how far ahead the line is picked, at speed
    static constexpr float kLookMin = 10.0f, kLookMax = 32.0f;  // metres
};

}  // namespace vehicle
