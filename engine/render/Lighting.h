#pragma once
// The scene-wide look of the 3D view: sun, sky-and-ground ambient light, sky gradient and fog. A
// SunLight in the scene carries these values; without one the renderer uses the defaults below (a
// clear afternoon).
#include "engine/core/Math.h"

namespace engine {

struct Lighting {
    // Light strengths multiply the squared (linearised) surface colour; a surface facing the
    // default sun at 45° and up shows about its own colour.
    Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
    float sunIntensity = 1.0f;
    // Ambient light from above and from below, blended by how far a surface faces up.
    Color ambientSky{0.55f, 0.62f, 0.75f, 1.0f};
    Color ambientGround{0.36f, 0.33f, 0.28f, 1.0f};
    float ambientIntensity = 0.6f;
    // Sky gradient behind everything.
    Color skyZenith{0.22f, 0.44f, 0.78f, 1.0f};
    Color skyHorizon{0.72f, 0.82f, 0.92f, 1.0f};
    Color skyBelowHorizon{0.52f, 0.55f, 0.56f, 1.0f};
    // Exponential fog from fogStart metres on; its colour should match the horizon so distant
    // ground melts into the sky.
    bool fog = true;
    Color fogColor{0.72f, 0.82f, 0.92f, 1.0f};
    float fogDensity = 0.0035f;
    float fogStart = 25.0f;
};

}  // namespace engine
