// An object of the scene: a name, an active flag, a layer, a transform and its
// components. Made with GameObject::Create or from a template; removed with
// Destroy (at the end of the frame) or DestroyImmediate.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class GameObject;
void DontDestroyOnLoad(GameObject* object);

class GameObject : public Object {
 public:
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // First active object with that name, in creation order; none when absent.
  static GameObject* Find(const std::string& name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    transform_.NoteChange();  // what ray casts on a mask can hit
  }
  const std::string& tag() const { return tag_; }
  void SetTag(const std::string& tag) { tag_ = tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsPersistent() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // Adds an already made component (one created by name through the class registry).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->IsDestroyRequested())
        if (T* typed = ComponentCast<T>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (!c->IsDestroyRequested())
        if (T* typed = ComponentCast<T>(c.get())) found.push_back(typed);
    return found;
  }
  // Calls visit(T*) for each live component that is a T, in order, without
  // gathering them first: for walks that run every frame.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (auto& c : components_)
      if (!c->IsDestroyRequested())
        if (T* typed = ComponentCast<T>(c.get())) visit(typed);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* object);
  explicit GameObject(const std::string& name);
  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  // Takes this object's activity in the hierarchy from its own switch and its
  // parent's, and its children's after it where it changed.
  void RefreshHierarchyActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* c : GetComponents<T>()) found.push_back(c);
    for (Transform* child : transform_.children()) child->gameObject()->CollectInChildren(found, includeInactive);
  }

  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // Kept current by every switch and new parent (RefreshHierarchyActive), so
  // that the many readers in a frame read a field.
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  int layer_ = 0;
  std::string tag_;
  size_t worldIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Removes a game object (with its children) or a component at the end of the frame.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
// Removes it now: OnDisable and OnDestroy run inside this call.
void DestroyImmediate(Object* object);
// Keeps the object's root through scene loads.
void DontDestroyOnLoad(GameObject* object);

// Every live behaviour of type T on active objects (or all objects), in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine

#include "engine/World.h"

namespace engine {
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  World::ForEachObject([&](GameObject& object) {
    if (object.IsDestroyRequested() || (!includeInactive && !object.activeInHierarchy())) return;
    for (T* c : object.GetComponents<T>()) found.push_back(c);
  });
  return found;
}
}  // namespace engine
