#pragma once
// One body material per car for the whole run of the game: the garage's car and the same car in
// the race paint with the same material, so a colour chosen in the garage carries into the race
// (until the game closes; paint is never stored).
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/core/Catalogue.h"

namespace content {

class CarPaint {
  public:
    static constexpr int kCars = game::kCarCount;
    // The car's paint; made with `defaultColor` the first time it is asked for.
    static std::shared_ptr<engine::Material> material(int carIndex,
                                                      const engine::Color& defaultColor);
    // Forgets every paint (tests).
    static void reset();
};

}  // namespace content
