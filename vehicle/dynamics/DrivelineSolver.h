#pragma once
// Implicit (backward Euler) solve of a few rotating inertias joined by stiff, torque-limited
// couplings: clutch, differential lock, brakes. Tyre forces enter linearised around the current
// slip. Solving implicitly lets a locked clutch or a locked brake be exact at any stiffness, where
// an explicit step at 480 Hz would blow up on a 1.2 kg·m² wheel against a tyre of 80 kN per unit
// slip.
#include <array>

namespace vehicle {

class DrivelineSolver {
  public:
    static constexpr int kMaxDofs = 5;
    static constexpr int kMaxCouplings = 8;

    void reset(int dofs);
    // Inertia (kg·m²) and current angular velocity (rad/s) of a body.
    void setBody(int i, float inertia, float omega);
    // A torque held fixed over the step.
    void addTorque(int i, float torque);
    // A torque k·(target − ω′) that follows the end-of-step velocity (linearised tyre).
    void addSpring(int i, float k, float target);
    // A coupling on the relative speed u = Σ cᵢωᵢ of up to three bodies: torque τ = K·u limited to
    // ±capacity; body i receives −cᵢτ. Returns its index.
    int addCoupling(const std::array<int, 3>& bodies, const std::array<float, 3>& coeffs, int count,
                    float stiffness, float capacity);

    void solve(float h);
    float omega(int i) const { return static_cast<float>(omegaOut_[i]); }
    float couplingTorque(int c) const { return static_cast<float>(torque_[c]); }

  private:
    struct Coupling {
        std::array<int, 3> bodies{};
        std::array<double, 3> coeffs{};
        int count = 0;
        double stiffness = 0.0;
        double capacity = 0.0;
        int state = 0;  // 0 holding (linear), +1 / −1 slipping at ±capacity
    };
    bool solveLinear(double h);

    int n_ = 0;
    int couplings_ = 0;
    std::array<double, kMaxDofs> inertia_{};
    std::array<double, kMaxDofs> omega0_{};
    std::array<double, kMaxDofs> torqueIn_{};
    std::array<double, kMaxDofs> springK_{};
    std::array<double, kMaxDofs> springKT_{};
    std::array<double, kMaxDofs> omegaOut_{};
    std::array<Coupling, kMaxCouplings> c_{};
    std::array<double, kMaxCouplings> torque_{};
};

}  // namespace vehicle
