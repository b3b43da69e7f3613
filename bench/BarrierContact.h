#pragma once
// The track's barriers for the bare integrator of the person benchmarks: a car whose footprint
// reaches a wall's face is put back against it and loses the speed it had into the wall, and a
// little of its speed along it (the race's wall takes little grip off a slide and gives nothing
// back). The race's contact also turns a car that hits nose first; this one does not, so a hard
// hit costs less here than in the game. DRIFT_RACE_NO_BARRIERS=1 takes the walls away, for
// before/after figures from one binary.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/track/TrackData.h"
#include "content/trackscene/TrackBarriers.h"
#include "vehicle/dynamics/ChassisState.h"

namespace bench {

class BarrierContact {
  public:
    static constexpr float kFriction = 0.1f;  // speed along the wall lost per unit into it

    explicit BarrierContact(const content::TrackData& track) : track_(track) {
        const char* off = std::getenv("DRIFT_RACE_NO_BARRIERS");
        if (off && off[0] == '1') return;
        const size_t n = track.centerLine().size();
        face_[0].assign(n, -1.0f);
        face_[1].assign(n, -1.0f);
        for (const content::BarrierRun& run : content::TrackBarriers::runs(track))
            for (size_t k = 0; k < run.samples.size(); ++k)
                face_[run.side > 0.0f ? 1 : 0][run.samples[k]] =
                    content::TrackBarriers::faceOffset(track, run, k);
    }

    // After a step: `near` is where the car was last seen along the route.
    void apply(vehicle::ChassisState& body, float width, float length, float near) const {
        if (face_[0].empty()) return;
        const content::CenterLine& line = track_.centerLine();
        const content::CenterLineProjection p = line.project(body.position, near, 40.0f);
        const size_t n = line.size();
        const size_t i =
            static_cast<size_t>(std::lround(p.distance / line.spacing())) % std::max<size_t>(n, 1);
        const float side = p.lateral >= 0.0f ? 1.0f : -1.0f;
        const float face = face_[side > 0.0f ? 1 : 0][i];
        if (face <= 0.0f) return;
        // How far the car's corners reach across the road, from its heading against the road's.
        const engine::Vec3 fwd = body.rotation * engine::kForward;
        const float c =
            std::fabs(glm::dot(glm::normalize(engine::Vec3(fwd.x, 0.0f, fwd.z)), p.point.right));
        const float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
        const float reach = 0.5f * width * s + 0.5f * length * c;
        const float into = std::fabs(p.lateral) + reach - face;
        if (into <= 0.0f) return;
        const engine::Vec3 out = p.point.right * side;
        body.position -= out * into;
        const float vOut = glm::dot(body.velocity, out);
        if (vOut <= 0.0f) return;
        body.velocity -= out * vOut;
        const float along = glm::length(body.velocity);
        if (along > 1e-3f) body.velocity *= std::max(0.0f, along - kFriction * vOut) / along;
    }

  private:
    const content::TrackData& track_;
    std::vector<float> face_[2];
};

}  // namespace bench
