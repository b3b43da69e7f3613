#pragma once
// Dark marks the tyres leave on the road while they slide: a world-space ribbon per wheel, in one
// mesh on this component's object. The oldest segments make room for new ones, each new segment
// written in place over the oldest (nothing is rebuilt, headless or not).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class Material;
}  // namespace engine

namespace vehicle {

class TyreMarks : public engine::Component {
  public:
    static constexpr int kTracks = 4;

    int maxSegments = 1500;
    float segmentLength = 0.3f;  // m between ribbon points
    float lift = 0.02f;          // above the road, so the marks never flicker into it

    // A wheel touching at `point` (normal `normal`, the wheel's right `across`), sliding with
    // `strength` 0..1; strength 0 lifts the track, so the next mark starts a new ribbon.
    void addPoint(int track, const engine::Vec3& point, const engine::Vec3& normal,
                  const engine::Vec3& across, float width, float strength);
    int segmentCount() const { return static_cast<int>(segments_.size()); }
    void clearMarks();

    void awake() override;

  private:
    struct End {
        engine::Vec3 left{0.0f}, right{0.0f};
        float strength = 0.0f;
    };
    struct Segment {
        End a, b;
    };
    struct Track {
        bool live = false;
        engine::Vec3 last{0.0f};
        End end;
    };
    void writeSegment(size_t slot, const Segment& s);

    std::array<Track, kTracks> tracks_{};
    std::vector<Segment> segments_;  // ring buffer
    size_t next_ = 0;                // the oldest segment once the ring is full
    std::shared_ptr<engine::Mesh> mesh_;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace vehicle
