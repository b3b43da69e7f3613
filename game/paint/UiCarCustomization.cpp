/*
 * Turns palette button presses into paint on the car on show. The constructor registers each
 * colour method under its own name, and each of those methods passes one palette constant to
 * paintWith(), which refreshes the target through attach() and then paints it.
 */
#include "game/paint/UiCarCustomization.h"

#include "game/paint/PaintTarget.h"
#include "game/paint/PaletteColors.h"

namespace game {

UiCarCustomization::UiCarCustomization() {
    using Op = void (UiCarCustomization::*)();
    struct Entry {
        const char* name;
        Op op;
    };
    // A new colour needs an entry here as well as its method, or a message with its name finds no
    // handler registered by this class.
    static constexpr Entry kOps[] = {
        {"setColorRed", &UiCarCustomization::setColorRed},
        {"setColorGreen", &UiCarCustomization::setColorGreen},
        {"setColorWhite", &UiCarCustomization::setColorWhite},
        {"setColorBlack", &UiCarCustomization::setColorBlack},
        {"setColorGray", &UiCarCustomization::setColorGray},
        {"setColorYellow", &UiCarCustomization::setColorYellow},
        {"setColorBlue", &UiCarCustomization::setColorBlue},
        {"setColorCyan", &UiCarCustomization::setColorCyan},
        {"setColorMagenta", &UiCarCustomization::setColorMagenta},
        {"setColorOrange", &UiCarCustomization::setColorOrange},
    };
    for (const Entry& e : kOps) {
        // The handler captures this copy by value, since it runs after the loop and its variable e
        // are gone.
        Op op = e.op;
        registerMethod(e.name, [this, op](const engine::MessageArg&) { (this->*op)(); });
    }
    registerMethod("attach", [this](const engine::MessageArg&) { attach(); });
}

void UiCarCustomization::attach() {
    PaintTarget t = PaintTarget::find();
    // Assigned even when the lookup found nothing, so a car from an earlier press is dropped
    // rather than painted again.
    player = t.player;
    customizations = t.customizations;
}

void UiCarCustomization::paintWith(const engine::Color& c) {
    attach();
    // No car on show, or one without a target or material: the press changes nothing.
    PaintTarget::paint(customizations, c);
}

void UiCarCustomization::setColorRed() { paintWith(palette::kRed); }
void UiCarCustomization::setColorGreen() { paintWith(palette::kGreen); }
void UiCarCustomization::setColorWhite() { paintWith(palette::kWhite); }
void UiCarCustomization::setColorBlack() { paintWith(palette::kBlack); }
void UiCarCustomization::setColorGray() { paintWith(palette::kGray); }
void UiCarCustomization::setColorYellow() { paintWith(palette::kYellow); }
void UiCarCustomization::setColorBlue() { paintWith(palette::kBlue); }
void UiCarCustomization::setColorCyan() { paintWith(palette::kCyan); }
void UiCarCustomization::setColorMagenta() { paintWith(palette::kMagenta); }
void UiCarCustomization::setColorOrange() { paintWith(palette::kOrange); }

}  // namespace game
