#include "vehicle/dynamics/DrivelineSolver.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

void DrivelineSolver::reset(int dofs) {
    n_ = std::clamp(dofs, 0, kMaxDofs);
    couplings_ = 0;
    inertia_.fill(1.0);
    omega0_.fill(0.0);
    torqueIn_.fill(0.0);
    springK_.fill(0.0);
    springKT_.fill(0.0);
    omegaOut_.fill(0.0);
}

void DrivelineSolver::setBody(int i, float inertia, float omega) {
    // The floor keeps inertia / h positive, so a body with zero inertia still leaves a solvable
    // row.
    inertia_[i] = std::max(inertia, 1e-4f);
    omega0_[i] = omega;
    omegaOut_[i] = omega;
}

void DrivelineSolver::addTorque(int i, float torque) { torqueIn_[i] += torque; }

void DrivelineSolver::addSpring(int i, float k, float target) {
    if (k <= 0.0f) return;
    springK_[i] += k;
    // Springs on one body add up as a single spring whose target is the stiffness-weighted mean of
    // theirs.
    springKT_[i] += static_cast<double>(k) * target;
}

int DrivelineSolver::addCoupling(const std::array<int, 3>& bodies,
                                 const std::array<float, 3>& coeffs, int count, float stiffness,
                                 float capacity) {
    if (couplings_ >= kMaxCouplings) return -1;
    Coupling& c = c_[couplings_];
    c.bodies = bodies;
    for (int k = 0; k < 3; ++k) c.coeffs[k] = coeffs[k];
    c.count = std::clamp(count, 1, 3);
    c.stiffness = stiffness;
    c.capacity = std::max(capacity, 0.0f);
    c.state = 0;
    torque_[couplings_] = 0.0;
    return couplings_++;
}

bool DrivelineSolver::solveLinear(double h) {
    double a[kMaxDofs][kMaxDofs + 1];  // only the n_ × (n_ + 1) corner is used, and set here
    for (int i = 0; i < n_; ++i) {
        for (int k = 0; k <= n_; ++k) a[i][k] = 0.0;
        a[i][i] = inertia_[i] / h + springK_[i];
        a[i][n_] = inertia_[i] / h * omega0_[i] + torqueIn_[i] + springKT_[i];
    }
    for (int k = 0; k < couplings_; ++k) {
        const Coupling& c = c_[k];
        if (c.state == 0) {
            for (int p = 0; p < c.count; ++p)
                for (int q = 0; q < c.count; ++q)
                    a[c.bodies[p]][c.bodies[q]] += c.stiffness * c.coeffs[p] * c.coeffs[q];
        } else {
            for (int p = 0; p < c.count; ++p)
                a[c.bodies[p]][n_] -= c.coeffs[p] * c.state * c.capacity;
        }
    }
    // Gaussian elimination with partial pivoting; the matrix is symmetric positive definite.
    for (int col = 0; col < n_; ++col) {
        int piv = col;
        for (int r = col + 1; r < n_; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
        if (std::fabs(a[piv][col]) < 1e-12) return false;
        if (piv != col)
            for (int k = 0; k <= n_; ++k) std::swap(a[col][k], a[piv][k]);
        for (int r = col + 1; r < n_; ++r) {
            // Most bodies meet only one or two others (a front wheel only its brake): a row with
            // nothing in this column is left as it is, exactly as subtracting zero would leave it.
            if (a[r][col] == 0.0) continue;
            double f = a[r][col] / a[col][col];
            for (int k = col; k <= n_; ++k) a[r][k] -= f * a[col][k];
        }
    }
    for (int r = n_ - 1; r >= 0; --r) {
        double s = a[r][n_];
        for (int k = r + 1; k < n_; ++k)
            if (a[r][k] != 0.0) s -= a[r][k] * omegaOut_[k];
        omegaOut_[r] = s / a[r][r];
    }
    return true;
}

void DrivelineSolver::solve(float hf) {
    const double h = hf;
    // A coupling slips when holding would need more than its capacity, and holds again when its
    // slip would reverse; a handful of passes settles every case this driveline meets.
    for (int pass = 0; pass < 8; ++pass) {
        if (!solveLinear(h)) {
            for (int i = 0; i < n_; ++i) omegaOut_[i] = omega0_[i];
            return;
        }
        bool changed = false;
        for (int k = 0; k < couplings_; ++k) {
            Coupling& c = c_[k];
            double u = 0.0;
            for (int p = 0; p < c.count; ++p) u += c.coeffs[p] * omegaOut_[c.bodies[p]];
            if (c.state == 0) {
                double t = c.stiffness * u;
                if (std::fabs(t) > c.capacity) {
                    c.state = t > 0 ? 1 : -1;
                    changed = true;
                }
            } else if (u * c.state < 0.0) {
                c.state = 0;
                changed = true;
            }
        }
        if (!changed) break;
    }
    for (int k = 0; k < couplings_; ++k) {
        const Coupling& c = c_[k];
        double u = 0.0;
        for (int p = 0; p < c.count; ++p) u += c.coeffs[p] * omegaOut_[c.bodies[p]];
        torque_[k] = c.state == 0 ? std::clamp(c.stiffness * u, -c.capacity, c.capacity)
                                  : c.state * c.capacity;
    }
}

}  // namespace vehicle
