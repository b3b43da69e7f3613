/*
 * Replaces unusable sizes and scales with 1 before storing them; a NaN scale fails the comparison
 * too.
 */
#include "engine/input/Screen.h"

namespace engine {

void Screen::setSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void Screen::setPointScale(float sx, float sy) {
    pointScaleX_ = sx > 0.0f ? sx : 1.0f;
    pointScaleY_ = sy > 0.0f ? sy : 1.0f;
}

}  // namespace engine
