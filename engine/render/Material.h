#pragma once
// A surface's look: named colour properties ("_BaseColor", "_EmissionColor"), whether
// it is drawn transparent, and optionally a camera's target texture shown on it (the
// mirror). Material assets are game/assets/materials/*.json; a field can also hold one
// inline. Renderers that name the same asset share one Material.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace sd {

class Material {
 public:
  // Colour of a property; (0, 0, 0, 0) when the material has none of that name.
  Color GetColor(const std::string& property) const;
  // Sets the property, adding it when the material had none of that name.
  void SetColor(const std::string& property, Color value);
  bool HasProperty(const std::string& property) const;
  const std::vector<std::pair<std::string, Color>>& colors() const { return colors_; }

  bool transparent = false;
  std::string renderTexture;  // the targetTexture of a camera whose picture this surface shows
  std::string source;         // the asset path, or empty for an inline material

 private:
  std::vector<std::pair<std::string, Color>> colors_;  // in the order they were added
};

using MaterialHandle = std::shared_ptr<Material>;

// Reads a material from its JSON description; fails through ctx naming the key.
Material ReadMaterial(const Json& j, LoadContext& ctx);
Json WriteMaterial(const Material& m);

// {"asset": "materials/x.json"} (shared) or an inline {"colors": {...}, "transparent": ...}.
template <>
struct FieldCodec<MaterialHandle> {
  static void Read(const Json& j, MaterialHandle& v, LoadContext& ctx);
  static Json Write(const MaterialHandle& v);
};

}  // namespace sd
