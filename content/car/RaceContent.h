#pragma once
// Everything the race scene is built from, loaded and checked once when the game starts: the seven
// tracks, the eight car set-ups and their body styles. A bad file stops the game before any scene
// is built, with one message naming the file and the field.
#include <memory>
#include <string>
#include <vector>

#include "content/car/CarBodyStyle.h"
#include "content/track/PracticePad.h"
#include "content/track/TrackData.h"
#include "game/core/Catalogue.h"
#include "vehicle/dynamics/CarSetup.h"

namespace content {

struct RaceContent {
    static constexpr int kTracks = game::kTrackCount;
    static constexpr int kCars = game::kCarCount;

    std::vector<std::shared_ptr<const TrackData>> tracks;  // track order (index 0 = track 1)
    std::vector<vehicle::CarSetup> cars;                   // garage order
    std::vector<CarBodyStyle> bodies;                      // one per car
    PracticePadData practice;                              // track index 7

    // Loads from ContentPaths; throws ContentError.
    static std::shared_ptr<const RaceContent> load();
    // The content loaded once for the whole process (the race scene is rebuilt on every restart).
    static std::shared_ptr<const RaceContent> shared();
};

}  // namespace content
