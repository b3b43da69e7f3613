// What the game sees of saved progress: fresh-install defaults, values that outlive a restart, and
// the table of keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "PrefsTestSupport.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

using engine::Prefs;
using game::PrefsStore;
namespace keys = game::keys;

namespace {

// A restart: the running store is closed (flushing it) and the file is opened again.
void restart(const prefs_test::TempDir& dir) {
    // Letting go of the old store first matters: with the second call alone, openFile would run
    // while that store was still open, and could read the file before its last writes arrived.
    Prefs::setCurrent(nullptr);
    Prefs::setCurrent(Prefs::openFile(dir.path()));
}

// Each test gets its own directory, so it starts with no keys. The current store is global, so
// TearDown drops it, and it does so before dir_ is destroyed and the directory removed.
class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::setCurrent(Prefs::openFile(dir_.path())); }
    void TearDown() override { Prefs::setCurrent(nullptr); }
    prefs_test::TempDir dir_;
};

struct FreshRead {
    const char* what;
    const char* key;
    int32_t defaultValue;
    int32_t expected;
};

TEST_F(PrefsStoreTest, FreshInstallReadsTheGameDefaults) {
    // The default belongs to the caller, not to the key: the last two rows read the same absent
    // key and get -1 and 0. The first of them also pins kNpaNotChosen to -1.
    const FreshRead table[] = {
        {"balance", keys::kMoneyAmount, 0, 0},
        {"lifetime points", keys::kGlobalDriftPoints, 0, 0},
        {"best score of the first track", keys::bestLevelKey(0), 0, 0},
        {"best score of the last track", keys::bestLevelKey(6), 0, 0},
        {"second track not owned", keys::trackSoldKey(1), 0, 0},
        {"last track not owned", keys::trackSoldKey(6), 0, 0},
        {"second car not owned", keys::carSoldKey(1), 0, 0},
        {"last car not owned", keys::carSoldKey(7), 0, 0},
        {"first car chosen", keys::kCocheActivar, 0, 0},
        {"first track chosen", keys::kLevelActual, 0, 0},
        {"arrow controls", keys::kMobileControls, 0, 0},
        {"tyre smoke off", keys::kSmoke, 0, 0},
        {"smoke choice still to be offered", keys::kSmokeCanvasInt, 0, 0},
        {"no run points", keys::kPuntosGanados, 0, 0},
        {"drift scoring not armed", keys::kDriftPointsReady, 0, 0},
        {"interstitial counter", keys::kContadorIntersticial, 0, 0},
        {"consent not chosen at the start scene", keys::kNpa, keys::kNpaNotChosen, -1},
        {"consent read by the advertisement controller", keys::kNpa, 0, 0},
    };
    for (const auto& row : table)
        EXPECT_EQ(PrefsStore::ReadInt(row.key, row.defaultValue), row.expected) << row.what;
    // Reading must not create a key, or the default of the first reader would stick for later
    // ones.
    EXPECT_TRUE(Prefs::current().entries().empty());
    // Absence, not a stored zero: another default comes back unchanged for every key.
    for (const char* key : keys::kAll) EXPECT_EQ(PrefsStore::ReadInt(key, 12345), 12345) << key;
}

TEST_F(PrefsStoreTest, EveryKeySurvivesARestart) {
    // The two extremes check the full 32-bit range. The others differ by index, so values swapped
    // between keys show up: index 2 gives 15838 - 100000 = -84162.
    auto valueFor = [](std::size_t i) {
        if (i == 0) return INT32_MAX;
        if (i == 1) return INT32_MIN;
        return static_cast<int32_t>(i * 7919) - 100000;
    };
    for (std::size_t i = 0; i < keys::kAll.size(); ++i)
        PrefsStore::WriteInt(keys::kAll[i], valueFor(i));
    restart(dir_);
    // No key is given -7, so a lost key cannot pass for a stored one.
    for (std::size_t i = 0; i < keys::kAll.size(); ++i)
        EXPECT_EQ(PrefsStore::ReadInt(keys::kAll[i], -7), valueFor(i)) << keys::kAll[i];
    // Equal counts also show that no two keys share an entry and that the store adds none of its
    // own.
    EXPECT_EQ(Prefs::current().entries().size(), keys::kAll.size());
}

TEST_F(PrefsStoreTest, LaterWriteWinsInTheSameFrameAndAfterARestart) {
    PrefsStore::WriteInt(keys::kMoneyAmount, 100);
    // The later value is the smaller one, so keeping the maximum would fail as well as keeping the
    // first.
    PrefsStore::WriteInt(keys::kMoneyAmount, 40);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kMoneyAmount), 40);
    restart(dir_);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kMoneyAmount), 40);
    // This write replaces a value loaded from the file, not one set since opening.
    PrefsStore::WriteInt(keys::kMoneyAmount, 1000000);
    restart(dir_);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kMoneyAmount), 1000000);
}

TEST_F(PrefsStoreTest, WritingTheDefaultStoresIt) {
    PrefsStore::WriteInt(keys::kNpa, 0);
    // The default differs from the stored 0, so a store that skipped writing zeros would return -1
    // here.
    EXPECT_EQ(PrefsStore::ReadInt(keys::kNpa, -1), 0);
    restart(dir_);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kNpa, -1), 0);
}

// The table has names that differ only in case, a non-ASCII name, and quotes and percent signs
// that would break a statement or format string built by pasting the key in.
TEST_F(PrefsStoreTest, KeysAreStoredByteForByte) {
    const std::string table[] = {
        "Smoke", "smoke", "SMOKE", "key with spaces", "Ñandú", "'; DROP TABLE prefs; --",
        "a\"b",  "%s%n"};
    // Values start at 1 because an absent key reads as 0. Were case ignored, the first three keys
    // would share one entry and the first would read 3.
    for (std::size_t i = 0; i < std::size(table); ++i)
        PrefsStore::WriteInt(table[i], static_cast<int32_t>(i) + 1);
    restart(dir_);
    for (std::size_t i = 0; i < std::size(table); ++i)
        EXPECT_EQ(PrefsStore::ReadInt(table[i]), static_cast<int32_t>(i) + 1) << table[i];
    EXPECT_EQ(Prefs::current().entries().size(), std::size(table));
}

TEST_F(PrefsStoreTest, EntriesAreSortedByKey) {
    for (const char* key : {"levelActual", "BestLevel03", "npa", "CocheActivar", "Smoke"})
        PrefsStore::WriteInt(key, 1);
    restart(dir_);
    const auto entries = Prefs::current().entries();
    ASSERT_EQ(entries.size(), 5u);
    // Order is by byte, so capitals come before small letters: BestLevel03, CocheActivar, Smoke,
    // levelActual, npa. An order that ignored case would end with Smoke.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
    EXPECT_EQ(entries.front().first, "BestLevel03");
    EXPECT_EQ(entries.back().first, "npa");
}

TEST(PrefsCurrent, WithoutAFileTheStoreLivesInMemory) {
    // There is no fixture here, so the test clears the global store itself.
    Prefs::setCurrent(nullptr);
    EXPECT_TRUE(Prefs::current().filePath().empty());
    PrefsStore::WriteInt(keys::kSmoke, 1);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kSmoke), 1);
    // Clearing again discards the memory store, so the 1 written above is gone and the default 0
    // returns.
    Prefs::setCurrent(nullptr);
    EXPECT_EQ(PrefsStore::ReadInt(keys::kSmoke), 0);
}

struct KeyName {
    const char* (*helper)(int);
    int index;
    const char* expected;
};

TEST(PrefsKeys, IndicesMapToOneBasedTwoDigitKeys) {
    const KeyName table[] = {
        {keys::bestLevelKey, 0, "BestLevel01"},   {keys::bestLevelKey, 6, "BestLevel07"},
        {keys::trackSoldKey, 1, "IsTrack02Sold"}, {keys::trackSoldKey, 6, "IsTrack07Sold"},
        {keys::carSoldKey, 1, "IsCar02Sold"},     {keys::carSoldKey, 7, "IsCar08Sold"},
    };
    // Compares characters, as comparing the two pointers would say nothing about the text.
    for (const auto& row : table) EXPECT_STREQ(row.helper(row.index), row.expected) << row.index;
}

// The bad indices sit just outside each range: 0 to 6 for best levels, 1 to 6 for tracks, 1 to 7
// for cars. INT_MIN covers a range check that subtracts first and overflows.
TEST(PrefsKeys, IndicesWithoutAKeyThrow) {
    // Track 01 and car 01 are always owned, so index 0 has no purchase key.
    const std::pair<const char* (*)(int), int> table[] = {
        {keys::bestLevelKey, -1},    {keys::bestLevelKey, 7}, {keys::trackSoldKey, 0},
        {keys::trackSoldKey, 7},     {keys::carSoldKey, 0},   {keys::carSoldKey, 8},
        {keys::carSoldKey, INT_MIN},
    };
    for (const auto& [helper, index] : table)
        EXPECT_THROW(helper(index), std::out_of_range) << index;
}

TEST(PrefsKeys, TheTableHoldsEachKeyOnce) {
    // Copied into strings so that sorting and comparing go by text, not by pointer. Sorting brings
    // duplicates together, as adjacent_find looks only at neighbours.
    std::vector<std::string> all(keys::kAll.begin(), keys::kAll.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

}  // namespace
