// The disk failing under the store, at the k-th write, once or for good: the game never crashes,
// keeps every value in memory, leaves the file as it was after its last good commit, says so once,
// and saves everything once the disk works again.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "FaultVfs.h"
#include "PrefsTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;
using prefs_test::Fault;

namespace {

struct FaultCase {
    const char* name;
    Fault fault;
    int k;
    bool forGood;
    const char* message;  // what the one warning must say
};

class PrefsFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PrefsFaultTest, KeepsProgressInMemoryAndTheLastGoodFileUntilTheDiskRecovers) {
    const FaultCase& c = GetParam();
    prefs_test::FaultVfs vfs;  // outlives every connection below
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("moneyAmount", 100);
    prefs->writeInt("GlobalDriftPoints", 500);
    ASSERT_TRUE(prefs->flush());

    engine::PrefsValues lastGood = prefs_test::readOnDisk(dir.store());
    bool anyFailed = false;
    vfs.arm(c.fault, c.k, c.forGood);
    for (int round = 1; round <= 4; ++round) {
        prefs->writeInt("moneyAmount", 100 + round);
        prefs->writeInt("GlobalDriftPoints", 500 + 10 * round);
        const bool saved = prefs->flush();
        anyFailed |= !saved;
        engine::PrefsValues now{{"GlobalDriftPoints", 500 + 10 * round},
                                {"moneyAmount", 100 + round}};
        if (saved) lastGood = now;
        EXPECT_EQ(prefs->readInt("moneyAmount"), 100 + round);
        EXPECT_EQ(prefs_test::readOnDisk(dir.store()), lastGood) << "round " << round;
    }
    EXPECT_GE(vfs.injected(), 1);
    if (c.forGood) {
        EXPECT_TRUE(anyFailed);
    }

    vfs.clear();
    EXPECT_TRUE(prefs->flush());
    const engine::PrefsValues final{{"GlobalDriftPoints", 540}, {"moneyAmount", 104}};
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()), final);
    prefs.reset();
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()), final);
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());

    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), anyFailed ? 1u : 0u);
    if (anyFailed) {
        EXPECT_NE(warnings[0].find(c.message), std::string::npos) << warnings[0];
    }
}

std::vector<FaultCase> faultCases() {
    std::vector<FaultCase> cases;
    static const struct {
        const char* name;
        Fault fault;
        const char* message;
    } kinds[] = {{"DiskFull", Fault::DiskFull, "the disk is full"},
                 {"IoError", Fault::IoError, "disk I/O error"},
                 {"ReadOnly", Fault::ReadOnly, "the file is read-only"}};
    static const char* names[] = {
        "DiskFull_1_Once",    "DiskFull_2_Once",    "DiskFull_5_Once",    "DiskFull_9_Once",
        "DiskFull_1_ForGood", "DiskFull_2_ForGood", "DiskFull_5_ForGood", "DiskFull_9_ForGood",
        "IoError_1_Once",     "IoError_2_Once",     "IoError_5_Once",     "IoError_9_Once",
        "IoError_1_ForGood",  "IoError_2_ForGood",  "IoError_5_ForGood",  "IoError_9_ForGood",
        "ReadOnly_1_Once",    "ReadOnly_2_Once",    "ReadOnly_5_Once",    "ReadOnly_9_Once",
        "ReadOnly_1_ForGood", "ReadOnly_2_ForGood", "ReadOnly_5_ForGood", "ReadOnly_9_ForGood"};
    int n = 0;
    for (const auto& kind : kinds)
        for (bool forGood : {false, true})
            for (int k : {1, 2, 5, 9})
                cases.push_back({names[n++], kind.fault, k, forGood, kind.message});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsFaultTest, ::testing::ValuesIn(faultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The menus and the race write the same values every frame: only a change may reach the disk, or
// a frame of unchanged writes would cost a commit (and, on a failing disk, a warning).
TEST(PrefsFault, RewritingUnchangedValuesLeavesTheDiskAlone) {
    prefs_test::FaultVfs vfs;
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("moneyAmount", 100);
    prefs->writeInt("GlobalDriftPoints", 500);
    ASSERT_TRUE(prefs->flush());
    vfs.arm(Fault::IoError, 1, true);
    for (int frame = 0; frame < 3; ++frame) {
        prefs->writeInt("moneyAmount", 100);
        prefs->writeInt("GlobalDriftPoints", 500);
        EXPECT_TRUE(prefs->flush());
    }
    EXPECT_EQ(vfs.injected(), 0);
    EXPECT_TRUE(log.warnings().empty());
    vfs.clear();
}

// SQLite calls a full disk met while growing its shared memory a "disk I/O error"; the player
// should read what to do about it.
TEST(PrefsFault, FullDiskAtStartIsCalledAFullDisk) {
    prefs_test::FaultVfs vfs;
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    vfs.arm(Fault::DiskFull, 1, true);
    {
        auto prefs = Prefs::openFile(dir.path());
        prefs->writeInt("moneyAmount", 3);
        EXPECT_FALSE(prefs->flush());
        EXPECT_EQ(prefs->readInt("moneyAmount"), 3);
        vfs.clear();
        EXPECT_TRUE(prefs->flush());
    }
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the disk is full"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("I/O"), std::string::npos) << warnings[0];
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()), (engine::PrefsValues{{"moneyAmount", 3}}));
}

}  // namespace

namespace {

// The same on a real full disk: a small tmpfs filled to the last block (needs root to mount).
class SmallFullDisk {
  public:
    SmallFullDisk() : mountPoint_(dir_.file("disk")) {
        std::filesystem::create_directory(mountPoint_);
        mounted_ = ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=128k") == 0;
        if (!mounted_) return;
        std::ofstream fill(mountPoint_ + "/fill", std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size())) {
        }
    }
    ~SmallFullDisk() {
        if (mounted_) ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& path() const { return mountPoint_; }

  private:
    prefs_test::TempDir dir_;
    std::string mountPoint_;
    bool mounted_ = false;
};

TEST(PrefsFault, RealFullDiskAtStartIsCalledAFullDisk) {
    SmallFullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (not root)";
    testsupport::LogCapture log;
    {
        auto prefs = Prefs::openFile(disk.path() + "/save");
        prefs->writeInt("moneyAmount", 3);
        EXPECT_FALSE(prefs->flush());
        EXPECT_EQ(prefs->readInt("moneyAmount"), 3);
    }
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the disk is full"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("I/O"), std::string::npos) << warnings[0];
}

}  // namespace
