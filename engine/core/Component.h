#pragma once
// A behaviour attached to a GameObject. The engine calls Awake when the object first
// becomes active, Start before the first Update, Update every frame while enabled and
// active, OnEnable/OnDisable as it is switched, and OnDestroy when it goes.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace sd {

class Collider;
class ComponentType;
class Engine;
class GameObject;
class LoadContext;
class Transform;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const ComponentType& type() const = 0;
  const std::string& typeName() const;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return !life_->alive || pendingDestroy_; }

  template <class T>
  T* GetComponent() const;
  Ref<Component> ref() { return Ref<Component>(this, life_); }
  const LifeToken& life() const { return life_; }

  // Starts a sequence owned by this component; it ends with the component's object.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();
  // Calls a registered operation of this component by name after `delay` seconds of scaled time.
  void Invoke(std::string_view operation, float delay);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // The localization's current language has changed; runs on every component, shown or not.
  virtual void OnLanguageChanged() {}
  // Called by the scene loader once the component's fields are read, to reject values
  // that only make sense together (a minimum above a maximum); fail through ctx.Fail.
  virtual void OnValidate(LoadContext& /*ctx*/) {}

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace sd

// Declares the reflection hooks of a component class; put it first in the class body.
#define SD_COMPONENT(Class)                                                   \
 public:                                                                      \
  static const ::sd::ComponentType& StaticType();                             \
  const ::sd::ComponentType& type() const override { return StaticType(); } \
  static void Reflect(::sd::TypeBuilder<Class>& t);                           \
                                                                              \
 private:
