/*
 * Copies markup character by character, replacing each line-break tag with a newline, and
 * remembers the result for the label's current text. An incomplete tag such as "<br" is copied as
 * it stands.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {
namespace {

// Length of a line-break tag starting at s[i], 0 when there is none.
size_t breakTagLength(const std::string& s, size_t i) {
    auto lower = [&](size_t k) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(s[k])));
    };
    // The shortest tag has four characters, so this length test also keeps the reads at i + 1 and
    // i + 2 in range.
    if (i + 4 > s.size() || s[i] != '<' || lower(i + 1) != 'b' || lower(i + 2) != 'r') return 0;
    size_t k = i + 3;
    while (k < s.size() && s[k] == ' ') ++k;
    if (k < s.size() && s[k] == '/') ++k;
    if (k < s.size() && s[k] == '>') return k + 1 - i;
    return 0;
}

}  // namespace

std::string RichText::toPlainLines(const std::string& markup) {
    std::string out;
    out.reserve(markup.size());
    for (size_t i = 0; i < markup.size();) {
        if (size_t n = breakTagLength(markup, i)) {
            out.push_back('\n');
            i += n;
        } else {
            out.push_back(markup[i++]);
        }
    }
    return out;
}

const std::string& RichText::displayedText() const {
    // The text field is public and can change without notice, hence the comparison with the stored
    // copy.
    if (!cacheValid_ || cachedSource_ != text) {
        cachedSource_ = text;
        cachedDisplay_ = toPlainLines(text);
        cacheValid_ = true;
    }
    return cachedDisplay_;
}

}  // namespace engine
