#pragma once
// One immediate-mode GUI pass, handed to every active component's onGui(). Components read the
// event and call the drawing functions on every pass; only the repaint pass draws, the others let
// the same code react to the pointer. Rectangles are GUI coordinates (top-left origin, pixels).
#include <string_view>

#include "engine/gui/GuiEvent.h"
#include "engine/gui/GuiStyle.h"
#include "engine/ui/Rect.h"

struct ImDrawList;

namespace engine {

class Texture2D;

class GuiPass {
  public:
    // `drawList` is where a repaint pass draws; nullptr for passes that draw nothing.
    explicit GuiPass(GuiEvent event, ImDrawList* drawList = nullptr)
        : event_(event), list_(drawList) {}

    const GuiEvent& event() const { return event_; }
    bool isRepaint() const { return event_.type == GuiEventType::Repaint; }

    // A dark translucent panel with its title centred at the top.
    void box(const Rect& rect, std::string_view title);
    void label(const Rect& rect, std::string_view text, const GuiStyle& style = GuiStyle::label());
    // The texture stretched over the rectangle (nothing for a null texture).
    void drawTexture(const Rect& rect, Texture2D* texture);

  private:
    GuiEvent event_;
    ImDrawList* list_;
};

}  // namespace engine
