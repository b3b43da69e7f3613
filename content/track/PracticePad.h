#pragma once
// The practice pad, track index 7: a large open asphalt lot to learn drifting on. A marked circle
// and a figure-eight outlined with cones, drift zones over them that score as every zone does, no
// finish and so no payout, and a fall-off sheet under and around the lot. Read from
// data/tracks/practice.json (see FORMAT.md there).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct PadBox {
    engine::Vec2 centre{0.0f};  // x, z on the lot, metres
    engine::Vec2 size{1.0f};
};

struct PracticePadData {
    std::string name = "Practice";
    engine::Vec2 size{260.0f, 260.0f};
    float drop = 12.0f;  // the fall-off sheet under the lot
    engine::Color asphalt{0.23f, 0.24f, 0.26f, 1.0f}, lines{0.95f, 0.95f, 0.92f, 1.0f},
        cone{1.0f, 0.48f, 0.1f, 1.0f};
    engine::Vec2 circleCentre{0.0f, -70.0f};
    float circleRadius = 28.0f;
    engine::Vec2 eightCentre{0.0f, 50.0f};
    float eightRadius = 24.0f;
    float coneSpacing = 8.0f;
    std::vector<PadBox> driftZones;
    PadBox lift;  // the lift volume (ActivateDriftPoints) in the parking bay

    // Throws ContentError naming the file and the field.
    static PracticePadData load(const std::string& path);
};

class PracticePad {
  public:
    static constexpr int kTrackIndex = 7;
    static constexpr const char* kObjectName = "Track08";

    // The pad as one inactive object, as the race controller expects of a track; `gameController`
    // carries the controller its fall-off sheet calls.
    static engine::GameObject& build(engine::Scene& scene, const PracticePadData& pad,
                                     engine::GameObject& gameController);
};

}  // namespace content
