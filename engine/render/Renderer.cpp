#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

namespace {
// Live renderers in creation order; they may be destroyed in any order.
std::vector<Renderer*>& live() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

Renderer::Renderer() { live().push_back(this); }

Renderer::~Renderer() { std::erase(live(), this); }

Renderer* Renderer::current() { return live().empty() ? nullptr : live().back(); }

Renderer::GroundProbe Renderer::flatGround(float height) {
    return [height](const GameObject&, const Vec3& from, float maxDistance, GroundHit& hit) {
        if (from.y < height || from.y - height > maxDistance) return false;
        hit.point = {from.x, height, from.z};
        hit.normal = {0.0f, 1.0f, 0.0f};
        return true;
    };
}

}  // namespace engine
