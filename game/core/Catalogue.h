#pragma once
// How many tracks and cars the game has. The stored keys are numbered per track and car
// ("BestLevel01".."BestLevel07", "IsCar02Sold".."IsCar08Sold"), so a new one needs its keys too.
namespace game {

inline constexpr int kTrackCount = 7;
inline constexpr int kCarCount = 8;

}  // namespace game
