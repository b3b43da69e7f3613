#pragma once
// Grip and rolling drag of each ground material, looked up by the material's name.
#include <string>
#include <string_view>
#include <unordered_map>

namespace vehicle {

struct SurfaceProperties {
    float grip = 1.0f;               // multiplies the tyre's friction coefficient
    float rollingResistance = 1.0f;  // multiplies the tyre's rolling resistance
};

class SurfaceTable {
  public:
    SurfaceTable();
    // Unknown names (and the empty name) are road.
    const SurfaceProperties& lookup(std::string_view name) const;
    void set(const std::string& name, SurfaceProperties props) { table_[name] = props; }
    static const SurfaceTable& defaults();

  private:
    std::unordered_map<std::string, SurfaceProperties> table_;
    SurfaceProperties road_;
};

}  // namespace vehicle
