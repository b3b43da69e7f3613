#pragma once
// Lays text out in a rectangle and adds it to a draw list (engine-internal; shared by the UI labels
// and the GUI's label()). Rectangles here are in draw-list space: pixels, top-left origin.
#include <imgui.h>

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLook {
    float pixels = 16.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float outline = 0.0f;  // pixels; 0 draws none
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
};

class TextPainter {
  public:
    static void draw(ImDrawList& list, ImVec2 min, ImVec2 max, std::string_view text,
                     const TextLook& look);
    // Width and height the text takes with the given look (wrapping at `wrapWidth` when wrap is
    // on).
    static ImVec2 measure(std::string_view text, const TextLook& look, float wrapWidth);
};

ImU32 toImColor(const Color& c);

}  // namespace engine
