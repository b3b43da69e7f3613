// A process killed at any moment leaves a store that opens cleanly and holds a state the game was
// really in: every value one that was written, never older than what was flushed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "PrefsTestSupport.h"
#include "WriterProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using prefs_test::startWriter;
using prefs_test::waitForByte;

TEST(PrefsCrash, KilledWriterLeavesAConsistentStore) {
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    std::mt19937 rng(1187);
    std::uniform_int_distribution<int> killAfterMs(0, 60);
    int32_t lastRound = 0;

    for (int run = 0; run < 30; ++run) {
        int ready = -1;
        const pid_t pid = startWriter(dir.path(), ready);
        ASSERT_GT(pid, 0);
        const bool started = waitForByte(ready);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(ready);
        ASSERT_TRUE(started) << "run " << run;
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;

        auto prefs = engine::Prefs::openFile(dir.path());
        int32_t round[8];
        for (int k = 0; k < 8; ++k) round[k] = prefs->readInt("k" + std::to_string(k));
        // The writer flushed round lastRound + 1 before it said it was ready.
        EXPECT_GT(round[0], lastRound) << "run " << run;
        // Each round is written k7 first, k0 last: a stored state is a prefix of that stream.
        for (int k = 1; k < 8; ++k) EXPECT_GE(round[k], round[k - 1]) << "run " << run << " k" << k;
        EXPECT_LE(round[7] - round[0], 1) << "run " << run;
        lastRound = round[0];
    }
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());
}

}  // namespace

namespace {

// Two copies of the game on one data dir: the second shows what the first saved, keeps its own
// play in memory and saves none of it, so neither overwrites the other's payout.
TEST(PrefsCrash, SecondCopyOfTheGamePlaysFromMemory) {
    prefs_test::TempDir dir;
    int ready = -1;
    const pid_t pid = startWriter(dir.path(), ready);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForByte(ready));

    testsupport::LogCapture log;
    {
        auto second = engine::Prefs::openFile(dir.path());
        EXPECT_NE(second->openProblem().find("in use by another copy"), std::string::npos);
        EXPECT_TRUE(second->valuesRead());
        EXPECT_GE(second->readInt("k0"), 1);
        second->writeInt("moneyAmount", 2342);
        EXPECT_EQ(second->readInt("moneyAmount"), 2342);
        EXPECT_FALSE(second->flush());
    }
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("in use by another copy of the game"), std::string::npos)
        << warnings[0];

    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready);
    // The first copy is gone: the lock went with it, and nothing of the second was written.
    auto after = engine::Prefs::openFile(dir.path());
    EXPECT_EQ(after->readInt("moneyAmount", -1), -1);
    after->writeInt("moneyAmount", 1);
    EXPECT_TRUE(after->flush());
    EXPECT_EQ(log.warnings().size(), 1u);
}

// The second copy says on screen that its play is not saved, and once the first copy has gone it
// takes the data dir over: its session's changes land on top of what the first one saved.
TEST(PrefsCrash, SecondCopyTakesOverWhenTheFirstCloses) {
    prefs_test::TempDir dir;
    int ready = -1;
    const pid_t pid = startWriter(dir.path(), ready);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForByte(ready));

    testsupport::LogCapture log;
    auto second = engine::Prefs::openFile(dir.path());
    second->groupWritesByFrame();
    EXPECT_NE(second->screenNotice().find("Progress is not being saved: the game is open twice"),
              std::string::npos)
        << second->screenNotice();
    second->writeInt("moneyAmount", 2342);
    second->endFrame();
    EXPECT_FALSE(second->savesToDisk());

    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready);
    const engine::PrefsValues firstSaved = prefs_test::readOnDisk(dir.store());
    for (int i = 0; i < 60 && !second->savesToDisk(); ++i) {
        ::usleep(50000);
        second->endFrame();
    }
    ASSERT_TRUE(second->savesToDisk());
    EXPECT_EQ(second->screenNotice(), "");
    second->writeInt("GlobalDriftPoints", 7);
    second->endFrame();
    EXPECT_TRUE(second->flush());
    second.reset();

    engine::PrefsValues expected = firstSaved;
    expected["moneyAmount"] = 2342;
    expected["GlobalDriftPoints"] = 7;
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()), expected);
    EXPECT_EQ(log.warnings().size(), 1u);
}

}  // namespace
