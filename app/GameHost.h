#pragma once
// The script's view of the running game: conditions read the world, actions inject input.
#include <csignal>
#include <map>

#include "app/ScriptHost.h"
#include "engine/app/EngineHost.h"

namespace app {

class GameHost : public ScriptHost {
  public:
    // `stop` (optional) is set from a signal handler: a scripted run ends at the next frame,
    // through the same shutdown and flush as a normal quit.
    explicit GameHost(engine::EngineHost& engine, const volatile std::sig_atomic_t* stop = nullptr)
        : engine_(engine), stop_(stop) {}

    void runFrame() override { engine_.runFrame(); }
    bool quitRequested() override { return engine_.quitRequested() || (stop_ && *stop_); }
    std::string sceneName() override;
    bool objectActive(const std::string& name) override;
    std::optional<bool> buttonInteractable(const std::string& name) override;
    std::optional<std::string> labelText(const std::string& name) override;
    int32_t pref(const std::string& key) override;
    float timeScale() override;
    std::vector<std::string> playingSounds() override;
    std::string tap(const std::string& nameOrLabel) override;
    void pointerMove(int x, int y) override;
    void pointerButton(bool down) override;
    void fingerDown(int finger, int x, int y) override;
    void fingerMove(int finger, int x, int y) override;
    void fingerUp(int finger) override;
    void key(const std::string& key, bool down) override;
    std::string padButton(const std::string& name, bool down) override;
    std::string padAxis(const std::string& name, float value) override;
    std::string padConnect(bool connected) override;
    std::string autodrive(bool on) override;
    std::string screenshot(const std::string& path) override;

  private:
    engine::EngineHost& engine_;
    const volatile std::sig_atomic_t* stop_;
    std::map<int, engine::Vec2> fingerAt_;  // where each script finger last was
};

}  // namespace app
