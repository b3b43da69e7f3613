#pragma once
// --trace FILE: one CSV line per frame while a race scene runs, about the player car, so a run can
// be plotted, tuned and checked after the fact. Inputs are read as the car's model last received
// them, after every ramp and assist, because that is what explains the car's motion.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/scene/Subsystem.h"

namespace app {

class RaceTrace : public engine::Subsystem {
  public:
    static constexpr const char* kHeader =
        "frame,t,x,y,z,speed_kmh,angle_deg,yaw_rate_dps,steer,throttle,brake,handbrake,nitro,gear,"
        "rpm,"
        "zone_armed,points";

    // Empty string on success, else the reason the file cannot be written.
    std::string open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }

    void endFrame() override;

  private:
    std::ofstream out_;
};

}  // namespace app
