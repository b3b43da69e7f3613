#pragma once
// The root of a tree of widgets drawn over the 3D view. Canvases draw in ascending sort order
// (equal orders in creation order); inside a canvas, later siblings draw on top of earlier ones.
//
// Canvas units are reference pixels: widgets are laid out for a 1280×720 screen and scaled to the
// real one, so a layout looks the same on any screen (and in headless runs, which use 1280×720).
//
// Scaling by pixels alone makes a finger's button tiny on a dense phone screen, so on a display
// denser than 160 dpi the scaled modes take the density into account: one canvas unit grows
// towards one dp (a pixel at 160 dpi) as far as the screen allows, that is while the canvas
// keeps at least `minReferenceShare` of the reference size on each axis. A layout that anchors
// everything to the screen's edges can live with less room than the reference and lowers it;
// one that fills the reference height (a centred panel) keeps 1, where pixels alone decide.
// This is the one place the rule lives: layouts size finger targets in canvas units.
#include <cstdint>
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace engine {

enum class CanvasScaleMode {
    ConstantPixelSize,   // one canvas unit = `scaleFactor` pixels
    MatchWidthOrHeight,  // blend of width and height ratios by `matchWidthOrHeight` (0 width, 1
                         // height)
    Expand,              // the smaller ratio: the reference area always fits on the screen
};

class Canvas : public UiComponent {
  public:
    Canvas();
    ~Canvas() override;

    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    // How much of the reference size (per axis) the canvas keeps at least on a dense screen
    // (0.25..1; 1: the reference area always fits, as on a desktop).
    float minReferenceShare = 1.0f;
    // What an edge-anchored layout (the race's HUD and touch controls) can live with.
    static constexpr float kEdgeLayoutShare = 0.75f;

    // Pixels per canvas unit on the current screen.
    float scale() const;
    // Pixels per canvas unit for a screen of the given size, at the current display density.
    float scaleFor(float screenWidth, float screenHeight) const;
    // ... and at `dpi` pixels per inch.
    float scaleFor(float screenWidth, float screenHeight, float dpi) const;

    uint64_t creationSerial() const { return serial_; }
    // Every canvas that exists (active or not), in creation order.
    static const std::vector<Canvas*>& all();

  private:
    uint64_t serial_;
    LiveList<Canvas> live_{this};
};

}  // namespace engine
