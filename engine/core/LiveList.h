#pragma once
// The live objects of one kind, in creation order, for the classes that must find every instance
// (canvases, UI systems, renderers, on-screen control sets). An object registers by holding a
// LiveList<T> member made with `this`, and leaves the list when it is destroyed, in any order.
#include <vector>

namespace engine {

template <class T>
class LiveList {
  public:
    explicit LiveList(T* owner) : owner_(owner) { items().push_back(owner); }
    ~LiveList() { std::erase(items(), owner_); }
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    static const std::vector<T*>& all() { return items(); }
    // The newest live one, or nullptr.
    static T* newest() { return items().empty() ? nullptr : items().back(); }

  private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
    T* owner_;
};

}  // namespace engine
