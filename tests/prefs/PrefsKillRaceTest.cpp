// The game killed at the payout of a real bot race, again and again: every store it leaves opens
// cleanly, and the lifetime points of the finish never stand without its money. A writer that
// splits frames is run under the same kills and must be caught nearly every time, or the trials
// prove nothing. DRIFT_KILL_TRIALS sets the number of trials (100 by default), DRIFT_KILL_JOBS how
// many races run at once (2).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsWriter.h"

extern char** environ;

#ifdef DRIFT_BINARY
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

pid_t startRace(const std::string& dataDir, bool torn) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {DRIFT_BINARY,  "--headless", "--scene", "Race",
                                     "--autodrive", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (torn) env.push_back(std::string(engine::PrefsWriter::kTornWritesVariable) + "=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, DRIFT_BINARY, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The finish's lifetime points as the file holds them now, or -1 while there are none.
int32_t lifetimePointsOnDisk(const std::string& store) {
    if (::access(store.c_str(), F_OK) != 0) return -1;
    const auto values = prefs_test::readOnDisk(store);
    const auto it = values.find("GlobalDriftPoints");
    return it == values.end() ? -1 : it->second;
}

enum class Outcome { Whole, Torn, Unreadable, NoFinish };

struct Tally {
    std::atomic<int> whole{0}, torn{0}, unreadable{0}, noFinish{0};
    void add(Outcome o) {
        switch (o) {
            case Outcome::Whole:
                ++whole;
                break;
            case Outcome::Torn:
                ++torn;
                break;
            case Outcome::Unreadable:
                ++unreadable;
                break;
            case Outcome::NoFinish:
                ++noFinish;
                break;
        }
    }
};

Outcome trial(bool torn, int delayUs) {
    prefs_test::TempDir dir;
    const pid_t pid = startRace(dir.path(), torn);
    if (pid <= 0) return Outcome::NoFinish;
    // Aim at the payout: the moment its first key is on disk, plus a random few milliseconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool finished = false;
    while (std::chrono::steady_clock::now() < giveUp) {
        if (lifetimePointsOnDisk(dir.store()) >= 0) {
            finished = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!finished) return Outcome::NoFinish;

    engine::PrefsValues values;
    std::string why;
    if (!engine::PrefsDatabase::readStore(dir.store(), values, why)) return Outcome::Unreadable;
    // A fresh save: the finish pays a fifth of its points on a balance of 0.
    const int32_t points = values["GlobalDriftPoints"];
    const bool whole = points > 0 && values["moneyAmount"] == points / 5 &&
                       values["BestLevel01"] == points && values["ContadorIntersticial"] == 1;
    return whole ? Outcome::Whole : Outcome::Torn;
}

void runTrials(bool torn, int trials, Tally& tally) {
    const int jobs = fromEnvironment("DRIFT_KILL_JOBS", 2);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&, j] {
            std::mt19937 rng(4242 + j);
            std::uniform_int_distribution<int> delayUs(0, 5000);
            while (next++ < trials) tally.add(trial(torn, delayUs(rng)));
        });
    for (auto& w : workers) w.join();
}

TEST(PrefsKillRace, KilledAtThePayoutNeverLeavesATornOrUnreadableStore) {
    const int trials = fromEnvironment("DRIFT_KILL_TRIALS", 100);
    // The control first: if the broken writer gets through, these kills cannot see a torn frame.
    Tally broken;
    const int brokenTrials = std::max(20, trials / 5);
    runTrials(true, brokenTrials, broken);
    ASSERT_EQ(broken.noFinish, 0) << "the bot did not finish every race";
    ASSERT_GE(broken.torn * 100, brokenTrials * 95)
        << "void: the frame-splitting writer was caught in only " << broken.torn << " of "
        << brokenTrials << " trials";

    Tally real;
    runTrials(false, trials, real);
    std::cout << "kill trials: " << trials << " at the payout: " << real.whole << " whole, "
              << real.torn << " torn, " << real.unreadable << " unreadable, " << real.noFinish
              << " without a finish; frame-splitting writer caught in " << broken.torn << " of "
              << brokenTrials << "\n";
    EXPECT_EQ(real.noFinish, 0);
    EXPECT_EQ(real.unreadable, 0);
    EXPECT_EQ(real.torn, 0);
    EXPECT_EQ(real.whole, trials);
}

}  // namespace
#endif  // DRIFT_BINARY
