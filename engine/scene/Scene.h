#pragma once
// A loaded scene: the objects it owns. The world also keeps one scene that survives loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new active object; with a parent it becomes that parent's child (in the parent's scene).
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  private:
    friend class World;
    std::unique_ptr<GameObject> release(GameObject* object);
    void adopt(std::unique_ptr<GameObject> object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
