#pragma once
// How a surface looks: a colour (a car's paint is its body material's colour), an optional texture
// multiplied with it, and a few shading switches. Materials are shared: every renderer holding the
// same shared_ptr shows a colour change at once. An engine Object, so components can keep a
// Ref<Material>.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/scene/Object.h"

namespace engine {

class Material : public Object {
  public:
    explicit Material(const Color& color = {}, std::string name = "");

    std::string name;

    void setColor(const Color& c) { color_ = c; }
    const Color& color() const { return color_; }

    // Multiplied with the colour; none = plain colour.
    std::shared_ptr<Texture2D> texture;
    Vec2 textureScale{1.0f, 1.0f};

    bool unlit = false;                      // colour as is, no sun or ambient (signs, markings)
    Color emissive{0.0f, 0.0f, 0.0f, 1.0f};  // added after lighting (brake lights, lamps)
    float specular = 0.0f;    // strength of the sun's highlight (0 = matte); paint ~0.5
    float shininess = 32.0f;  // highlight tightness
    // Drawn blended after the opaque pass; also implied by a colour alpha below 1.
    bool transparent = false;
    bool doubleSided = false;

    bool isTransparent() const { return transparent || color_.a < 0.999f; }

    // A new material with the same settings (for per-car paint).
    std::shared_ptr<Material> clone() const;

  private:
    Color color_;
};

}  // namespace engine
