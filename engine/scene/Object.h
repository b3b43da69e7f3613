#pragma once
// Base of everything a Ref can point at (game objects and components), and the slot table that
// turns a Ref's id and generation back into a live object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    uint32_t index = 0;  // 0 = none
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Slot table of every live engine object; main thread only.
class ObjectRegistry {
  public:
    static ObjectId add(Object* object);
    static void remove(ObjectId id);
    static Object* find(ObjectId id);
    static size_t liveCount();
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId objectId() const { return id_; }

  private:
    ObjectId id_;
};

}  // namespace engine
