#include "content/menu/DisplaySettingsPage.h"

#include <string>
#include <utility>
#include <vector>

#include "content/base/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefsKeys.h"
#include "game/menu/SettingChoice.h"

namespace content {

using namespace menuui;

DisplaySettingsPage& DisplaySettingsPage::build(engine::Scene& scene) {
    using engine::GameObject;
    GameObject& root = engine::UiFactory::canvas(scene, "DisplaySettingsCanvas", 35).gameObject();
    auto& page = root.addComponent<DisplaySettingsPage>();
    dimmer(root, 0.75f);
    GameObject& p = panel(root, "DisplayPanel", kCentre, {0, 0}, {860, 560}, kDialog).gameObject();
    label(p, "Title", "Display", kTop, {0, -14}, {600, 60}, 46.0f);

    // Each row: a caption and a button per value; the stored value's button is highlighted and a
    // press stores it (the display follows the store each frame).
    auto row = [&](const std::string& caption, float y, const char* key, int32_t defaultValue,
                   const std::vector<std::pair<std::string, int32_t>>& buttons,
                   const std::vector<std::string>& captions) {
        label(p, caption + "Label", caption, kTopLeft, {40, y}, {260, 40}, 28.0f, kDim,
              engine::TextAnchor::MiddleLeft);
        auto& choice = p.addComponent<game::SettingChoice>();
        choice.key = key;
        choice.defaultValue = defaultValue;
        const float w = buttons.size() == 3 ? 160.0f : 200.0f;
        for (size_t b = 0; b < buttons.size(); ++b) {
            const float x = 310.0f + static_cast<float>(b) * (w + 10.0f);
            engine::Button& btn =
                button(p, buttons[b].first, captions[b], kTopLeft, {x, y + 6}, {w, 56});
            choice.options.push_back({&btn, buttons[b].second});
            btn.onClick.add(choice, &game::SettingChoice::choose, buttons[b].second);
        }
    };
    row("Frame rate", -100, game::keys::kFrameRate, game::keys::kFrameRateDefault,
        {{"ButtonFrameRate30", 30},
         {"ButtonFrameRate60", 60},
         {"ButtonFrameRateDisplay", game::keys::kFrameRateDisplay}},
        {"30", "60", "Display"});
    row("Vsync", -170, game::keys::kVsync, 1, {{"ButtonVsyncOn", 1}, {"ButtonVsyncOff", 0}},
        {"On", "Off"});
    row("Fullscreen", -240, game::keys::kFullscreen, 0,
        {{"ButtonFullscreenOn", 1}, {"ButtonFullscreenOff", 0}}, {"On", "Off"});

    // Graphics: what the frame costs. The quality levels take their row here when they come;
    // until then the one choice is edge smoothing (tyre smoke is on the settings page).
    label(p, "GraphicsTitle", "Graphics", kTopLeft, {40, -305}, {400, 36}, 26.0f, kAccent,
          engine::TextAnchor::MiddleLeft);
    row("Edge smoothing", -360, game::keys::kEdgeSmoothing, 1,
        {{"ButtonEdgeSmoothingOn", 1}, {"ButtonEdgeSmoothingOff", 0}}, {"On", "Off"});
    label(p, "DisplayHint", "F11 or Alt+Enter switch fullscreen too. Menus idle at 30 frames.",
          kTop, {0, -432}, {800, 30}, 20.0f, kDim);
    button(p, "ButtonCloseDisplay", "Done", kBottom, {0, 22}, {220, 60}, kAccent)
        .onClick.add(page, &DisplaySettingsPage::close);
    root.setActive(false);
    return page;
}

void DisplaySettingsPage::open() { gameObject().setActive(true); }
void DisplaySettingsPage::close() { gameObject().setActive(false); }

}  // namespace content
