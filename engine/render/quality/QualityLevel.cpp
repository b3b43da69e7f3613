/*
 * Maps quality levels to effect settings, shadow distances and names, and turns stored numbers or
 * typed names back into levels. The functions hold no state, and parseQualityLevel() compares
 * against qualityLevelName(), so a renamed level changes what is accepted as well.
 */
#include "engine/render/quality/QualityLevel.h"

#include <algorithm>
#include <cctype>

namespace engine {

QualityPreset qualityPreset(QualityLevel level) {
    // Starts from the struct's defaults, and each case overrides only what differs. Changing a
    // default therefore changes High and Auto, plus any level that does not set that field: Medium
    // keeps the default edge smoothing, for instance.
    QualityPreset p;  // High: every effect at the window's own resolution
    switch (level) {
        case QualityLevel::Low:
            p.renderScale = 0.5f;
            p.edgeSmoothing = false;
            p.softSmoke = false;
            p.headlightPools = false;
            p.farDetail = 0.5f;
            p.shadows = ShadowQuality::Near;
            break;
        case QualityLevel::Medium:
            p.renderScale = 0.75f;
            p.farDetail = 0.75f;
            p.shadows = ShadowQuality::Medium;
            break;
        case QualityLevel::High:
        case QualityLevel::Auto:  // its scale moves; the effects are High's
            break;
    }
    return p;
}

// Full shares the final 0 with values outside the enum, so 0 cannot be told apart from an unknown
// setting.
float shadowDistance(ShadowQuality q) {
    switch (q) {
        case ShadowQuality::Near:
            return 40.0f;
        case ShadowQuality::Medium:
            return 100.0f;
        case ShadowQuality::Full:
            break;
    }
    return 0.0f;
}

const char* qualityLevelName(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low:
            return "Low";
        case QualityLevel::Medium:
            return "Medium";
        case QualityLevel::High:
            return "High";
        case QualityLevel::Auto:
            break;
    }
    return "Auto";
}

QualityLevel qualityLevelFromInt(int value) {
    // The range check must match the enum's numbering: a level added beyond 3 would come back as
    // Auto until it is widened.
    if (value >= 0 && value <= 3) return static_cast<QualityLevel>(value);
    return QualityLevel::Auto;
}

std::optional<QualityLevel> parseQualityLevel(const std::string& name) {
    std::string lower = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (QualityLevel l :
         {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High, QualityLevel::Auto}) {
        std::string n = qualityLevelName(l);
        std::transform(n.begin(), n.end(), n.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The whole name has to match apart from case: "HIGH" gives High, while "hi", an empty
        // string or one with surrounding spaces gives nullopt.
        if (n == lower) return l;
    }
    return std::nullopt;
}

}  // namespace engine
