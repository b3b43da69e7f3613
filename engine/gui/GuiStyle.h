#pragma once
// How GUI text looks: size in pixels, colour, placement in its rectangle, word wrap.
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GuiStyle {
    static constexpr float kDefaultFontSize = 14.0f;

    float fontSize = 0.0f;  // 0 = the default size
    Color textColor{0.9f, 0.9f, 0.9f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool clip = true;  // text outside the rectangle is cut off

    float pixels() const { return fontSize > 0.0f ? fontSize : kDefaultFontSize; }

    // The default label style (a copy; change it freely).
    static GuiStyle label() { return GuiStyle{}; }
    // Title style of a box: centred at the top, white.
    static GuiStyle boxTitle() {
        GuiStyle s;
        s.textColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        s.alignment = TextAnchor::UpperCenter;
        s.wordWrap = false;
        return s;
    }
};

}  // namespace engine
