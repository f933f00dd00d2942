#pragma once
// A growable array with an explicit element count, for hot paths: the indexer checks
// only the capacity, Clear keeps the storage, growth starts at 32 and then doubles.
//
// `buffer` is the storage; its length is the capacity. The first `size` slots are the
// elements; slots beyond hold leftovers. `buffer` may be shared: ToArray hands it out
// as it is, and growing copies into a new storage, so a handed-out array never changes
// length under its holder.
//
// Growth: default constructor 8, then 32, 64, 128...; QuickList(n) n, then 2n when
// 2n > 32 else 32, doubling after that; no storage (after Release, or Trim/ToArray of
// an empty list) 32.
//
// Caller errors are refused, never undefined: an index outside the capacity (negative
// included) logs an error and reads/writes a scratch slot; RemoveAt with a negative or
// too large index changes nothing. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/log/Log.h"

template <typename T>
class QuickList {
 public:
  using Storage = std::vector<T>;

  QuickList() : buffer(std::make_shared<Storage>(kDefaultCapacity)) {}
  explicit QuickList(std::int32_t capacity)
      : buffer(std::make_shared<Storage>(static_cast<std::size_t>(capacity > 0 ? capacity : 0))) {}

  std::int32_t Count() const { return size; }
  std::int32_t Capacity() const { return buffer ? static_cast<std::int32_t>(buffer->size()) : 0; }

  void Add(const T& item) {
    if (!buffer || size == Capacity()) AllocateMore();
    (*buffer)[static_cast<std::size_t>(size)] = item;
    ++size;
  }

  void AllocateMore() {
    std::int32_t old = Capacity();
    std::int32_t grown = (buffer && old * 2 > kMinGrowth) ? old * 2 : kMinGrowth;
    auto larger = std::make_shared<Storage>(static_cast<std::size_t>(grown));
    if (buffer && size > 0) std::copy(buffer->begin(), buffer->begin() + size, larger->begin());
    buffer = std::move(larger);
  }

  // Forgets the elements; the storage and its contents stay.
  void Clear() { size = 0; }
  // Forgets the elements and drops the storage.
  void Release() {
    size = 0;
    buffer.reset();
  }

  // Removes the first element equal to `item`, keeping the order of the rest.
  void Remove(const T& item) {
    for (std::int32_t i = 0; i < size; ++i) {
      if ((*buffer)[static_cast<std::size_t>(i)] == item) {
        RemoveAt(i);
        return;
      }
    }
  }

  void RemoveAt(std::int32_t index) {
    if (!buffer || index < 0 || index >= size) return;
    --size;
    std::copy(buffer->begin() + index + 1, buffer->begin() + size + 1, buffer->begin() + index);
  }

  // Shrinks the storage to exactly the elements; an empty list drops it.
  void Trim() {
    if (size <= 0) {
      buffer.reset();
      size = 0;
    } else if (size < Capacity()) {
      buffer = std::make_shared<Storage>(buffer->begin(), buffer->begin() + size);
    }
  }

  // Trims, then returns the list's own storage (not a copy); null for an empty list.
  std::shared_ptr<Storage> ToArray() {
    Trim();
    return buffer;
  }

  // Slot `i` of the storage, checked against the capacity only; writing does not
  // change Count.
  T& operator[](std::int32_t i) {
    if (i >= 0 && i < Capacity()) return (*buffer)[static_cast<std::size_t>(i)];
    return Refuse(i);
  }
  const T& operator[](std::int32_t i) const { return const_cast<QuickList&>(*this)[i]; }

  std::shared_ptr<Storage> buffer;
  std::int32_t size = 0;

 private:
  static constexpr std::int32_t kDefaultCapacity = 8;
  static constexpr std::int32_t kMinGrowth = 32;

  T& Refuse(std::int32_t i) {
    engine::Log::Error("QuickList: index {} outside the capacity {}", i, Capacity());
    scratch_ = T{};
    return scratch_;
  }

  T scratch_{};
};
