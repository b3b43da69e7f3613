#pragma once
// A text label. Lines break at '\n' and, with `wrap`, at word boundaries that no longer fit the
// rectangle's width. Font size is in canvas units (DejaVu Sans when installed). An outline (a
// dark edge round every glyph) keeps a label readable straight over the 3D scene, without a panel.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Text : public UiComponent {
  public:
    Text() : UiComponent(UiKind::Text) {}
    explicit Text(std::string initial) : UiComponent(UiKind::Text), text(std::move(initial)) {}

    std::string text;
    float fontSize = 24.0f;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    float outline = 0.0f;  // canvas units; 0 draws none
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
};

}  // namespace engine
