/*
 * Condenses a car's physics state into six 16-bit hashes beside the points, so two runs can be
 * compared group by group. check feeds one group of values at a time into a Fields collector,
 * whose take hashes and empties it for the next group. combined then folds the six hashes and the
 * points into a single 64-bit value.
 */
#include "game/replay/CarStateHash.h"

#include <cstring>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/driving/NitroTank.h"
#include "vehicle/VehicleController.h"

namespace game {
namespace {

class Fields {
  public:
    // The raw bits go in, not the number, so 0.0 and -0.0 count as different.
    void add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add32(bits);
    }
    void add(const engine::Vec3& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add32(uint32_t v) { words_.push_back(v); }
    uint16_t take() {
        const uint64_t h = CarStateHash::fnv1a(words_.data(), words_.size() * sizeof(uint32_t));
        words_.clear();
        // XORs the four 16-bit quarters, so the upper bits of the hash count too.
        return static_cast<uint16_t>(h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48));
    }

  private:
    std::vector<uint32_t> words_;
};

}  // namespace

uint64_t CarStateHash::fnv1a(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = seed;
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

StateCheck CarStateHash::check(const vehicle::VehicleController& car, uint32_t tick,
                               int32_t points) {
    StateCheck c;
    c.tick = tick;
    c.points = points;
    Fields f;
    const engine::Rigidbody* rb = car.rigidbody().get();
    // Without a body nothing is added, and take yields the folded seed for that group.
    if (rb) f.add(rb->position());
    c.fields[0] = f.take();
    if (rb) {
        const engine::Quat q = rb->rotation();
        f.add(q.x), f.add(q.y), f.add(q.z), f.add(q.w);
    }
    c.fields[1] = f.take();
    if (rb) f.add(rb->velocity());
    c.fields[2] = f.take();
    if (rb) f.add(rb->angularVelocity());
    c.fields[3] = f.take();
    const vehicle::VehicleModel& m = car.model();
    f.add32(static_cast<uint32_t>(m.drivetrain().gear()));
    f.add(m.drivetrain().engineOmega());
    f.add(m.drivetrain().clutchEngagement());
    for (const vehicle::WheelState& w : m.wheels()) {
        f.add(w.omega);
        f.add(w.suspensionLength);
    }
    c.fields[4] = f.take();
    if (const auto* tank = car.gameObject().getComponent<NitroTank>()) f.add(tank->charge);
    c.fields[5] = f.take();
    return c;
}

uint64_t CarStateHash::combined(const StateCheck& check) {
    uint64_t h = fnv1a(check.fields, sizeof check.fields);
    // The first hash seeds the second, which equals hashing fields and points as one stretch of
    // bytes.
    return fnv1a(&check.points, sizeof check.points, h);
}

}  // namespace game
