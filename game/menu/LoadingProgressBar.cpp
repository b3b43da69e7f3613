/*
 * Copies the menu's load progress into the fill width and the percentage every frame, showing zero
 * until a load exists.
 */
#include "game/menu/LoadingProgressBar.h"

#include <algorithm>
#include <cmath>

namespace game {

void LoadingProgressBar::update() {
    const auto& op = menu->loadOperation();
    m_shown = op ? std::clamp(op->progress, 0.0f, 1.0f) : 0.0f;
    fill->sizeDelta.x = fullWidth * m_shown;
    percent->text = std::to_string(static_cast<int>(std::lround(m_shown * 100.0f))) + " %";
}

}  // namespace game
