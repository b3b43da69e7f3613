#include "engine/ui/ImGuiOverlay.h"

#include <backends/imgui_impl_opengl3.h>

#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/files/GameFiles.h"
#include "engine/input/Screen.h"
#include "engine/render/gl/GraphicsDevice.h"

namespace engine {
namespace {

bool graphicsAllowed = true;

// Latin-1 (Spanish and the "º" of the drift angle, U+00BA, and "°", U+00B0), dashes, quotes,
// the bullet, the ellipsis, the euro sign, arrows and the triangles used on the touch controls.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC,
    0x2190, 0x2193, 0x25B2, 0x25B2, 0x25B6, 0x25B6, 0x25BC, 0x25BC, 0x25C0, 0x25C0, 0,
};

// Baked sizes: every other size is drawn scaled from the next bigger one.
constexpr float kBakedSizes[] = {16.0f, 28.0f, 48.0f, 80.0f};

// The game's own copy of DejaVu Sans, shipped in its data (on Android in the APK's assets): the
// text looks the same on every machine, and a phone has no such font of its own.
std::string shippedFontPath() { return files::dataRoot() + "/fonts/DejaVuSans.ttf"; }
constexpr std::size_t kMaxFontBytes = std::size_t{16} << 20;

// The back end's data once its GL context is gone: its GL objects died with the context, so
// only the block the back end allocated is left to free. Its shutdown would call GL without a
// context. The block is a plain struct from ImGui's allocator (IM_NEW), so freeing it through
// that allocator is all its deletion does.
void forgetBackend() {
    ImGuiIO& io = ImGui::GetIO();
    ImGui::MemFree(io.BackendRendererUserData);
    io.BackendRendererUserData = nullptr;
    io.BackendRendererName = nullptr;
}

}  // namespace

ImGuiOverlay& ImGuiOverlay::instance() {
    static ImGuiOverlay overlay;
    return overlay;
}

ImGuiOverlay::ImGuiOverlay() {
    // Fonts come first: the shared data below copies texture coordinates from the built atlas and
    // takes its default font from fonts_.
    buildFonts();
    shared_.CurveTessellationTol = 1.25f;
    shared_.SetCircleTessellationMaxError(0.30f);
    shared_.InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                           ImDrawListFlags_AllowVtxOffset;
    // Textured lines need the line patterns in the atlas, so the flag is set only when the atlas
    // has them.
    if (!(atlas_.Flags & ImFontAtlasFlags_NoBakedLines))
        shared_.InitialFlags |= ImDrawListFlags_AntiAliasedLinesUseTex;
    shared_.TexUvWhitePixel = atlas_.TexUvWhitePixel;
    shared_.TexUvLines = atlas_.TexUvLines;
    shared_.Font = fonts_.front().font;
    shared_.FontSize = fonts_.front().size;
}

ImGuiOverlay::~ImGuiOverlay() {
    if (context_) {
        ImGui::SetCurrentContext(context_);
        if (backendReady_) {
            // The GL context may already be gone at exit; then only forget the back end's data.
            if (GraphicsDevice::active() && GraphicsDevice::generation() == glGeneration_)
                ImGui_ImplOpenGL3_Shutdown();
            else
                forgetBackend();
        }
        ImGui::DestroyContext(context_);
    }
}

void ImGuiOverlay::buildFonts() {
    const std::string path = shippedFontPath();
    RegularFileRead read = files::readShipped(path, kMaxFontBytes);
    if (read.status == RegularFileRead::Status::Ok) {
        fontBytes_ = std::move(read.bytes);
        for (float size : kBakedSizes) {
            ImFontConfig cfg;
            cfg.FontDataOwnedByAtlas = false;  // fontBytes_ keeps it
            // Horizontal oversampling sharpens small text; big sizes don't need the atlas space.
            cfg.OversampleH = size < 30.0f ? 2 : 1;
            cfg.OversampleV = 1;
            ImFont* f = atlas_.AddFontFromMemoryTTF(
                fontBytes_.data(), static_cast<int>(fontBytes_.size()), size, &cfg, kGlyphRanges);
            if (!f) break;
            fonts_.push_back({size, f});
        }
        if (fonts_.size() == std::size(kBakedSizes) && atlas_.Build()) {
            dejaVu_ = true;
            return;
        }
        log::error("ui: the game's font " + path +
                   " is not a usable font; text is drawn in the 13 px built-in font");
        atlas_.Clear();
        fonts_.clear();
    } else {
        const std::string why = read.status == RegularFileRead::Status::Missing
                                    ? "No such file or directory"
                                    : read.reason;
        log::error("ui: the game's font " + path + " cannot be read (" + why +
                   "); text is drawn in the 13 px built-in font");
    }
    ImFontConfig cfg;
    cfg.SizePixels = 13.0f;
    ImFont* f = atlas_.AddFontDefault(&cfg);
    atlas_.Build();
    fonts_.push_back({13.0f, f});
}

// Relies on fonts_ being in ascending size. With the DejaVu sizes, 20 pixels picks the 28 font,
// and 100 falls through to the 80 one, to be scaled up.
ImFont* ImGuiOverlay::font(float pixels) const {
    for (const Baked& b : fonts_)
        if (b.size >= pixels) return b.font;
    return fonts_.back().font;
}

bool ImGuiOverlay::hasGlyph(unsigned codepoint) const {
    // The plain lookup would return the fallback glyph for a missing character, hiding that it is
    // missing. One size is enough to ask, as all are baked from the same ranges.
    const ImFontGlyph* g =
        fonts_.front().font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint));
    return g != nullptr;
}

void ImGuiOverlay::setGraphicsAllowed(bool allowed) { graphicsAllowed = allowed; }

bool ImGuiOverlay::listsWanted() { return graphicsAllowed; }

bool ImGuiOverlay::ensureGraphics() {
    if (!graphicsAllowed || !GraphicsDevice::active()) return false;
    if (!context_) {
        context_ = ImGui::CreateContext(&atlas_);
        ImGui::SetCurrentContext(context_);
        // No ImGui windows run, so there is nothing to remember between runs.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().LogFilename = nullptr;
    }
    ImGui::SetCurrentContext(context_);
    if (backendReady_ && GraphicsDevice::generation() != glGeneration_) {
        // A new GL context (the old one was lost): the old objects died with it.
        forgetBackend();
        atlas_.SetTexID(nullptr);
        backendReady_ = false;
    }
    if (!backendReady_) {
        if (!ImGui_ImplOpenGL3_Init(GraphicsDevice::glslVersionLine())) {
            log::error(
                "ui: the OpenGL back end of the overlay could not start; the UI will not draw");
            graphicsAllowed = false;
            return false;
        }
        glGeneration_ = GraphicsDevice::generation();
        backendReady_ = true;
    }
    ImGui_ImplOpenGL3_NewFrame();  // creates the font texture the first time
    return true;
}

void ImGuiOverlay::shutdownGraphics() {
    if (!backendReady_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    // The texture was deleted with the back end. The ImGui context stays, so a later begin can
    // start the back end again.
    atlas_.SetTexID(nullptr);
    backendReady_ = false;
}

void ImGuiOverlay::begin(ImDrawList& list) {
    // Must precede the texture push below: the first successful call creates the font texture and
    // sets the id that is pushed. Its result is ignored because the list is built even without
    // graphics.
    ensureGraphics();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Set before the full-screen clip is pushed, since that push reads this rectangle; it follows
    // screen size changes.
    shared_.ClipRectFullscreen = ImVec4(0.0f, 0.0f, w, h);
    list._ResetForNewFrame();
    list.PushTextureID(atlas_.TexID);
    list.PushClipRectFullScreen();
}

bool ImGuiOverlay::render(ImDrawList& list) {
    // Drops a trailing command that draws nothing, even when the list is not rendered.
    list._PopUnusedDrawCmd();
    if (!backendReady_ || !graphicsAllowed || list.VtxBuffer.Size == 0) return false;
    // The GL context may have gone or been replaced since begin, leaving the back end's objects
    // unusable.
    if (!GraphicsDevice::active() || GraphicsDevice::generation() != glGeneration_) return false;
    ImGui::SetCurrentContext(context_);
    ImDrawList* lists[1] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = ImVec2(0.0f, 0.0f);
    data.DisplaySize =
        ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // List coordinates are already screen pixels, so no further scaling is applied.
    data.FramebufferScale = ImVec2(1.0f, 1.0f);
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    return true;
}

}  // namespace engine
