#pragma once
// Draws a mesh at its object's transform, one material per submesh. The renderer list can be
// changed at run time: the brake lights swap the material of their submesh while the driver brakes.
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials);
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    // Material i paints submesh i; a submesh past the end of the list uses the last material.
    std::vector<std::shared_ptr<Material>> materials;

    // Not drawn when every point of it is further than this from the camera (m; 0 = any distance):
    // for things lost in the fog or too small to see out there.
    float drawDistance = 0.0f;

    // Coarser stand-ins for `mesh` (same place, same submeshes), each drawn from `fromDistance`
    // on (m, from the camera to the mesh's bounding sphere), the coarsest that applies winning:
    // a far tile of ground needs a tenth of its triangles. Culling uses `mesh`'s bounds.
    struct Lod {
        std::shared_ptr<Mesh> mesh;
        float fromDistance = 0.0f;
    };
    std::vector<Lod> lods;
    // The mesh to draw at `distance`.
    Mesh* meshAt(float distance) const;
    // The same with hysteresis: the mesh drawn last stays until the distance is `margin` m past
    // a switch, so something hovering at a switch distance does not flicker between two meshes.
    Mesh* meshAt(float distance, float margin);

    // A soft dark disc on the ground below the object: the cheap shadow of cars and props.
    bool castsBlobShadow = false;
    float blobShadowSize = 1.15f;  // disc size relative to the object's footprint
    // Darkening at the disc's centre, 0..1, for an object on the ground; it fades linearly to
    // nothing at 4 m above the ground while the disc widens a little.
    float blobShadowStrength = 0.55f;
    // Where the darkening starts to fade, as a share of the disc's half-size: low for a soft
    // blob under a tree, high for a crisp footprint that follows a car's outline.
    float blobShadowEdge = 0.3f;

    // The material at index i, or nullptr outside the list.
    Material* material(int i = 0) const;
    std::shared_ptr<Material> sharedMaterial(int i = 0) const;
    // Replaces material i; false (and nothing changes) when i is outside the list.
    bool setMaterial(int i, std::shared_ptr<Material> material);
    int materialCount() const { return static_cast<int>(materials.size()); }
    // The material drawn for submesh i (the last one for submeshes past the list).
    Material* materialForSubmesh(int i) const;

    // The mesh's bounds in world space (empty without a mesh).
    Bounds worldBounds() const;

    // The enabled renderers on active objects, in creation order (what the renderer draws from).
    static const std::vector<MeshRenderer*>& enabled();
    void onEnable() override;
    void onDisable() override;

  private:
    // The switch distance of the mesh drawn last (0: `mesh` itself; < 0: none drawn yet).
    float lodShownFrom_ = -1.0f;
};

}  // namespace engine
