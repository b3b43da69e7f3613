#pragma once
// The loading screen's bar: its fill grows with the progress of the load the menu started.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuManager.h"

namespace game {

class LoadingProgressBar : public engine::Component {
  public:
    engine::Ref<MenuManager> menu;
    engine::Ref<engine::RectTransform> fill;  // anchored at its left edge
    engine::Ref<engine::Text> percent;
    float fullWidth = 600.0f;  // canvas units at 100 %

    void update() override;

    // The share shown (0..1).
    float shown() const { return m_shown; }

  private:
    float m_shown = 0.0f;
};

}  // namespace game
