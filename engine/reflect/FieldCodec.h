/*
 * Chooses the handling of a field at compile time from its C++ type, through one if constexpr
 * chain in each of TypeName, Load, Copy and Save. Load checks the JSON before it stores anything
 * and reports a mismatch through the FieldLoadContext. References take a second step: Load hands
 * the context a callback that holds the field's address, and the field is filled when that
 * callback runs. Lists recurse into the codec of their element type, so a rule for a single value
 * holds inside lists too.
 */
#pragma once
// How a field of each supported C++ type is read from JSON, copied into a clone
// and written back: bool, integers, float, string, glm vectors, Color, registered
// enums (by name), Ref<T> (by path, resolved later), assets (std::shared_ptr<T>
// by resource path), event hooks, and std::vector of any of these.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/FieldLoadContext.h"

namespace engine {

// The codec accepts null here: Load then reports an unknown value, and Save writes the number as
// text.
const EnumInfo* FindEnumInfo(std::type_index type);
// Registered data name of a class ("SpriteRenderer"), or its C++ name when unregistered.
std::string TypeNameOf(std::type_index type);
const char* JsonKindName(const nlohmann::json& j);

// The primary template answers false for every type; the specialisation matches Ref<T> alone and
// exposes T as Target, which the codec may name only inside a branch guarded by value.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using Element = T;
};

// A field that reads and clones itself: the event hooks (engine/hooks) are such
// fields. Named by what they do so that the registry needs no hook header.
template <typename T>
concept WiredField = requires(T& t, const T& c, const nlohmann::json& j, FieldLoadContext& ctx,
                              const CloneMap& map) {
  // Load, Copy and Save each rest on one of these three calls, so a type lacking any of them is
  // not treated as a hook.
  t.LoadFromJson(j, ctx);
  t.CopyWiredFrom(c, map);
  c.wiredCalls().size();
};
// Whether a JSON integer fits the field's integer type (no silent wrap-around).
template <typename T>
bool FitsInteger(const nlohmann::json& j) {
  // Unsigned JSON numbers are compared as uint64, because one above the int64 maximum would turn
  // negative if read as int64.
  if (j.is_number_unsigned())
    return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  const auto v = j.get<std::int64_t>();
  if constexpr (std::is_signed_v<T>) {
    // For a 16-bit field, -40000 is below -32768 and is refused instead of wrapping to 25536.
    return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
           v <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
  } else {
    // The sign is tested first, since a negative number cast to uint64 would become a huge
    // positive one.
    return v >= 0 && static_cast<std::uint64_t>(v) <=
                         static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  }
}

template <int N>
bool ReadFloats(const nlohmann::json& j, float* out, FieldLoadContext& ctx) {
  // Two up to N numbers are accepted. Entries of out beyond the array's length are not touched, so
  // the caller must fill them beforehand.
  if (!j.is_array() || j.size() < 2 || j.size() > static_cast<std::size_t>(N)) {
    ctx.Error("expected an array of " + std::to_string(N) + " numbers, found " + JsonKindName(j));
    return false;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.Error("expected numbers in the array, found " + std::string(JsonKindName(j[i])));
      return false;
    }
    // The check sees the full double, before the narrowing to float below can change it.
    if (!SaneValue::Is(j[i].get<double>())) {
      ctx.Error("value " + j[i].dump() + " is " + SaneValue::Reason());
      return false;
    }
    out[i] = static_cast<float>(j[i].get<double>());
  }
  return true;
}

template <typename T>
struct FieldCodec {
  // The bool test must precede the integral one, because std::is_integral is true for bool as
  // well. The final assertion depends on T, so it stops the build only when an unsupported type is
  // really used.
  static std::string TypeName() {
    if constexpr (std::is_same_v<T, bool>)
      return "bool";
    else if constexpr (std::is_integral_v<T>)
      return "int";
    else if constexpr (std::is_floating_point_v<T>)
      return "float";
    else if constexpr (std::is_same_v<T, std::string>)
      return "string";
    else if constexpr (std::is_same_v<T, glm::vec2>)
      return "vector2";
    else if constexpr (std::is_same_v<T, glm::vec3>)
      return "vector3";
    else if constexpr (std::is_same_v<T, glm::vec4>)
      return "vector4";
    else if constexpr (std::is_same_v<T, Color>)
      return "colour";
    else if constexpr (std::is_enum_v<T>)
      return "enum " + TypeNameOf(typeid(T));
    else if constexpr (IsRef<T>::value)
      return "reference to " + TypeNameOf(typeid(typename IsRef<T>::Target));
    else if constexpr (IsSharedPtr<T>::value)
      return "asset " + TypeNameOf(typeid(typename IsSharedPtr<T>::Element));
    else if constexpr (IsVector<T>::value)
      return "list of " + FieldCodec<typename IsVector<T>::Element>::TypeName();
    else if constexpr (WiredField<T>)
      return "hook " + TypeNameOf(typeid(T));
    else
      static_assert(sizeof(T) == 0, "unsupported field type");
  }

  // A value of the wrong JSON kind is reported and leaves the field as it was, so a default set
  // earlier survives. The order of the branches matters as in TypeName: bool comes before the
  // integers.
  static void Load(T& out, const nlohmann::json& j, FieldLoadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean())
        return ctx.Error(std::string("expected true or false, found ") + JsonKindName(j));
      out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      // A number written with a fraction, such as 3.0, is a float in JSON and is refused here,
      // while a float field accepts a plain 3.
      if (!j.is_number_integer())
        return ctx.Error(std::string("expected an integer, found ") + JsonKindName(j));
      // The range is tested before the conversion, which would silently wrap: 300 in an 8-bit
      // unsigned field would become 44.
      if (!FitsInteger<T>(j))
        return ctx.Error("integer " + j.dump() + " is out of range for this field");
      out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number())
        return ctx.Error(std::string("expected a number, found ") + JsonKindName(j));
      if (!SaneValue::Is(j.get<double>()))
        return ctx.Error("value " + j.dump() + " is " + SaneValue::Reason());
      out = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string())
        return ctx.Error(std::string("expected a string, found ") + JsonKindName(j));
      out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4>) {
      constexpr int N = sizeof(T) / sizeof(float);
      // The zeros fill what a short array omits, so [1, 2] read into a vec3 gives (1, 2, 0).
      // Reading into this buffer also keeps the field whole when a later entry is refused.
      float v[4] = {0, 0, 0, 0};
      if (ReadFloats<N>(j, v, ctx)) {
        for (int i = 0; i < N; ++i) out[i] = v[i];
      }
    } else if constexpr (std::is_same_v<T, Color>) {
      LoadColor(out, j, ctx);
    } else if constexpr (std::is_enum_v<T>) {
      const EnumInfo* info = FindEnumInfo(typeid(T));
      if (!j.is_string())
        return ctx.Error(std::string("expected an enum name, found ") + JsonKindName(j));
      // An unregistered enum and an unknown name both end as an empty optional and share the error
      // below.
      auto v = info ? info->ValueOf(j.get<std::string>()) : std::nullopt;
      if (!v) {
        return ctx.Error("unknown value '" + j.get<std::string>() + "' of enum " +
                         (info ? info->name : "?") +
                         " (one of: " + (info ? info->ListNames() : "") + ")");
      }
      out = static_cast<T>(*v);
    } else if constexpr (IsRef<T>::value) {
      using Target = typename IsRef<T>::Target;
      if (j.is_null()) {
        out = nullptr;
        return;
      }
      if (!j.is_string())
        return ctx.Error(std::string("expected a reference path, found ") + JsonKindName(j));
      // The callback writes through this address, so the field must neither move nor be destroyed
      // before the reference is resolved.
      T* slot = &out;
      std::string expected = TypeNameOf(typeid(Target));
      // The callback returns an empty string on success and otherwise the error text, in which
      // case the field keeps its value.
      ctx.RequestReference(j.get<std::string>(), expected,
                           [slot, expected](GameObject* g, Component* c) -> std::string {
                             Target* t = nullptr;
                             if constexpr (std::is_base_of_v<Target, GameObject>) {
                               // This branch covers GameObject and its base classes as targets; a
                               // path that names a component is refused for them.
                               t = c ? nullptr : static_cast<Target*>(g);
                               if (c) return "names a component where an object is expected";
                             } else if (c) {
                               // A component named directly may be of a class derived from Target;
                               // any other class gives null and the error below.
                               t = dynamic_cast<Target*>(c);
                             } else if (g) {
                               // A path that names only an object stands for the Target component
                               // found on it.
                               t = g->GetComponent<Target>();
                             }
                             if (!t) return "has no " + expected;
                             *slot = t;
                             return {};
                           });
    } else if constexpr (IsSharedPtr<T>::value) {
      using Element = typename IsSharedPtr<T>::Element;
      if (j.is_null()) {
        out = nullptr;
        return;
      }
      if (!j.is_string())
        return ctx.Error(std::string("expected a resource path, found ") + JsonKindName(j));
      // The cast makes no run-time check, so LoadAsset has to return an asset of the type it was
      // asked for.
      out = std::static_pointer_cast<Element>(ctx.LoadAsset(typeid(Element), j.get<std::string>()));
    } else if constexpr (IsVector<T>::value) {
      using Element = typename IsVector<T>::Element;
      if (!j.is_array()) return ctx.Error(std::string("expected a list, found ") + JsonKindName(j));
      // Clearing first makes every element start from its default instead of a leftover value, and
      // an element that fails to load keeps that default.
      out.clear();
      out.resize(j.size());  // sized once: deferred references point into it
      for (std::size_t i = 0; i < j.size(); ++i) {
        // An element's early return on error leaves only the inner Load, so the pop below still
        // matches this push.
        ctx.PushIndex(i);
        FieldCodec<Element>::Load(out[i], j[i], ctx);
        ctx.PopIndex();
      }
    } else if constexpr (WiredField<T>) {
      out.LoadFromJson(j, ctx);
    }
  }

  static void Copy(const T& from, T& to, const CloneMap& map) {
    if constexpr (IsRef<T>::value) {
      using Target = typename IsRef<T>::Target;
      // The reference is translated through the clone map; a null result, or an object that is not
      // a Target, leaves the copy null.
      Object* mapped = map.Map(from.get());
      to = mapped ? dynamic_cast<Target*>(mapped) : nullptr;
    } else if constexpr (IsVector<T>::value) {
      using Element = typename IsVector<T>::Element;
      to.clear();
      to.resize(from.size());
      // Elements are copied one by one so that references and hooks inside the list are translated
      // as well, which a plain vector assignment would not do.
      for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<Element>::Copy(from[i], to[i], map);
    } else if constexpr (WiredField<T>) {
      to.CopyWiredFrom(from, map);
    } else {
      // Assets come through here too: the copy shares the same asset object with the source.
      to = from;
    }
  }

  static nlohmann::json Save(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                  std::is_same_v<T, std::string>) {
      return v;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
      // A braced list of numbers becomes a JSON array, here [x, y].
      return {v.x, v.y};
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      return {v.x, v.y, v.z};
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
      return {v.x, v.y, v.z, v.w};
    } else if constexpr (std::is_same_v<T, Color>) {
      return {v.r, v.g, v.b, v.a};
    } else if constexpr (std::is_enum_v<T>) {
      const EnumInfo* info = FindEnumInfo(typeid(T));
      return info ? info->NameOf(static_cast<long long>(v))
                  : std::to_string(static_cast<long long>(v));
    } else if constexpr (IsRef<T>::value) {
      // The target's name is written, not its path, and null for an empty reference.
      return v.get() ? nlohmann::json(v->name()) : nlohmann::json();
    } else if constexpr (IsSharedPtr<T>::value) {
      return v ? nlohmann::json(v->path()) : nlohmann::json();
    } else if constexpr (IsVector<T>::value) {
      nlohmann::json arr = nlohmann::json::array();
      for (auto& e : v) arr.push_back(FieldCodec<typename IsVector<T>::Element>::Save(e));
      return arr;
    } else {
      // A hook is reduced to the number of its wired calls, so three calls are written as 3.
      return nlohmann::json(static_cast<int>(v.wiredCalls().size()));
    }
  }

 private:
  static void LoadColor(Color& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ParseColor(const nlohmann::json& j, Color& out, std::string& error);

// Defined outside the class because ParseColor takes no argument that depends on T, so it must be
// declared before the body that calls it.
template <typename T>
void FieldCodec<T>::LoadColor(Color& out, const nlohmann::json& j, FieldLoadContext& ctx) {
  std::string error;
  if (!ParseColor(j, out, error)) ctx.Error(error);
}

}  // namespace engine
