#pragma once
// Reads and checks a track file (data/tracks/trackNN.json; the format is described in
// data/tracks/FORMAT.md). Anything wrong throws a ContentError naming the file and the field.
#include <nlohmann/json.hpp>
#include <string>

#include "content/track/TrackData.h"

namespace content {

// Length limits of a run: long enough to hold three drift zones, short enough for a phone session.
inline constexpr float kMinTrackLength = 800.0f;
inline constexpr float kMaxTrackLength = 2000.0f;
inline constexpr int kMinDriftZones = 3;
// A zone must end this far before the finish line, so the car has left it (and the run's points
// have stopped) before the finish freezes the race and pays out.
inline constexpr float kZoneClearOfFinish = 15.0f;

// Reads the file at `path`; `id` defaults to the file's stem ("track03").
TrackData loadTrack(const std::string& path);
// The same from an already parsed document; `file` is only used in messages and as the source.
TrackData parseTrack(const nlohmann::json& document, const std::string& file,
                     const std::string& id);

}  // namespace content
