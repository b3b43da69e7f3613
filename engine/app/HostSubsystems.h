#pragma once
// The drawing side of the engine: the window with its renderer, the UI canvases and the GUI passes,
// or their headless stand-ins (same layout and hit testing, nothing drawn).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class World;

class HostSubsystems {
  public:
    // `iconPng`: the window's icon as PNG bytes (empty: none); one that cannot be read is a
    // warning.
    static std::unique_ptr<HostSubsystems> create(bool headless, int width, int height, bool pace,
                                                  bool gles, std::string* error,
                                                  const std::vector<uint8_t>& iconPng = {});
    virtual ~HostSubsystems() = default;
    virtual void registerWith(World& world) = 0;
    virtual void handleEvent(const SDL_Event& event) = 0;
    virtual bool closeRequested() const = 0;
    virtual void toggleFullscreen() = 0;
    // Shows the frame; returns the seconds the 60 fps pacer slept after it.
    virtual double present() = 0;
    // The next drawn frame is written to `path`; `done` hears how it went.
    virtual bool requestScreenshot(const std::string& path,
                                   std::function<void(bool, const std::string&)> done,
                                   std::string* error) = 0;
};

}  // namespace engine
