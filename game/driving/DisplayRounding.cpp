#include "game/driving/DisplayRounding.h"

#include <cmath>
#include <limits>

namespace game {

int32_t roundHalfEven(float value) {
    if (std::isnan(value)) return 0;
    // Done by hand rather than through the floating-point environment's rounding mode, which
    // other code may have changed.
    const double v = value;
    double r = std::floor(v);
    const double diff = v - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace game
