// A settings row: the stored value's button is the highlighted one, and only offered values are
// stored.
#include <gtest/gtest.h>

#include <string>

#include "game/core/PrefsKeys.h"
#include "game/menu/SettingChoice.h"
#include "tests/menu/MenuTestBase.h"

namespace menutest {
namespace {

namespace keys = game::keys;

// With stored false the key stays absent and value is ignored. A chosen of -1 means that no option
// matches.
struct RowCase {
    std::string name;
    bool stored;
    int32_t value;
    int chosen;  // option index shown
};

class AssistRow : public MenuTestBase, public ::testing::WithParamInterface<RowCase> {
  protected:
    // Builds a row whose option indexes equal their values, 0 to 2, so either can be compared with
    // the other. A test that needs a stored value writes it before calling this.
    game::SettingChoice& row() {
        app.loadScene("Settings", [](engine::Scene& s) {
            auto& c = s.createObject("Assist").addComponent<game::SettingChoice>();
            c.key = keys::kDriftAssist;
            c.defaultValue = keys::kDriftAssistNormal;
            for (int v = 0; v < 3; ++v)
                c.options.push_back(
                    {&s.createObject("Button" + std::to_string(v)).addComponent<engine::Button>(),
                     v});
        });
        return *find("Assist").getComponent<game::SettingChoice>();
    }
};

TEST_P(AssistRow, HighlightsTheStoredValue) {
    const RowCase& c = GetParam();
    if (c.stored) store(keys::kDriftAssist, c.value);
    game::SettingChoice& r = row();
    frame();
    EXPECT_EQ(r.chosenOption(), c.chosen);
    // Checks both directions: the chosen button has the highlight colour and the others do not.
    // With chosen at -1 no button may have it.
    for (int i = 0; i < 3; ++i) {
        const engine::Color& colour = button("Button" + std::to_string(i)).color;
        EXPECT_EQ(colour == r.chosenColor, i == c.chosen) << i;
    }
}

// An absent key falls back to the default, which is option 1. The value 9 lies outside 0 to 2, so
// nothing is highlighted.
INSTANTIATE_TEST_SUITE_P(Values, AssistRow,
                         ::testing::Values(RowCase{"AbsentIsNormal", false, 0, 1},
                                           RowCase{"Off", true, 0, 0},
                                           RowCase{"Strong", true, 2, 2},
                                           RowCase{"UnknownShowsNone", true, 9, -1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AssistRow, ChooseStoresOnlyOfferedValues) {
    game::SettingChoice& r = row();
    r.choose(2);
    EXPECT_EQ(stored(keys::kDriftAssist), 2);
    // 3 and -1 lie just outside the offered range on either side, and both calls must leave the
    // stored 2 alone, neither clamping nor clearing it.
    r.choose(3);
    r.choose(-1);
    EXPECT_EQ(stored(keys::kDriftAssist), 2);
    frame();
    EXPECT_EQ(r.chosenOption(), 2);
}

}  // namespace
}  // namespace menutest
