// `drift replay FILE --headless --verify` on a golden run that was tampered with: a changed input
// or a changed tyre constant fails at the tick where the run went apart (exit 1), a damaged file
// or one of another physics format is refused in one line (exit 2), the run as recorded passes.
#ifdef DRIFT_BINARY
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/replay/CarStateHash.h"
#include "game/replay/ReplayCodec.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace {

using game::ReplayCodec;
using game::RunRecording;

struct Tamper {
    const char* name;
    std::vector<uint8_t> (*make)(const std::vector<uint8_t>& golden);
    const char* env;      // prefix of the command line
    int status;           // what --verify must exit with
    const char* message;  // part of what it must say
};

RunRecording decoded(const std::vector<uint8_t>& bytes) { return ReplayCodec::decode(bytes).run; }

std::vector<uint8_t> asRecorded(const std::vector<uint8_t>& g) { return g; }
std::vector<uint8_t> flippedInput(const std::vector<uint8_t>& g) {
    RunRecording run = decoded(g);
    run.inputs[300].steer = static_cast<int8_t>(run.inputs[300].steer ^ 0x40);  // tick 300, 5 s in
    return ReplayCodec::encode(run);
}
std::vector<uint8_t> flippedByte(const std::vector<uint8_t>& g) {
    std::vector<uint8_t> b = g;
    b[b.size() / 4] ^= 0x01;
    return b;
}
std::vector<uint8_t> otherPhysics(const std::vector<uint8_t>& g) {
    RunRecording run = decoded(g);
    run.physicsFormat = vehicle::kPhysicsFormat + 1;
    return ReplayCodec::encode(run);
}

// The header's claims against the run: the points it would rank by and the final state's hash.
std::vector<uint8_t> claimedPoints(const std::vector<uint8_t>& g) {
    RunRecording run = decoded(g);
    run.points = 2147483647;
    return ReplayCodec::encode(run);
}
std::vector<uint8_t> claimedFinalHash(const std::vector<uint8_t>& g) {
    RunRecording run = decoded(g);
    run.finalHash ^= 1;
    return ReplayCodec::encode(run);
}
// Points and end check forged together: only re-driving the run shows that it never made them.
std::vector<uint8_t> forgedEnd(const std::vector<uint8_t>& g) {
    RunRecording run = decoded(g);
    run.points = 2147483647;
    run.checks.back().points = run.points;
    run.finalHash = game::CarStateHash::combined(run.checks.back());
    return ReplayCodec::encode(run);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VerifyCatches : public ::testing::TestWithParam<Tamper> {};

TEST_P(VerifyCatches, ExitsAndSays) {
    const std::vector<uint8_t> golden = readFile(DRIFT_GOLDEN_DIR "/harbour-keys-car4.dzr");
    ASSERT_EQ(ReplayCodec::decode(golden).status, game::ReplayDecodeResult::Status::Ok);
    const std::vector<uint8_t> bytes = GetParam().make(golden);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("drift-verify-" + std::to_string(::getpid()) + GetParam().name);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "run.dzr").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string cmd = std::string(GetParam().env) + " '" DRIFT_BINARY "' replay '" + file +
                            "' --headless --verify 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(WEXITSTATUS(status), GetParam().status) << out;
    EXPECT_NE(out.find(GetParam().message), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    GoldenRun, VerifyCatches,
    ::testing::Values(
        Tamper{"AsRecorded", asRecorded, "", 0, "states match"},
        Tamper{"FlippedInput", flippedInput, "", 1, "differs at tick 360 (6.00 s)"},
        Tamper{"ChangedTyreGrip", asRecorded, "DRIFT_TEST_TYRE_GRIP=0.98", 1, "differs at tick 60"},
        Tamper{"FlippedByte", flippedByte, "", 2, "damaged replay (checksum mismatch)"},
        Tamper{"OtherPhysicsFormat", otherPhysics, "", 2, "recorded with physics format"},
        Tamper{"ClaimedPoints", claimedPoints, "", 2, "points or final state differ"},
        Tamper{"ClaimedFinalHash", claimedFinalHash, "", 2, "points or final state differ"},
        Tamper{"ForgedEnd", forgedEnd, "", 1, "points"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
