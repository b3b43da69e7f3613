#pragma once
// The sliding colour-picker panel, drawn with the immediate-mode GUI. Closed it is a small square
// with a swatch and a title beside it; a tap slides it open into a large colour square. Touching
// the square previews the colour under the finger, dragging applies it, lifting applies it and
// closes the panel; a press outside closes it without applying. Applying paints the car on show
// (found by the tag "CarColor" every frame) and then sends the colour to `receiver`.
//
// Messages with the receiver: on the first frame the panel sends `colorGetFunctionName` with
// itself as the argument (engine::argObject<ColorPicker>), and the receiver answers by calling
// NotifyColor with its colour; every apply sends `colorSetFunctionName` with the colour. No
// component has to answer either.
//
// Several pickers may exist; only one is open at a time. With `useExternalDrawer` set, another
// component calls _DrawGUI once per GUI pass, ordering several pickers by `drawOrder`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/gui/GuiPass.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/gl/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"
#include "game/paint/CarColor.h"

namespace game {

enum class ESTATE : int32_t { Hidden = 0, Showed = 1, Showing = 2, Hidding = 3 };

class ColorPicker : public engine::Component {
  public:
    ColorPicker();
    ~ColorPicker() override;

    // Set in the scene.
    std::shared_ptr<engine::Texture2D>
        colorSpace;  // drawn in the square, sampled under the pointer
    std::string Title = "Color Picker";
    engine::Vec2 startPos{20.0f, 20.0f};  // top-left of the colour square, GUI coordinates
    engine::Ref<engine::GameObject> receiver;
    std::string colorSetFunctionName = "OnSetNewColor";
    std::string colorGetFunctionName = "OnGetColor";
    bool useExternalDrawer = false;
    int32_t drawOrder = 0;

    // Working state.
    engine::Ref<engine::GameObject> player;               // the object found by the tag "CarColor"
    engine::Ref<CarColor> customizations;                 // the paint target
    engine::Color TempColor{0.0f, 0.0f, 0.0f, 0.0f};      // being previewed
    engine::Color SelectedColor{0.0f, 0.0f, 0.0f, 0.0f};  // last applied or received
    static inline engine::Ref<ColorPicker> activeColorPicker;  // the picker that opened last
    ESTATE mState = ESTATE::Hidden;
    int32_t sizeFull = 200;
    int32_t sizeHidden = 20;
    float animTime = 0.25f;
    float dt = 0.0f;
    float sizeCurr = 0.0f;
    float alphaGradientHeight = 16.0f;
    std::optional<engine::GuiStyle> titleStyle;  // made on the first pass
    engine::Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<engine::Texture2D> txColorDisplay;  // the 1×1 swatch
    std::string txtR, txtG, txtB, txtA;                 // channels × 255 as text
    float valR = 0.0f, valG = 0.0f, valB = 0.0f, valA = 0.0f;

    void start() override;
    void update() override;
    void onGui(engine::GuiPass& pass) override;
    // Hidden with its screen while open or sliding (Back folds the paint panel away): the preview
    // is dropped as a press outside drops it and the panel comes back closed, so the next pointer
    // event cannot apply a colour the player left behind.
    void onDisable() override;

    void SetColor(engine::Color color);
    engine::Color GetColor() const { return TempColor; }
    void NotifyColor(engine::Color color);
    void SetTitle(std::string title, engine::Color textColor);
    void ApplyColor();
    // One GUI pass of the panel: draws on repaint passes, reacts to the pointer on every pass.
    void _DrawGUI(engine::GuiPass& pass);  // NOLINT(bugprone-reserved-identifier): the name the
                                           // picker is known by

    // The panel's areas for a colour-square edge of `size` (GUI coordinates).
    struct Areas {
        engine::Rect colourSquare, alphaStrip, panel, swatch, title, editColumn, sliderColumn;
    };
    Areas areasFor(float size) const;

  private:
    void UpdateColorEditFields(bool isFocused);
    void UpdateColorSliders(bool isFocused);
    void copyColourToSliders();
    void slide();
    engine::Color pixelUnder(engine::Vec2 p) const;
};

}  // namespace game
