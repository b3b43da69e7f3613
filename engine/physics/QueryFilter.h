#pragma once
// Which colliders a ray or shape cast may hit.
#include <cstdint>

namespace engine {

class Rigidbody;
class Collider;

struct QueryFilter {
    uint32_t layerMask = 0xffffffffu;       // bit n lets colliders on layer n be hit
    const Rigidbody* ignoreBody = nullptr;  // e.g. the car casting its own wheel rays
    const Collider* ignoreCollider = nullptr;
    bool hitTriggers = false;  // trigger volumes are skipped unless asked for
};

}  // namespace engine
