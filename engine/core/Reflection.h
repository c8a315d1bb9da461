/*
 * Turns pointers to members into type-erased functions, so that code holding just a Component and
 * a name can set its fields, dump them or run its operations. RegisterComponentType creates a
 * ComponentType, lets the class fill it in its own Reflect through a TypeBuilder, and hands it to
 * the registry, which owns it from then on. The stored functions downcast with an unchecked
 * static_cast, so a FieldInfo or OpInfo must be used only on a component of the type it was built
 * for.
 */
#pragma once
// What each component type tells the engine about itself: its name, its designer-set
// fields, the private state it lets tests inspect, and its public operations. Scene
// files, scenario calls, event lists and dumps all go through this table.
//
//   void Door::Reflect(sd::TypeBuilder<Door>& t) {
//     t.field("Speed", &Door::Speed).state("isOpen", &Door::isOpen).op("Open", &Door::Open);
//   }
//   SD_REGISTER_COMPONENT(Door)
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace sd {

struct FieldInfo {
  std::string name;
  bool designerSet = true;  // false: inspectable private state, never read from files
  // Decodes a value into the component's member; a bad value is reported through the LoadContext.
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&)> write;
  // For reference fields (Ref<...> and lists of them): the field's unset entries, as
  // "Name" or "Name[i]"; empty for other fields.
  std::function<std::vector<std::string>(const Component&)> unsetReferences;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
// The element type of a vector and void for anything else, so IsRef can be asked about it without
// first testing for a vector.
template <class T>
struct VectorElement {
  using type = void;
};
template <class T>
struct VectorElement<std::vector<T>> {
  using type = T;
};

struct OpInfo {
  std::string name;
  // 0 or 1; MakeOp refuses longer parameter lists at compile time.
  int arity = 0;
  // Decodes the argument once, giving a call that can run many times.
  std::function<std::function<void(Component&)>(const Json* arg, LoadContext&)> bind;
};

// Filled by Reflect before it is registered and handed out as const afterwards. The pointers
// field() and op() return point into the vectors here, so adding an entry later could leave them
// dangling.
class ComponentType {
 public:
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  const ComponentType& Add(std::unique_ptr<ComponentType> type);
  const ComponentType* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<ComponentType>> types_;
};

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class T>
  TypeBuilder& field(std::string name, T C::*member) {
    type_.fields.push_back(MakeField(std::move(name), member, true));
    return *this;
  }
  // A designer-set field whose read value `check(value, ctx)` vets first (calling ctx.Fail on a bad one).
  template <class T, class Check>
  TypeBuilder& field(std::string name, T C::*member, Check check) {
    FieldInfo f = MakeField(std::move(name), member, true);
    // Replaces the plain reader from MakeField and keeps its writer and reference check. The value
    // is decoded into a local and moved into the member last, so the component keeps its old value
    // when decoding or `check` throws.
    f.read = [member, check](Component& c, const Json& j, LoadContext& ctx) {
      T value{};
      FieldCodec<T>::Read(j, value, ctx);
      check(value, ctx);
      static_cast<C&>(c).*member = std::move(value);
    };
    type_.fields.push_back(std::move(f));
    return *this;
  }
  // Goes into the same list as designer-set fields, marked so that the scene loader refuses to set
  // it.
  template <class T>
  TypeBuilder& state(std::string name, T C::*member) {
    type_.fields.push_back(MakeField(std::move(name), member, false));
    return *this;
  }
  template <class R, class... A>
  TypeBuilder& op(std::string name, R (C::*fn)(A...)) {
    type_.ops.push_back(MakeOp<R, A...>(std::move(name), fn));
    return *this;
  }
  // A pointer to a const method has a type of its own, so it needs this second overload.
  template <class R, class... A>
  TypeBuilder& op(std::string name, R (C::*fn)(A...) const) {
    type_.ops.push_back(MakeOp<R, A...>(std::move(name), fn));
    return *this;
  }

 private:
  template <class T>
  static FieldInfo MakeField(std::string name, T C::*member, bool designerSet) {
    FieldInfo f;
    f.name = std::move(name);
    f.designerSet = designerSet;
    f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
      FieldCodec<T>::Read(j, static_cast<C&>(c).*member, ctx);
    };
    f.write = [member](const Component& c) { return FieldCodec<T>::Write(static_cast<const C&>(c).*member); };
    // Uses f.name because `name` has been moved from by now.
    f.unsetReferences = UnsetReferences(f.name, member);
    return f;
  }

  // The branch is picked at compile time from the member's type. It tests alive(), so a reference
  // whose target was destroyed is listed along with one that was never set. A list "Doors" with a
  // live first entry and an unset second one gives "Doors[1]".
  template <class T>
  static std::function<std::vector<std::string>(const Component&)> UnsetReferences(const std::string& name, T C::*member) {
    if constexpr (IsRef<T>::value) {
      return [name, member](const Component& c) {
        return (static_cast<const C&>(c).*member).alive() ? std::vector<std::string>{} : std::vector<std::string>{name};
      };
    } else if constexpr (IsRef<typename VectorElement<T>::type>::value) {
      return [name, member](const Component& c) {
        std::vector<std::string> out;
        const auto& list = static_cast<const C&>(c).*member;
        for (size_t i = 0; i < list.size(); ++i)
          if (!list[i].alive()) out.push_back(name + "[" + std::to_string(i) + "]");
        return out;
      };
    } else {
      return [](const Component&) { return std::vector<std::string>{}; };
    }
  }

  template <class R, class... A, class Fn>
  static OpInfo MakeOp(std::string name, Fn fn) {
    static_assert(sizeof...(A) <= 1, "operations callable from scenes take at most one argument");
    OpInfo o;
    o.name = name;
    o.arity = sizeof...(A);
    // Argument errors surface here, while the LoadContext is at hand. The function returned holds
    // its own copy of the decoded value and needs neither the JSON nor the context when it runs. A
    // JSON null counts as no argument.
    o.bind = [fn, name](const Json* arg, LoadContext& ctx) -> std::function<void(Component&)> {
      if constexpr (sizeof...(A) == 0) {
        if (arg && !arg->is_null()) ctx.Fail("operation '" + name + "' takes no argument");
        return [fn](Component& c) { (static_cast<C&>(c).*fn)(); };
      } else {
        using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
        if (!arg || arg->is_null()) ctx.Fail("operation '" + name + "' needs an argument");
        // Arg is the parameter type without const and reference, so a `const std::string&`
        // parameter is stored as a string of its own. The type must be default-constructible.
        Arg value{};
        FieldCodec<Arg>::Read(*arg, value, ctx);
        // Every run passes the same stored value, and whatever the operation returns is dropped.
        return [fn, value](Component& c) { (static_cast<C&>(c).*fn)(value); };
      }
    };
    return o;
  }

  ComponentType& type_;
};

template <class C>
const ComponentType& RegisterComponentType(const char* name) {
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->create = [] { return std::make_unique<C>(); };
  // The builder refers to the ComponentType itself, so Reflect has to run before ownership is
  // moved into the registry below.
  TypeBuilder<C> builder(*type);
  C::Reflect(builder);
  return TypeRegistry::Get().Add(std::move(type));
}

}  // namespace sd

// Defines the type's registration; it runs when the program starts.
#define SD_REGISTER_COMPONENT(Class)                                                     \
  const ::sd::ComponentType& Class::StaticType() {                                       \
    static const ::sd::ComponentType& type = ::sd::RegisterComponentType<Class>(#Class); \
    return type;                                                                         \
  }                                                                                      \
  [[maybe_unused]] static const ::sd::ComponentType& sd_registered_##Class = Class::StaticType();
