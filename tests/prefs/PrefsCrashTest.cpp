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
#include "tests/support/LogCapture.h"

extern char** environ;

namespace {

// Starts the writer on `dataDir`; `ready` receives its byte once its first round is on disk.
pid_t startWriter(const std::string& dataDir, int& ready) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = PREFS_CRASH_WRITER;
    std::string dir = dataDir;
    char* argv[] = {program.data(), dir.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    ready = fds[0];
    return pid;
}

bool waitForByte(int fd) {
    pollfd p{fd, POLLIN, 0};
    char byte = 0;
    return ::poll(&p, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1 && byte == 'r';
}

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
