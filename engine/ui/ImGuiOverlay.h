#pragma once
// The drawing back end shared by the UI canvases and the immediate-mode GUI (engine-internal: only
// engine/ui and engine/gui include this). Widgets become Dear ImGui draw lists; the lists are drawn
// with ImGui's OpenGL 3 back end when a GL context is current and are simply dropped otherwise.
// Under --headless (graphics not allowed) the lists are not built at all.
//
// Only the font atlas, the draw lists and the GL back end are used; there is no ImGui window frame,
// so nothing of ImGui's own input handling or windows runs.
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ImGuiOverlay {
  public:
    static ImGuiOverlay& instance();
    ~ImGuiOverlay();

    // The baked font that draws `pixels`-high text best (the smallest baked size at least as big).
    ImFont* font(float pixels) const;
    bool usesDejaVu() const { return dejaVu_; }
    bool hasGlyph(unsigned codepoint) const;

    // Prepares `list` for this frame: cleared, full-screen clip, the font texture bound.
    void begin(ImDrawList& list);
    // Draws `list` over the frame when a GL context is current. Returns whether it was drawn.
    bool render(ImDrawList& list);

    const ImDrawListSharedData* sharedData() const { return &shared_; }

    // Lets the app keep the overlay off the GPU (headless) or allow it again (default: allowed).
    static void setGraphicsAllowed(bool allowed);
    // False once the app has kept the overlay off the GPU: nothing will ever draw the lists, so
    // the UI and the GUI skip building them (layout, hit testing and every GUI pass still run).
    static bool listsWanted();
    // Releases the GL objects; call while the context is still current, before destroying it.
    void shutdownGraphics();

  private:
    ImGuiOverlay();
    void buildFonts();
    bool ensureGraphics();

    ImFontAtlas atlas_;
    ImDrawListSharedData shared_;
    struct Baked {
        float size;
        ImFont* font;
    };
    std::vector<Baked> fonts_;
    std::string fontBytes_;  // the font file, kept for the atlas
    bool dejaVu_ = false;
    ImGuiContext* context_ = nullptr;
    uint32_t glGeneration_ = 0;  // the GL context the back end was set up for
    bool backendReady_ = false;
};

}  // namespace engine
