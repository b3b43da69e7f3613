#pragma once
// A picture or a plain coloured rectangle. The texture (if any) is stretched over the rectangle and
// multiplied by `color`; without a texture the rectangle is filled with `color`.
//
// The tachometer needle is an Image turned about its pivot: setRotationZ() sets the object's own
// rotation about z, and any rotation about z that game code gives the object's Transform counts
// too.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Image : public UiComponent {
  public:
    Image() : UiComponent(UiKind::Image) {}

    std::shared_ptr<Texture2D> texture;  // none: a plain colour
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float cornerRadius = 0.0f;  // canvas units; ignored while the image is turned
    // Whether the image catches the pointer: a tap on it does not reach buttons drawn below it.
    bool raycastTarget = true;

    Texture2D* texture2D() const { return texture.get(); }
    // Degrees counter-clockwise about the pivot (sets the object's local rotation about z).
    void setRotationZ(float degrees);
    // The angle the image is drawn at: its object's world rotation about z.
    float rotationZ() const;
};

}  // namespace engine
