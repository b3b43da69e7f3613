#include "content/car/CarWheelMesh.h"

#include <cmath>

#include "content/base/MeshWriter.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

const Color kTread{0.2f, 0.2f, 0.21f};
const Color kSidewall{0.24f, 0.24f, 0.25f};
const Color kRim{0.78f, 0.79f, 0.8f};
const Color kRimLip{0.5f, 0.5f, 0.52f};
const Color kDish{0.05f, 0.05f, 0.06f};  // seen between the spokes
const Color kHub{0.6f, 0.6f, 0.62f};

constexpr int kSegments = 40;  // a multiple of the spokes, so each spoke is whole segments
constexpr float kPi = 3.14159265f;

// A point on the wheel: x across, at radius r and angle a about the axle.
Vec3 at(float x, float r, float a) { return Vec3(x, r * std::cos(a), r * std::sin(a)); }

// Whether the segment starting at angle index k lies on a spoke.
bool onSpoke(int k) {
    const int perSpoke = kSegments / CarWheelMesh::kSpokes;
    return k % perSpoke < 2;
}

}  // namespace

engine::Mesh CarWheelMesh::build(float radius, float width) {
    engine::Mesh mesh("Wheel");
    MeshWriter w(mesh);
    const float hw = 0.5f * width;
    const float rim = radius * kRimShare;
    const float inset = std::min(0.025f, 0.3f * width);  // the rim face sits inside the tyre
    const float hub = 0.3f * rim;
    const float step = 2.0f * kPi / kSegments;
    for (int k = 0; k < kSegments; ++k) {
        const float a0 = k * step, a1 = (k + 1) * step, mid = (k + 0.5f) * step;
        const Vec3 out(0.0f, std::cos(mid), std::sin(mid));
        w.quad(at(-hw, radius, a0), at(hw, radius, a0), at(hw, radius, a1), at(-hw, radius, a1),
               kTread, out);
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 face(side, 0.0f, 0.0f);
            const float x = side * hw, xr = side * (hw - inset);
            w.quad(at(x, radius, a0), at(x, radius, a1), at(x, rim, a1), at(x, rim, a0), kSidewall,
                   face);
            // The lip from the tyre's face down to the rim face, facing the axle.
            w.quad(at(x, rim, a0), at(x, rim, a1), at(xr, rim, a1), at(xr, rim, a0), kRimLip, -out);
            w.quad(at(xr, rim, a0), at(xr, rim, a1), at(xr, 0.86f * rim, a1),
                   at(xr, 0.86f * rim, a0), kRim, face);
            w.quad(at(xr, 0.86f * rim, a0), at(xr, 0.86f * rim, a1), at(xr, hub, a1),
                   at(xr, hub, a0), onSpoke(k) ? kRim : kDish, face);
            const uint32_t c = w.vertex(Vec3(xr, 0.0f, 0.0f), kHub, face);
            const uint32_t p0 = w.vertex(at(xr, hub, a0), kHub, face);
            const uint32_t p1 = w.vertex(at(xr, hub, a1), kHub, face);
            w.triangle(c, p0, p1, face);
        }
    }
    w.finish();
    return mesh;
}

std::shared_ptr<engine::Material> CarWheelMesh::material() {
    auto m = std::make_shared<engine::Material>(Color(1.0f, 1.0f, 1.0f), "Wheel");
    m->specular = 0.45f;
    m->shininess = 48.0f;
    return m;
}

}  // namespace content
