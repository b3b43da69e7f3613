#pragma once
// What stands at a track's edges so that a slide gone wide or inside beside a drift zone meets a
// wall instead of the drop: the kind of barrier the place has (pier railings, crash barriers, rock
// faces, concrete walls), how far before and after every zone it runs, and any further stretches.
// The drop and its game over stay everywhere else: going off a straight is still a fall.
#include <string>
#include <vector>

namespace content {

enum class BarrierKind { Railing, Crash, Rock, Wall };
enum class BarrierSide { Left, Right, Both };

// One stretch of barrier, in metres along the route (`to` may be less than `from` on a circuit:
// the stretch runs over the start line).
struct BarrierStretch {
    float from = 0.0f;
    float to = 0.0f;
    BarrierSide side = BarrierSide::Both;
};

struct TrackEdges {
    bool barriers = false;  // the file asked for barriers at all
    BarrierKind kind = BarrierKind::Crash;
    float around = 40.0f;  // metres before and after each drift zone the barriers reach
    std::vector<BarrierStretch> stretches;  // besides the zones'
    bool brakingBoards = true;  // boards at 100 and 50 m before a zone that needs braking
};

const char* barrierKindName(BarrierKind kind);

}  // namespace content
