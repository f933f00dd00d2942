#pragma once
// A texture cache as the TextureBudget it registers with sees it: what it holds, and
// how to drop what has idled or is the least recently used. The rule itself is the
// budget's (TextureBudget.h).
#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

class IBudgetedCache {
 public:
  virtual ~IBudgetedCache() = default;
  // Bytes of the textures held (four a pixel).
  virtual std::size_t bytes() const = 0;
  // Drops every texture that TextureBudget::Idle says has idled (and any that can never
  // be asked for again).
  virtual void DropIdle() = 0;
  // Whatever was used or asked for in frame `before` counts as used and asked for in
  // frame `now` too.
  virtual void UsedAgain(std::uint64_t before, std::uint64_t now) = 0;
  // When the least recently used texture last used before `frame` was used; none when
  // every texture held was used since.
  virtual std::optional<std::uint64_t> OldestUseBefore(std::uint64_t frame) const = 0;
  // Drops that texture; returns the bytes freed.
  virtual std::size_t DropOldestBefore(std::uint64_t frame) = 0;
  // Drops every texture.
  virtual void Clear() = 0;
};

}  // namespace engine
