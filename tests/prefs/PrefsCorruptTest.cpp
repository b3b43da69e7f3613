// A file that is not a store is moved aside untouched, the game starts from defaults with one
// warning, and the new store works.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>

#include "PrefsTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;

namespace {

void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void garbage(const std::string& path) {
    std::mt19937 rng(7);
    std::string bytes(3000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    prefs_test::writeFile(path, bytes);
}

void text(const std::string& path) { prefs_test::writeFile(path, "moneyAmount=1000000\n"); }

// A real store of several pages, with no backup to fall back on.
void realStore(const std::string& path) {
    {
        auto prefs = Prefs::openFile(std::filesystem::path(path).parent_path().string());
        prefs->writeInt("moneyAmount", 777);
        for (int i = 0; i < 400; ++i) prefs->writeInt("filler-key-number-" + std::to_string(i), i);
    }
    prefs_test::removeBackups(path);
}

// Cut in half, as by a copy that ran out of space.
void truncated(const std::string& path) {
    realStore(path);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
}

// Bytes inside a data page overwritten, the file size unchanged.
void scrambled(const std::string& path) {
    realStore(path);
    std::string bytes = prefs_test::readFile(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    for (std::size_t i = 2 * 4096 + 100; i < 2 * 4096 + 300; ++i)
        bytes[i] = static_cast<char>(i * 31);
    prefs_test::writeFile(path, bytes);
}

// A header pointing the list of free pages past the end: reads work, the first write that needs a
// page would fail, so only a full check on opening finds it.
void brokenFreeList(const std::string& path) {
    realStore(path);
    std::string bytes = prefs_test::readFile(path);
    const unsigned char header[8] = {0, 0, 0x27, 0x0f, 0, 0, 0, 5};  // trunk page 9999, 5 pages
    bytes.replace(32, 8, reinterpret_cast<const char*>(header), 8);
    prefs_test::writeFile(path, bytes);
}

void foreign(const std::string& path) {
    sql(path,
        "CREATE TABLE scores (name TEXT, points REAL); INSERT INTO scores VALUES ('x', 1.5);");
}

// Marked as ours, but not laid out as the store is.
void wrongLayout(const std::string& path) {
    sql(path, "PRAGMA application_id = 1146242644; CREATE TABLE prefs (name TEXT, points REAL);");
}

void textValue(const std::string& path) {
    sql(path,
        "PRAGMA application_id = 1146242644;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('moneyAmount', 'lots');");
}

// Our table, but with something else in the file that would change what a write does.
void withSchema(const std::string& path, const char* extra) {
    std::string statements =
        "PRAGMA application_id = 1146242644;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('moneyAmount', 40);";
    sql(path, (statements + extra).c_str());
}
void deletingTrigger(const std::string& path) {
    withSchema(path, "CREATE TRIGGER eat AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
}
void view(const std::string& path) { withSchema(path, "CREATE VIEW v AS SELECT * FROM prefs;"); }
void extraIndex(const std::string& path) {
    withSchema(path, "CREATE INDEX by_value ON prefs (value);");
}
void extraTable(const std::string& path) { withSchema(path, "CREATE TABLE more (x INTEGER);"); }

struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

class PrefsCorruptTest : public ::testing::TestWithParam<Damage> {};

TEST_P(PrefsCorruptTest, IsMovedAsideAndTheGameStartsFromDefaults) {
    prefs_test::TempDir dir;
    GetParam().make(dir.store());
    const std::string original = prefs_test::readFile(dir.store());
    ASSERT_FALSE(original.empty());

    testsupport::LogCapture log;
    {
        auto prefs = Prefs::openFile(dir.path());
        EXPECT_EQ(prefs->readInt("moneyAmount"), 0);
        EXPECT_TRUE(prefs->entries().empty());
        prefs->writeInt("moneyAmount", 12);
        EXPECT_TRUE(prefs->flush());
    }
    const auto aside = prefs_test::movedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(prefs_test::readFile(aside[0]), original);
    EXPECT_NE(aside[0].find(std::string(Prefs::kFileName) + ".corrupt-"), std::string::npos);

    EXPECT_EQ(Prefs::openFile(dir.path())->readInt("moneyAmount"), 12);
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(aside[0]), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsCorruptTest,
    ::testing::Values(Damage{"garbage", garbage}, Damage{"text", text},
                      Damage{"truncated", truncated}, Damage{"scrambled", scrambled},
                      Damage{"brokenFreeList", brokenFreeList}, Damage{"foreign", foreign},
                      Damage{"wrongLayout", wrongLayout}, Damage{"textValue", textValue},
                      Damage{"deletingTrigger", deletingTrigger}, Damage{"view", view},
                      Damage{"extraIndex", extraIndex}, Damage{"extraTable", extraTable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsCorrupt, AnEarlierCopyIsNeverReplaced) {
    prefs_test::TempDir dir;
    testsupport::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        garbage(dir.store());
        Prefs::openFile(dir.path());
        std::filesystem::remove(dir.store());
    }
    EXPECT_EQ(prefs_test::movedAside(dir.path()).size(), 2u);
    EXPECT_EQ(log.warnings().size(), 2u);
}

TEST(PrefsCorrupt, AnEmptyFileIsANewStore) {
    prefs_test::TempDir dir;
    prefs_test::writeFile(dir.store(), "");
    testsupport::LogCapture log;
    auto prefs = Prefs::openFile(dir.path());
    prefs->writeInt("Smoke", 1);
    EXPECT_TRUE(prefs->flush());
    EXPECT_TRUE(prefs_test::movedAside(dir.path()).empty());
    EXPECT_TRUE(log.warnings().empty());
}

}  // namespace
