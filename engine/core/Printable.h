#pragma once
// Text from outside the game (a file name, a key name read from a settings file, a parser's
// message quoting the bytes it met) is shown through this one filter, so that a line break cannot
// split one message into two and an escape sequence cannot rewrite the player's terminal.
#include <string>
#include <string_view>

namespace engine {

// Printable ASCII and well-formed UTF-8 pass; every other byte (controls, DEL, broken UTF-8) is
// written as \xHH.
std::string printable(std::string_view text);

// Whether `text` would pass the filter unchanged.
bool isPrintable(std::string_view text);

}  // namespace engine
