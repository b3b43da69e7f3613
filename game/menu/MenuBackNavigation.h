#pragma once
// Back (Escape, Android's Back, a gamepad's B or Back) in the menu goes up one screen: a dialog or
// the controls page closes, settings and track selection return to the main menu, an open paint
// panel folds away, and on the main menu the game asks "Quit?" with Yes and No. It never quits
// without asking. The smoke question and the loading screen ignore Back. Pages opened over the
// settings (the keys page, the touch-layout editor) close first, as their own close button would.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ClickEvent.h"
#include "game/menu/MenuManager.h"

namespace game {

class MenuBackNavigation : public engine::Component {
  public:
    MenuBackNavigation();

    engine::Ref<MenuManager> menu;
    engine::Ref<engine::GameObject> quitDialog;
    engine::Ref<engine::GameObject> controlsHelpCanvas;

    // A page over the settings and what closes it (its own close button's bindings); Back closes
    // the first active one before anything else.
    void addPage(engine::GameObject& root, engine::ClickEvent close);

    void update() override;

    // One step back, as the Back key does.
    void goBack();
    void askQuit();
    void quitYes();
    void quitNo();
    void openControlsHelp();
    void closeControlsHelp();

  private:
    struct Page {
        engine::Ref<engine::GameObject> root;
        engine::ClickEvent close;
    };
    std::vector<Page> pages_;
};

}  // namespace game
