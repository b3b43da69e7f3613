/*
 * Builds materials and copies their settings into independent ones.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(const Color& color, std::string name_) : name(std::move(name_)), color_(color) {}

// The texture pointer is shared, not its image, so edits to that texture show in both materials. A
// new setting must be added here too.
std::shared_ptr<Material> Material::clone() const {
    auto m = std::make_shared<Material>(color_, name);
    m->texture = texture;
    m->textureScale = textureScale;
    m->unlit = unlit;
    m->emissive = emissive;
    m->specular = specular;
    m->shininess = shininess;
    m->transparent = transparent;
    m->doubleSided = doubleSided;
    return m;
}

}  // namespace engine
