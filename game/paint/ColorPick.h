#pragma once
// The texture colour picker: a colour image on the screen that paints the car on show while the
// player holds a finger (or the primary mouse button) on it, frame after frame. A rich text label
// shows where the pointer maps into the image, drawn in the colour under the pointer.
//
// Sits on the image's object; the image's pivot should be at its centre, or the pixel read is
// offset from the one under the pointer. The image must carry its own texture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/paint/CarColor.h"
#include "game/paint/ColorEvent.h"

namespace game {

class ColorPick : public engine::Component {
  public:
    engine::Ref<engine::RichText> DebugText;  // required: the readout and its colour
    ColorEvent OnColorPreview;                // for scene bindings; the picker never raises it
    ColorEvent OnColorSelect;                 // for scene bindings; the picker never raises it
    engine::Ref<engine::RectTransform> Rect;  // taken on the first frame
    std::shared_ptr<engine::Texture2D> ColorTexture;  // taken on the first frame
    engine::Ref<engine::GameObject> player;           // found every frame
    engine::Ref<CarColor> customizations;

    void start() override;
    void update() override;

    // The label's text for a pointer at P mapped to L and O, read at (u, v) and (texX, texY).
    static std::string readout(engine::Vec3 P, engine::Vec2 L, engine::Vec2 O, float u, float v,
                               int texX, int texY);
};

}  // namespace game
