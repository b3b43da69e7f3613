/*
 * Turns the age of a message into the size, colour, position or figure to draw at that moment.
 * Nothing is remembered between calls, so the caller passes the age each frame. Most curves are
 * built from two helpers, a cubic slowdown and a half sine wave.
 */
#include "content/race/FeedbackMotion.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/PortableMath.h"

namespace content::motion {

namespace {
float easeOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Fast at first: halfway through the time, 0.875 of the way is done.
    return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
}
// 1 + a bump that peaks at `peak` over the first kPopSeconds.
float pop(float age, float peak) {
    if (age >= kPopSeconds || age < 0.0f) return 1.0f;
    return 1.0f + peak * engine::portable::sin(age / kPopSeconds * 3.14159265f);
}
}  // namespace

float countShare(float age, float seconds) {
    // A zero duration counts as finished, which also avoids the division.
    return seconds <= 0.0f ? 1.0f : easeOut(age / seconds);
}

std::string countedText(const std::string& text, float share) {
    size_t begin = 0;
    while (begin < text.size() && !std::isdigit(static_cast<unsigned char>(text[begin]))) ++begin;
    if (begin == text.size()) return text;
    size_t end = begin;
    long long value = 0;
    // Twelve digits at most keep the value well inside a long long.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) &&
           end - begin < 12)
        value = value * 10 + (text[end++] - '0');
    const auto shown = static_cast<long long>(
        std::floor(static_cast<double>(value) * std::clamp(share, 0.0f, 1.0f)));
    return text.substr(0, begin) + std::to_string(shown) + text.substr(end);
}

float popupFontSize(int tier, float age) {
    // Sizes run from 30 for tier 1 to 45 for tier 4; tier 1 peaks at 40.5 after 0.09 seconds.
    const float base = 30.0f + 5.0f * static_cast<float>(std::clamp(tier, 1, 4) - 1);
    return base * pop(age, 0.35f);
}

engine::Color tierColour(int tier) {
    static const engine::Color kTier[4] = {{0.35f, 0.62f, 0.95f, 1.0f},
                                           {0.3f, 0.85f, 0.55f, 1.0f},
                                           {1.0f, 0.78f, 0.2f, 1.0f},
                                           {1.0f, 0.3f, 0.2f, 1.0f}};
    return kTier[std::clamp(tier, 1, 4) - 1];
}

float bannerIn(float age, float sinceLeft) {
    const float in = easeOut(age / kSlideSeconds);
    if (sinceLeft < kBannerHoldSeconds) return in;
    // The lower of the two curves wins, so a banner that is still arriving cannot jump to full
    // height as it leaves.
    return std::min(in, 1.0f - easeOut((sinceLeft - kBannerHoldSeconds) / kSlideSeconds));
}

float newBestFontSize(float age) {
    // Shrinks from 79.2 to 44 in 0.3 seconds, where the sine below starts at zero, so the two
    // parts join smoothly.
    if (age < 0.3f) return 44.0f * (1.0f + 0.8f * (1.0f - easeOut(age / 0.3f)));
    return 44.0f * (1.0f + 0.06f * engine::portable::sin((age - 0.3f) * 4.0f));
}

engine::Color newBestColour(float age) {
    const engine::Color gold{1.0f, 0.85f, 0.2f, 1.0f};
    // Starts pure white and is plain gold from half a second on.
    const float white = std::clamp(1.0f - age / 0.5f, 0.0f, 1.0f);
    return {gold.r + (1.0f - gold.r) * white, gold.g + (1.0f - gold.g) * white,
            gold.b + (1.0f - gold.b) * white, 1.0f};
}

}  // namespace content::motion
