/*
 * Turns outside bytes into one-line text by a single left-to-right scan that copies printable
 * ASCII and whole UTF-8 sequences and spells out the rest in hex. The decoder answers 0 for a
 * sequence it rejects; the scan then escapes one byte and tries again at the next, so it always
 * advances.
 */
#include "engine/core/Printable.h"

#include <cstdint>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at text[i] (2 to 4), or 0.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = 0;
    uint32_t cp = 0;
    // 0xc0 and 0xc1 could only begin overlong two-byte forms, so they are left out here and the
    // overlong test below needs just three and four bytes.
    if (lead >= 0xc2 && lead <= 0xdf)
        n = 2, cp = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef)
        n = 3, cp = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4)
        n = 4, cp = lead & 0x07;
    else
        return 0;
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3f);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xd800 && cp <= 0xdfff;
    // C1 controls (U+0080..U+009F) act like escapes on some terminals.
    const bool c1 = cp >= 0x80 && cp <= 0x9f;
    // Line and paragraph separators break lines too.
    const bool separator = cp == 0x2028 || cp == 0x2029;
    // For example, e2 80 a8 decodes to 0x2028 and is refused; the caller then writes \xe2\x80\xa8,
    // as neither trailing byte can lead a sequence.
    if (overlong || surrogate || c1 || separator || cp > 0x10ffff) return 0;
    return n;
}

}  // namespace

std::string printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // A lower bound: an escape makes four characters of one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            ++i;
        }
    }
    return out;
}

bool isPrintable(std::string_view text) { return printable(text) == text; }

}  // namespace engine
