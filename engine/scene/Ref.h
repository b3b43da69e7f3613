#pragma once
// Handles between scene objects. A Ref holds an id and a generation; it tests false once its target
// is destroyed. Dereferencing an empty Ref throws MissingReference, which the engine catches at the
// callback boundary: the callback stops at that step, what it did before stays done.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined below (needs Object)
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return require(); }
    T* operator->() const { return &require(); }
    T& require() const {
        T* t = get();
        if (!t) throw MissingReference(std::string("missing reference to ") + typeName());
        return *t;
    }
    ObjectId id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    void reset() { id_ = {}; }

  private:
    static const char* typeName() { return typeid(T).name(); }
    ObjectId id_;
};

// A list of references set up in a scene; at() throws on an index outside it, caught like a
// missing reference.
template <class T>
using RefArray = std::vector<Ref<T>>;

template <class T>
Ref<T>::Ref(T* target) {
    if (target) id_ = static_cast<const Object*>(target)->objectId();
}
template <class T>
T* Ref<T>::get() const {
    if (id_.index == 0) return nullptr;
    Object* o = ObjectRegistry::find(id_);
    return o ? static_cast<T*>(o) : nullptr;
}
}  // namespace engine
