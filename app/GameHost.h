#pragma once
// The script's view of the running game: conditions read the world, actions inject input.
#include "app/ScriptHost.h"
#include "engine/app/EngineHost.h"

namespace app {

class GameHost : public ScriptHost {
public:
    explicit GameHost(engine::EngineHost& engine) : engine_(engine) {}

    void runFrame() override { engine_.runFrame(); }
    bool quitRequested() override { return engine_.quitRequested(); }
    std::string sceneName() override;
    bool objectActive(const std::string& name) override;
    std::optional<bool> buttonInteractable(const std::string& name) override;
    std::optional<std::string> labelText(const std::string& name) override;
    int32_t pref(const std::string& key) override;
    float timeScale() override;
    std::string tap(const std::string& nameOrLabel) override;
    void pointerMove(int x, int y) override;
    void pointerButton(bool down) override;
    void key(const std::string& key, bool down) override;
    std::string autodrive(bool on) override;
    std::string screenshot(const std::string& path) override;

private:
    engine::EngineHost& engine_;
};

}  // namespace app
