// Looking at a file never changes it: a damaged or foreign store leaves with its log byte for
// byte, one that cannot be read stays exactly as it was, and a symbolic link is never followed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FaultVfs.h"
#include "PrefsTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;

namespace {

// A file with its latest transactions still in the -wal beside it, as a killed process leaves it.
void withLog(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    // Naming the "unix" VFS outright keeps this set-up off whichever VFS is registered as the
    // default.
    ASSERT_EQ(
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"),
        SQLITE_OK);
    // Without this, closing the last connection would copy the log into the file and delete the
    // -wal, and the checks at the end would fail.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Auto-checkpointing is off for the same reason: no commit may move pages from the log into
    // the main file.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // EXPECT rather than ASSERT, so that a failing statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
}

// A store with the expected id and table; the trigger case below has the same two and differs by
// its trigger.
constexpr const char* kOurs =
    "PRAGMA application_id = 1146242644;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('moneyAmount', 321);";

// The statements run through withLog, so what makes the store unacceptable sits in the -wal: a
// look at the main file alone would find no tables.
struct LoggedDamage {
    const char* name;
    const char* statements;
};

class PrefsJudgeTest : public ::testing::TestWithParam<LoggedDamage> {};

TEST_P(PrefsJudgeTest, DamagedStoreLeavesWithItsLogByteForByte) {
    prefs_test::TempDir dir;
    withLog(dir.store(), GetParam().statements);
    // Both copies are taken before the store is opened, as the reference for the files moved
    // aside.
    const std::string file = prefs_test::readFile(dir.store());
    const std::string log = prefs_test::readFile(dir.store() + "-wal");

    testsupport::LogCapture capture;
    {
        auto prefs = Prefs::openFile(dir.path());
        EXPECT_TRUE(prefs->entries().empty());
    }
    const auto aside = prefs_test::movedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(prefs_test::readFile(aside[0]), file);
    EXPECT_EQ(prefs_test::readFile(aside[0] + "-wal"), log);
    EXPECT_EQ(capture.warnings().size(), 1u);
}

// "foreign" has neither the id nor the table. "trigger" has both, but its trigger empties the
// table after each insert, so a save would succeed and keep nothing.
INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsJudgeTest,
    ::testing::Values(
        LoggedDamage{"foreign",
                     "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x');"},
        LoggedDamage{"trigger",
                     "PRAGMA application_id = 1146242644;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
                     "WITHOUT ROWID;"
                     "CREATE TRIGGER eat AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsJudge, StoreThatCannotBeReadIsLeftExactlyAsItWas) {
    prefs_test::FaultVfs vfs;
    prefs_test::TempDir dir;
    withLog(dir.store(), kOurs);
    // An odd size, as a copy cut short leaves it: nothing may round it up to whole pages.
    std::filesystem::resize_file(dir.store(), 5091);
    // Taken after the resize, so the odd size is part of what must survive.
    const std::string file = prefs_test::readFile(dir.store());
    const std::string log = prefs_test::readFile(dir.store() + "-wal");

    testsupport::LogCapture capture;
    // Armed only once the set-up is done; from the first read on, each one fails until clear().
    vfs.arm(prefs_test::Fault::ReadError, 1, true);
    {
        auto prefs = Prefs::openFile(dir.path());
        prefs->writeInt("moneyAmount", 9);
        EXPECT_EQ(prefs->readInt("moneyAmount"), 9);
        EXPECT_FALSE(prefs->flush());
    }
    vfs.clear();
    const auto warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot read"), std::string::npos) << warnings[0];
    // 5091 is one 4096-byte page and 995 bytes; rounded up to whole pages it would be 8192.
    EXPECT_EQ(std::filesystem::file_size(dir.store()), 5091u);
    EXPECT_EQ(prefs_test::readFile(dir.store()), file);
    EXPECT_EQ(prefs_test::readFile(dir.store() + "-wal"), log);
    // A failed read is no proof of damage, so the store keeps its place and name.
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());
}

// With no target, opening through the link for creation would make a new file elsewhere, which the
// test looks for.
struct LinkCase {
    const char* name;
    bool targetExists;
};

class PrefsSymlinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PrefsSymlinkTest, IsNeverFollowed) {
    // The target lies in a directory of its own, outside the data dir.
    prefs_test::TempDir dir, elsewhere;
    const std::string target = elsewhere.file("notes.txt");
    if (GetParam().targetExists) {
        prefs_test::writeFile(target, "the player's own notes");
        ::chmod(target.c_str(), 0644);
    }
    ASSERT_EQ(::symlink(target.c_str(), dir.store().c_str()), 0);

    testsupport::LogCapture capture;
    {
        auto prefs = Prefs::openFile(dir.path());
        prefs->writeInt("moneyAmount", 5);
        EXPECT_TRUE(prefs->flush());
    }
    const auto warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("symbolic link"), std::string::npos) << warnings[0];

    struct stat st {};
    if (GetParam().targetExists) {
        EXPECT_EQ(prefs_test::readFile(target), "the player's own notes");
        // stat follows links and lstat does not: here the target's mode must still be 0644, so no
        // tightening to 0600 went through the link. Below, lstat shows that the store's path is
        // now a regular file.
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u);
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    ASSERT_EQ(::lstat(dir.store().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 5);
    const auto aside = prefs_test::movedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The link itself was moved, not a copy of what it points to; is_symlink also holds for a
    // dangling one.
    EXPECT_TRUE(std::filesystem::is_symlink(aside[0]));
}

INSTANTIATE_TEST_SUITE_P(Links, PrefsSymlinkTest,
                         ::testing::Values(LinkCase{"toAFile", true}, LinkCase{"dangling", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
