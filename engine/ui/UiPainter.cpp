/*
 * Walks the laid-out nodes in order, so later ones cover earlier ones. Each node gets its
 * background first, from its image or else its button, and its text on top. Layout has its origin
 * at the bottom left and draw lists at the top left, so y is flipped here. Sizes in canvas units,
 * such as fonts, corner radii and outlines, are multiplied by the node's scale to become pixels.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPainter.h"

namespace engine {
namespace {

Color mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Quad {
    ImVec2 p[4];  // top-left, top-right, bottom-right, bottom-left on screen
};

// Node rectangle in draw-list space (top-left origin), turned about the pivot.
Quad quadOf(const UiNode& n, float screenH) {
    const Rect& r = n.place.rect;
    // The corner order must match Quad and the texture coordinates in fill(), or the picture would
    // come out mirrored or twisted.
    Vec2 c[4] = {{r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}};
    if (n.angle != 0.0f) {
        float a = glm::radians(n.angle);
        float cs = std::cos(a), sn = std::sin(a);
        for (Vec2& v : c) {
            Vec2 d = v - n.place.pivot;
            // The turn is done while y still points up, which makes positive angles
            // counter-clockwise: at 90 degrees a corner 10 right of the pivot ends up 10 above it.
            // After the flip it would turn the other way.
            v = n.place.pivot + Vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
        }
    }
    Quad q;
    for (int i = 0; i < 4; ++i) q.p[i] = ImVec2(c[i].x, screenH - c[i].y);
    return q;
}

void fill(ImDrawList& list, const UiNode& n, const Quad& q, ImTextureID tex, bool textured,
          const Color& color, float rounding) {
    ImU32 col = toImColor(color);
    // Tested after conversion to bytes, so an alpha that rounds to 0 adds no geometry either.
    if ((col & IM_COL32_A_MASK) == 0) return;
    // Texture rows are stored bottom row first, so the top of the picture is v = 1.
    if (n.angle != 0.0f) {
        if (textured)
            list.AddImageQuad(tex, q.p[0], q.p[1], q.p[2], q.p[3], ImVec2(0, 1), ImVec2(1, 1),
                              ImVec2(1, 0), ImVec2(0, 0), col);
        else
            list.AddQuadFilled(q.p[0], q.p[1], q.p[2], q.p[3], col);
        return;
    }
    // Without a turn, the top-left and bottom-right corners are the minimum and maximum of the
    // rectangle.
    ImVec2 mn = q.p[0], mx = q.p[2];
    if (textured) {
        if (rounding > 0.0f)
            list.AddImageRounded(tex, mn, mx, ImVec2(0, 1), ImVec2(1, 0), col, rounding);
        else
            list.AddImage(tex, mn, mx, ImVec2(0, 1), ImVec2(1, 0), col);
    } else {
        list.AddRectFilled(mn, mx, col, rounding);
    }
}

}  // namespace

void UiPainter::paint(const UiTree& tree, ImDrawList& list) {
    const float screenH = static_cast<float>(Screen::height());
    for (const UiNode& n : tree.nodes()) {
        const Rect& r = n.place.rect;
        // An empty rectangle skips the whole node, its text included.
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        const Quad q = quadOf(n, screenH);
        const float s = n.place.scale;
        // The pressed tint goes into this copy only. Text below uses n.tint, so a label dims with
        // a disabled button but keeps its colour while the button is held.
        Color stateTint = n.tint;
        if (n.button && n.button->held() && n.button->interactable)
            stateTint = mul(stateTint, n.button->pressedTint);
        if (n.image) {
            Texture2D* tex = n.image->texture2D();
            // An image without a texture is still drawn, as a plain rounded rectangle in its
            // colour.
            ImTextureID id = tex ? reinterpret_cast<ImTextureID>(tex->nativeHandle()) : nullptr;
            fill(list, n, q, id, tex != nullptr, mul(n.image->color, stateTint),
                 n.image->cornerRadius * s);
        } else if (n.button) {
            // Reached only without an Image; when there is one, its colour and corner radius
            // replace the button's.
            fill(list, n, q, nullptr, false, mul(n.button->color, stateTint),
                 n.button->cornerRadius * s);
        }
        if (n.text || n.richText) {
            ImVec2 mn(r.x, screenH - r.yMax());
            ImVec2 mx(r.xMax(), screenH - r.y);
            if (n.text) {
                const Text& t = *n.text;
                // The outline colour is passed untinted because TextPainter scales its alpha by
                // that of the text.
                TextLook look{t.fontSize * s, mul(t.color, n.tint), t.alignment,   t.wrap,
                              t.lineSpacing,  t.outline * s,        t.outlineColor};
                TextPainter::draw(list, mn, mx, t.text, look);
            }
            if (n.richText) {
                const RichText& t = *n.richText;
                TextLook look{t.fontSize * s,
                              mul(t.color, n.tint),
                              t.alignment,
                              t.wrap,
                              t.lineSpacing,
                              0.0f,
                              {}};
                TextPainter::draw(list, mn, mx, t.displayedText(), look);
            }
        }
    }
}

}  // namespace engine
