// Labels: rich-text line breaks, the glyphs the game shows, and what scripts read back.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImGuiOverlay.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UiFactory.h"

using engine::RichText;
using engine::UiFactory;
using engine::Vec2;

namespace {

// One markup string and the exact text it must turn into; where the two are equal, the input has
// to pass through unchanged.
struct BreakCase {
    const char* markup;
    const char* shown;
};

class RichTextBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(RichTextBreaks, BrBecomesALineBreak) {
    EXPECT_EQ(RichText::toPlainLines(GetParam().markup), GetParam().shown);
}

// The tag matches in any letter case and with an optional space and slash, so "a<BR>b<Br/>c<br
// />d" gives four lines. A lone "<br>" still yields its newline, while an unclosed "a<br" or a
// longer name such as "<brx>" is left alone. Cases are named by index because gtest accepts only
// letters, digits and underscores in a parameter name, which rules out the markup itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextBreaks,
    ::testing::Values(BreakCase{"plain", "plain"}, BreakCase{"a<br>b", "a\nb"},
                      BreakCase{"<br>", "\n"}, BreakCase{"a<BR>b<Br/>c<br />d", "a\nb\nc\nd"},
                      BreakCase{"a<br><br>b", "a\n\nb"},
                      BreakCase{"x<b>y</b>", "x<b>y</b>"},  // other tags show as written
                      BreakCase{"a<br", "a<br"}, BreakCase{"a<brx>b", "a<brx>b"}, BreakCase{"", ""},
                      BreakCase{"mousePositiopn=(512.00, 300.00, 0.00)<br>delta=(-12.50, 40.00)",
                                "mousePositiopn=(512.00, 300.00, 0.00)\ndelta=(-12.50, 40.00)"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The text is assigned twice with a read in between, so a display string kept from the first read
// would fail the second check.
TEST(RichTextLabel, DisplayFollowsTextChanges) {
    RichText t;
    t.text = "one<br>two";
    EXPECT_EQ(t.displayedText(), "one\ntwo");
    t.text = "three<br>four<br>five";
    EXPECT_EQ(t.displayedText(), "three\nfour\nfive");
}

TEST(TextLayout, LineBreaksStackLinesAndWrapBreaksLongOnes) {
    engine::TextLook look;
    look.pixels = 20.0f;
    look.wrap = false;
    ImVec2 one = engine::TextPainter::measure("x=0.5 y=0.33333334", look, 1000.0f);
    // Four breaks make five lines, and at 20 pixels each the height must be exactly 100, with no
    // extra spacing between lines.
    ImVec2 five = engine::TextPainter::measure(RichText::toPlainLines("a<br>b<br>c<br>d<br>e"),
                                               look, 1000.0f);
    EXPECT_FLOAT_EQ(one.y, 20.0f);
    EXPECT_FLOAT_EQ(five.y, 100.0f);
    look.wrap = true;
    // The limit is 60% of the width measured for the single line above, so it scales with the font
    // instead of being a fixed pixel count.
    ImVec2 wrapped =
        engine::TextPainter::measure("several words that cannot fit", look, one.x * 0.6f);
    EXPECT_GT(wrapped.y, 20.0f);
    EXPECT_LE(wrapped.x, one.x * 0.6f + 1.0f);
}

TEST(Fonts, TheGamesGlyphsAreInTheAtlas) {
    auto& overlay = engine::ImGuiOverlay::instance();
    // The game ships its font: it is never looked for among the system's.
    ASSERT_TRUE(overlay.usesDejaVu());
    // These are º, °, ñ, the left and right triangles, and €. A failure prints the code point in
    // hex, as it is written here.
    for (unsigned cp : {0x00BAu, 0x00B0u, 0x00F1u, 0x25C0u, 0x25B6u, 0x20ACu})
        EXPECT_TRUE(overlay.hasGlyph(cp)) << std::hex << cp;
}

// No frame is run in this test, so the lookups and the button centres have to work straight from
// the scene's objects.
TEST(LabelQueries, FindActiveLabelsAndButtonsByNameOrLabel) {
    uitest::UiTestWorld w;
    engine::Canvas& canvas = UiFactory::canvas(w.scene(), "Canvas");
    auto& root = canvas.gameObject();
    UiFactory::text(root, "TextKmh", "57", Vec2(0.5f), Vec2(0.0f), Vec2(100.0f, 40.0f));
    UiFactory::richText(root, "DebugText", "a<br>b", Vec2(0.5f), Vec2(0.0f), Vec2(100.0f, 40.0f));
    engine::Text& hidden =
        UiFactory::text(root, "TextHidden", "x", Vec2(0.5f), Vec2(0.0f), Vec2(10.0f, 10.0f));
    hidden.gameObject().setActive(false);
    // Both back buttons share name and label, so only their order under the canvas tells them
    // apart; the one added later lies on top.
    engine::Button& back1 =
        UiFactory::button(root, "ButtonBack", "Back", Vec2(0.0f), Vec2(10.0f), Vec2(100.0f, 50.0f));
    engine::Button& back2 = UiFactory::button(root, "ButtonBack", "Back", Vec2(1.0f), Vec2(-10.0f),
                                              Vec2(100.0f, 50.0f));
    engine::Button& play = UiFactory::button(root, "ButtonPlay", "Play", Vec2(0.5f),
                                             Vec2(0.0f, -200.0f), Vec2(200.0f, 80.0f));

    EXPECT_EQ(w.ui.findLabelText("TextKmh"), "57");
    // A script gets the markup as it was set, not the displayed text with its line break.
    EXPECT_EQ(w.ui.findLabelText("DebugText"), "a<br>b");
    EXPECT_EQ(w.ui.findLabelText("TextHidden"), std::nullopt);
    EXPECT_EQ(w.ui.findLabelText("Nothing"), std::nullopt);

    EXPECT_EQ(w.ui.findButton("ButtonPlay"), &play);
    EXPECT_EQ(w.ui.findButton("Play"), &play);         // by its label
    EXPECT_EQ(w.ui.findButton("ButtonBack"), &back2);  // the topmost of two
    back2.gameObject().setActive(false);
    EXPECT_EQ(w.ui.findButton("ButtonBack"), &back1);
    // A disabled button is still found by default; passing true as the second argument leaves out
    // those that can't be pressed.
    play.interactable = false;
    EXPECT_EQ(w.ui.findButton("ButtonPlay"), &play);
    EXPECT_EQ(w.ui.findButton("ButtonPlay", true), nullptr);

    // The centre in top-left pixels: 200×80 at (0, −200) from the screen centre.
    EXPECT_EQ(engine::UiSystem::buttonCenterTopLeft(play), Vec2(640.0f, 560.0f));
    // Anchored bottom-left, its near corner is 10 pixels in from both edges. Half of 100×50 puts
    // the centre at (60, 35) from the bottom, which becomes y = 685 counted from the top.
    EXPECT_EQ(engine::UiSystem::buttonCenterTopLeft(back1), Vec2(60.0f, 720.0f - 35.0f));
}

TEST(Overlay, HeadlessFrameBuildsGeometryButDrawsNothing) {
    uitest::UiTestWorld w;
    engine::Canvas& canvas = UiFactory::canvas(w.scene(), "Canvas");
    UiFactory::button(canvas.gameObject(), "B", "Angle 27º", Vec2(0.5f), Vec2(0.0f),
                      Vec2(200.0f, 80.0f));
    w.frame();
    EXPECT_EQ(w.ui.lastWidgetCount(), 2u);  // the button and its label
    // A single quad has four vertices, so the button's background alone would not pass; the label
    // must add geometry too.
    EXPECT_GT(w.ui.lastVertexCount(), 4u);
    EXPECT_FALSE(w.ui.lastFrameDrawn());
}

}  // namespace
