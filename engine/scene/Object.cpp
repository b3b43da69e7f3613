#include "engine/scene/Object.h"

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Never destroyed: objects held by other statics (the ad network's creatives) die after every
// function-local static made before them, and must still find the registry at exit.
std::vector<Slot>& slots() {
    static auto* s = new std::vector<Slot>(1);  // index 0 is "none"
    return *s;
}
std::vector<uint32_t>& freeList() {
    static auto* f = new std::vector<uint32_t>;
    return *f;
}
size_t g_live = 0;
}  // namespace

ObjectId ObjectRegistry::add(Object* object) {
    auto& s = slots();
    uint32_t index;
    if (!freeList().empty()) {
        index = freeList().back();
        freeList().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].object = object;
    ++g_live;
    return {index, s[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
    auto& s = slots();
    // Turns away the "none" slot and ids already removed, so a repeated call cannot put one slot
    // on the free list twice.
    if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    ++s[id.index].generation;  // every Ref to the old occupant now tests false
    freeList().push_back(id.index);
    --g_live;
}

Object* ObjectRegistry::find(ObjectId id) {
    auto& s = slots();
    if (id.index == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::liveCount() { return g_live; }

Object::Object() : id_(ObjectRegistry::add(this)) {}
Object::~Object() { ObjectRegistry::remove(id_); }

}  // namespace engine
