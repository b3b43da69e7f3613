#pragma once
// The player's picture quality: what the 3D view costs a frame. Low, Medium and High are fixed
// recipes; Auto keeps High's effects and moves the 3D render scale to hold the frame budget (see
// AutoRenderScale). Only drawing changes: nothing the game simulates reads any of this.
//
// Stored as the integer prefs key "Quality" (0 Low, 1 Medium, 2 High, 3 Auto; absent or anything
// else reads as Auto), so anything that wants to look different at a lower level asks
// RenderQuality::level() or the preset below.
#include <optional>
#include <string>

namespace engine {

enum class QualityLevel { Low = 0, Medium = 1, High = 2, Auto = 3 };

// Blob shadows under cars and props: how far from the camera they are still laid (m; 0 = any
// distance). Each one costs a ground ray cast and a quad of blended pixels.
enum class ShadowQuality { Near, Medium, Full };

struct QualityPreset {
    float renderScale = 1.0f;    // of the window's size, for the 3D scene (the UI stays native)
    bool edgeSmoothing = true;   // the edge pass (or multisampling where the GPU offers it)
    bool softSmoke = true;       // smoke fades into walls and ground (reads the depth)
    bool headlightPools = true;  // light pools of the headlights on the road
    // Multiplies the distances at which far scenery switches to its coarser meshes: below 1 the
    // coarse meshes come nearer. Nothing is cut: hills stay on the horizon at every level.
    float farDetail = 1.0f;
    ShadowQuality shadows = ShadowQuality::Full;
};

inline constexpr const char* kQualityPrefsKey = "Quality";

QualityPreset qualityPreset(QualityLevel level);
// Distance up to which blob shadows are laid (m; 0 = any distance).
float shadowDistance(ShadowQuality q);
// "Low", "Medium", "High", "Auto".
const char* qualityLevelName(QualityLevel level);
// The stored integer as a level: Auto for anything that is not a level.
QualityLevel qualityLevelFromInt(int value);
// "low", "Medium", "AUTO"... as a level; nothing for anything else.
std::optional<QualityLevel> parseQualityLevel(const std::string& name);

}  // namespace engine
