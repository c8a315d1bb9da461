#pragma once
// Input actions as component fields. Scene files set them as
//   "FPSActions": {"asset": "input/FPSActions.json"}
//   "SprintAction": {"asset": "input/FPSActions.json", "action": "InGame/Sprint"}
// and every reference to one file shares the one loaded asset, so a map enabled through
// one reference is enabled for all. Using an unset reference throws the engine's
// null-reference error.
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/input/InputAction.h"

namespace sd {

class InputActionAssetRef {
 public:
  InputActionAssetRef() = default;
  explicit InputActionAssetRef(std::shared_ptr<InputActionAsset> asset) : asset_(std::move(asset)) {}

  bool unset() const { return asset_ == nullptr; }
  InputActionAsset& operator*() const { return *get(); }
  InputActionAsset* operator->() const { return get(); }
  InputActionAsset* get() const;

 private:
  std::shared_ptr<InputActionAsset> asset_;
};

class InputActionReference {
 public:
  InputActionReference() = default;
  // `action` belongs to `asset`, which the reference keeps alive.
  InputActionReference(std::shared_ptr<InputActionAsset> asset, InputAction* action)
      : asset_(std::move(asset)), action_(action) {}

  bool unset() const { return action_ == nullptr; }
  InputAction& action() const;
  InputAction* operator->() const { return &action(); }
  const InputActionAsset* asset() const { return asset_.get(); }

 private:
  std::shared_ptr<InputActionAsset> asset_;
  InputAction* action_ = nullptr;
};

template <>
struct FieldCodec<InputActionAssetRef> {
  static void Read(const Json& j, InputActionAssetRef& v, LoadContext& ctx);
  static Json Write(const InputActionAssetRef& v);
};

template <>
struct FieldCodec<InputActionReference> {
  static void Read(const Json& j, InputActionReference& v, LoadContext& ctx);
  static Json Write(const InputActionReference& v);
};

// A map that code found in an asset, kept as inspectable state; scene files never set one.
template <>
struct FieldCodec<InputActionMap*> {
  static void Read(const Json& j, InputActionMap*& v, LoadContext& ctx);
  static Json Write(const InputActionMap* v);
};

}  // namespace sd
