#pragma once
// One race as its inputs: what the car's model received on every physics step, checks of the
// car's state once a second, and a coarse path of the car for the ghost and the timeline. The
// inputs are the truth; re-simulating them must meet every check.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The controls of one physics step, at the resolution the game drives with while it records.
struct TickInput {
    int8_t steer = 0;          // −127..127
    uint8_t throttle = 0;      // 0..255
    uint8_t brake = 0;         // 0..255
    uint8_t handbrake = 0;     // 0..255
    uint8_t flags = kAssists;  // kAssists | kNitro
    static constexpr uint8_t kAssists = 1, kNitro = 2;
    bool operator==(const TickInput&) const = default;
};

// The car's state at the start of physics step `tick`, hashed per part (16 bits each) so a
// difference names what went apart first.
struct StateCheck {
    static constexpr int kFieldCount = 6;
    static constexpr const char* kFieldNames[kFieldCount] = {"position", "rotation",   "velocity",
                                                             "spin",     "drivetrain", "nitro"};
    uint32_t tick = 0;
    uint16_t fields[kFieldCount] = {};
    int32_t points = 0;  // the run's drift points so far
};

// Where the car was at physics step `tick`: centimetres and a unit quaternion in 1/16384.
struct PoseSample {
    int32_t x = 0, y = 0, z = 0;
    int16_t qx = 0, qy = 0, qz = 0, qw = 16384;
};

struct RunRecording {
    static constexpr int kPoseEveryTicks = 12;  // five a second

    std::string gameVersion;
    uint16_t physicsFormat = 0;
    int track = 0;  // 0..6
    int car = 0;    // 0..7
    uint64_t setupHash = 0;
    int driftAssist = 1;     // the setting's level (0 off, 1 normal, 2 strong)
    bool lockstep = true;    // one frame per physics step all through (headless or scripted runs)
    bool finished = false;   // reached the finish line
    bool bot = false;        // the driving bot drove some of it
    int32_t points = 0;      // at the end
    uint64_t finalHash = 0;  // the car and the points after the last step
    int64_t recordedAt = 0;  // seconds since 1970

    std::vector<TickInput> inputs;  // one per physics step
    std::vector<StateCheck> checks;
    std::vector<PoseSample> poses;  // one per kPoseEveryTicks steps, from step 0
};

}  // namespace game
