#pragma once
// Puts a track's edges into its scene: the barriers beside the drift zones (object "Barriers",
// drawn in tiles, with the wall collider cars glance off) and the braking boards before the zones
// that need braking ("BrakingBoards").
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TrackData;

class TrackEdgesBuilder {
  public:
    static constexpr const char* kBarriers = "Barriers";
    static constexpr const char* kBrakingBoards = "BrakingBoards";
    // A barrier takes little grip off a car sliding along it and gives a little back, so a slide
    // that meets it glances off and carries on instead of stopping dead or bouncing away.
    static constexpr float kWallFriction = 0.15f;
    static constexpr float kWallRestitution = 0.2f;

    static void build(engine::Scene& scene, engine::GameObject& root, const TrackData& track);
};

}  // namespace content
