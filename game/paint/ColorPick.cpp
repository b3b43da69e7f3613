/*
 * Each frame the pointer is mapped from screen to rectangle, then to a 0 to 1 fraction, then to a
 * texel. The colour found there goes to the label on mere hovering, and to the car only while the
 * pointer is held.
 */
#include "game/paint/ColorPick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/paint/PaintTarget.h"
#include "game/paint/PaintText.h"

namespace game {

void ColorPick::start() {
    Rect = engine::Ref<engine::RectTransform>(gameObject().getComponent<engine::RectTransform>());
    const engine::Image* image = gameObject().getComponent<engine::Image>();
    // Without an image the texture stays null, and update then stops before reading a pixel.
    ColorTexture = image ? image->texture : nullptr;
}

void ColorPick::update() {
    PaintTarget target = PaintTarget::find();
    player = target.player;
    // With no car on show nothing below runs, so the label keeps its last text and colour.
    if (!player) return;
    customizations = target.customizations;

    const engine::Vec2 pointer = engine::Input::pointerPosition();
    const engine::Vec3 P(pointer.x, pointer.y, 0.0f);
    const engine::Vec2 screenPoint(P.x, P.y);
    if (!Rect->containsScreenPoint(screenPoint)) return;

    engine::Vec2 L;
    Rect->screenPointToLocalPoint(screenPoint, L);
    const engine::Rect r = Rect->rect();
    const float w = r.width;
    const float h = r.height;
    // Half the size whatever the pivot: with the pivot at the centre O spans (0,0)..(w,h).
    const engine::Vec2 O = L + engine::Vec2(w / 2.0f, h / 2.0f);
    // Clamping keeps a point on the border within the image. With w = 200, O.x = 150 gives 0.75.
    const float u = std::clamp(O.x / w, 0.0f, 1.0f);
    const float v = std::clamp(O.y / h, 0.0f, 1.0f);

    if (!ColorTexture) return;
    // A fraction of 0.75 on a texture 256 wide gives column 192; a fraction of 1 gives 256.
    const int texX = painttext::roundHalfEven(u * static_cast<float>(ColorTexture->width()));
    const int texY = painttext::roundHalfEven(v * static_cast<float>(ColorTexture->height()));
    // getPixel clamps to the edge: a coordinate equal to the width reads the last column.
    const engine::Color c = ColorTexture->getPixel(texX, texY);

    engine::RichText& label = *DebugText;
    label.color = c;
    label.text = readout(P, L, O, u, v, texX, texY);

    // The car looked up this frame is painted, so a change of car takes effect even during a hold.
    if (engine::Input::pointerHeld()) PaintTarget::paint(customizations, c);
}

std::string ColorPick::readout(engine::Vec3 P, engine::Vec2 L, engine::Vec2 O, float u, float v,
                               int texX, int texY) {
    using namespace painttext;
    // The br tags break the lines in the rich text label.
    return "mousePositiopn=" + vector3(P) + "<br>delta=" + vector2(L) +
           "<br>offset delta=" + vector2(O) + "<br>x=" + shortestFloat(u) +
           " y=" + shortestFloat(v) + "<br>texX=" + std::to_string(texX) +
           " texY=" + std::to_string(texY);
}

}  // namespace game
