/*
 * Turns the level into a preset; frame times reach the scale controller only in Auto, and setting
 * the same level again keeps the scale it found.
 */
#include "engine/render/quality/RenderQuality.h"

namespace engine {

void RenderQuality::setLevel(QualityLevel level) {
    if (level == level_) return;
    level_ = level;
    auto_.reset(AutoRenderScale::kMaxScale);
}

QualityPreset RenderQuality::preset() const {
    QualityPreset p = qualityPreset(level_);
    if (level_ == QualityLevel::Auto) p.renderScale = auto_.scale();
    return p;
}

void RenderQuality::frameTime(double ms) {
    if (level_ == QualityLevel::Auto) auto_.addFrame(ms);
}

}  // namespace engine
