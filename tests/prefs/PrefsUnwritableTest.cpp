// A place that refuses writes: the game plays on from memory with one warning, and what it kept
// reaches the file once the file can take it. The tests run as root, where permission bits stop
// nothing, so they block the disk by other means.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "PrefsTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;

namespace {

TEST(PrefsUnwritable, DirectoryThatCannotBeCreatedKeepsProgressInMemory) {
    prefs_test::TempDir dir;
    const std::string blocker = dir.file("blocker");
    prefs_test::writeFile(blocker, "a regular file where a directory should be");
    const std::string dataDir = blocker + "/save";

    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dataDir);
    ASSERT_NE(prefs, nullptr);
    // What `drift prefs` reports instead of playing on: the store starts empty.
    EXPECT_NE(prefs->openProblem().find("cannot create saved progress"), std::string::npos);
    EXPECT_FALSE(prefs->valuesRead());
    prefs->writeInt("moneyAmount", 500);
    EXPECT_FALSE(prefs->flush());
    prefs->writeInt("moneyAmount", 600);
    prefs->writeInt("IsCar02Sold", 1);
    EXPECT_FALSE(prefs->flush());
    EXPECT_EQ(prefs->readInt("moneyAmount"), 600);
    EXPECT_EQ(log.warnings().size(), 1u);

    std::filesystem::remove(blocker);
    std::filesystem::create_directory(blocker);
    EXPECT_TRUE(prefs->flush());
    auto reopened = Prefs::openFile(dataDir);
    EXPECT_EQ(reopened->openProblem(), "");
    EXPECT_TRUE(reopened->valuesRead());
    EXPECT_EQ(reopened->readInt("moneyAmount"), 600);
    EXPECT_EQ(reopened->readInt("IsCar02Sold"), 1);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// A file size limit makes every write past it fail, as a full disk does.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes) {
        oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { lift(); }
    void lift() {
        if (lifted_) return;
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldHandler_);
        lifted_ = true;
    }

  private:
    rlimit old_{};
    sighandler_t oldHandler_;
    bool lifted_ = false;
};

TEST(PrefsUnwritable, FullDiskKeepsProgressInMemoryAndLosesNothing) {
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("moneyAmount", 1);
    prefs->writeInt("Smoke", 1);
    ASSERT_TRUE(prefs->flush());

    FullDisk full(1024);
    prefs->writeInt("moneyAmount", 2);
    prefs->writeInt("GlobalDriftPoints", 3);
    EXPECT_FALSE(prefs->flush());
    prefs->writeInt("moneyAmount", 4);
    EXPECT_FALSE(prefs->flush());
    EXPECT_EQ(prefs->readInt("moneyAmount"), 4);
    EXPECT_EQ(log.warnings().size(), 1u);

    full.lift();
    EXPECT_TRUE(prefs->flush());
    prefs.reset();
    auto reopened = Prefs::openFile(dir.path());
    EXPECT_EQ(reopened->readInt("moneyAmount"), 4);
    EXPECT_EQ(reopened->readInt("GlobalDriftPoints"), 3);
    EXPECT_EQ(reopened->readInt("Smoke"), 1);
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());
}

TEST(PrefsUnwritable, StoreDeletedWhileTheDiskIsFullIsRebuiltFromMemory) {
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("BestLevel01", 250);
    ASSERT_TRUE(prefs->flush());

    FullDisk full(1024);
    prefs->writeInt("moneyAmount", 8);
    EXPECT_FALSE(prefs->flush());
    // The player makes room by deleting files, ours among them.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(dir.store() + suffix);
    full.lift();
    EXPECT_TRUE(prefs->flush());

    auto reopened = Prefs::openFile(dir.path());
    EXPECT_EQ(reopened->readInt("BestLevel01"), 250);
    EXPECT_EQ(reopened->readInt("moneyAmount"), 8);
    EXPECT_EQ(log.warnings().size(), 1u);
}

TEST(PrefsUnwritable, UnreadableStoreIsLeftAloneAndNotOverwritten) {
    prefs_test::TempDir dir;
    // A directory under the store's name: there, but no file SQLite can read.
    std::filesystem::create_directory(dir.store());
    prefs_test::writeFile(dir.store() + "/keep", "x");

    testsupport::LogCapture log;
    {
        auto prefs = Prefs::openFile(dir.path());
        EXPECT_NE(prefs->openProblem().find("cannot read saved progress"), std::string::npos);
        EXPECT_FALSE(prefs->valuesRead());
        prefs->writeInt("moneyAmount", 9);
        EXPECT_EQ(prefs->readInt("moneyAmount"), 9);
        EXPECT_FALSE(prefs->flush());
    }
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(dir.store()));
    EXPECT_EQ(prefs_test::readFile(dir.store() + "/keep"), "x");
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());
}

}  // namespace
