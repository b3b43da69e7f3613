// Damage that a quick look misses: a store whose rows are out of order, or whose header makes
// SQLite refuse every write although the disk takes them, is moved aside like any damaged store,
// and the newest good backup takes its place, so the session saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "FaultVfs.h"
#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsDatabase.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

struct HiddenDamage {
    const char* name;
    void (*damage)(const std::string& store);
};

class PrefsHiddenDamageTest : public ::testing::TestWithParam<HiddenDamage> {};

TEST_P(PrefsHiddenDamageTest, IsMovedAsideAndTheNewestGoodBackupRestored) {
    prefs_test::TempDir dir;
    Prefs::openFile(dir.path())->writeInt("moneyAmount", 10);
    Prefs::openFile(dir.path())->writeInt("moneyAmount", 20);  // backup-1 holds 20
    GetParam().damage(dir.store());
    ASSERT_FALSE(fs::exists(dir.store() + "-wal"));
    const std::string damaged = prefs_test::readFile(dir.store());
    {
        testsupport::LogCapture log;
        auto prefs = Prefs::openFile(dir.path());
        EXPECT_EQ(prefs->readInt("moneyAmount"), 20);
        EXPECT_EQ(prefs->openProblem(), "");
        const auto warnings = log.warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("restored the backup"), std::string::npos) << warnings[0];
        prefs->writeInt("moneyAmount", 21);
        EXPECT_TRUE(prefs->flush());
    }
    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 21);
    const auto aside = prefs_test::movedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(prefs_test::readFile(aside[0]), damaged);
}

void fuzzFinding(const std::string& store) {
    fs::copy_file(STORE_CORPUS_DIR "/store-passes-quick-check-refuses-writes.db", store,
                  fs::copy_options::overwrite_existing);
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(store + "-wal");
    fs::remove(store + "-shm");
}

// Byte 18 of the header is the format a writer must know; a store of this game always has 1 or 2.
void writeFormatOfTheFuture(const std::string& store) {
    std::string bytes = prefs_test::readFile(store);
    ASSERT_GT(bytes.size(), 100u);
    bytes[18] = 63;
    prefs_test::writeFile(store, bytes);
}

// The same in a file left in rollback mode (an older build's, or a standalone copy put back).
void rollbackFileWithFormatOfTheFuture(const std::string& store) {
    std::string bytes = prefs_test::readFile(store);
    ASSERT_GT(bytes.size(), 100u);
    bytes[18] = 63;
    bytes[19] = 1;
    prefs_test::writeFile(store, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsHiddenDamageTest,
    ::testing::Values(HiddenDamage{"RowsOutOfOrderFoundByTheFuzzer", fuzzFinding},
                      HiddenDamage{"HeaderThatRefusesWrites", writeFormatOfTheFuture},
                      HiddenDamage{"RollbackHeaderThatRefusesWrites",
                                   rollbackFileWithFormatOfTheFuture}),
    [](const auto& info) { return std::string(info.param.name); });

// Damage met by a write of a store that opened writable is damage, not a disk to wait for: the
// session's progress goes into the newest good backup at once instead of never being saved.
TEST(PrefsHiddenDamage, MetWhileWritingMovesTheStoreAsideAndSavesIntoTheBackup) {
    prefs_test::FaultVfs vfs;
    prefs_test::TempDir dir;
    Prefs::openFile(dir.path())->writeInt("moneyAmount", 20);  // backup-1 holds 20
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("GlobalDriftPoints", 500);
    ASSERT_TRUE(prefs->flush());
    vfs.arm(prefs_test::Fault::Corrupt, 1, false);
    prefs->writeInt("moneyAmount", 31);
    EXPECT_TRUE(prefs->flush());
    vfs.clear();
    EXPECT_EQ(prefs_test::movedAside(dir.path()).size(), 1u);
    EXPECT_EQ(prefs_test::readOnDisk(dir.store()),
              (engine::PrefsValues{{"GlobalDriftPoints", 500}, {"moneyAmount", 31}}));
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("restored the backup"), std::string::npos) << warnings[0];
}

TEST(PrefsHiddenDamage, FailsTheJudgeThatExportAndImportUse) {
    prefs_test::TempDir dir;
    fuzzFinding(dir.store());
    engine::PrefsValues values;
    std::string why;
    EXPECT_FALSE(engine::PrefsDatabase::readStore(dir.store(), values, why));
    EXPECT_NE(why.find("integrity"), std::string::npos) << why;
}

}  // namespace
