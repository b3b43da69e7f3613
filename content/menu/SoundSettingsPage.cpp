/*
 * Builds a hidden dialog with three volume rows and keeps its readouts in step with the stored
 * volumes. Each row pairs a read function with a step function from the sound store. The minus and
 * plus buttons only call the step function; the number and the bar change when update() next reads
 * the store, so the page keeps no volume of its own.
 */
#include "content/menu/SoundSettingsPage.h"

#include <string>

#include "content/base/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/sound/SoundVolumes.h"

namespace content {

using namespace menuui;

SoundSettingsPage& SoundSettingsPage::build(engine::Scene& scene) {
    using engine::GameObject;
    GameObject& root = engine::UiFactory::canvas(scene, "SoundSettingsCanvas", 35).gameObject();
    auto& page = root.addComponent<SoundSettingsPage>();
    dimmer(root, 0.75f);
    GameObject& p = panel(root, "SoundPanel", kCentre, {0, 0}, {820, 500}, kDialog).gameObject();
    label(p, "Title", "Sound", kTop, {0, -14}, {600, 60}, 46.0f);

    struct VolumeRow {
        const char* name;
        const char* caption;
        int (*read)();
        void (*step)(int);
    };
    const VolumeRow rows[3] = {
        {"Master", "Master", &game::SoundVolumes::master, &game::SoundVolumes::stepMaster},
        {"Music", "Music", &game::SoundVolumes::music, &game::SoundVolumes::stepMusic},
        {"Effects", "Effects", &game::SoundVolumes::effects, &game::SoundVolumes::stepEffects},
    };
    for (int r = 0; r < 3; ++r) {
        const VolumeRow& s = rows[r];
        // Rows run down from the panel's top at -110, -195 and -280, which leaves the hint at -350
        // below the last one.
        const float y = -110.0f - 85.0f * static_cast<float>(r);
        const std::string n = s.name;
        label(p, n + "VolumeLabel", s.caption, kTopLeft, {40, y}, {170, 50}, 30.0f, kDim,
              engine::TextAnchor::MiddleLeft);
        // The handlers outlive this function's local table, so they capture a copy of the function
        // pointer, not the row.
        auto step = s.step;
        button(p, "Button" + n + "VolumeDown", "-", kTopLeft, {210, y + 4}, {64, 56}, kButton,
               36.0f)
            .onClick.add([step] { step(-1); }, &page);
        Row& row = page.rows_[static_cast<size_t>(r)];
        row.read = s.read;
        // Segments start every 30 units from 290: a tenth would end at 584, just short of the plus
        // button at 600.
        for (int k = 0; k < kSegments; ++k)
            row.segments[static_cast<size_t>(k)] =
                &panel(p, n + "VolumeSegment" + std::to_string(k + 1), kTopLeft,
                       {290.0f + 30.0f * static_cast<float>(k), y - 12}, {24, 32}, kAccent, 4.0f);
        button(p, "Button" + n + "VolumeUp", "+", kTopLeft, {600, y + 4}, {64, 56}, kButton, 36.0f)
            .onClick.add([step] { step(+1); }, &page);
        row.value = &label(p, "Text" + n + "Volume", "100", kTopLeft, {680, y}, {100, 50}, 30.0f,
                           kWhite, engine::TextAnchor::MiddleRight);
    }
    label(p, "SoundHint", "Music at 0 is silent; the car and the other sounds play on.", kTop,
          {0, -350}, {760, 30}, 20.0f, kDim);
    button(p, "ButtonCloseSound", "Done", kBottom, {0, 22}, {220, 60}, kAccent)
        .onClick.add(page, &SoundSettingsPage::close);
    root.setActive(false);
    return page;
}

void SoundSettingsPage::open() {
    // Refreshed before it is shown, so the page doesn't appear with the "100" and fully lit bars
    // it was built with.
    update();
    gameObject().setActive(true);
}

void SoundSettingsPage::close() { gameObject().setActive(false); }

// Shown from the store every frame, so the page is right whoever changed a volume.
void SoundSettingsPage::update() {
    for (Row& row : rows_) {
        // The reader is set together with the segments and the text, so a row without one has
        // nothing to draw into.
        if (!row.read) continue;
        const int value = row.read();
        row.value->text = std::to_string(value);
        for (int k = 0; k < kSegments; ++k) {
            engine::Image& seg = row.segments[static_cast<size_t>(k)].require();
            // A segment lights only when its whole step is reached: at three steps k = 0, 1 and 2
            // are lit, and at 0 none.
            seg.color = value >= (k + 1) * game::SoundVolumes::kStep
                            ? kAccent
                            : engine::Color(1, 1, 1, 0.15f);
        }
    }
}

}  // namespace content
