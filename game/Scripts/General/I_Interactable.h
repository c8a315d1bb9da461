#pragma once

// Everything the interaction ray can use. It sits on the same object as the collider the
// ray hits, beside the tag "Interactables".
class I_Interactable {
 public:
  virtual ~I_Interactable() = default;
  virtual void OnInteract() {}
};
