/*
 * Writes text as solid boxes, looking each character up in a built-in pattern of 5 by 7 cells. The
 * whole string is centred first, then each row of a character is cut into runs of filled cells
 * with one box per run. The boxes lie in the writer's local xy plane, so its transform must be set
 * before writing.
 */
#include "content/base/PixelFont.h"

#include <cctype>

namespace content {

namespace {
// Seven rows of five columns, top row first; '#' is a filled cell.
const char* glyph(char c) {
    // Lower case shares the capitals' patterns. The cast matters because toupper is undefined for
    // negative values, which a plain char can hold. Each pattern needs all 35 cells, as the
    // writing loop indexes up to 34.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'D':
            return "#### #   ##   ##   ##   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'F':
            return "######    #    #### #    #    #    ";
        case 'H':
            return "#   ##   ##   #######   ##   ##   #";
        case 'I':
            return " ###   #    #    #    #    #   ### ";
        case 'L':
            return "#    #    #    #    #    #    #####";
        case 'N':
            return "#   ###  ## # ##  ###   ##   ##   #";
        case 'O':
            return " ### #   ##   ##   ##   ##   # ### ";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " #####    #     ###     #    ##### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'Z':
            return "#####    #   #   #   #   #    #####";
        case '!':
            return "  #    #    #    #    #         #  ";
        case '0':
            return " ### #   ##  ### # ###  ##   # ### ";
        case '1':
            return "  #   ##    #    #    #    #   ### ";
        case '5':
            return "######    ####     #    ##   # ### ";
        default:
            // Characters without a pattern, the space among them, draw nothing.
            return nullptr;
    }
}
}  // namespace

float PixelFont::width(const std::string& text, float pixel) {
    if (text.empty()) return 0.0f;
    // A character takes five cells plus one of gap, and the last has no gap after it: three
    // characters are 3 * 6 - 1 = 17 cells wide.
    return (static_cast<float>(text.size()) * 6.0f - 1.0f) * pixel;
}

void PixelFont::write(MeshWriter& out, const std::string& text, const engine::Vec3& centre,
                      float pixel, float depth, const engine::Color& color) {
    const float left = centre.x - width(text, pixel) * 0.5f;
    // Half of the seven rows lie above the centre, so the text is centred vertically too.
    const float top = centre.y + 3.5f * pixel;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* g = glyph(text[i]);
        if (!g) continue;
        // The position comes from the index and not from what was drawn, so a skipped character
        // still leaves a space six cells wide, as width() counts it.
        const float x0 = left + static_cast<float>(i) * 6.0f * pixel;
        for (int row = 0; row < 7; ++row) {
            // Runs of filled cells become one box: fewer triangles, same look.
            int col = 0;
            while (col < 5) {
                if (g[row * 5 + col] != '#') {
                    ++col;
                    continue;
                }
                // `end` stops one past the last filled cell. A run over columns 1 to 3 has col = 1
                // and end = 4, so its box is 3 cells wide and centred 1 + 1.5 = 2.5 cells from the
                // character's left edge.
                int end = col;
                while (end < 5 && g[row * 5 + end] == '#') ++end;
                float x =
                    x0 + (static_cast<float>(col) + static_cast<float>(end - col) * 0.5f) * pixel;
                float y = top - (static_cast<float>(row) + 0.5f) * pixel;
                out.box({x, y, centre.z}, {static_cast<float>(end - col) * pixel, pixel, depth},
                        color);
                // Continues after the run; `end` is at least col + 1 here, so the loop always
                // advances.
                col = end;
            }
        }
    }
}

}  // namespace content
