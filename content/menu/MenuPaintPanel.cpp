#include "content/menu/MenuPaintPanel.h"

#include <string>

#include "content/base/MenuWidgets.h"
#include "content/menu/PickerPlacement.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFactory.h"
#include "game/paint/CarPaintReceiver.h"
#include "game/paint/ColorPick.h"
#include "game/paint/ColorPicker.h"
#include "game/paint/ColorSpaceTexture.h"
#include "game/paint/PaletteColors.h"
#include "game/paint/UiCarCustomization.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using namespace menuui;

void buildPaintControls(GameObject& panel, GameObject& developerOverlay) {
    auto& palette = panel.addComponent<game::UiCarCustomization>();
    const struct {
        const char* name;
        Color colour;
        void (game::UiCarCustomization::*op)();
    } swatches[] = {
        {"Red", game::palette::kRed, &game::UiCarCustomization::setColorRed},
        {"Green", game::palette::kGreen, &game::UiCarCustomization::setColorGreen},
        {"White", game::palette::kWhite, &game::UiCarCustomization::setColorWhite},
        {"Black", game::palette::kBlack, &game::UiCarCustomization::setColorBlack},
        {"Gray", game::palette::kGray, &game::UiCarCustomization::setColorGray},
        {"Yellow", game::palette::kYellow, &game::UiCarCustomization::setColorYellow},
        {"Blue", game::palette::kBlue, &game::UiCarCustomization::setColorBlue},
        {"Cyan", game::palette::kCyan, &game::UiCarCustomization::setColorCyan},
        {"Magenta", game::palette::kMagenta, &game::UiCarCustomization::setColorMagenta},
        {"Orange", game::palette::kOrange, &game::UiCarCustomization::setColorOrange},
    };
    for (int i = 0; i < 10; ++i) {
        const float x = 20.0f + 84.0f * static_cast<float>(i % 5);
        const float y = -64.0f - 60.0f * static_cast<float>(i / 5);
        engine::Button& b = button(panel, std::string("ButtonColor") + swatches[i].name, "",
                                   kTopLeft, {x, y}, {74, 50}, swatches[i].colour);
        b.onClick.add(palette, swatches[i].op);
    }

    // The texture picker: hold on the image to paint with the colour under the finger. Its pivot
    // is at its centre, so the pixel read is the one under the pointer. It sits right of the
    // sliding picker's open square and below its swatch and title.
    engine::Image& image =
        UiFactory::image(panel, "ColorPickImage", kCentre, {110, -80}, {190, 120});
    auto colours = game::ColorSpaceTexture::make();
    image.texture = colours;
    // Its pointer read-out is for developers: it goes on their overlay, not on the player's panel.
    engine::RichText& readout = UiFactory::richText(developerOverlay, "ColorPickReadout", "",
                                                    kBottomLeft, {16, 16}, {420, 110}, 16.0f);
    readout.wrap = false;
    auto& pick = image.gameObject().addComponent<game::ColorPick>();
    pick.DebugText = &readout;

    // The sliding panel, closed under the palette; open, its square fills the panel's left part.
    GameObject& receiver = panel.scene().createObject("ColorPickerReceiver", &panel);
    receiver.addComponent<game::CarPaintReceiver>();
    engine::RectTransform& spot = UiFactory::group(panel, "ColorPickerSpot");
    spot.place(kTopLeft, {20, -190}, {20, 20});
    GameObject& pickerObject = panel.scene().createObject("ColorPicker", &panel);
    auto& picker = pickerObject.addComponent<game::ColorPicker>();
    picker.colorSpace = colours;
    picker.receiver = &receiver;
    picker.SetTitle("Custom", Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto& placement = pickerObject.addComponent<PickerPlacement>();
    placement.picker = &picker;
    placement.spot = &spot;
}

}  // namespace content
