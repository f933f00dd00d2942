/*
 * Turns C++ members into type-erased descriptions that data can reach by name. Register finds or
 * creates the TypeInfo of a class and hands it to a TypeBuilder, whose chained calls append fields
 * and methods as lambdas over Object. These lambdas cast the target back to the registered class
 * without a check, so the caller must pass an object of that class or one derived from it. Base
 * classes have to be registered before derived ones, and argument classes before the methods that
 * take them, because both are looked up at registration.
 */
#pragma once
// Program-wide registry of the classes that data files may name. Registration is
// explicit (each folder has one Register...Types function, called at start-up), so
// nothing depends on static initialisers that a static link may drop.
//
//   TypeRegistry::Instance().Register<Door, Behaviour>("Door")
//       .Field("speed", &Door::speed)           // units in the class's comments
//       .Method("Open", &Door::Open);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/object/Component.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <typename C>
class TypeBuilder;

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers class C (derived from Base) under its data name. Registering the same
  // class twice returns the existing entry's builder (fields are not duplicated).
  template <typename C, typename Base = void>
  TypeBuilder<C> Register(const std::string& name);

  template <typename E>
  void RegisterEnum(const std::string& name, std::vector<std::pair<std::string, E>> values) {
    // Registering the same enum again replaces its whole value list, unlike a class, whose first
    // entry stays.
    EnumInfo info{name, {}};
    for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<long long>(v));
    enums_[typeid(E)] = std::move(info);
  }

  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registered class of an object's dynamic type (nearest registered base if the
  // exact class is not registered).
  const TypeInfo* Of(const Object& object) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

  // Creates a component by data name; null for unknown or abstract classes.
  std::unique_ptr<Component> Create(const std::string& name) const;

 private:
  TypeInfo* Ensure(std::type_index type, const std::string& name, bool& created);
  // Owns the entries; byType_ only points at them.
  std::map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;

  template <typename C>
  friend class TypeBuilder;
};

template <typename C>
class TypeBuilder {
 public:
  // fresh is true only for the call that created the entry. Otherwise Field, Property and Method
  // just return the builder, so a repeated chain runs through and adds nothing.
  TypeBuilder(TypeInfo* info, bool fresh) : info_(info), fresh_(fresh) {}

  template <typename M>
  TypeBuilder& Field(const std::string& name, M C::*member) {
    if (!fresh_) return *this;
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<M>::TypeName();
    f.load = [member](Object& o, const nlohmann::json& j, FieldLoadContext& ctx) {
      FieldCodec<M>::Load(static_cast<C&>(o).*member, j, ctx);
    };
    f.copy = [member](const Object& from, Object& to, const CloneMap& map) {
      FieldCodec<M>::Copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
    };
    f.save = [member](const Object& o) {
      return FieldCodec<M>::Save(static_cast<const C&>(o).*member);
    };
    // hookOf and refAt are set only for member types that match, so other fields leave them empty
    // and callers must test them before calling.
    if constexpr (WiredField<M>) {
      f.hookOf = [member](const Object& o) -> const HookBase* {
        return &(static_cast<const C&>(o).*member);
      };
    }
    if constexpr (IsRef<M>::value) {
      f.refAt = [member](const Object& o, std::size_t i) -> Object* {
        return i == 0 ? (static_cast<const C&>(o).*member).get() : nullptr;
      };
    } else if constexpr (IsVector<M>::value) {
      if constexpr (IsRef<typename IsVector<M>::Element>::value) {
        f.refAt = [member](const Object& o, std::size_t i) -> Object* {
          auto& list = static_cast<const C&>(o).*member;
          return i < list.size() ? list[i].get() : nullptr;
        };
      }
    }
    // Growing this vector can move its elements, so FieldInfo pointers from FindField or AllFields
    // must not be kept across registration.
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // A value field read and written through accessors (no references or hooks).
  template <typename V, typename G, typename S>
  TypeBuilder& Property(const std::string& name, G getter, S setter) {
    if (!fresh_) return *this;
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<V>::TypeName();
    f.load = [getter, setter](Object& o, const nlohmann::json& j, FieldLoadContext& ctx) {
      // Load works on a copy of the current value because the accessors expose no member to write
      // into. The setter runs afterwards even if the codec reported an error through ctx, then
      // with whatever the codec left in v.
      V v = (static_cast<C&>(o).*getter)();
      FieldCodec<V>::Load(v, j, ctx);
      (static_cast<C&>(o).*setter)(v);
    };
    f.copy = [getter, setter](const Object& from, Object& to, const CloneMap&) {
      (static_cast<C&>(to).*setter)((static_cast<const C&>(from).*getter)());
    };
    f.save = [getter](const Object& o) {
      return FieldCodec<V>::Save((static_cast<const C&>(o).*getter)());
    };
    info_->fields.push_back(std::move(f));
    return *this;
  }

  // The overloads are picked by the member's parameter type, which fixes both the ArgKind and the
  // alternative std::get reads. An ArgValue holding another alternative makes std::get throw, so
  // the caller must build it to match the recorded kind.
  TypeBuilder& Method(const std::string& name, void (C::*fn)()) {
    return AddMethod(name, ArgKind::None, "",
                     [fn](Object& o, const ArgValue&) { (static_cast<C&>(o).*fn)(); });
  }
  TypeBuilder& Method(const std::string& name, void (C::*fn)(bool)) {
    return AddMethod(name, ArgKind::Bool, "", [fn](Object& o, const ArgValue& a) {
      (static_cast<C&>(o).*fn)(std::get<bool>(a));
    });
  }
  TypeBuilder& Method(const std::string& name, void (C::*fn)(int)) {
    return AddMethod(name, ArgKind::Int, "", [fn](Object& o, const ArgValue& a) {
      (static_cast<C&>(o).*fn)(std::get<int>(a));
    });
  }
  TypeBuilder& Method(const std::string& name, void (C::*fn)(float)) {
    return AddMethod(name, ArgKind::Float, "", [fn](Object& o, const ArgValue& a) {
      (static_cast<C&>(o).*fn)(std::get<float>(a));
    });
  }
  TypeBuilder& Method(const std::string& name, void (C::*fn)(const std::string&)) {
    return AddMethod(name, ArgKind::String, "", [fn](Object& o, const ArgValue& a) {
      (static_cast<C&>(o).*fn)(std::get<std::string>(a));
    });
  }
  template <typename T>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(T*)) {
    // The name is taken now: if T is not registered yet, TypeNameOf records the compiler's type
    // name instead of the data name.
    return AddMethod(name, ArgKind::Object, TypeNameOf(typeid(T)),
                     [fn](Object& o, const ArgValue& a) {
                       (static_cast<C&>(o).*fn)(CastArg<T>(std::get<Ref<Object>>(a).get()));
                     });
  }
  template <typename T, typename U>
  TypeBuilder& Method(const std::string& name, void (C::*fn)(T*, U*)) {
    // Only the first parameter's class name is recorded; the second is checked solely by CastArg,
    // which passes null when it cannot convert.
    return AddMethod(
        name, ArgKind::ObjectPair, TypeNameOf(typeid(T)), [fn](Object& o, const ArgValue& a) {
          auto& p = std::get<ObjectPair>(a);
          (static_cast<C&>(o).*fn)(CastArg<T>(p.first.get()), CastArg<U>(p.second.get()));
        });
  }

  const TypeInfo* info() const { return info_; }

 private:
  // Converts in order: null stays null, an object that already is a T passes unchanged, and
  // otherwise a component is sought on the given game object, or on the owner of the given
  // component. When T is GameObject, a component yields its owner. Anything else becomes null, so
  // bound methods must accept null.
  template <typename T>
  static T* CastArg(Object* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent<T>();
      if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject()->GetComponent<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    }
    return nullptr;
  }

  TypeBuilder& AddMethod(const std::string& name, ArgKind kind, std::string argType,
                         std::function<void(Object&, const ArgValue&)> invoke) {
    if (!fresh_) return *this;
    info_->methods.push_back(MethodInfo{name, kind, std::move(argType), std::move(invoke)});
    return *this;
  }

  TypeInfo* info_;
  bool fresh_;
};

template <typename C, typename Base>
TypeBuilder<C> TypeRegistry::Register(const std::string& name) {
  bool created = false;
  TypeInfo* info = Ensure(typeid(C), name, created);
  if (created) {
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, C>, "Base must be a base of C");
      // Null if Base is not registered yet; the link is not filled in later, so inherited fields
      // and methods would stay out of reach.
      info->base = Find(typeid(Base));
    }
    // Abstract classes and those without a public default constructor get no factory, so Create
    // returns null for them.
    if constexpr (std::is_base_of_v<Component, C> && std::is_default_constructible_v<C> &&
                  !std::is_abstract_v<C>) {
      info->factory = [] { return std::unique_ptr<Component>(new C()); };
    }
  }
  return TypeBuilder<C>(info, created);
}

}  // namespace engine
