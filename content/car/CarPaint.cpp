/*
 * Hands out paint from a table of shared pointers, filling a slot on its first request; later
 * requests for that car ignore `defaultColor`.
 */
#include "content/car/CarPaint.h"

#include <array>

namespace content {

namespace {
std::array<std::shared_ptr<engine::Material>, CarPaint::kCars>& paints() {
    static std::array<std::shared_ptr<engine::Material>, CarPaint::kCars> list;
    return list;
}
}  // namespace

std::shared_ptr<engine::Material> CarPaint::material(int carIndex,
                                                     const engine::Color& defaultColor) {
    // A car outside the catalogue gets a new, unshared material on each call.
    if (carIndex < 0 || carIndex >= kCars) {
        auto m = std::make_shared<engine::Material>(defaultColor, "Paint");
        m->specular = 0.55f;
        return m;
    }
    auto& slot = paints()[static_cast<size_t>(carIndex)];
    if (!slot) {
        slot = std::make_shared<engine::Material>(defaultColor, "Paint");
        slot->specular = 0.55f;
        slot->shininess = 48.0f;
    }
    return slot;
}

// Only the table lets go; objects still holding a material keep it.
void CarPaint::reset() {
    for (auto& m : paints()) m.reset();
}

}  // namespace content
