#pragma once
// Reads a track file's "edges" object (the barriers beside the drift zones, the braking boards)
// into the track, with the loader's usual one-line errors naming the file and the field.
#include "content/base/JsonField.h"
#include "content/track/TrackData.h"

namespace content {

// `track` already holds its centre line and drift zones (the distances are checked against them).
void readTrackEdges(const JsonField& edges, TrackData& track);

}  // namespace content
