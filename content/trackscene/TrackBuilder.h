#pragma once
// Builds a whole track as one scene object (inactive, for the race controller to switch on): sun
// and sky, road, kerbs, shoulders, cliffs and low ground with their surfaces, props and scenery,
// the gantries, the drift zones, the half-way checkpoint, the final-lap point with its sign, the
// finish line and the fall-off volumes. The race scene holds every track but shows one, so a
// track's contents are built the first time its object is switched on (TrackContent): a race
// starts after building one track, not seven.
//
// The run's trigger chain keeps a run from ending early: the half-way checkpoint switches on the
// final-lap point; that reveals the sign `FinalLapSign` and makes the finish line live.
#include <memory>
#include <string>

#include "content/track/TrackData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TrackBuilder {
  public:
    // Names of the parts, for tests and scripts.
    static constexpr const char* kFinalLapSign = "FinalLapSign";
    static constexpr const char* kCheckpoint = "Checkpoint";
    static constexpr const char* kFinalLapPoint = "FinalLapPoint";
    static constexpr const char* kFinishLine = "FinishLine";
    static constexpr const char* kFallOff = "FallOff";
    static constexpr const char* kDriftZones = "DriftZones";

    // `gameController` carries the race controller the finish and fall-off volumes call.
    static engine::GameObject& build(engine::Scene& scene, std::shared_ptr<const TrackData> track,
                                     engine::GameObject& gameController, const std::string& name);
    // The contents under `root` (what TrackContent builds when the track is first switched on).
    static void buildContents(engine::Scene& scene, engine::GameObject& root,
                              const TrackData& track, engine::GameObject& gameController);
    // "Track01" for track index 0.
    static std::string objectName(int index);
};

}  // namespace content
