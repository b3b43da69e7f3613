#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/scene/EnabledSet.h"
#include "engine/scene/GameObject.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material)
    : mesh(std::move(mesh_)) {
    if (material) materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh_, std::vector<std::shared_ptr<Material>> mats)
    : mesh(std::move(mesh_)), materials(std::move(mats)) {}

// The set hands out raw pointers, so a dying renderer has to leave it here too.
MeshRenderer::~MeshRenderer() { EnabledSet<MeshRenderer>::remove(*this); }

const std::vector<MeshRenderer*>& MeshRenderer::enabled() {
    return EnabledSet<MeshRenderer>::items();
}
void MeshRenderer::onEnable() { EnabledSet<MeshRenderer>::add(*this); }
void MeshRenderer::onDisable() { EnabledSet<MeshRenderer>::remove(*this); }

Material* MeshRenderer::material(int i) const {
    if (i < 0 || i >= static_cast<int>(materials.size())) return nullptr;
    return materials[i].get();
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int i) const {
    if (i < 0 || i >= static_cast<int>(materials.size())) return nullptr;
    return materials[i];
}

bool MeshRenderer::setMaterial(int i, std::shared_ptr<Material> m) {
    if (i < 0 || i >= static_cast<int>(materials.size())) return false;
    materials[i] = std::move(m);
    return true;
}

Material* MeshRenderer::materialForSubmesh(int i) const {
    // The clamp below needs at least one material: on an empty list even index 0 is out of range.
    if (materials.empty()) return nullptr;
    if (i >= static_cast<int>(materials.size())) i = static_cast<int>(materials.size()) - 1;
    return materials[i < 0 ? 0 : i].get();
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds().transformed(transform().localToWorld());
}

namespace {
// The mesh for `distance` and the distance it is drawn from (0 for the renderer's own mesh).
std::pair<Mesh*, float> lodFor(const MeshRenderer& r, float distance) {
    Mesh* best = r.mesh.get();
    float bestFrom = 0.0f;
    // The list needs no sorting: an entry wins only if its distance is at least the best so far,
    // and of equal distances the later entry wins.
    for (const MeshRenderer::Lod& l : r.lods)
        if (l.mesh && distance >= l.fromDistance && l.fromDistance >= bestFrom) {
            best = l.mesh.get();
            bestFrom = l.fromDistance;
        }
    return {best, bestFrom};
}
}  // namespace

Mesh* MeshRenderer::meshAt(float distance) const { return lodFor(*this, distance).first; }

Mesh* MeshRenderer::meshAt(float distance, float margin) {
    if (lods.empty()) return mesh.get();
    // Coarser only once well past its switch going out, finer only once well inside going in.
    const auto coarser = lodFor(*this, distance - margin);
    const auto finer = lodFor(*this, distance + margin);
    // With one switch at 100 m and a margin of 5, the coarse mesh comes in at 105 and goes out
    // below 95. The first choice has nothing to hold on to and uses the plain distance.
    if (lodShownFrom_ < 0.0f || coarser.second > lodShownFrom_) {
        lodShownFrom_ = lodShownFrom_ < 0.0f ? lodFor(*this, distance).second : coarser.second;
    } else if (finer.second < lodShownFrom_) {
        lodShownFrom_ = finer.second;
    }
    // The one drawn from that distance (the list may have changed since).
    return lodFor(*this, lodShownFrom_).first;
}

}  // namespace engine
