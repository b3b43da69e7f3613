// The two settings files beside saved progress (key bindings, touch layout) share their rules on
// disk: a second copy of the game on the data dir overwrites neither, a file that cannot be
// written is reported once until it can be again, and a data dir that is not a directory at all
// is left for saved progress to report.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "touch/TouchLayoutStore.h"
#include "touch/input/ControlBindings.h"

using touch::Action;
using touch::ControlBindings;
using touch::TouchLayoutSettings;
using touch::TouchLayoutStore;

namespace {

struct SettingsFile {
    const char* name;
    const char* fileName;
    std::function<void(int)> change;  // makes the current settings differ by `n`
    std::function<std::string(const std::string&)> save;
    std::function<void(const std::string&)> load;
    std::function<void()> reset;
};

void PrintTo(const SettingsFile& f, std::ostream* os) { *os << f.name; }

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SettingsFileRules : public ::testing::TestWithParam<SettingsFile> {
  protected:
    void SetUp() override {
        // Each case its own directory: ctest runs the cases side by side.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test->name();  // "Case/Param"
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() /
               ("settings-files-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        GetParam().reset();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// The first copy's lock is an flock on the directory; another open file description of it
// conflicts just as another process's would.
TEST_P(SettingsFileRules, ASecondCopyOfTheGameOverwritesNothing) {
    const SettingsFile& f = GetParam();
    f.change(1);
    ASSERT_EQ(f.save(dir_.string()), "");
    const std::string firstCopys = readAll(dir_ / f.fileName);

    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    f.change(2);
    testsupport::LogCapture log;
    EXPECT_EQ(f.save(dir_.string()), "the game is open twice");
    EXPECT_EQ(readAll(dir_ / f.fileName), firstCopys);
    // Saved progress has already told the player that this copy saves nothing.
    EXPECT_TRUE(log.warnings().empty());
    ::close(fd);

    // Once the first copy has gone, this one saves again.
    EXPECT_EQ(f.save(dir_.string()), "");
    EXPECT_NE(readAll(dir_ / f.fileName), firstCopys);
}

TEST_P(SettingsFileRules, AFileThatCannotBeWrittenIsReportedOnceUntilItIsWrittenAgain) {
    const SettingsFile& f = GetParam();
    // A directory where the temporary file goes refuses the write, even to root.
    const auto blocker = dir_ / (std::string(f.fileName) + ".tmp");
    std::filesystem::create_directory(blocker);
    testsupport::LogCapture log;
    f.change(1);
    EXPECT_FALSE(f.save(dir_.string()).empty());
    f.change(2);
    EXPECT_FALSE(f.save(dir_.string()).empty());
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find(f.fileName), std::string::npos) << log.warnings()[0];
    EXPECT_FALSE(std::filesystem::exists(dir_ / f.fileName));

    std::filesystem::remove(blocker);
    EXPECT_EQ(f.save(dir_.string()), "");
    EXPECT_EQ(log.warnings().size(), 1u);
    // A new failure after a good write is news again.
    std::filesystem::create_directory(blocker);
    EXPECT_FALSE(f.save(dir_.string()).empty());
    EXPECT_EQ(log.warnings().size(), 2u);
}

TEST_P(SettingsFileRules, ADataDirThatIsAFileIsLeftToSavedProgressToReport) {
    const SettingsFile& f = GetParam();
    const auto notADir = dir_ / "plain-file";
    std::ofstream(notADir) << "x";
    f.change(1);
    testsupport::LogCapture log;
    f.load(notADir.string());
    EXPECT_TRUE(log.warnings().empty()) << log.warnings()[0];
}

// Runs `body` in a child process and says whether it ended within `seconds`: a read that blocks
// on a pipe or never ends on a device fails the test instead of hanging the suite.
bool endsWithin(int seconds, const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    for (int waited = 0; waited < seconds * 20; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(50000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

struct Hostile {
    const char* name;
    void (*plant)(const std::filesystem::path& file);
};

void fifo(const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
void endless(const std::filesystem::path& file) {
    std::filesystem::create_symlink("/dev/zero", file);
}
void huge(const std::filesystem::path& file) {
    std::ofstream(file) << "{\"format\":\"";
    std::filesystem::resize_file(file, std::size_t{64} << 20);  // sparse: costs no disk
}
void folder(const std::filesystem::path& file) { std::filesystem::create_directory(file); }

const Hostile kHostile[] = {
    {"Fifo", fifo}, {"DevZero", endless}, {"Huge", huge}, {"Folder", folder}};

TEST_P(SettingsFileRules, WhatIsNotASmallRegularFileIsRefusedAtOnceWithOneLine) {
    const SettingsFile& f = GetParam();
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.name);
        const auto file = dir_ / f.fileName;
        std::filesystem::remove_all(file);
        h.plant(file);
        EXPECT_TRUE(endsWithin(10, [&] {
            testsupport::LogCapture log;
            f.load(dir_.string());
            const auto warnings = log.warnings();
            const bool one = warnings.size() == 1 &&
                             warnings[0].find(f.fileName) != std::string::npos &&
                             warnings[0].find("using the default") != std::string::npos;
            ::_exit(one ? 0 : 3);
        })) << "the read blocked, ran away or did not say so in one warning";
    }
}

TEST_P(SettingsFileRules, ALinkPlantedAsTheTemporaryIsNotWrittenThrough) {
    const SettingsFile& f = GetParam();
    const auto victim = dir_ / "someone-elses-file";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim, dir_ / (std::string(f.fileName) + ".tmp"));
    f.change(1);
    EXPECT_EQ(f.save(dir_.string()), "");
    EXPECT_EQ(readAll(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(dir_ / f.fileName));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / f.fileName));
}

// Names and parser messages from the file are quoted in the warning: a line break or an escape in
// them must not split it or reach the terminal.
TEST(SettingsFileText, OutsideBytesInAWarningStayOnOneLineWithoutEscapes) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("settings-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        const char* fileName;
        std::string text;
        std::function<void(const std::string&)> load;
    } cases[] = {
        {"KeyNameWithNewlineAndEscape", ControlBindings::kFileName,
         "{\"format\":\"drift-controls\",\"version\":1,\"actions\":{\"steerleft\":{\"keys\":"
         "[\"Up\\n\\u001b[2Jdrift: fake line\",\"\"],\"buttons\":[\"\",\"\"]}}}",
         [](const std::string& d) { ControlBindings::load(d); }},
        {"RawControlBytesInTheJson", ControlBindings::kFileName, "{\"a\x1b[2J\n\x07",
         [](const std::string& d) { ControlBindings::load(d); }},
        {"RawBytesInTheTouchLayout", TouchLayoutStore::kFileName, "\x1b]0;title\x07\n{",
         [](const std::string& d) { TouchLayoutStore::load(d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / c.fileName, std::ios::binary | std::ios::trunc) << c.text;
        std::vector<std::string> lines;
        auto previous = engine::log::setSink(
            [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        c.load(dir.string());
        engine::log::setSink(std::move(previous));
        ASSERT_EQ(lines.size(), 1u);
        for (unsigned char ch : lines[0]) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << int(ch);
        std::filesystem::remove(dir / c.fileName);
    }
    ControlBindings::setCurrent(ControlBindings::defaults());
    TouchLayoutStore::setCurrent({});
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileRules,
    ::testing::Values(SettingsFile{
                          "Bindings", ControlBindings::kFileName,
                          [](int n) {
                              ControlBindings b = ControlBindings::defaults();
                              b.assignKey(Action::Throttle, 0,
                                          n == 1 ? engine::Key::I : engine::Key::K);
                              ControlBindings::setCurrent(b);
                          },
                          [](const std::string& d) { return ControlBindings::save(d); },
                          [](const std::string& d) { ControlBindings::load(d); },
                          [] { ControlBindings::setCurrent(ControlBindings::defaults()); }},
                      SettingsFile{"TouchLayout", TouchLayoutStore::kFileName,
                                   [](int n) {
                                       TouchLayoutSettings s;
                                       s.wheelDegrees = n == 1 ? 270.0f : 360.0f;
                                       TouchLayoutStore::setCurrent(s);
                                   },
                                   [](const std::string& d) { return TouchLayoutStore::save(d); },
                                   [](const std::string& d) { TouchLayoutStore::load(d); },
                                   [] { TouchLayoutStore::setCurrent({}); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
