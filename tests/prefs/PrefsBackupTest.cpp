// Generations of the store: the last three sessions' files are kept, a damaged store is replaced
// by the newest good one (and the log says so), and a save carried out and back in is checked
// first and loses nothing it replaces.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "PrefsTestSupport.h"
#include "WriterProcess.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsTransfer.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;

namespace {

std::string generation(const prefs_test::TempDir& dir, int n) {
    return dir.store() + ".backup-" + std::to_string(n);
}

// The temporary store is destroyed at the end of the statement, so one call is a whole session:
// open, write, close.
void session(const prefs_test::TempDir& dir, int32_t money) {
    Prefs::openFile(dir.path())->writeInt("moneyAmount", money);
}

TEST(PrefsBackup, KeepsTheLastThreeSessionsNewestFirst) {
    prefs_test::TempDir dir;
    for (int32_t money : {10, 20, 30, 40}) session(dir, money);
    for (int n = 1; n <= 3; ++n) {
        // After sessions 10, 20, 30 and 40, backup 1 holds 40, backup 2 holds 30 and backup 3
        // holds 20; the 10 has dropped out. The newest backup therefore already contains what the
        // last finished session wrote.
        EXPECT_EQ(prefs_test::readOnDisk(generation(dir, n)),
                  (engine::PrefsValues{{"moneyAmount", 50 - 10 * n}}))
            << n;
        struct stat st {};
        ASSERT_EQ(::stat(generation(dir, n).c_str(), &st), 0);
        // The 07777 mask also covers the setuid, setgid and sticky bits, so the mode must be
        // exactly owner read and write.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        // Standalone: no log beside a backup.
        EXPECT_FALSE(std::filesystem::exists(generation(dir, n) + "-wal"));
    }
    EXPECT_FALSE(std::filesystem::exists(generation(dir, 4)));
    // A session that changes nothing does not push a good generation out.
    Prefs::openFile(dir.path())->readInt("moneyAmount");
    // Had the read-only session rotated the backups, the third would now hold 30.
    EXPECT_EQ(prefs_test::readOnDisk(generation(dir, 3)),
              (engine::PrefsValues{{"moneyAmount", 20}}));
}

TEST(PrefsBackup, DamagedStoreIsReplacedByTheNewestGoodBackup) {
    prefs_test::TempDir dir;
    session(dir, 10);
    session(dir, 20);
    // Backup 1 holds 20 and backup 2 holds 10. With the store and backup 1 both ruined, the search
    // has to go past the newest file, so 10 is the value expected back.
    prefs_test::writeFile(generation(dir, 1), "scribbled over");
    prefs_test::writeFile(dir.store(), "scribbled over too");
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    EXPECT_EQ(prefs->readInt("moneyAmount"), 10);
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("restored the backup " + generation(dir, 2)), std::string::npos)
        << warnings[0];
    // The restored store must also take new writes and keep them. The reset closes it first, so
    // the last read comes from disk and not from the open object.
    prefs->writeInt("moneyAmount", 11);
    ASSERT_TRUE(prefs->flush());
    prefs.reset();
    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 11);
}

TEST(PrefsTransfer, ExportThenImportBringsTheProgressBackAndKeepsWhatItReplaced) {
    prefs_test::TempDir dir, other;
    {
        auto prefs = Prefs::openFile(dir.path());
        prefs->writeInt("moneyAmount", 2342);
        prefs->writeInt("IsCar02Sold", 1);
    }
    const std::string file = other.file("my-save.db");
    EXPECT_EQ(engine::prefs_transfer::exportStore(dir.path(), file), "");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // A second export to the same path must fail and not overwrite the first.
    EXPECT_NE(engine::prefs_transfer::exportStore(dir.path(), file).find("already exists"),
              std::string::npos);

    session(other, 5);  // another player's progress, to be replaced
    EXPECT_EQ(engine::prefs_transfer::importStore(other.path(), file), "");
    auto imported = Prefs::openFile(other.path());
    EXPECT_EQ(imported->entries(), (std::vector<std::pair<std::string, int32_t>>{
                                       {"IsCar02Sold", 1}, {"moneyAmount", 2342}}));
    // The replaced progress must still be there as the newest backup, so an unwanted import can be
    // undone.
    EXPECT_EQ(prefs_test::readOnDisk(generation(other, 1)),
              (engine::PrefsValues{{"moneyAmount", 5}}));
}

// One kind of unacceptable file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; make puts the file, or nothing, at the given path.
struct BadImport {
    const char* name;
    void (*make)(const std::string& path);
};

class PrefsImportRefusedTest : public ::testing::TestWithParam<BadImport> {};

TEST_P(PrefsImportRefusedTest, LeavesTheStoreAsItWas) {
    prefs_test::TempDir dir, other;
    session(dir, 77);
    const std::string file = other.file("offered.db");
    GetParam().make(file);
    // The raw bytes are taken before the import and compared before the store is opened again,
    // since opening could itself change the file.
    const std::string before = prefs_test::readFile(dir.store());
    const std::string error = engine::prefs_transfer::importStore(dir.path(), file);
    EXPECT_NE(error.find("not a saved progress file"), std::string::npos) << error;
    // The message must stay on one line even when the offered file has a key with a line break in
    // it.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(prefs_test::readFile(dir.store()), before);
    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 77);
}

// Creates nothing, so the import is given a path that does not exist.
void missing(const std::string&) {}
void garbage(const std::string& path) { prefs_test::writeFile(path, std::string(5000, '\x7f')); }
// A healthy SQLite database with someone else's table, so being readable by SQLite is not enough
// to be accepted.
void foreign(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (x INTEGER); INSERT INTO scores VALUES (1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}
// The 400 keys make the export span several pages, so cutting it in half keeps the start of the
// file but loses later pages. The inner block closes the source store before it is exported.
void truncatedExport(const std::string& path) {
    prefs_test::TempDir source;
    {
        auto prefs = Prefs::openFile(source.path());
        for (int i = 0; i < 400; ++i) prefs->writeInt("filler-" + std::to_string(i), i);
    }
    engine::prefs_transfer::exportStore(source.path(), path);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}
void symlinked(const std::string& path) {
    const std::string real = path + ".real";
    prefs_test::writeFile(real, "");
    ::symlink(real.c_str(), path.c_str());
}

// Opening a FIFO for reading normally blocks until a writer appears, so an import that simply
// opened the path would hang here.
void fifo(const std::string& path) { ::mkfifo(path.c_str(), 0600); }
// Reading /dev/zero never reaches an end, so an import that read until end of file would not
// finish.
void device(const std::string& path) { ::symlink("/dev/zero", path.c_str()); }
// Sparse: the size alone refuses it, before a page is read.
void tooLarge(const std::string& path) {
    truncatedExport(path);
    // 200 << 20 is 209,715,200 bytes; the added part reads as zeros and takes up next to no disk
    // space.
    std::filesystem::resize_file(path, std::uintmax_t{200} << 20);
}
// Writes a well-formed store, so a refusal can only come from the keys in it. ADD_FAILURE marks
// the test as failed if the file could not be made, which would otherwise let it pass for the
// wrong reason.
void withKeys(const std::string& path, const engine::PrefsValues& values) {
    std::string why;
    if (!engine::PrefsDatabase::writeStandalone(path, values, why)) ADD_FAILURE() << why;
}
void keyWithNewline(const std::string& path) {
    withKeys(path, {{"moneyAmount", 1}, {"money\nAmount", 2}});
}
// A terminal would act on the escape character if this key were printed as it stands.
void keyWithEscape(const std::string& path) {
    withKeys(path, {{"moneyAmount", 1}, {"\x1b[2J", 2}});
}
void megabyteKey(const std::string& path) {
    withKeys(path, {{"moneyAmount", 1}, {std::string(std::size_t{1} << 20, 'k'), 2}});
}
// Gives 200,001 distinct short keys, so it is their number and not the length of any one that has
// to be refused.
void tooManyKeys(const std::string& path) {
    engine::PrefsValues values{{"moneyAmount", 1}};
    for (int i = 0; i < 200000; ++i) values.emplace("k" + std::to_string(i), i);
    withKeys(path, values);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsImportRefusedTest,
    ::testing::Values(BadImport{"missing", missing}, BadImport{"garbage", garbage},
                      BadImport{"foreign", foreign}, BadImport{"truncated", truncatedExport},
                      BadImport{"symlink", symlinked}, BadImport{"fifo", fifo},
                      BadImport{"device", device}, BadImport{"tooLarge", tooLarge},
                      BadImport{"keyWithNewline", keyWithNewline},
                      BadImport{"keyWithEscape", keyWithEscape},
                      BadImport{"megabyteKey", megabyteKey}, BadImport{"tooManyKeys", tooManyKeys}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An export with no rows (or only keys the progress does not have) would wipe everything while
// saying "imported": it is refused, unless asked for with force.
TEST(PrefsTransfer, AnImportThatKeepsNoKeyIsRefusedUnlessForced) {
    const engine::PrefsValues offers[] = {{}, {{"someOtherGame", 3}}};
    for (const engine::PrefsValues& offered : offers) {
        prefs_test::TempDir dir, other;
        session(dir, 77);
        const std::string file = other.file("offered.db");
        std::string why;
        ASSERT_TRUE(engine::PrefsDatabase::writeStandalone(file, offered, why)) << why;
        const std::string error = engine::prefs_transfer::importStore(dir.path(), file);
        EXPECT_NE(error.find("--force"), std::string::npos) << error;
        EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 77);
        EXPECT_EQ(engine::prefs_transfer::importStore(dir.path(), file, true), "");
        // A forced import replaces and does not merge: the store ends up with exactly the offered
        // entries, so 77 is gone in both rounds and the first leaves no entries at all.
        EXPECT_EQ(Prefs::openFile(dir.path())->entries(),
                  (std::vector<std::pair<std::string, int32_t>>(offered.begin(), offered.end())));
    }
}

TEST(PrefsTransfer, ImportIsRefusedWhileTheGameRunsOnTheDataDir) {
    prefs_test::TempDir dir, other;
    session(other, 5);
    const std::string file = other.file("offered.db");
    ASSERT_EQ(engine::prefs_transfer::exportStore(other.path(), file), "");

    int ready = -1;
    const pid_t pid = prefs_test::startWriter(dir.path(), ready);
    ASSERT_GT(pid, 0);
    // Waiting for the child's byte makes sure it is up before the import is tried; without it the
    // import could run first and succeed.
    ASSERT_TRUE(prefs_test::waitForByte(ready));
    const std::string error = engine::prefs_transfer::importStore(dir.path(), file);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready);
    EXPECT_NE(error.find("the game is running"), std::string::npos) << error;
    // The data directory held no progress beforehand, so the fallback -1 must come back; a 5 would
    // mean that the refused import had still written.
    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount", -1), -1);
}

}  // namespace
