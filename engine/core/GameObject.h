/*
 * Declares the scene object and its typed component lookups. Ownership runs downwards through
 * unique_ptr, while parent, owner and engine are plain pointers upwards. Destruction has two
 * stages: an object or component may first be marked pending, which hides it from the lookups
 * while its memory stays valid, and is freed later. The shared life token outlasts the object, so
 * a Ref can be checked after that.
 */
#pragma once
// An object of a scene: name, tag, layer, active flag, hierarchy, transform, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace sd {

class Engine;

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  // Not copyable: the transform, the children and the components all refer back to this object's
  // address.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // A descendant by its path below this object ("HUD/Crosshair").
  GameObject* Find(std::string_view path) const;
  // Direct children only; the first one of that name not waiting to be destroyed, or null.
  GameObject* Child(std::string_view name) const;
  // "Parent/Child" from the scene root.
  std::string path() const;
  GameObject& AddChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> DetachChild(GameObject& child);

  // The first match in the order added. The dynamic_cast lets T be a base class or an interface as
  // well as the component's own type.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
    return nullptr;
  }
  // As GetComponent, but the result carries the component's own life token, not this object's,
  // because a component can go before its owner does.
  template <class T>
  Ref<T> GetComponentRef() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return Ref<T>(t, c->life());
    return {};
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    return out;
  }
  // Searches this object first, then each child's whole subtree in turn, so a deep match under the
  // first child wins over the second child itself. Inactive objects are searched too.
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  Component* GetComponentOfType(const ComponentType& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Adds a component; on a live object it wakes at once.
  Component& AddComponent(std::unique_ptr<Component> component);
  // Builds the T and hands it to the overload above, which sets its owner and may wake it before
  // this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
  const LifeToken& life() const { return life_; }
  // True from the moment the object is marked, not only once it is freed.
  bool destroyed() const { return !life_->alive || pendingDestroy_; }

  Engine* engine() const { return engine_; }

 private:
  friend class Engine;
  void SetEngine(Engine* engine);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool kept_ = false;
  bool pendingDestroy_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Declared after the two lists, so it would be destroyed before them; the destructor therefore
  // empties both in its body, while every member still exists.
  LifeToken life_;
  // Null until the object joins a live tree; AddChild and AddComponent skip the engine's part
  // while it is.
  Engine* engine_ = nullptr;
};

// Defined here rather than with Component because it needs the whole GameObject. The owner must be
// set, so it cannot be called from a component's constructor.
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace sd
