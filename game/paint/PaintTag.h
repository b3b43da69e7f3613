#pragma once
// The tag of the active object that carries a car's paint target. The garage keeps one car active,
// so the first active object with the tag is the car on show.
namespace game {

inline constexpr const char* kCarColorTag = "CarColor";

}  // namespace game
