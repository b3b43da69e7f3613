#pragma once
// The nitro gauge behind VehicleNitro: a charge from 0 (empty) to 1 (full) that the boost draws on
// and that refills by itself while the boost rests. A car without a tank boosts without limit.
//
// Full tank: 4 s of held boost (or 4 presses in Impulse mode); empty to full again in 12 s of rest,
// starting 1 s after the last boost so a tapped key does not refill between taps. A tank run dry
// gives nothing more until it is back to a quarter, so a held key does not sputter.
#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class NitroTank : public engine::Component {
  public:
    float charge = 1.0f;          // 0..1
    float boostSeconds = 4.0f;    // held boost a full tank gives
    float refillSeconds = 12.0f;  // from empty to full
    float refillDelay = 1.0f;     // s of rest before it refills
    float pressCost = 0.25f;      // of the tank, per Impulse press
    float restartCharge = 0.25f;  // a dry tank boosts again from here

    // Takes `seconds` of held boost; false (and nothing taken) when the tank is empty.
    bool drawSeconds(float seconds);
    // Takes one press; false when less than a press is left.
    bool drawPress();

    void fixedUpdate() override;

  private:
    void used();
    float rest_ = 0.0f;  // s since the last boost
    bool dry_ = false;   // ran empty and has not refilled to restartCharge yet
};

}  // namespace game
