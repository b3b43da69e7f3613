#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"

namespace engine {
namespace {
uint64_t nextSerial = 1;
}  // namespace

Canvas::Canvas() : UiComponent(UiKind::Canvas), serial_(nextSerial++) {}

Canvas::~Canvas() = default;

const std::vector<Canvas*>& Canvas::all() { return LiveList<Canvas>::all(); }

float Canvas::scale() const {
    return scaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

float Canvas::scaleFor(float w, float h) const { return scaleFor(w, h, Screen::dpi()); }

float Canvas::scaleFor(float w, float h, float dpi) const {
    float refW = std::max(referenceResolution.x, 1.0f);
    float refH = std::max(referenceResolution.y, 1.0f);
    float rw = std::max(w, 1.0f) / refW;
    float rh = std::max(h, 1.0f) / refH;
    float fit = 1.0f;
    switch (scaleMode) {
        case CanvasScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case CanvasScaleMode::MatchWidthOrHeight: {
            // Blending in log space keeps the result between the two ratios for any aspect.
            float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            fit = std::exp2(std::log2(rw) * (1.0f - m) + std::log2(rh) * m);
            break;
        }
        case CanvasScaleMode::Expand:
            fit = std::min(rw, rh);
            break;
    }
    // Only a display denser than the baseline raises the scale: a small desktop window keeps
    // showing the whole reference area.
    const float pixelsPerDp = dpi / Screen::kBaselineDpi;
    if (!(pixelsPerDp > 1.0f)) return fit;
    const float roomy = std::min(rw, rh) / std::clamp(minReferenceShare, 0.25f, 1.0f);
    return std::max(fit, std::min(pixelsPerDp, roomy));
}

}  // namespace engine
