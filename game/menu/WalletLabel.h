#pragma once
// The money as the shops show it ("$" and the stored amount), on screens other than the main menu
// (the track selection replaces the main menu, and a buyer should see what they have to spend).
// Read from the store every frame, as the menu's own money label is.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class WalletLabel : public engine::Component {
  public:
    engine::Ref<engine::Text> label;

    void update() override;
};

}  // namespace game
