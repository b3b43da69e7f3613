#pragma once
// The game's version as it shows in --version and in every replay file.

namespace game {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace game
