#pragma once
// The game's build list: 0 "Start" (the consent question), 1 "Menu", 2 "Race".
#include <string>

#include "content/start/GameSettings.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kMenuScene = "Menu";
inline constexpr const char* kRaceScene = "Race";

// Loads and checks every data file, installs the offline ad network (house ads of the game's own
// tracks and cars) with the run's ad settings, then registers the three scenes. Returns an empty
// string, or one line saying which file and field is wrong (nothing is registered then).
std::string registerScenes(engine::World& world, const GameSettings& settings);

}  // namespace content
