// When writes reach the file: at once on flush, by themselves shortly after, and into a file that
// only the player can read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "PrefsTestSupport.h"

using engine::Prefs;

namespace {

// Reads `key` through a second, independent connection to the file.
int32_t readFromDisk(const prefs_test::TempDir& dir, const char* key) {
    return Prefs::openFile(dir.path())->readInt(key, -1);
}

TEST(PrefsDurability, FlushPutsEveryWriteOnDisk) {
    prefs_test::TempDir dir;
    auto prefs = Prefs::openFile(dir.path());
    for (int32_t i = 1; i <= 500; ++i) prefs->writeInt("PuntosGanados", i);
    prefs->writeInt("moneyAmount", 77);
    EXPECT_TRUE(prefs->flush());
    EXPECT_EQ(readFromDisk(dir, "PuntosGanados"), 500);
    EXPECT_EQ(readFromDisk(dir, "moneyAmount"), 77);
}

TEST(PrefsDurability, WritesReachDiskWithoutAFlush) {
    prefs_test::TempDir dir;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("moneyAmount", 31);
    // Generous bound: the point is that nobody has to ask, not how fast it is.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int32_t seen = -1;
    while (seen != 31 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = readFromDisk(dir, "moneyAmount");
    }
    EXPECT_EQ(seen, 31);
}

TEST(PrefsDurability, ClosingTheStoreSavesIt) {
    prefs_test::TempDir dir;
    Prefs::openFile(dir.path())->writeInt("GlobalDriftPoints", 4242);
    EXPECT_EQ(readFromDisk(dir, "GlobalDriftPoints"), 4242);
}

TEST(PrefsDurability, NewStoreIsPrivateToThePlayer) {
    prefs_test::TempDir dir;
    const std::string dataDir = dir.file("a/b");
    auto prefs = Prefs::openFile(dataDir);
    prefs->writeInt("moneyAmount", 5);
    ASSERT_TRUE(prefs->flush());
    EXPECT_EQ(prefs->filePath(), dataDir + "/" + Prefs::kFileName);
    struct stat st {};
    for (const std::string& level : {dir.file("a"), dataDir}) {
        ASSERT_EQ(::stat(level.c_str(), &st), 0) << level;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << level;
    }
    for (const std::string& file : {prefs->filePath(), prefs->filePath() + "-wal"}) {
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << file;
    }
}

}  // namespace
