/*
 * Breaks text into measured lines with the overlay's font, then either places them in a rectangle
 * or adds up the space they take. Drawing and measuring share one line breaker, so a measured size
 * matches what is drawn when the look and width are the same. The lines are pointers into the
 * caller's text, kept in one static buffer, so they hold only until the next layout and while that
 * text lives.
 */
#include "engine/ui/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ImGuiOverlay.h"

namespace engine {
namespace {

struct Line {
    const char* begin;
    const char* end;
    // Measured without trailing blanks, which would otherwise push centred and right-aligned lines
    // to the left.
    float width;
};

// Splits at '\n' and, when wrapping, where a word no longer fits. Reuses one buffer: the UI lays
// out every label every frame.
const std::vector<Line>& breakLines(const ImFont* font, float px, std::string_view text, bool wrap,
                                    float wrapWidth) {
    // The next call overwrites this list, so a caller must be done with the returned reference
    // before laying out other text.
    static std::vector<Line> lines;
    lines.clear();
    const float scale = px / font->FontSize;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        const char* nl = std::find(p, end, '\n');
        const char* s = p;
        const float whole = font->CalcTextSizeA(px, FLT_MAX, 0.0f, s, nl).x;
        if (!wrap || whole <= wrapWidth ||
            s == nl) {  // the common case: the paragraph fits on one line
            const char* trimmed = nl;
            while (trimmed > s && (trimmed[-1] == ' ' || trimmed[-1] == '\r')) --trimmed;
            lines.push_back(
                {s, trimmed,
                 trimmed == nl ? whole : font->CalcTextSizeA(px, FLT_MAX, 0.0f, s, trimmed).x});
            s = nl;
        }
        while (s < nl) {
            const char* e = nl;
            if (wrapWidth > 0.0f) {
                const char* w = font->CalcWordWrapPositionA(scale, s, nl, wrapWidth);
                // Only a break that moves forward is taken. Otherwise the rest of the paragraph
                // becomes one line, even if too wide, so the loop advances on each pass.
                if (w > s && w < nl) e = w;
            }
            const char* trimmed = e;
            while (trimmed > s && (trimmed[-1] == ' ' || trimmed[-1] == '\r')) --trimmed;
            float width = font->CalcTextSizeA(px, FLT_MAX, 0.0f, s, trimmed).x;
            lines.push_back({s, trimmed, width});
            s = e;
            while (s < nl && *s == ' ')
                ++s;  // a wrapped line does not start with the break's blank
        }
        // Checked after the paragraph is added, so there is at least one line and size() - 1
        // cannot wrap below zero. "a\n" gives two lines, the second empty.
        if (nl == end) break;
        p = nl + 1;
    }
    return lines;
}

}  // namespace

ImU32 toImColor(const Color& c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
    auto ch = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

void TextPainter::draw(ImDrawList& list, ImVec2 min, ImVec2 max, std::string_view text,
                       const TextLook& look) {
    if (text.empty() || look.color.a <= 0.0f || look.pixels <= 0.0f) return;
    const ImFont* font = ImGuiOverlay::instance().font(look.pixels);
    const float width = max.x - min.x;
    const auto& lines = breakLines(font, look.pixels, text, look.wrap, width);
    const float lineHeight = look.pixels * look.lineSpacing;
    // The last line counts its font size, not its spacing: three lines of 20 pixels at spacing 1.5
    // take 2 * 30 + 20 = 80.
    const float total = lineHeight * static_cast<float>(lines.size() - 1) + look.pixels;
    const float hf = horizontalFactor(look.anchor);
    // Text taller than the rectangle makes the difference negative: 80 pixels centred in 50 start
    // 15 above the top.
    float y = min.y + ((max.y - min.y) - total) * verticalFactor(look.anchor);
    const ImU32 col = toImColor(look.color);
    // A thin outline on a small screen still gets a full pixel instead of rounding to nothing.
    const float edge = look.outline > 0.0f ? std::max(1.0f, std::round(look.outline)) : 0.0f;
    Color edgeColor = look.outlineColor;
    // The edge fades with the text, so a dimmed label does not leave a dark outline behind.
    edgeColor.a *= look.color.a;
    const ImU32 edgeCol = toImColor(edgeColor);
    for (const Line& line : lines) {
        if (line.begin != line.end) {
            float x = min.x + (width - line.width) * hf;
            if (edge > 0.0f) {
                // Eight offset copies under the glyphs: an edge all round at any size.
                static const float kDirs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                  {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
                for (const auto& d : kDirs)
                    list.AddText(font, look.pixels,
                                 ImVec2(std::floor(x) + d[0] * edge, std::floor(y) + d[1] * edge),
                                 edgeCol, line.begin, line.end);
            }
            list.AddText(font, look.pixels, ImVec2(std::floor(x), std::floor(y)), col, line.begin,
                         line.end);
        }
        y += lineHeight;
    }
}

ImVec2 TextPainter::measure(std::string_view text, const TextLook& look, float wrapWidth) {
    const ImFont* font = ImGuiOverlay::instance().font(look.pixels);
    const auto& lines = breakLines(font, look.pixels, text, look.wrap, wrapWidth);
    float w = 0.0f;
    for (const Line& l : lines) w = std::max(w, l.width);
    float h = look.pixels * look.lineSpacing * static_cast<float>(lines.size() - 1) + look.pixels;
    return ImVec2(w, h);
}

}  // namespace engine
