/*
 * Keeps the tree of scene objects: each object owns its children and components, and holds plain
 * pointers back to its parent and engine. Objects built outside a running scene have no engine;
 * joining a parent that has one passes it down the whole subtree. Components added while an engine
 * is set are woken at once, and changes of the active flag are reported to it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"

namespace sd {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this), life_(std::make_shared<Life>()) {}

GameObject::~GameObject() {
  // Cleared first, so that whoever holds the token already sees this object as dead while its
  // components and children are being freed.
  life_->alive = false;
  // Components may look at siblings while they go; free them before the children.
  components_.clear();
  children_.clear();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag changes, since the engine is told the old state; under an inactive
  // parent it is false whatever this object's own flag was.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  if (engine_) engine_->OnActiveChanged(*this, wasActive);
}

GameObject* GameObject::Child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->pendingDestroy_) return c.get();
  return nullptr;
}

// An empty path gives this object itself. "HUD/Crosshair" looks up "HUD", then "Crosshair" below
// it; without a slash, substr(0, npos) takes all that is left. A trailing slash is ignored.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    current = current->Child(path.substr(0, slash));
    if (!current) return nullptr;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  GameObject& ref = *child;
  children_.push_back(std::move(child));
  if (engine_) ref.SetEngine(engine_);
  return ref;
}

// Looks at direct children only and returns null for any other object; otherwise the caller now
// owns the child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it)
    if (it->get() == &child) {
      auto out = std::move(*it);
      children_.erase(it);
      out->parent_ = nullptr;
      return out;
    }
  return nullptr;
}

Component* GameObject::GetComponentOfType(const ComponentType& type) const {
  // Compares the type descriptor's address, so only that exact type matches, unlike the template
  // GetComponent, which also accepts derived classes.
  for (auto& c : components_)
    if (&c->type() == &type && !c->pendingDestroy_) return c.get();
  return nullptr;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Woken only once it is owned and in the list, so it can already find its owner, its siblings
  // and itself.
  if (engine_) engine_->Wake(ref);
  return ref;
}

void GameObject::SetEngine(Engine* engine) {
  engine_ = engine;
  for (auto& c : children_) c->SetEngine(engine);
}

}  // namespace sd
