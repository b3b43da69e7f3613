/*
 * Converts between a channel and its text. Reading peels off white space, parentheses, currency
 * and sign, then gathers the digits and a power of ten separately. Working on decimal digits
 * avoids floating-point rounding when deciding whether the value is whole, and the range is
 * checked last.
 */
#include "game/paint/ChannelText.h"

#include <cctype>

#include "game/paint/PaintText.h"

namespace game::channeltext {

namespace {

constexpr std::string_view kGenericCurrency = "\xC2\xA4";  // '¤' in UTF-8

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void trim(std::string_view& s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
}

bool stripPrefix(std::string_view& s, std::string_view p) {
    // substr shortens itself when the text is shorter than the prefix, so no size check is needed
    // here; the suffix version needs one because its subtraction would wrap around.
    if (s.substr(0, p.size()) != p) return false;
    s.remove_prefix(p.size());
    trim(s);
    return true;
}

bool stripSuffix(std::string_view& s, std::string_view p) {
    if (s.size() < p.size() || s.substr(s.size() - p.size()) != p) return false;
    s.remove_suffix(p.size());
    trim(s);
    return true;
}

bool stripCurrency(std::string_view& s) {
    // The chain stops at the first match, so one symbol at most is removed; in "$5$" the second
    // stays and fails the final check.
    return stripPrefix(s, "$") || stripPrefix(s, kGenericCurrency) || stripSuffix(s, "$") ||
           stripSuffix(s, kGenericCurrency);
}

// Leading or trailing '+' / '-'; sets `negative` for a minus.
bool stripSign(std::string_view& s, bool& negative) {
    if (stripPrefix(s, "+") || stripSuffix(s, "+")) return true;
    if (stripPrefix(s, "-") || stripSuffix(s, "-")) {
        negative = true;
        return true;
    }
    return false;
}

}  // namespace

// A channel of 0.5 gives 127.5, which read refuses because it is not whole.
std::string write(float channel01) { return painttext::shortestFloat(channel01 * 255.0f); }

std::optional<int> read(std::string_view s) {
    // Only a truly empty text counts as 0. One made of blanks is trimmed to nothing later and
    // fails for having no digits.
    if (s.empty()) return 0;
    trim(s);
    bool negative = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        negative = true;
        s = s.substr(1, s.size() - 2);
        trim(s);
    }
    const bool currency = stripCurrency(s);
    bool signNegative = false;
    const bool signed_ = stripSign(s, signNegative);
    if (!currency) stripCurrency(s);               // "-$5" as well as "$-5"
    if (signed_ && negative) return std::nullopt;  // a sign inside parentheses
    negative = negative || signNegative;

    // Digits with group separators, an optional fraction, an optional exponent.
    std::string digits;
    size_t i = 0;
    bool sawIntegerDigit = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == ','); ++i) {
        if (s[i] == ',') {
            // A separator needs a digit before it, but group lengths are not checked: "1,2,3"
            // reads as 123 and ",5" is refused.
            if (!sawIntegerDigit) return std::nullopt;
            continue;
        }
        sawIntegerDigit = true;
        digits += s[i];
    }
    long long scale = 0;
    bool sawFractionDigit = false;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            digits += s[i];
            // Each fraction digit joins the same digit string and lowers the scale, so "12.0"
            // becomes 120 with scale -1.
            --scale;
            sawFractionDigit = true;
        }
    }
    if (!sawIntegerDigit && !sawFractionDigit) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return std::nullopt;
        long long exponent = 0;
        // Accumulation stops once the exponent reaches six digits, which prevents overflow; the
        // remaining digits are still consumed so the end check works.
        for (; i < s.size() && isDigit(s[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        scale += expNegative ? -exponent : exponent;
    }
    // Leftover characters, such as a second sign or symbol, make the whole text invalid.
    if (i != s.size()) return std::nullopt;

    // Exact decimal arithmetic: the value is `digits` × 10^scale.
    const size_t firstNonZero = digits.find_first_not_of('0');
    // Returning before the sign test lets "-0" and "(0)" read as 0.
    if (firstNonZero == std::string::npos) return 0;  // zero, whatever its sign or exponent
    digits.erase(0, firstNonZero);
    if (scale < 0) {
        const size_t drop = static_cast<size_t>(-scale);
        if (drop >= digits.size()) return std::nullopt;  // a non-zero value below 1
        // The digits behind the point must all be zero: "25.50" is 2550 with scale -2, and its
        // last two digits are 50, so it is refused.
        if (digits.find_first_not_of('0', digits.size() - drop) != std::string::npos)
            return std::nullopt;  // not whole
        digits.erase(digits.size() - drop);
        scale = 0;
    }
    // At most three digits may remain, so stoi cannot overflow and the loop runs at most twice.
    // "1e2" gives 100, while "1e3" stops here.
    if (static_cast<long long>(digits.size()) + scale > 3) return std::nullopt;
    int value = std::stoi(digits);
    for (long long k = 0; k < scale; ++k) value *= 10;
    if (negative || value > 255) return std::nullopt;
    return value;
}

}  // namespace game::channeltext
