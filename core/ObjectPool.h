#pragma once
// Process-wide free lists of plain (non-scene) objects, one per element type, so hot
// code can reuse objects instead of allocating them anew.
//
// Keyed by the static type named at the call (Take<Base> and Take<Derived> use two
// different lists). The last object returned is the first taken. Returned objects are
// not reset (except the integer lists of TakeListLong/TakeListInt, which are emptied).
// Ownership travels with the unique_ptr, so an object cannot be pooled twice.
// A type's free list is created by its first Return and stays for the whole process.
// Main thread only: no locking.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Core {

class ObjectPool {
 public:
  ObjectPool() = delete;

  template <typename T>
  static std::unique_ptr<T> Take() {
    if (auto* list = Find<T>(); list && !list->items.empty()) {
      std::unique_ptr<T> taken = std::move(list->items.back());
      list->items.pop_back();
      return taken;
    }
    return CreateInstance<T>();
  }

  // Null is ignored.
  template <typename T>
  static void Return(std::unique_ptr<T> object) {
    if (!object) return;
    FindOrCreate<T>().items.push_back(std::move(object));
  }

  // Deletes the pooled objects of T; T's (empty) list stays.
  template <typename T>
  static void ReleaseAll() {
    if (auto* list = Find<T>()) list->items.clear();
  }

  template <typename T>
  static std::unique_ptr<T> CreateInstance() {
    return std::make_unique<T>();
  }

  // Objects of T waiting in the pool.
  template <typename T>
  static std::size_t FreeCount() {
    auto* list = Find<T>();
    return list ? list->items.size() : 0;
  }

  // Pooled integer lists, always empty when handed out.
  static std::unique_ptr<std::vector<std::int64_t>> TakeListLong();
  static std::unique_ptr<std::vector<std::int32_t>> TakeListInt();

 private:
  struct FreeListBase {
    virtual ~FreeListBase() = default;
  };
  template <typename T>
  struct FreeList : FreeListBase {
    std::vector<std::unique_ptr<T>> items;
  };

  // m_poolDictionary: element type -> its free list, built on first use and kept
  // for the whole process.
  static std::unordered_map<std::type_index, std::unique_ptr<FreeListBase>>& PoolDictionary();
  // Null when the type has no free list yet.
  static FreeListBase* FindList(std::type_index type);
  static FreeListBase& AddList(std::type_index type, std::unique_ptr<FreeListBase> list);

  template <typename T>
  static FreeList<T>* Find() {
    return static_cast<FreeList<T>*>(FindList(typeid(T)));
  }
  template <typename T>
  static FreeList<T>& FindOrCreate() {
    if (auto* list = Find<T>()) return *list;
    return static_cast<FreeList<T>&>(AddList(typeid(T), std::make_unique<FreeList<T>>()));
  }
};

}  // namespace Core
