#pragma once
// How a field's value is read from scene files and written to dumps. Each value type
// has a FieldCodec; modules add their own (audio clips, sprites, input actions, ...).
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Math.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Ref.h"

namespace sd {

// Where a value is being read, and how paths and assets resolve there.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // An object by its path from the scene root, or null.
  virtual GameObject* FindObject(std::string_view path) = 0;
  // The full path of a file under game/assets; fails when it does not exist.
  virtual std::string AssetPath(std::string_view relative) = 0;
  virtual const ProjectSettings& project() const = 0;

  // "file: object path: component: field", the prefix of every error.
  std::string where;
  [[noreturn]] void Fail(const std::string& expected) const { throw LoadError(where + ": " + expected); }
};

// Narrows `where` for the duration of a nested read.
class LoadScope {
 public:
  LoadScope(LoadContext& ctx, const std::string& suffix) : ctx_(ctx), saved_(ctx.where) { ctx.where += suffix; }
  ~LoadScope() { ctx_.where = std::move(saved_); }

 private:
  LoadContext& ctx_;
  std::string saved_;
};

// A file read on its own (an asset, a scenario): it names no scene objects and no other files.
class DataFileContext : public LoadContext {
 public:
  explicit DataFileContext(const std::string& file) { where = file; }
  GameObject* FindObject(std::string_view) override { return nullptr; }
  std::string AssetPath(std::string_view) override { Fail("this file names no other files"); }
  const ProjectSettings& project() const override;
};

// Reads the JSON file at `path` through `read(doc, ctx)`, whose errors then start with the path.
template <class Read>
auto ReadDataFile(const std::string& path, Read&& read) {
  const Json doc = ReadJsonFile(path);
  DataFileContext ctx(path);
  return read(doc, static_cast<LoadContext&>(ctx));
}

// Fails unless `j` is an object whose keys are all among `known`; `shape` says what was expected.
void ExpectKeys(const Json& j, std::initializer_list<std::string_view> known, const char* shape, LoadContext& ctx);
// The value at `key`; fails naming the key when it is absent.
const Json& Require(const Json& j, std::string_view key, LoadContext& ctx);

template <class T, class Enable = void>
struct FieldCodec;

// The value of `j` read by its codec.
template <class T>
T ReadValue(const Json& j, LoadContext& ctx) {
  T value{};
  FieldCodec<T>::Read(j, value, ctx);
  return value;
}

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + Excerpt(j));
    v = j.get<bool>();
  }
  static Json Write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
  static void Read(const Json& j, int& v, LoadContext& ctx) {
    const bool whole = j.is_number_integer() || (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
    if (!whole) ctx.Fail("expected a whole number, got " + Excerpt(j));
    const double value = j.is_number_unsigned() ? static_cast<double>(j.get<uint64_t>()) : j.get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      ctx.Fail("expected a whole number, got " + Excerpt(j) + ", out of range");
    v = j.is_number_integer() ? static_cast<int>(j.get<long long>()) : static_cast<int>(value);
  }
  static Json Write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
  static void Read(const Json& j, float& v, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + Excerpt(j));
    if (!std::isfinite(j.get<float>())) ctx.Fail("expected a number, got " + Excerpt(j) + ", out of range");
    v = j.get<float>();
  }
  static Json Write(float v) { return v; }
};

template <>
struct FieldCodec<double> {
  static void Read(const Json& j, double& v, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + Excerpt(j));
    v = j.get<double>();
  }
  static Json Write(double v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a text, got " + Excerpt(j));
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

// Enumerations name their values with SD_ENUM_NAMES.
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if (j.is_number_integer()) {
      // Any number is taken: code that switches on the value reports values out of range.
      v = static_cast<E>(j.get<int>());
      return;
    }
    if (j.is_string()) {
      for (auto& [value, name] : EnumNames<E>::Values())
        if (name == j.get<std::string>()) {
          v = static_cast<E>(value);
          return;
        }
    }
    std::string names;
    for (auto& [value, name] : EnumNames<E>::Values()) names += (names.empty() ? "" : ", ") + name;
    ctx.Fail("expected one of " + names + " (or a number), got " + Excerpt(j));
  }
  static Json Write(E v) {
    for (auto& [value, name] : EnumNames<E>::Values())
      if (value == static_cast<int>(v)) return name;
    return static_cast<int>(v);
  }
};

template <class E>
std::string EnumName(E v) {
  for (auto& [value, name] : EnumNames<E>::Values())
    if (value == static_cast<int>(v)) return name;
  return std::to_string(static_cast<int>(v));
}

// The value of an enumeration by its name, as SD_ENUM_NAMES gives it.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (auto& [value, n] : EnumNames<E>::Values())
    if (n == name) return static_cast<E>(value);
  return std::nullopt;
}

namespace detail {
inline std::vector<float> ReadFloats(const Json& j, size_t minCount, size_t maxCount, const char* what,
                                     LoadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) ctx.Fail(std::string("expected ") + what + ", got " + Excerpt(j));
  std::vector<float> out;
  for (auto& e : j) {
    if (!e.is_number()) ctx.Fail(std::string("expected ") + what + ", got " + Excerpt(j));
    if (!std::isfinite(e.get<float>())) ctx.Fail(std::string("expected ") + what + ", got " + Excerpt(j) + ", out of range");
    out.push_back(e.get<float>());
  }
  return out;
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 2, 2, "[x, y]", ctx);
    v = {f[0], f[1]};
  }
  static Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 3, 3, "[x, y, z]", ctx);
    v = {f[0], f[1], f[2]};
  }
  static Json Write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Vec4> {
  static void Read(const Json& j, Vec4& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 4, 4, "[x, y, z, w]", ctx);
    v = {f[0], f[1], f[2], f[3]};
  }
  static Json Write(Vec4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
};

template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 3, 4, "a colour [r, g, b] or [r, g, b, a]", ctx);
    v = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
  }
  static Json Write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

// Euler degrees [x, y, z], or {"quat": [x, y, z, w]}.
template <>
struct FieldCodec<Quat> {
  static void Read(const Json& j, Quat& v, LoadContext& ctx) {
    if (j.is_object() && j.contains("quat") && j.size() == 1) {
      auto f = detail::ReadFloats(j["quat"], 4, 4, "{\"quat\": [x, y, z, w]}", ctx);
      Quat q(f[3], f[0], f[1], f[2]);
      if (glm::length(q) < 1e-6f) ctx.Fail("expected a non-zero quaternion");
      v = glm::normalize(q);
      return;
    }
    auto f = detail::ReadFloats(j, 3, 3, "Euler degrees [x, y, z] or {\"quat\": [x, y, z, w]}", ctx);
    v = EulerToQuat({f[0], f[1], f[2]});
  }
  static Json Write(Quat q) {
    Vec3 e = QuatToEuler(q);
    return Json::array({e.x, e.y, e.z});
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list, got " + Excerpt(j));
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadScope scope(ctx, "[" + std::to_string(i) + "]");
      FieldCodec<T>::Read(j[i], out[i], ctx);
    }
    v = std::move(out);
  }
  static Json Write(const std::vector<T>& v) {
    Json out = Json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::Write(e));
    return out;
  }
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(const Json& j, LayerMask& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of layer names, got " + Excerpt(j));
    LayerMask mask;
    for (auto& e : j) {
      if (!e.is_string()) ctx.Fail("expected a layer name, got " + Excerpt(e));
      auto index = ctx.project().LayerIndex(e.get<std::string>());
      if (!index) ctx.Fail("unknown layer \"" + e.get<std::string>() + "\" (the layers are named in project.json)");
      mask.bits |= 1u << *index;
    }
    v = mask;
  }
  static Json Write(LayerMask v) { return v.bits; }
};

// References: {"ref": PATH} for an object or its transform; add "component": TYPE for a
// component on it. null leaves the reference unset.
Component* FindComponentForRef(GameObject& target, const Json& j, LoadContext& ctx,
                               bool (*accepts)(Component*), const char* wanted);
GameObject& ResolveRefObject(const Json& j, LoadContext& ctx);
Json WriteRefPath(const GameObject* target);

template <>
struct FieldCodec<Ref<GameObject>> {
  static void Read(const Json& j, Ref<GameObject>& v, LoadContext& ctx) {
    if (j.is_null()) return void(v = {});
    v = ResolveRefObject(j, ctx).ref();
  }
  static Json Write(const Ref<GameObject>& v) { return WriteRefPath(v.alive() ? v.raw() : nullptr); }
};

template <>
struct FieldCodec<Ref<Transform>> {
  static void Read(const Json& j, Ref<Transform>& v, LoadContext& ctx) {
    if (j.is_null()) return void(v = {});
    GameObject& target = ResolveRefObject(j, ctx);
    v = Ref<Transform>(&target.transform(), target.life());
  }
  static Json Write(const Ref<Transform>& v) { return WriteRefPath(v.alive() ? &v.raw()->gameObject() : nullptr); }
};

// Components and interfaces that components implement.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_class_v<T> && !std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    if (j.is_null()) return void(v = {});
    GameObject& target = ResolveRefObject(j, ctx);
    Component* c = FindComponentForRef(
        target, j, ctx, [](Component* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }, TypeLabel());
    v = Ref<T>(dynamic_cast<T*>(c), c->life());
  }
  static Json Write(const Ref<T>& v) {
    if (!v.alive()) return nullptr;
    auto* c = dynamic_cast<const Component*>(v.raw());
    return WriteRefPath(c ? &c->gameObject() : nullptr);
  }
  static const char* TypeLabel() {
    if constexpr (requires { T::StaticType(); }) return T::StaticType().name.c_str();
    else return "the wanted interface";
  }
};

}  // namespace sd

// Names an enumeration's values for scene files, scenarios and dumps:
//   SD_ENUM_NAMES(Button_Color, {0, "Red"}, {1, "Yellow"})
#define SD_ENUM_NAMES(E, ...)                                              \
  template <>                                                              \
  struct sd::EnumNames<E> {                                                \
    static const std::vector<std::pair<int, std::string>>& Values() {      \
      static const std::vector<std::pair<int, std::string>> v{__VA_ARGS__}; \
      return v;                                                            \
    }                                                                      \
  };
