/*
 * Appends panels, text and pictures to the pass's ImGui draw list, later calls landing on top of
 * earlier ones. Without a list, or outside a repaint, each drawing call returns at once, which
 * lets components make the same calls on every pass.
 */
#include "engine/gui/GuiPass.h"

#include "engine/render/gl/Texture2D.h"
#include "engine/ui/ImGuiOverlay.h"
#include "engine/ui/TextPainter.h"

namespace engine {
namespace {

// Going through pixels() turns an unset font size of 0 into the default 14.
TextLook lookOf(const GuiStyle& s) {
    return TextLook{s.pixels(), s.textColor, s.alignment, s.wordWrap, 1.0f, 0.0f, {}};
}

ImVec2 minOf(const Rect& r) { return ImVec2(r.x, r.y); }
ImVec2 maxOf(const Rect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

}  // namespace

void GuiPass::box(const Rect& rect, std::string_view title) {
    if (!list_ || !isRepaint() || rect.width <= 0.0f || rect.height <= 0.0f) return;
    list_->AddRectFilled(minOf(rect), maxOf(rect), IM_COL32(24, 24, 24, 170), 4.0f);
    list_->AddRect(minOf(rect), maxOf(rect), IM_COL32(255, 255, 255, 60), 4.0f);
    if (!title.empty()) {
        // The inset is equal left and right, so the title stays centred: a panel at x = 10, 200
        // wide, gives a title at 14, 192 wide, both with their middle at 110.
        Rect titleRect(rect.x + 4.0f, rect.y + 3.0f, rect.width - 8.0f, rect.height - 3.0f);
        label(titleRect, title, GuiStyle::boxTitle());
    }
}

void GuiPass::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!list_ || !isRepaint() || text.empty()) return;
    // The last argument intersects with the clip already in force, so a label cannot draw outside
    // an enclosing one. Push and pop share one condition to keep the stack balanced.
    if (style.clip) list_->PushClipRect(minOf(rect), maxOf(rect), true);
    TextPainter::draw(*list_, minOf(rect), maxOf(rect), text, lookOf(style));
    if (style.clip) list_->PopClipRect();
}

void GuiPass::drawTexture(const Rect& rect, Texture2D* texture) {
    if (!list_ || !isRepaint() || !texture || rect.width <= 0.0f || rect.height <= 0.0f) return;
    auto id = reinterpret_cast<ImTextureID>(texture->nativeHandle());
    // Texture rows are stored bottom row first: the top of the picture is v = 1.
    list_->AddImage(id, minOf(rect), maxOf(rect), ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f));
}

}  // namespace engine
