// A simulation source that slipped back to the C library's sine: the check must name it.
#include <cmath>

float relapsedSteer(float angle) { return std::sin(angle); }
