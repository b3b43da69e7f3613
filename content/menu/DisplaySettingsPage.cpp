/*
 * Builds the display page as rows of buttons, each row tied to one stored setting through a
 * SettingChoice component. The page itself applies nothing: a press goes to the component's choose
 * with the button's value. Its own update reads the stored quality level and the renderer's
 * present scale every frame and rewrites the two lines of text under the quality row.
 */
#include "content/menu/DisplaySettingsPage.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/base/MenuWidgets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"
#include "game/menu/SettingChoice.h"

namespace content {

using namespace menuui;
using engine::QualityLevel;

namespace {
// With nothing stored the level reads as Auto, the same default the quality row is given in build.
QualityLevel storedLevel() {
    return engine::qualityLevelFromInt(
        game::PrefsStore::ReadInt(game::keys::kQuality, game::keys::kQualityAuto));
}
}  // namespace

std::string DisplaySettingsPage::levelSummary(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low:
            return "3D view at half size. Off: edge smoothing, soft smoke, headlight pools.\n"
                   "Shadows near the car only; far scenery simpler sooner.";
        case QualityLevel::Medium:
            return "3D view at three quarters size, edges smoothed, then upscaled.\n"
                   "Shadows to 100 m; far scenery simpler sooner.";
        case QualityLevel::High:
            return "3D view at full size, every effect on.";
        case QualityLevel::Auto:
            // Auto leaves the switch for the return below, so a value outside the enum gets Auto's
            // text too and each path returns something.
            break;
    }
    return "Every effect on; the 3D view's size moves between half and full\n"
           "to keep the frame rate steady.";
}

DisplaySettingsPage& DisplaySettingsPage::build(engine::Scene& scene) {
    using engine::GameObject;
    GameObject& root = engine::UiFactory::canvas(scene, "DisplaySettingsCanvas", 35).gameObject();
    auto& page = root.addComponent<DisplaySettingsPage>();
    dimmer(root, 0.75f);
    GameObject& p = panel(root, "DisplayPanel", kCentre, {0, 0}, {900, 640}, kDialog).gameObject();
    label(p, "Title", "Display", kTop, {0, -14}, {600, 56}, 42.0f);

    // Each row: a caption and a button per value; the stored value's button is highlighted and a
    // press stores it (the display follows the store each frame).
    auto row = [&](const std::string& caption, float y, const char* key, int32_t defaultValue,
                   const std::vector<std::pair<std::string, int32_t>>& buttons,
                   const std::vector<std::string>& captions) {
        label(p, caption + "Label", caption, kTopLeft, {40, y}, {260, 40}, 28.0f, kDim,
              engine::TextAnchor::MiddleLeft);
        // All rows put their component on the same panel object; the key is what tells them apart.
        auto& setting = p.addComponent<game::SettingChoice>();
        setting.key = key;
        setting.defaultValue = defaultValue;
        // captions is read with the same index as buttons, so it needs at least as many entries,
        // in the same order.
        for (size_t b = 0; b < buttons.size(); ++b) {
            // Columns start every 140 units and buttons are 130 wide, so three of them sit at 300,
            // 440 and 580 with gaps of 10.
            const float x = 300.0f + static_cast<float>(b) * 140.0f;
            engine::Button& btn =
                button(p, buttons[b].first, captions[b], kTopLeft, {x, y + 6}, {130, 56});
            // The value is given twice, here beside its button and below as the argument of the
            // click. The two must agree, or the highlighted button would not be the one that was
            // pressed.
            setting.options.push_back({&btn, buttons[b].second});
            btn.onClick.add(setting, &game::SettingChoice::choose, buttons[b].second);
        }
    };
    row("Frame rate", -100, game::keys::kFrameRate, game::keys::kFrameRateDefault,
        {{"ButtonFrameRate30", 30},
         {"ButtonFrameRate60", 60},
         {"ButtonFrameRateDisplay", game::keys::kFrameRateDisplay}},
        {"30", "60", "Display"});
    // The default has to be one of the row's button values; here 1 is "On", while fullscreen below
    // starts from 0, "Off".
    row("Vsync", -170, game::keys::kVsync, 1, {{"ButtonVsyncOn", 1}, {"ButtonVsyncOff", 0}},
        {"On", "Off"});
    row("Fullscreen", -240, game::keys::kFullscreen, 0,
        {{"ButtonFullscreenOn", 1}, {"ButtonFullscreenOff", 0}}, {"On", "Off"});

    constexpr float kQualityY = -320.0f;
    label(p, "QualityLabel", "Picture quality", kTopLeft, {40, kQualityY}, {260, 40}, 28.0f, kDim,
          engine::TextAnchor::MiddleLeft);
    // The quality row is written out by hand because its captions come from qualityLevelName and
    // its values from the enum. The fourth button starts at 720 and ends at 850, still inside the
    // 900 wide panel.
    auto& choice = p.addComponent<game::SettingChoice>();
    choice.key = game::keys::kQuality;
    choice.defaultValue = game::keys::kQualityAuto;
    struct Option {
        const char* name;
        QualityLevel level;
    };
    const Option options[] = {{"ButtonQualityLow", QualityLevel::Low},
                              {"ButtonQualityMedium", QualityLevel::Medium},
                              {"ButtonQualityHigh", QualityLevel::High},
                              {"ButtonQualityAuto", QualityLevel::Auto}};
    for (size_t i = 0; i < std::size(options); ++i) {
        const float x = 300.0f + static_cast<float>(i) * 140.0f;
        engine::Button& b = button(p, options[i].name, engine::qualityLevelName(options[i].level),
                                   kTopLeft, {x, kQualityY + 6}, {130, 56});
        // Stored as the enum's integer, which storedLevel turns back through qualityLevelFromInt;
        // renumbering the enum would change what an already stored setting means.
        const int value = static_cast<int>(options[i].level);
        choice.options.push_back({&b, value});
        b.onClick.add(choice, &game::SettingChoice::choose, value);
    }
    // Both texts start empty and are filled by update.
    page.info_ = &label(p, "TextQualityInfo", "", kTopLeft, {40, kQualityY - 70}, {820, 90}, 24.0f,
                        kWhite, engine::TextAnchor::UpperLeft);
    page.scale_ = &label(p, "TextQualityScale", "", kTopLeft, {40, kQualityY - 170}, {820, 36},
                         22.0f, kDim, engine::TextAnchor::MiddleLeft);
    label(p, "DisplayHint", "F11 or Alt+Enter switch fullscreen too. Menus idle at 30 frames.",
          kBottomLeft, {40, 32}, {560, 30}, 20.0f, kDim, engine::TextAnchor::MiddleLeft);
    button(p, "ButtonCloseDisplay", "Done", kBottomRight, {-40, 18}, {240, 56})
        .onClick.add(page, &DisplaySettingsPage::close);
    root.setActive(false);
    return page;
}

void DisplaySettingsPage::open() {
    // Run before the page is shown, so it appears with current texts instead of empty or outdated
    // ones.
    update();
    gameObject().setActive(true);
}

void DisplaySettingsPage::close() { gameObject().setActive(false); }

void DisplaySettingsPage::update() {
    // Read again on each update, so a press on a quality button changes the summary without any
    // call from the button to this page.
    const QualityLevel level = storedLevel();
    if (info_) info_->text = levelSummary(level);
    if (!scale_) return;
    // What the renderer draws at now: the host applies the stored level from the next frame on.
    const engine::Renderer* r = engine::Renderer::current();
    // Without a renderer the scale counts as 1 and the line says 100 %.
    const float scale = r ? r->quality.preset().renderScale : 1.0f;
    // Rounded to whole percent: a scale of 0.75 shows as 75 and 0.667 as 67.
    scale_->text =
        "3D view drawn at " + std::to_string(std::lround(scale * 100.0f)) + " % of the window now";
}

}  // namespace content
