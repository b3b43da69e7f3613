#pragma once
// The paint palette: ten buttons, each paints the car on show with one fixed colour. The target is
// looked up again on every press (never kept from an earlier one), so after the garage switches
// cars the next press paints the new car and leaves the previous one as it was.
//
// The buttons bind the operations by name ("setColorRed" ... "setColorOrange"), or directly.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/paint/CarColor.h"

namespace game {

class UiCarCustomization : public engine::Component {
  public:
    UiCarCustomization();

    engine::Ref<engine::GameObject> player;  // found by the last lookup of the tag "CarColor"
    engine::Ref<CarColor> customizations;    // that object's paint target

    // Finds the active object tagged "CarColor" and its paint target (both empty when none).
    void attach();

    void setColorRed();
    void setColorGreen();
    void setColorWhite();
    void setColorBlack();
    void setColorGray();
    void setColorYellow();
    void setColorBlue();
    void setColorCyan();
    void setColorMagenta();
    void setColorOrange();

  private:
    void paintWith(const engine::Color& c);
};

}  // namespace game
