// Grouped by frame, the keys one action writes reach the file together: a frame still running is
// never committed, whatever the writer thread's timing, and a finished one lands whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsDatabase.h"

using engine::Prefs;

namespace {

// Waits (boundedly) until the file holds `key`; the bound only keeps a broken build from hanging.
engine::PrefsValues waitForKey(const std::string& store, const char* key) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    engine::PrefsValues seen;
    while (std::chrono::steady_clock::now() < giveUp) {
        seen = prefs_test::readOnDisk(store);
        if (seen.count(key)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return seen;
}

TEST(PrefsFrame, AFrameStillRunningIsNeverCommitted) {
    prefs_test::TempDir dir;
    auto prefs = Prefs::openFile(dir.path());
    prefs->groupWritesByFrame();
    prefs->writeInt("PuntosGanados", 90);
    prefs->endFrame();
    // The finish frame: lifetime points written, the money not yet.
    prefs->writeInt("GlobalDriftPoints", 90);
    // The earlier frame reaches the disk on its own; the running one must not come with it, even
    // though it was handed over long before the writer took its batch.
    const auto first = waitForKey(dir.store(), "PuntosGanados");
    EXPECT_EQ(first, (engine::PrefsValues{{"PuntosGanados", 90}}));

    prefs->writeInt("moneyAmount", 18);
    prefs->endFrame();
    const auto second = waitForKey(dir.store(), "GlobalDriftPoints");
    EXPECT_EQ(second, (engine::PrefsValues{
                          {"GlobalDriftPoints", 90}, {"PuntosGanados", 90}, {"moneyAmount", 18}}));
}

TEST(PrefsFrame, FlushStoresTheFrameInProgress) {
    prefs_test::TempDir dir;
    auto prefs = Prefs::openFile(dir.path());
    prefs->groupWritesByFrame();
    prefs->writeInt("moneyAmount", 7);
    ASSERT_TRUE(prefs->flush());
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()), (engine::PrefsValues{{"moneyAmount", 7}}));
}

// A long race commits every few frames; the log must stay a few pages, not megabytes.
TEST(PrefsFrame, TheLogStaysSmallOverALongRace) {
    prefs_test::TempDir dir;
    engine::PrefsDatabase db(dir.store());
    engine::PrefsValues values;
    ASSERT_EQ(db.open(values), engine::PrefsDatabase::OpenResult::Writable);
    const std::string log = dir.store() + "-wal";
    long long largest = 0;
    for (int32_t i = 0; i < 3000; ++i) {
        ASSERT_TRUE(db.commit({{"PuntosGanados", i}, {"driftPointsReady", i % 2}}));
        struct stat st {};
        if (::stat(log.c_str(), &st) == 0) largest = std::max<long long>(largest, st.st_size);
    }
    // One page and its header per commit between checkpoints, and a little slack.
    const long long bound = (engine::PrefsDatabase::kCheckpointEvery + 4) * (4096 + 24) + 32;
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, bound);
}

}  // namespace
