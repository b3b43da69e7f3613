/*
 * Decides what Back means from which canvases are active at that moment, keeping no history of
 * visited screens. goBack tests them in order of precedence and acts on the first match, so one
 * press takes one step.
 */
#include "game/menu/MenuBackNavigation.h"

#include "game/race/BackPress.h"

namespace game {

MenuBackNavigation::MenuBackNavigation() {
    using engine::MessageArg;
    registerMethod("goBack", [this](const MessageArg&) { goBack(); });
    registerMethod("askQuit", [this](const MessageArg&) { askQuit(); });
    registerMethod("quitYes", [this](const MessageArg&) { quitYes(); });
    registerMethod("quitNo", [this](const MessageArg&) { quitNo(); });
    registerMethod("openControlsHelp", [this](const MessageArg&) { openControlsHelp(); });
    registerMethod("closeControlsHelp", [this](const MessageArg&) { closeControlsHelp(); });
}

void MenuBackNavigation::update() {
    if (backPressedThisFrame()) goBack();
}

void MenuBackNavigation::addPage(engine::GameObject& root, engine::ClickEvent close) {
    pages_.push_back(Page{engine::Ref<engine::GameObject>(&root), std::move(close)});
}

void MenuBackNavigation::goBack() {
    for (const Page& page : pages_) {
        // Pages are tested in the order they were added. One whose parent is hidden does not
        // count, even if its own flag is still on.
        if (page.root && page.root->activeInHierarchy()) {
            page.close.invoke(*this);
            return;
        }
    }
    MenuManager& m = *menu;
    if (quitDialog->activeSelf()) {
        quitNo();
        return;
    }
    if (controlsHelpCanvas->activeSelf()) {
        closeControlsHelp();
        return;
    }
    // Stands before the tests below, so a paint panel still open underneath is left as it is.
    if (m.smokeCanvas->activeSelf() || m.loadingCanvas->activeSelf()) return;
    if (m.settingsMenuCanvas->activeSelf() || m.levelSelectCanvas->activeSelf()) {
        m.goMainMenuCanvas();
        return;
    }
    // Tested before the main menu, so the first press folds the panel and only the next one asks
    // about quitting.
    if (m.colorsUi->activeSelf()) {
        m.closePaintMenu();
        return;
    }
    if (m.mainMenuCanvas->activeSelf()) askQuit();
}

void MenuBackNavigation::askQuit() { quitDialog->setActive(true); }

void MenuBackNavigation::quitYes() { menu->exitGameButton(); }

void MenuBackNavigation::quitNo() { quitDialog->setActive(false); }

void MenuBackNavigation::openControlsHelp() { controlsHelpCanvas->setActive(true); }

void MenuBackNavigation::closeControlsHelp() { controlsHelpCanvas->setActive(false); }

}  // namespace game
