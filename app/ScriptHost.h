#pragma once
// What a script can see and do in the running game. The game's host implements it; tests use a
// fake.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual void runFrame() = 0;
    virtual bool quitRequested() = 0;  // the game asked to quit (e.g. an exit button)

    virtual std::string sceneName() = 0;
    virtual bool objectActive(const std::string& name) = 0;
    // nullopt: no active button of that name.
    virtual std::optional<bool> buttonInteractable(const std::string& name) = 0;
    // nullopt: no active label of that name.
    virtual std::optional<std::string> labelText(const std::string& name) = 0;
    virtual int32_t pref(const std::string& key) = 0;
    virtual float timeScale() = 0;
    // Names of the sounds the mixer plays now.
    virtual std::vector<std::string> playingSounds() = 0;

    // Each returns an empty string on success, else what went wrong.
    virtual std::string tap(const std::string& nameOrLabel) = 0;
    virtual void pointerMove(int x, int y) = 0;  // pixels, origin top-left
    virtual void pointerButton(bool down) = 0;
    // A finger (1..9) of a touch screen goes down at, moves to (pixels, origin top-left) or lifts.
    virtual void fingerDown(int finger, int x, int y) = 0;
    virtual void fingerMove(int finger, int x, int y) = 0;
    virtual void fingerUp(int finger) = 0;
    virtual void key(const std::string& key, bool down) = 0;
    // The virtual game controller: a button by name, an axis by name and value, plugged in or out.
    virtual std::string padButton(const std::string& name, bool down) = 0;
    virtual std::string padAxis(const std::string& name, float value) = 0;
    virtual std::string padConnect(bool connected) = 0;
    virtual std::string autodrive(bool on) = 0;
    virtual std::string screenshot(const std::string& path) = 0;
};

}  // namespace app
