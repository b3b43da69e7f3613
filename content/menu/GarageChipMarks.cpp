/*
 * Adds ownership marks to existing chip buttons and then switches them by polling the saved
 * purchase flags. mark() builds the parts as children of a chip and returns references to them;
 * the caller puts these into `chips`, and update() walks that list, asks owned() about each
 * position and sets colours and visibility. A chip's place in the list is its car index, so chips
 * must be added in car order.
 */
#include "content/menu/GarageChipMarks.h"

#include "content/base/MenuWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefsKeys.h"
#include "game/core/PrefsStore.h"

namespace content {

namespace {
const engine::Color kOwnedStripe{0.25f, 0.78f, 0.38f, 1.0f};
const engine::Color kLockedChip{0.5f, 0.52f, 0.58f, 1.0f};
const engine::Color kLockedNumber{0.9f, 0.91f, 0.94f, 1.0f};
const engine::Color kNumber{0.15f, 0.16f, 0.19f, 1.0f};
const engine::Color kPadlock{0.95f, 0.75f, 0.25f, 1.0f};
}  // namespace

GarageChipMarks::Chip GarageChipMarks::mark(engine::Button& chip) {
    using engine::UiFactory;
    engine::GameObject& o = chip.gameObject();
    Chip c;
    c.button = &chip;
    if (engine::Transform* t = o.transform().find("Text"))
        c.number = t->gameObject().getComponent<engine::Text>();
    engine::Image& stripe =
        UiFactory::image(o, "OwnedStripe", {0.5f, 0.0f}, {0, 4}, {24, 4}, kOwnedStripe);
    // The marks take no pointer hits, so a tap on one still goes to the chip's button.
    stripe.raycastTarget = false;
    c.ownedStripe = &stripe.gameObject();
    // A padlock in the chip's top right corner: a shackle over a body.
    engine::GameObject& lock = UiFactory::group(o, "Padlock").gameObject();
    UiFactory::rectOf(lock).place({1.0f, 1.0f}, {-2, -2}, {14, 16});
    engine::Image& shackle =
        UiFactory::image(lock, "Shackle", {0.5f, 1.0f}, {0, 0}, {9, 9}, kPadlock);
    shackle.cornerRadius = 4.5f;
    shackle.raycastTarget = false;
    // Painted in the locked chip's colour so that it looks cut out; the padlock shows only while
    // the chip has that colour.
    engine::Image& hole =
        UiFactory::image(shackle.gameObject(), "Hole", {0.5f, 0.5f}, {0, -1}, {4, 5}, kLockedChip);
    hole.cornerRadius = 2.0f;
    hole.raycastTarget = false;
    engine::Image& body = UiFactory::image(lock, "Body", {0.5f, 0.0f}, {0, 0}, {13, 9}, kPadlock);
    body.cornerRadius = 2.0f;
    body.raycastTarget = false;
    c.padlock = &lock;
    return c;
}

bool GarageChipMarks::owned(int index) {
    // The first car needs no purchase, so the store is not read for it; other cars need a stored
    // value of exactly 1.
    if (index <= 0) return true;
    return game::PrefsStore::ReadInt(game::keys::carSoldKey(index)) == 1;
}

void GarageChipMarks::update() {
    for (size_t i = 0; i < chips.size(); ++i) {
        Chip& c = chips[i];
        if (!c.button) continue;
        const bool have = owned(static_cast<int>(i));
        c.button->color = have ? menuui::kButton : kLockedChip;
        if (c.number) c.number->color = have ? kNumber : kLockedNumber;
        if (c.ownedStripe) c.ownedStripe->setActive(have);
        if (c.padlock) c.padlock->setActive(!have);
    }
}

}  // namespace content
