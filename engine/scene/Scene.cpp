/*
 * Owns its objects in one flat list, children beside their roots; release and adopt move the
 * ownership while the object's address stays the same.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::createObject(const std::string& name, GameObject* parent) {
    // The parent's scene wins over the one asked, so a new child shares its parent's owner.
    Scene& owner = parent ? parent->scene() : *this;
    auto obj = std::make_unique<GameObject>(owner, name);
    GameObject& ref = *obj;
    owner.objects_.push_back(std::move(obj));
    if (parent) ref.transform().setParent(&parent->transform(), false);
    return ref;
}

std::unique_ptr<GameObject> Scene::release(GameObject* object) {
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    objects_.erase(it);
    return out;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

}  // namespace engine
