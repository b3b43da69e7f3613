#include "content/menu/DisplaySettingsPage.h"

#include <cmath>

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
            return "3D view at three quarters size, edges smoothed in the upscale.\n"
                   "Shadows to 100 m; far scenery simpler sooner.";
        case QualityLevel::High:
            return "3D view at full size, every effect on.";
        case QualityLevel::Auto:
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
    GameObject& p = panel(root, "DisplayPanel", kCentre, {0, 0}, {900, 420}, kDialog).gameObject();
    label(p, "Title", "Display", kTop, {0, -14}, {600, 56}, 42.0f);
    label(p, "QualityLabel", "Picture quality", kTopLeft, {40, -100}, {260, 40}, 28.0f, kDim,
          engine::TextAnchor::MiddleLeft);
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
                                   kTopLeft, {x, -94}, {130, 56});
        const int value = static_cast<int>(options[i].level);
        choice.options.push_back({&b, value});
        b.onClick.add(choice, &game::SettingChoice::choose, value);
    }
    page.info_ = &label(p, "TextQualityInfo", "", kTopLeft, {40, -180}, {820, 90}, 24.0f, kWhite,
                        engine::TextAnchor::UpperLeft);
    page.scale_ = &label(p, "TextQualityScale", "", kTopLeft, {40, -280}, {820, 36}, 22.0f, kDim,
                         engine::TextAnchor::MiddleLeft);
    button(p, "ButtonCloseDisplay", "Done", kBottomRight, {-40, 18}, {240, 56})
        .onClick.add(page, &DisplaySettingsPage::close);
    root.setActive(false);
    return page;
}

void DisplaySettingsPage::open() {
    update();
    gameObject().setActive(true);
}

void DisplaySettingsPage::close() { gameObject().setActive(false); }

void DisplaySettingsPage::update() {
    const QualityLevel level = storedLevel();
    if (info_) info_->text = levelSummary(level);
    if (!scale_) return;
    // What the renderer draws at now: the host applies the stored level from the next frame on.
    const engine::Renderer* r = engine::Renderer::current();
    const float scale = r ? r->quality.preset().renderScale : 1.0f;
    scale_->text =
        "3D view drawn at " + std::to_string(std::lround(scale * 100.0f)) + " % of the window now";
}

}  // namespace content
