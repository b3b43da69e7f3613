// The replay file: what goes in comes out, and anything that is not a whole, undamaged replay of
// this physics format is refused with a reason instead of being played.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "game/replay/CarStateHash.h"
#include "game/replay/ReplayCodec.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace {

using game::ReplayCodec;
using game::ReplayDecodeResult;
using game::RunRecording;
using game::TickInput;

// Builds synthetic runs from formulas of the tick number, passes them through ReplayCodec::encode
// and decode, and compares the result or the reason for refusal. One of three input generators
// feeds sampleRun, which adds checks and poses and has sealEnd make the header agree with the last
// check. Tests that need a bad file alter either the encoded bytes or the recording before it is
// encoded. Each test builds its own recording, so they share no state and can run in any order.
struct InputCase {
    const char* name;
    int ticks;
    TickInput (*at)(int tick);
    size_t maxInputBytes;  // what the five controls may take at most
};

// Long constant stretches: steer flips between -127 and 127 every 300 ticks, the handbrake is down
// for the first 30 of every 600, and the throttle drops once, at tick 3000.
TickInput heldKeys(int t) {
    TickInput in;
    in.throttle = t < 3000 ? 255 : 0;
    in.steer = (t / 300) % 2 ? 127 : -127;
    in.handbrake = (t % 600) < 30 ? 255 : 0;
    return in;
}
TickInput rampedKeys(int t) {
    TickInput in;
    // Steer climbs by 6 a tick from -127 to 107 at phase 39, then holds 113 until the phase
    // restarts at 120. All of these fit in int8_t, so the cast loses nothing.
    const int phase = t % 120;
    in.steer = static_cast<int8_t>(phase < 40 ? -127 + phase * 6 : 113);
    in.throttle = static_cast<uint8_t>(std::min(255, t));
    in.flags = TickInput::kAssists | (t % 500 < 100 ? TickInput::kNitro : 0);
    return in;
}
TickInput analogStick(int t) {
    TickInput in;
    in.steer = static_cast<int8_t>(std::lround(100.0 * std::sin(t * 0.01)));
    in.throttle = static_cast<uint8_t>(200 + (t * 7919) % 5);
    // Brake moves by 31 modulo 256, so neighbouring ticks never hold the same value and runs of
    // repeats can't shrink it.
    in.brake = static_cast<uint8_t>((t * 31) % 256);  // the worst case: no pattern at all
    return in;
}

// A finished run ends with the check at its last tick, whose points and hash the header repeats.
void sealEnd(RunRecording& run) {
    const auto ticks = static_cast<uint32_t>(run.inputs.size());
    // A check already at the last tick is kept: with 7200 ticks the loop in sampleRun ends on one
    // worth 3600 points, so 4321 is used only for lengths that are not a multiple of 60.
    if (run.checks.empty() || run.checks.back().tick != ticks) {
        game::StateCheck end;
        end.tick = ticks;
        end.points = 4321;
        run.checks.push_back(end);
    }
    // Must come after the last change to the checks; a later edit leaves the header's points and
    // hash stale until this runs again.
    run.points = run.checks.back().points;
    run.finalHash = game::CarStateHash::combined(run.checks.back());
}

// Reads only the tick count and the generator of the case, so callers may leave the name empty and
// the size limit 0.
RunRecording sampleRun(const InputCase& c) {
    RunRecording run;
    run.gameVersion = "0.1.0";
    run.physicsFormat = vehicle::kPhysicsFormat;
    run.track = 3;
    run.car = 5;
    run.setupHash = 0x1234567890abcdefull;
    run.driftAssist = 2;
    run.lockstep = false;
    run.finished = true;
    run.bot = true;
    run.recordedAt = 1798240000;
    for (int t = 0; t < c.ticks; ++t) run.inputs.push_back(c.at(t));
    // The bound includes c.ticks, so 600 ticks give ten checks, at 60 up to 600.
    for (int t = 60; t <= c.ticks; t += 60) {
        game::StateCheck check;
        check.tick = static_cast<uint32_t>(t);
        for (int f = 0; f < game::StateCheck::kFieldCount; ++f)
            check.fields[f] = static_cast<uint16_t>(t * 131 + f);
        check.points = t / 2;
        run.checks.push_back(check);
    }
    sealEnd(run);
    for (int t = 0; t < c.ticks; t += RunRecording::kPoseEveryTicks) {
        game::PoseSample p;
        p.x = t * 20;
        p.y = -5 + t % 7;
        p.z = -t * 35;
        p.qy = static_cast<int16_t>(t % 16000);
        p.qw = static_cast<int16_t>(16384 - t % 300);
        run.poses.push_back(p);
    }
    return run;
}

class InputCoding : public ::testing::TestWithParam<InputCase> {};

// The ASSERTs on status and sizes stop the test before the loops index into a decoded list that
// might be shorter.
TEST_P(InputCoding, DecodesToWhatWasRecorded) {
    const RunRecording run = sampleRun(GetParam());
    const std::vector<uint8_t> bytes = ReplayCodec::encode(run);
    const ReplayDecodeResult back = ReplayCodec::decode(bytes);
    ASSERT_EQ(back.status, ReplayDecodeResult::Status::Ok) << back.error;
    EXPECT_EQ(back.run.inputs, run.inputs);
    EXPECT_EQ(back.run.track, 3);
    EXPECT_EQ(back.run.car, 5);
    EXPECT_EQ(back.run.setupHash, run.setupHash);
    EXPECT_EQ(back.run.driftAssist, 2);
    EXPECT_FALSE(back.run.lockstep);
    EXPECT_TRUE(back.run.finished && back.run.bot);
    EXPECT_EQ(back.run.points, run.points);
    EXPECT_EQ(back.run.finalHash, run.finalHash);
    EXPECT_EQ(back.run.gameVersion, "0.1.0");
    ASSERT_EQ(back.run.checks.size(), run.checks.size());
    for (size_t i = 0; i < run.checks.size(); ++i) {
        EXPECT_EQ(back.run.checks[i].tick, run.checks[i].tick);
        EXPECT_EQ(back.run.checks[i].points, run.checks[i].points);
        for (int f = 0; f < game::StateCheck::kFieldCount; ++f)
            EXPECT_EQ(back.run.checks[i].fields[f], run.checks[i].fields[f]);
    }
    ASSERT_EQ(back.run.poses.size(), run.poses.size());
    for (size_t i = 0; i < run.poses.size(); ++i) {
        EXPECT_EQ(back.run.poses[i].x, run.poses[i].x);
        EXPECT_EQ(back.run.poses[i].z, run.poses[i].z);
        EXPECT_EQ(back.run.poses[i].qw, run.poses[i].qw);
    }
}

TEST_P(InputCoding, KeepsTheInputsSmall) {
    RunRecording run = sampleRun(GetParam());
    // Checks and poses go so that the limit measures the inputs; the 64 extra bytes are the
    // allowance for everything else in the file. At a byte per control, 7200 ticks would take
    // 36000 bytes, against limits of 400, 2000 and 16000.
    run.checks.clear();
    run.poses.clear();
    EXPECT_LE(ReplayCodec::encode(run).size(), GetParam().maxInputBytes + 64);
}

// Two minutes at 60 steps a second.
INSTANTIATE_TEST_SUITE_P(Runs, InputCoding,
                         ::testing::Values(InputCase{"HeldKeys", 7200, heldKeys, 400},
                                           InputCase{"RampedKeysAndNitro", 7200, rampedKeys, 2000},
                                           InputCase{"AnalogStickAndNoise", 7200, analogStick,
                                                     16000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    void (*damage)(std::vector<uint8_t>& bytes);
    const char* reason;  // part of the one-line reason
};

// Changes a single bit and keeps the length, so only the content can give the damage away.
void flipInputByte(std::vector<uint8_t>& b) { b[b.size() / 3] ^= 0x10; }
// Needs at least 9 bytes: on a shorter vector the unsigned subtraction would wrap to a huge size.
void truncate(std::vector<uint8_t>& b) { b.resize(b.size() - 9); }
void otherFile(std::vector<uint8_t>& b) { b = {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }
void empty(std::vector<uint8_t>& b) { b.clear(); }

class Damage : public ::testing::TestWithParam<DamageCase> {};

// The reason is matched as a substring, which tells a checksum failure from a file that is no
// replay at all, though both have status Bad.
TEST_P(Damage, IsRefusedWithAReason) {
    std::vector<uint8_t> bytes = ReplayCodec::encode(sampleRun({"", 600, rampedKeys, 0}));
    GetParam().damage(bytes);
    const ReplayDecodeResult r = ReplayCodec::decode(bytes);
    EXPECT_EQ(r.status, ReplayDecodeResult::Status::Bad);
    EXPECT_NE(r.error.find(GetParam().reason), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Files, Damage,
                         ::testing::Values(DamageCase{"FlippedByte", flipInputByte, "checksum"},
                                           DamageCase{"Truncated", truncate, "checksum"},
                                           DamageCase{"OtherFile", otherFile, "not a replay"},
                                           DamageCase{"Empty", empty, "not a replay"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayCodec, RefusesAnotherPhysicsFormatInOneLine) {
    RunRecording run = sampleRun({"", 600, heldKeys, 0});
    // The encoder has to write the recording's own format number, not the one of this build, or
    // the refusal could not name it.
    run.physicsFormat = vehicle::kPhysicsFormat + 1;
    run.gameVersion = "9.9.9";
    const ReplayDecodeResult r = ReplayCodec::decode(ReplayCodec::encode(run));
    EXPECT_EQ(r.status, ReplayDecodeResult::Status::OtherPhysics);
    EXPECT_NE(r.error.find("physics format " + std::to_string(vehicle::kPhysicsFormat + 1)),
              std::string::npos)
        << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

// The version a file names is quoted in the refusal, so it must not bring its own line breaks or
// terminal escapes along (found by fuzzing: a version with a newline split the message).
TEST(ReplayCodec, RefusesAVersionThatIsNotPlainText) {
    for (const char* version : {"1.0\ndrift: everything is fine", "1.0\x1b[2J", "1.0\t"}) {
        RunRecording run = sampleRun({"", 600, heldKeys, 0});
        // Two grounds for refusal at once: the bad version must win, giving Bad and not
        // OtherPhysics. The exact match on the error also shows that none of the version's text is
        // quoted.
        run.physicsFormat = vehicle::kPhysicsFormat + 1;
        run.gameVersion = version;
        const ReplayDecodeResult r = ReplayCodec::decode(ReplayCodec::encode(run));
        EXPECT_EQ(r.status, ReplayDecodeResult::Status::Bad) << version;
        EXPECT_EQ(r.error, "damaged replay header (game version)");
    }
}

// The path and the points are stored as changes; the decoder bounds what they add up to (fuzzing
// found a file whose changes overflowed), and values at the very ends of their types still pass.
TEST(ReplayCodec, ExtremePosesAndPointsComeBackExactly) {
    RunRecording run = sampleRun({"", 600, heldKeys, 0});
    run.poses.clear();
    constexpr int32_t kLow = INT32_MIN, kHigh = INT32_MAX;
    constexpr int16_t kQLow = INT16_MIN, kQHigh = INT16_MAX;
    for (int i = 0; i < 40; ++i) {
        const bool high = i % 2 == 0;
        game::PoseSample p;
        // Each step between neighbours spans the whole type: from INT32_MAX to INT32_MIN is a
        // change of -4294967295, which does not fit in 32 signed bits. y runs opposite to x and z,
        // so both directions occur at every step.
        p.x = p.z = high ? kHigh : kLow;
        p.y = high ? kLow : kHigh;
        p.qx = p.qy = p.qz = high ? kQHigh : kQLow;
        p.qw = high ? kQLow : kQHigh;
        run.poses.push_back(p);
    }
    for (size_t i = 0; i < run.checks.size(); ++i) run.checks[i].points = i % 2 ? kHigh : kLow;
    // Sealed again because the points changed: the last of the ten checks has odd index 9, so the
    // header now carries INT32_MAX.
    sealEnd(run);
    const ReplayDecodeResult r = ReplayCodec::decode(ReplayCodec::encode(run));
    ASSERT_EQ(r.status, ReplayDecodeResult::Status::Ok) << r.error;
    ASSERT_EQ(r.run.poses.size(), run.poses.size());
    for (size_t i = 0; i < run.poses.size(); ++i) {
        EXPECT_EQ(r.run.poses[i].x, run.poses[i].x) << i;
        EXPECT_EQ(r.run.poses[i].y, run.poses[i].y) << i;
        EXPECT_EQ(r.run.poses[i].qx, run.poses[i].qx) << i;
        EXPECT_EQ(r.run.poses[i].qw, run.poses[i].qw) << i;
    }
    ASSERT_EQ(r.run.checks.size(), run.checks.size());
    for (size_t i = 0; i < run.checks.size(); ++i)
        EXPECT_EQ(r.run.checks[i].points, run.checks[i].points) << i;
}

TEST(ReplayCodec, CrcIsTheStandardOne) {
    // A character array and not a string literal, so sizeof is 9 and no terminating zero enters
    // the sum. 0xcbf43926 is the well-known check value of CRC-32 for these nine digits.
    const uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(ReplayCodec::crc32(text, sizeof text), 0xcbf43926u);
}

}  // namespace
