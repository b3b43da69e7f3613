// A data dir reached through a symbolic link to a folder (a home on another disk, a linked data
// folder) saves like any other: only the store file itself must never be a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsTransfer.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

// Each parameter case links a path inside a scratch folder to a real folder, then takes one value
// through a whole round: open, write, flush, reopen, export, overwrite, import, read. The same
// dataDir string goes into each step, so the export and import paths meet the link as well as the
// plain open. Every Prefs object is gone before the next open of the same store. A separate test
// puts a second link under the store's own file name and checks that its target keeps its bytes.
struct LinkedFolder {
    const char* name;
    const char* linkAt;   // the link, relative to the scratch folder
    const char* dataDir;  // the data dir given to the game, relative to the scratch folder
};

class PrefsLinkedFolderTest : public ::testing::TestWithParam<LinkedFolder> {};

TEST_P(PrefsLinkedFolderTest, SavesAndExportsAndImports) {
    prefs_test::TempDir scratch;
    fs::create_directories(scratch.file("real"));
    const fs::path link = scratch.file(GetParam().linkAt);
    // symlink() makes no missing parents, so "a/b" has to exist before "a/b/home" can be linked.
    // For "data" the parent is the scratch folder itself and this does nothing.
    fs::create_directories(link.parent_path());
    ASSERT_EQ(::symlink(scratch.file("real").c_str(), link.c_str()), 0);
    const std::string dataDir = scratch.file(GetParam().dataDir);
    {
        testsupport::LogCapture log;
        auto prefs = Prefs::openFile(dataDir);
        // In the two deeper cases the data dir does not exist yet: "home/drift" means a "drift"
        // folder inside "real", which has to be created through the link.
        EXPECT_EQ(prefs->openProblem(), "");
        EXPECT_TRUE(prefs->savesToDisk());
        prefs->writeInt("moneyAmount", 4242);
        EXPECT_TRUE(prefs->flush());
        EXPECT_EQ(log.warnings(), std::vector<std::string>{});
    }
    EXPECT_EQ(Prefs::openFile(dataDir)->readInt("moneyAmount"), 4242);

    const std::string exported = scratch.file("out.db");
    EXPECT_EQ(engine::prefs_transfer::exportStore(dataDir, exported), "");
    {
        auto prefs = Prefs::openFile(dataDir);
        // Without this overwrite the last check would find 4242 even if the import did nothing.
        prefs->writeInt("moneyAmount", 1);
    }
    EXPECT_EQ(engine::prefs_transfer::importStore(dataDir, exported), "");
    EXPECT_EQ(Prefs::openFile(dataDir)->readInt("moneyAmount"), 4242);
}

INSTANTIATE_TEST_SUITE_P(Paths, PrefsLinkedFolderTest,
                         ::testing::Values(LinkedFolder{"TheDataDirItself", "data", "data"},
                                           LinkedFolder{"AFolderAboveIt", "home", "home/drift"},
                                           LinkedFolder{"ALinkDeeperDown", "a/b/home",
                                                        "a/b/home/x/drift"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsLinkedFolder, TheStoreFileItselfIsStillNeverFollowed) {
    prefs_test::TempDir scratch;
    fs::create_directories(scratch.file("real"));
    ASSERT_EQ(::symlink(scratch.file("real").c_str(), scratch.file("data").c_str()), 0);
    const std::string target = scratch.file("elsewhere.txt");
    prefs_test::writeFile(target, "not ours");
    ASSERT_EQ(::symlink(target.c_str(), scratch.file("real/progress.db").c_str()), 0);
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(scratch.file("data"));
    prefs->writeInt("moneyAmount", 5);
    EXPECT_TRUE(prefs->flush());
    // The flush has to succeed without writing through the link: the target keeps its text, and
    // the entry in "real" is no longer a link.
    EXPECT_EQ(prefs_test::readFile(target), "not ours");
    EXPECT_FALSE(fs::is_symlink(scratch.file("real/progress.db")));
}

}  // namespace
