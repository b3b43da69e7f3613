/*
 * Runs a sliding colour picker in immediate mode and paints the chosen colour on the car that
 * update() found. Each pass through _DrawGUI advances the slide, lets the pointer move mState from
 * Hidden through Showing, Showed and Hidding back to Hidden, and picks colours only while Showed.
 * TempColor holds the preview and SelectedColor the last applied or received colour. The text
 * fields and slider values mirror TempColor and can be read back into it. start() sets the closed
 * size and makes the swatch, so it belongs before the first pass.
 */
#include "game/paint/ColorPicker.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/scene/World.h"
#include "game/paint/ChannelText.h"
#include "game/paint/PaintTarget.h"

namespace game {

namespace {

constexpr float kSideGap = 10.0f;  // between the square and the swatch and edit column

// A text that is not a whole 0..255 keeps the channel it stands for (a received 0.5 gives 127.5):
// the edit column then leaves that channel alone rather than guessing.
float channelFrom(const std::string& text, float current) {
    std::optional<int> v = channeltext::read(text);
    return v ? static_cast<float>(*v) / 255.0f : current;
}

}  // namespace

ColorPicker::ColorPicker() {
    registerMethod("NotifyColor",
                   [this](const engine::MessageArg& a) { NotifyColor(engine::argColor(a)); });
    registerMethod("SetColor",
                   [this](const engine::MessageArg& a) { SetColor(engine::argColor(a)); });
    registerMethod("ApplyColor", [this](const engine::MessageArg&) { ApplyColor(); });
}

ColorPicker::~ColorPicker() = default;

ColorPicker::Areas ColorPicker::areasFor(float c) const {
    const engine::Vec2 s = startPos;
    // The strip scales with the square: with the default sizes an edge of 200 gives a strip of 16,
    // and the closed edge of 20 gives 1.6.
    const float strip = alphaGradientHeight * c / static_cast<float>(sizeFull);
    Areas a;
    a.colourSquare = engine::Rect(s.x, s.y, c, c);
    a.alphaStrip = engine::Rect(s.x, s.y + c, c, strip);
    a.panel = engine::Rect(s.x, s.y, c, c + strip);
    a.swatch = engine::Rect(s.x + c + kSideGap, s.y, 40.0f, 20.0f);
    a.title = engine::Rect(s.x + c + 60.0f, s.y, 200.0f, 30.0f);
    a.editColumn = engine::Rect(s.x + c + kSideGap, s.y + 30.0f, 40.0f, 140.0f);
    a.sliderColumn = engine::Rect(s.x + c + 50.0f, s.y + 30.0f, 60.0f, 140.0f);
    return a;
}

void ColorPicker::start() {
    sizeCurr = static_cast<float>(sizeHidden);
    // The swatch has to exist before the message below goes out: a receiver that answers at once
    // reaches SetColor, which skips the swatch while there is none.
    txColorDisplay = std::make_shared<engine::Texture2D>(1, 1, false);
    txColorDisplay->filter = engine::FilterMode::Point;
    if (engine::GameObject* r = receiver.get())
        r->sendMessage(colorGetFunctionName, engine::Ref<engine::Object>(this));
}

void ColorPicker::update() {
    PaintTarget t = PaintTarget::find();
    if (!t.player) return;  // the target found last stays in use
    player = t.player;
    customizations = t.customizations;
}

void ColorPicker::onGui(engine::GuiPass& pass) {
    if (!useExternalDrawer) _DrawGUI(pass);
}

void ColorPicker::onDisable() {
    if (mState == ESTATE::Hidden) return;
    SetColor(SelectedColor);
    mState = ESTATE::Hidden;
    // slide() returns early in the Hidden state, so a size left over from an interrupted slide
    // would stay on screen without this reset.
    sizeCurr = static_cast<float>(sizeHidden);
    dt = 0.0f;
}

void ColorPicker::SetColor(engine::Color color) {
    TempColor = color;
    if (txColorDisplay) {
        txColorDisplay->setPixel(0, 0, color);
        txColorDisplay->apply();
    }
}

// Takes a colour from outside without painting the car or messaging the receiver, so a receiver
// can call it from its own handler without a loop. SetColor comes first because both updates below
// copy from TempColor.
void ColorPicker::NotifyColor(engine::Color color) {
    SetColor(color);
    SelectedColor = color;
    UpdateColorEditFields(false);
    UpdateColorSliders(false);
}

void ColorPicker::SetTitle(std::string title, engine::Color colour) {
    Title = std::move(title);
    textColor = colour;
}

void ColorPicker::ApplyColor() {
    // The choice is kept even when there is nothing to paint; only the message to the receiver
    // depends on the paint having succeeded.
    SelectedColor = TempColor;
    if (!PaintTarget::paint(customizations, TempColor)) return;
    if (engine::GameObject* r = receiver.get()) r->sendMessage(colorSetFunctionName, SelectedColor);
}

// Works in two directions: unfocused writes TempColor out as text, focused parses the text back
// into TempColor. A channel of 0.5 is written as 127.5, which does not parse as a whole number, so
// reading it back leaves 0.5 untouched.
void ColorPicker::UpdateColorEditFields(bool isFocused) {
    if (!isFocused) {
        txtR = channeltext::write(TempColor.r);
        txtG = channeltext::write(TempColor.g);
        txtB = channeltext::write(TempColor.b);
        txtA = channeltext::write(TempColor.a);
        return;
    }
    SetColor(engine::Color(channelFrom(txtR, TempColor.r), channelFrom(txtG, TempColor.g),
                           channelFrom(txtB, TempColor.b), channelFrom(txtA, TempColor.a)));
}

void ColorPicker::UpdateColorSliders(bool isFocused) {
    if (isFocused)
        SetColor(engine::Color(valR, valG, valB, valA));
    else
        copyColourToSliders();
}

void ColorPicker::copyColourToSliders() {
    valR = TempColor.r;
    valG = TempColor.g;
    valB = TempColor.b;
    valA = TempColor.a;
}

void ColorPicker::slide() {
    const bool opening = mState == ESTATE::Showing;
    if (!opening && mState != ESTATE::Hidding) return;
    const float from = static_cast<float>(opening ? sizeHidden : sizeFull);
    const float to = static_cast<float>(opening ? sizeFull : sizeHidden);
    // A slide time of zero (or below) set in the scene means no slide, never a 0/0 size.
    const float t = animTime > 0.0f ? dt / animTime : std::numeric_limits<float>::infinity();
    // With the default sizes and an animTime of 0.25, a dt of 0.125 gives t = 0.5 and an edge of
    // 20 + 180 * 0.5 = 110.
    sizeCurr = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    // Infinity also passes this test, so a slide without duration reaches its end size and its end
    // state in the same pass.
    if (t > 1.0f) mState = opening ? ESTATE::Showed : ESTATE::Hidden;
    dt += engine::Time::deltaTime();
}

// Expects p inside the colour square and a sizeCurr above zero, which the caller ensures by
// testing the square while Showed. With a 256 pixel texture on an edge of 200, an offset of (100,
// 0) reads column 128 of row 255, the top row.
engine::Color ColorPicker::pixelUnder(engine::Vec2 p) const {
    const engine::Texture2D& tex =
        colorSpace ? *colorSpace : throw engine::MissingReference("colorSpace");
    const float w = static_cast<float>(tex.width());
    const float h = static_cast<float>(tex.height());
    // Texture rows count from the bottom, GUI rows from the top.
    const int column = static_cast<int>((p.x - startPos.x) * (w / sizeCurr));
    const int row = tex.height() - 1 - static_cast<int>((p.y - startPos.y) * (h / sizeCurr));
    return tex.getPixel(column, row);
}

void ColorPicker::_DrawGUI(engine::GuiPass& pass) {
    using engine::GuiEventType;
    if (!titleStyle) {
        titleStyle = engine::GuiStyle::label();
        titleStyle->textColor = textColor;
    }

    // The title, the swatch and the two columns keep the size from before this pass's slide.
    const Areas before = areasFor(sizeCurr);
    pass.label(before.title, Title, *titleStyle);
    pass.drawTexture(before.swatch, txColorDisplay.get());

    slide();

    const Areas now = areasFor(sizeCurr);
    pass.drawTexture(now.colourSquare, colorSpace.get());

    const engine::GuiEvent& e = pass.event();
    const engine::Vec2 p = e.mousePosition;
    const bool insidePanel = now.panel.contains(p);

    const bool openKind = e.type == GuiEventType::Release || e.type == GuiEventType::Move ||
                          e.type == GuiEventType::Drag;
    // A press is not among the opening events, but a plain move over the closed panel is.
    if (openKind && insidePanel && mState == ESTATE::Hidden) {
        ColorPicker* active = activeColorPicker.get();
        // The reference is not cleared on closing; the other picker's Hidden state is what frees
        // the slot. A picker still sliding shut therefore blocks this one.
        if (!active || active->mState == ESTATE::Hidden) {
            mState = ESTATE::Showing;
            activeColorPicker = engine::Ref<ColorPicker>(this);
            dt = 0.0f;
        }
    }

    const bool closeTrigger =
        e.type == GuiEventType::Release ||
        ((e.type == GuiEventType::Press || e.type == GuiEventType::Move) && !insidePanel);
    // The release that has just opened the panel also gets here, but the state is Showing by then,
    // so it does not close it again.
    if (closeTrigger) {
        if (mState == ESTATE::Showed) {
            // A release applies the preview left by earlier passes, without sampling under the
            // pointer again.
            if (e.type == GuiEventType::Release)
                ApplyColor();
            else
                SetColor(SelectedColor);
            mState = ESTATE::Hidding;
            dt = 0.0f;
        }
        return;
    }

    if (mState != ESTATE::Showed) return;
    if (now.colourSquare.contains(p)) {
        SetColor(pixelUnder(p));
        if (e.type == GuiEventType::Drag) ApplyColor();
        UpdateColorEditFields(false);
        copyColourToSliders();
    } else if (now.alphaStrip.contains(p)) {
        // The alpha strip is not drawn and changes nothing.
    } else if (before.editColumn.contains(p)) {
        UpdateColorEditFields(true);
        copyColourToSliders();
    } else if (before.sliderColumn.contains(p)) {
        UpdateColorEditFields(false);
        UpdateColorSliders(true);
    } else {
        SetColor(SelectedColor);
    }
}

}  // namespace game
