// Where the keyboard focus starts and where a direction takes it, on small button layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/FocusDirection.h"

using engine::FocusMove;
using engine::Rect;

namespace {

// Screen rectangles, y up: x, y of the bottom-left corner, width, height.
// A menu column on the left (Play on top) and one wide panel button to the right, lower down.
const std::vector<Rect> kMenu = {{40, 452, 300, 76},
                                 {40, 368, 300, 64},
                                 {40, 288, 300, 64},
                                 {40, 208, 300, 64},
                                 {820, 188, 420, 64}};
// A Back button top-left above a row of cards, the first card right under it.
const std::vector<Rect> kTracks = {
    {20, 632, 166, 62}, {25, 200, 150, 56}, {205, 200, 150, 56}, {385, 200, 150, 56}};
// Two buttons in a row with a third below the right one, and a near one up and off to the right.
const std::vector<Rect> kDialog = {
    {370, 230, 240, 70}, {670, 230, 240, 70}, {670, 100, 240, 70}, {640, 420, 60, 40}};

struct MoveCase {
    std::string what;
    const std::vector<Rect>* layout;
    size_t from;
    FocusMove move;
    size_t want;
};

TEST(FocusDirection, ADirectionGoesToTheNearestButtonThatWayOrStays) {
    const std::vector<MoveCase> cases = {
        {"down the column", &kMenu, 0, FocusMove::Down, 1},
        {"up the column", &kMenu, 2, FocusMove::Up, 1},
        {"nothing above the top", &kMenu, 0, FocusMove::Up, 0},
        {"nothing left of the column", &kMenu, 1, FocusMove::Left, 1},
        {"right to the panel although it is lower", &kMenu, 0, FocusMove::Right, 4},
        {"back left to the button level with it", &kMenu, 4, FocusMove::Left, 3},
        {"down from Back to the card under it", &kTracks, 0, FocusMove::Down, 1},
        {"along the row of cards", &kTracks, 1, FocusMove::Right, 2},
        {"up from any card to Back", &kTracks, 3, FocusMove::Up, 0},
        {"straight across beats a nearer one off to the side", &kDialog, 0, FocusMove::Right, 1},
        {"down below the right button", &kDialog, 1, FocusMove::Down, 2},
        {"nothing right of the right button", &kDialog, 1, FocusMove::Right, 1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::nextFocus(*c.layout, c.from, c.move), std::optional<size_t>(c.want));
    }
}

TEST(FocusDirection, TheFirstFocusIsTheFirstInReadingOrder) {
    struct Case {
        std::string what;
        std::vector<Rect> layout;
        std::optional<size_t> want;
    };
    const std::vector<Case> cases = {
        {"the top of a column, listed last", {{0, 100, 50, 20}, {0, 200, 50, 20}}, 1},
        {"the left of a row", {{300, 100, 50, 20}, {100, 100, 50, 20}}, 1},
        {"the earliest of two alike", {{100, 100, 50, 20}, {100, 100, 50, 20}}, 0},
        {"a small button higher up before a big one", {{0, 0, 600, 300}, {700, 290, 40, 20}}, 1},
        {"none at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::firstFocus(c.layout), c.want);
    }
    EXPECT_EQ(engine::nextFocus({}, 0, FocusMove::Down), std::nullopt);
}

}  // namespace
