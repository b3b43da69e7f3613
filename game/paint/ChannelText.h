#pragma once
// The colour picker's channel texts: a channel times 255 written in its shortest round-trip form,
// and such a text read back as a whole number from 0 to 255.
//
// Reading accepts what a number field of the player's culture would: white space around it, one
// sign in front or behind, enclosing parentheses (a negative number), group separators (','), a
// currency symbol ('$' or the generic '¤'), a decimal point ('.') and an exponent, as long as the
// value is whole. An empty text reads as 0. Anything else, or a value outside 0..255, is not a
// channel: empty result.
#include <optional>
#include <string>
#include <string_view>

namespace game::channeltext {

std::string write(float channel01);
std::optional<int> read(std::string_view text);

}  // namespace game::channeltext
