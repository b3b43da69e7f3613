// Key and button bindings: assignments swap on a conflict and never strand an action, and a stored
// file that is damaged, foreign or unsound falls back to the defaults with one warning.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/LogCapture.h"
#include "touch/input/ControlBindings.h"

using engine::GamepadButton;
using engine::Key;
using touch::Action;
using touch::ControlBindings;

namespace {

// Edits bindings through assignKey and assignButton, then reads them back by key, by button or as
// hint text, with problem() checking that the set as a whole still holds together. Those cases
// each edit their own copy of the defaults. The file cases go through the shared current bindings
// instead: they set them to something other than what load should leave, load from a scratch
// directory and compare current(). That state outlives a test, so the file cases end with the
// defaults in place.
TEST(ControlBindings, DefaultsAreSoundAndReachEveryAction) {
    ControlBindings b = ControlBindings::defaults();
    // An empty string means no problem was found; the later cases repeat this check after an edit.
    EXPECT_EQ(b.problem(), "");
    EXPECT_EQ(b.actionOfKey(Key::Up), Action::Throttle);
    EXPECT_EQ(b.actionOfKey(Key::Space), Action::Handbrake);
    EXPECT_EQ(b.actionOfButton(GamepadButton::South), Action::Handbrake);
}

TEST(ControlBindings, AKeyHeldByAnotherActionSwaps) {
    ControlBindings b = ControlBindings::defaults();
    // Throttle's first slot takes Space from the handbrake; the handbrake gets Up in exchange.
    auto r = b.assignKey(Action::Throttle, 0, Key::Space);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.swappedWith, Action::Handbrake);
    EXPECT_EQ(b.actionOfKey(Key::Space), Action::Throttle);
    // The handbrake has Space as its only default key, so without Up in return it would end up
    // with none.
    EXPECT_EQ(b.actionOfKey(Key::Up), Action::Handbrake);
    EXPECT_EQ(b.problem(), "");
}

// What hints show for an action's keys follows the bindings.
TEST(ControlBindings, KeysTextFollowsTheBindings) {
    ControlBindings b = ControlBindings::defaults();
    // Filled slots are joined with a slash in slot order. An empty slot adds nothing, which is why
    // the handbrake reads "Space" without a trailing slash.
    EXPECT_EQ(b.keysText(Action::Throttle), "Up/W");
    EXPECT_EQ(b.keysText(Action::Handbrake), "Space");
    EXPECT_EQ(b.keysText(Action::Pause), "Escape/P");
    b.assignKey(Action::Throttle, 1, Key::I);
    EXPECT_EQ(b.keysText(Action::Throttle), "Up/I");
}

TEST(ControlBindings, PadTextFollowsTheBindings) {
    ControlBindings b = ControlBindings::defaults();
    // The trigger is part of the text but takes up no button slot: once slot 0 is filled below,
    // the text reads "Right trigger/A".
    EXPECT_EQ(b.padText(Action::Throttle), "Right trigger");
    EXPECT_EQ(b.padText(Action::SteerLeft), "Left stick left/D-pad left");
    EXPECT_EQ(b.padText(Action::Handbrake), "A/RB");
    EXPECT_EQ(b.padText(Action::Camera), "Y");
    b.assignButton(Action::Camera, 0, GamepadButton::DpadUp);
    EXPECT_EQ(b.padText(Action::Camera), "D-pad up");
    b.assignButton(Action::Throttle, 0, GamepadButton::South);  // swaps with the handbrake's A
    EXPECT_EQ(b.padText(Action::Throttle), "Right trigger/A");
    // Throttle's slot 0 was empty, so the handbrake gets nothing back for A. That is allowed
    // because RB remains, unlike an action's only key, which may not move into an empty slot.
    EXPECT_EQ(b.padText(Action::Handbrake), "RB");
}

TEST(ControlBindings, AFreeKeyTakesTheSlotWithoutASwap) {
    ControlBindings b = ControlBindings::defaults();
    auto r = b.assignKey(Action::Throttle, 1, Key::I);
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.swappedWith);
    EXPECT_EQ(b.actionOfKey(Key::I), Action::Throttle);
    EXPECT_FALSE(b.actionOfKey(Key::W));  // the slot's old key is free now
}

TEST(ControlBindings, TakingAnActionsOnlyKeyIntoAnEmptySlotIsRefused) {
    ControlBindings b = ControlBindings::defaults();
    // The handbrake's second slot is empty; taking N (nitro's only key) would leave nitro keyless.
    auto r = b.assignKey(Action::Handbrake, 1, Key::N);
    // A refusal changes nothing: N stays with nitro and the set stays sound.
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(b.actionOfKey(Key::N), Action::Nitro);
    EXPECT_EQ(b.problem(), "");
}

TEST(ControlBindings, AButtonHeldByAnotherActionSwaps) {
    ControlBindings b = ControlBindings::defaults();
    auto r = b.assignButton(Action::Nitro, 0, GamepadButton::South);
    EXPECT_EQ(r.swappedWith, Action::Handbrake);
    EXPECT_EQ(b.actionOfButton(GamepadButton::South), Action::Nitro);
    // Nitro's slot 0 held West, so West is what the handbrake receives for South.
    EXPECT_EQ(b.actionOfButton(GamepadButton::West), Action::Handbrake);
    EXPECT_EQ(b.problem(), "");
}

TEST(ControlBindings, SavedBindingsReadBackTheSame) {
    ControlBindings b = ControlBindings::defaults();
    // One key and one button move away from the defaults, so a reader that ignored the file and
    // returned the defaults would fail the comparison.
    b.assignKey(Action::Throttle, 0, Key::I);
    b.assignButton(Action::Pause, 1, GamepadButton::Back);
    std::string error;
    auto back = ControlBindings::fromJson(b.toJson(), error);
    // This has to be an ASSERT, as the next check dereferences the result.
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, b);
}

// The name becomes part of both the test's name and its scratch directory, so it must be unique
// and made of characters that suit both.
struct BadFile {
    const char* name;
    std::string text;
};

// Swaps the value of throttle's "keys" in the default JSON for the given JSON text, leaving the
// rest valid, so that value is the one thing wrong with the file. Gives an empty string when the
// default block isn't found.
std::string withThrottleKeys(const std::string& keys) {
    std::string text = ControlBindings::defaults().toJson();
    // Must match toJson's output byte for byte, indentation included. A change to that format or
    // to throttle's default keys empties the text, and the test's first ASSERT then stops the
    // case.
    const std::string from = "\"keys\": [\n        \"up\",\n        \"w\"\n      ]";
    size_t at = text.find(from);
    return at == std::string::npos ? "" : text.replace(at, from.size(), "\"keys\": " + keys);
}

class DamagedBindingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(DamagedBindingsFile, FallsBackToDefaultsWithOneWarning) {
    ASSERT_FALSE(GetParam().text.empty());  // the case was made from the defaults as meant
    const auto dir =
        std::filesystem::temp_directory_path() / ("controls-test-" + std::string(GetParam().name));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before load reads it.
    std::ofstream(dir / ControlBindings::kFileName) << GetParam().text;
    // With the defaults already current, a load that did nothing at all would pass; K on the brake
    // makes the fallback visible.
    ControlBindings odd = ControlBindings::defaults();
    odd.assignKey(Action::Brake, 0, Key::K);
    ControlBindings::setCurrent(odd);
    testsupport::LogCapture log;
    ControlBindings::load(dir.string());
    EXPECT_EQ(ControlBindings::current(), ControlBindings::defaults());
    EXPECT_EQ(log.warnings().size(), 1u);
    std::filesystem::remove_all(dir);
}

// KeyBoundTwice gives throttle Space while the handbrake still has it: a file gets no swap, it is
// refused whole. Empty strings stand for empty slots, so ThrottleWithoutKeys is well formed but
// leaves an action without a key.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBindingsFile,
    ::testing::Values(BadFile{"Truncated", ControlBindings::defaults().toJson().substr(0, 80)},
                      BadFile{"NotJson", "\x7f\x45LF binary"},
                      BadFile{"Foreign", R"({"format":"someone-else","version":1,"actions":{}})"},
                      BadFile{"FutureVersion", R"({"format":"drift-controls","version":9})"},
                      BadFile{"UnknownKey", withThrottleKeys(R"(["up", "warp"])")},
                      BadFile{"ThrottleWithoutKeys", withThrottleKeys(R"(["", ""])")},
                      BadFile{"KeyBoundTwice", withThrottleKeys(R"(["space", "w"])")},
                      BadFile{"WrongShape", withThrottleKeys(R"("up")")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlBindingsFile, SavesPrivatelyAndLoadsBack) {
    const auto dir = std::filesystem::temp_directory_path() / "controls-test-save";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ControlBindings b = ControlBindings::defaults();
    b.assignKey(Action::Throttle, 0, Key::I);
    ControlBindings::setCurrent(b);
    ASSERT_EQ(ControlBindings::save(dir.string()), "");
    struct stat st {};
    ASSERT_EQ(::stat((dir / ControlBindings::kFileName).c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; what remains must be read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ControlBindings::setCurrent(ControlBindings::defaults());
    testsupport::LogCapture log;
    ControlBindings::load(dir.string());
    EXPECT_EQ(ControlBindings::current(), b);
    EXPECT_TRUE(log.warnings().empty());
    ControlBindings::setCurrent(ControlBindings::defaults());
    std::filesystem::remove_all(dir);
}

}  // namespace
