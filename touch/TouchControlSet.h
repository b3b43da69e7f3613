#pragma once
// Base of the on-screen control sets. A set is a scene object that the race activates or
// deactivates; while it is active its controls feed the virtual axes.
#include <vector>

#include "engine/core/LiveList.h"
#include "engine/scene/Component.h"
#include "touch/AxisValues.h"

namespace touch {

class TouchControlSet : public engine::Component {
  public:
    TouchControlSet();
    ~TouchControlSet() override;

    // What the set's controls say right now.
    virtual AxisValues axes() const = 0;
    // Steering that is either full or nothing (arrow buttons); the axes ramp it like the
    // keyboard's.
    virtual bool digitalSteering() const { return false; }
    // The set's NITRO button is held.
    virtual bool nitroHeld() const { return false; }

    // Every set that exists, active or not.
    static const std::vector<TouchControlSet*>& all();

  private:
    engine::LiveList<TouchControlSet> live_{this};
};

}  // namespace touch
