/*
 * Fills the frame statistics by walking the enabled renderers and emitters without drawing, and
 * refuses screenshots with a reason.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/World.h"

namespace engine {

void NullRenderer::render() {
    stats_ = {};
    // Without a world the scene counts stay zero, but gizmo lines are still counted and cleared.
    if (World::exists()) {
        for (MeshRenderer* r : MeshRenderer::enabled()) {
            if (!r->mesh || !r->isActiveAndEnabled()) continue;
            ++stats_.meshRenderers;
            if (r->castsBlobShadow) ++stats_.blobShadows;
        }
        for (ParticleEmitter* e : ParticleEmitter::enabled())
            if (e->isActiveAndEnabled())
                stats_.particles += static_cast<int>(e->particles().size());
    }
    stats_.gizmoLines = static_cast<int>(Gizmos::lines().size());
    // Emptied only after counting; lines left here would be counted again next frame.
    Gizmos::clear();
}

bool NullRenderer::screenshot(const std::string& path, std::string* error) {
    if (error)
        *error = "cannot write " + path + ": --headless draws nothing (screenshots need a window)";
    return false;
}

}  // namespace engine
