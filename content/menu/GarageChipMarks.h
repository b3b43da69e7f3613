#pragma once
// Marks the garage's car chips (ButtonViewCar1..8) by what the player has: an owned car's chip
// carries a green stripe under its number, a locked one is dark with a small padlock. Follows
// the store every frame, so a car bought a moment ago is marked at once.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace content {

class GarageChipMarks : public engine::Component {
  public:
    struct Chip {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> number;
        engine::Ref<engine::GameObject> ownedStripe, padlock;
    };
    std::vector<Chip> chips;  // car order; the first car is everyone's

    // Adds the stripe and the padlock to a car's chip and returns it for `chips`.
    static Chip mark(engine::Button& chip);
    // Whether the player owns car `index` (0-based), as the store says.
    static bool owned(int index);

    void update() override;
};

}  // namespace content
