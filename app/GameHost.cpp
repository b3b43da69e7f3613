#include "app/GameHost.h"

#include "app/DrivingBot.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace app {
namespace {
using engine::GameObject;

// The first active object of that name carrying component T.
template <class T>
T* findActiveWith(engine::World& world, const std::string& name) {
    T* found = nullptr;
    world.forEachObject([&](GameObject& o) {
        if (found || o.name != name || o.destroyed() || !o.activeInHierarchy()) return;
        if (T* c = o.getComponent<T>(); c && c->enabled()) found = c;
    });
    return found;
}

std::string buttonLabel(const engine::Button& b) {
    if (auto* t = b.gameObject().getComponentInChildren<engine::Text>()) return t->text;
    return {};
}
}  // namespace

std::string GameHost::sceneName() {
    auto* s = engine_.world().activeScene();
    return s ? s->name() : "";
}

bool GameHost::objectActive(const std::string& name) { return engine_.world().findActive(name) != nullptr; }

std::optional<bool> GameHost::buttonInteractable(const std::string& name) {
    if (auto* b = findActiveWith<engine::Button>(engine_.world(), name)) return b->interactable;
    return std::nullopt;
}

std::optional<std::string> GameHost::labelText(const std::string& name) {
    if (auto* t = findActiveWith<engine::Text>(engine_.world(), name)) return t->text;
    if (auto* r = findActiveWith<engine::RichText>(engine_.world(), name)) return r->text;
    return std::nullopt;
}

int32_t GameHost::pref(const std::string& key) { return engine::Prefs::current().readInt(key, 0); }

float GameHost::timeScale() { return engine_.world().clock.timeScale; }

std::string GameHost::tap(const std::string& nameOrLabel) {
    engine::Button* target = nullptr;
    engine_.world().forEachObject([&](GameObject& o) {
        if (target || o.destroyed() || !o.activeInHierarchy()) return;
        auto* b = o.getComponent<engine::Button>();
        if (!b || !b->enabled() || !b->interactable) return;
        if (o.name == nameOrLabel || buttonLabel(*b) == nameOrLabel) target = b;
    });
    if (!target) return "no active, interactable button \"" + nameOrLabel + "\"";
    auto* rt = target->gameObject().getComponent<engine::RectTransform>();
    if (!rt) return "button \"" + nameOrLabel + "\" has no rectangle";
    engine::Vec2 c = rt->screenRect().center();  // bottom-left origin
    float x = c.x, y = float(engine::Screen::height()) - c.y;
    engine::Input::injectPointer(x, y, true);
    engine::Input::injectPointer(x, y, false);
    return {};
}

void GameHost::pointerMove(int x, int y) { engine::Input::injectPointerMove(float(x), float(y)); }

void GameHost::pointerButton(bool down) { engine::Input::injectPointerButton(down); }

void GameHost::key(const std::string& name, bool down) {
    std::string n = name == "shift" ? "leftshift" : name;
    if (auto k = engine::keyFromName(n)) engine::Input::injectKey(*k, down);
}

std::string GameHost::autodrive(bool on) {
    DrivingBot::setEnabled(on);
    return {};
}

std::string GameHost::screenshot(const std::string& path) {
    if (engine_.config().headless) return "a screenshot needs a window (not --headless)";
    return engine_.screenshot(path);
}

}  // namespace app
