/*
 * Holds the untemplated part of the pool: one map from element type to free list, which the
 * header's templates reach through FindList and AddList and cast back to the typed list.
 */
#include "core/ObjectPool.h"

namespace Core {

std::unordered_map<std::type_index, std::unique_ptr<ObjectPool::FreeListBase>>&
ObjectPool::PoolDictionary() {
  static std::unordered_map<std::type_index, std::unique_ptr<FreeListBase>> dictionary;
  return dictionary;
}

ObjectPool::FreeListBase* ObjectPool::FindList(std::type_index type) {
  auto& dictionary = PoolDictionary();
  auto it = dictionary.find(type);
  return it == dictionary.end() ? nullptr : it->second.get();
}

ObjectPool::FreeListBase& ObjectPool::AddList(std::type_index type,
                                              std::unique_ptr<FreeListBase> list) {
  // If the type already has a list, emplace keeps that one and the new list is dropped.
  return *PoolDictionary().emplace(type, std::move(list)).first->second;
}

std::unique_ptr<std::vector<std::int64_t>> ObjectPool::TakeListLong() {
  auto list = Take<std::vector<std::int64_t>>();
  // Clearing on take lets callers return filled lists.
  list->clear();
  return list;
}

std::unique_ptr<std::vector<std::int32_t>> ObjectPool::TakeListInt() {
  auto list = Take<std::vector<std::int32_t>>();
  list->clear();
  return list;
}

}  // namespace Core
