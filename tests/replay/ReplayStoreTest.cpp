// The replays folder beside saved progress: a link in its place is refused (runs are never written,
// rotated or chmodded in another folder), a planted temporary link is not written through, a
// killed write's temporary is cleaned up, run names never collide, and the best run is the one
// whose points its own end check carries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/replay/CarStateHash.h"
#include "game/replay/ReplayCodec.h"
#include "game/replay/ReplayStore.h"
#include "vehicle/dynamics/PhysicsFormat.h"

namespace fs = std::filesystem;
using game::ReplayStore;
using game::RunRecording;

namespace {

RunRecording finishedRun(int32_t points, int64_t recordedAt = 1798240000) {
    RunRecording run;
    run.gameVersion = "0.1.0";
    run.physicsFormat = vehicle::kPhysicsFormat;
    run.finished = true;
    run.recordedAt = recordedAt;
    run.inputs.resize(120);
    game::StateCheck end;
    end.tick = 120;
    end.points = points;
    run.checks.push_back(end);
    run.points = points;
    run.finalHash = game::CarStateHash::combined(end);
    return run;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayStoreFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "replay-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        replays_ = root_ / "replays";
        ReplayStore::setDirectory(replays_.string());
    }
    void TearDown() override {
        ReplayStore::setDirectory("");
        fs::remove_all(root_);
    }
    fs::path root_, replays_;
};

TEST_F(ReplayStoreFiles, AFolderLinkedInPlaceOfReplaysIsNeverWrittenInto) {
    const fs::path elsewhere = root_ / "someone-elses";
    fs::create_directories(elsewhere);
    for (int i = 0; i < 25; ++i)
        std::ofstream(elsewhere / ("run-" + std::to_string(i) + ".dzr")) << "theirs";
    fs::permissions(elsewhere,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory_symlink(elsewhere, replays_);
    std::string error;
    EXPECT_EQ(ReplayStore::save(finishedRun(10), &error), "");
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 25);
    EXPECT_TRUE((fs::status(elsewhere).permissions() & fs::perms::others_read) != fs::perms::none);
}

TEST_F(ReplayStoreFiles, PlantedAndStaleTemporariesAreNeitherFollowedNorKept) {
    fs::create_directories(replays_);
    const fs::path victim = root_ / "victim";
    std::ofstream(victim) << "keep me";
    const std::string bestName = "best-t0-c0.dzr";
    fs::create_symlink(victim, replays_ / (bestName + ".tmp"));
    std::ofstream(replays_ / "run-00000000001-0000-t0-c0.dzr.tmp") << "killed half way";
    std::string error;
    ASSERT_NE(ReplayStore::save(finishedRun(10), &error), "") << error;
    EXPECT_EQ(readAll(victim), "keep me");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(replays_ / bestName)));
    for (const auto& e : fs::directory_iterator(replays_))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(ReplayStoreFiles, RunsOfTheSameSecondNeverShareAName) {
    std::string error;
    const std::string first = ReplayStore::save(finishedRun(10), &error);
    ASSERT_NE(first, "") << error;
    // Another launch in the same second starts its numbers again: the name is taken already.
    const std::string taken = readAll(first);
    for (int i = 0; i < 3; ++i) {
        const std::string next = ReplayStore::save(finishedRun(20 + i), &error);
        ASSERT_NE(next, "") << error;
        EXPECT_NE(next, first);
    }
    EXPECT_EQ(readAll(first), taken);
    // Names made by an earlier launch in the same second (its numbers from 0 again).
    std::vector<fs::path> planted;
    // Few enough that the rotation (the last 20 runs stay) removes none of them.
    for (int seq = 0; seq < 12; ++seq) {
        char name[64];
        std::snprintf(name, sizeof name, "run-01798240000-%04d-t0-c0.dzr", seq);
        if (fs::exists(replays_ / name)) continue;
        planted.push_back(replays_ / name);
        std::ofstream(planted.back()) << "an earlier launch's run";
    }
    for (int i = 0; i < 3; ++i) ASSERT_NE(ReplayStore::save(finishedRun(30), &error), "") << error;
    for (const fs::path& p : planted) {
        EXPECT_EQ(readAll(p), "an earlier launch's run") << p;
    }
}

TEST_F(ReplayStoreFiles, ABestWhoseHeaderClaimsPointsItsRunDidNotMakeGivesWay) {
    fs::create_directories(replays_);
    RunRecording forged = finishedRun(100);
    forged.points = 2147483647;  // the header alone
    const std::vector<uint8_t> bytes = game::ReplayCodec::encode(forged);
    const fs::path best = replays_ / "best-t0-c0.dzr";
    std::ofstream(best, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::string error;
    ASSERT_NE(ReplayStore::save(finishedRun(500), &error), "") << error;
    const auto now = game::ReplayCodec::decodeFile(best.string());
    ASSERT_EQ(now.status, game::ReplayDecodeResult::Status::Ok) << now.error;
    EXPECT_EQ(now.run.points, 500);
}

}  // namespace
