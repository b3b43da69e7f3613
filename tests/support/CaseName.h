#pragma once
// Names for parameterised cases, so a failure says which case it was rather than a byte dump.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// A case's description as a test name: "a road too narrow" -> "ARoadTooNarrow" (letters and
// digits kept, each word capitalised, everything else dropped).
inline std::string caseName(std::string_view words) {
    std::string out;
    bool wordStart = true;
    for (char c : words) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            out += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return out.empty() ? "Unnamed" : out;
}

// Cases that are indexes into a numbered list the player sees counting from 1 (tracks, cars):
// index 0 is "Track1".
struct NumberedFromOne {
    const char* prefix;
    std::string operator()(const testing::TestParamInfo<int>& info) const {
        return prefix + std::to_string(info.param + 1);
    }
};

}  // namespace testsupport
