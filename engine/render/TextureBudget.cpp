/*
 * Trims all registered caches as one pool and keeps their frame clock. BeginFrame drops idle
 * textures first, so that only what still overfills the budget goes by age, and advances the clock
 * last.
 */
#include "engine/render/TextureBudget.h"

#include <algorithm>

namespace engine {

void TextureBudget::Register(IBudgetedCache& cache) {
  if (std::find(caches_.begin(), caches_.end(), &cache) == caches_.end()) caches_.push_back(&cache);
}

void TextureBudget::Unregister(IBudgetedCache& cache) { std::erase(caches_, &cache); }

void TextureBudget::BeginFrame() {
  for (IBudgetedCache* cache : caches_) cache->DropIdle();
  TrimToBudget();
  ++frame_;
}

void TextureBudget::SkipFrame() {
  // Moves the stamps of the previous frame to this one; over a run of skipped frames they are
  // carried along each time.
  for (IBudgetedCache* cache : caches_) cache->UsedAgain(frame_ - 1, frame_);
}

// Called before the clock moves on: `frame_` is the frame just drawn, whose textures
// stay (the next frame most likely draws them again).
void TextureBudget::TrimToBudget() {
  std::size_t total = bytes();
  while (total > maxBytes_) {
    IBudgetedCache* holder = nullptr;
    std::uint64_t oldest = 0;
    for (IBudgetedCache* cache : caches_) {
      const std::optional<std::uint64_t> use = cache->OldestUseBefore(frame_);
      if (use && (!holder || *use < oldest)) {
        holder = cache;
        oldest = *use;
      }
    }
    // No cache holds anything older than the last frame, so the total may stay over budget.
    if (!holder) return;
    total -= std::min(total, holder->DropOldestBefore(frame_));
  }
}

void TextureBudget::Clear() {
  for (IBudgetedCache* cache : caches_) cache->Clear();
}

std::size_t TextureBudget::bytes() const {
  std::size_t total = 0;
  for (const IBudgetedCache* cache : caches_) total += cache->bytes();
  return total;
}

}  // namespace engine
