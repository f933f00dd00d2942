/*
 * Keeps a frame's draw calls and their combined hash until they are replayed or cleared.
 */
#include "engine/render/FrameRecorder.h"

#include <utility>

#include "engine/render/HashMix.h"

namespace engine {

void FrameRecorder::Add(std::size_t hash, std::function<void()> draw) {
  Mix(hash);
  draws_.push_back(std::move(draw));
}

void FrameRecorder::Mix(std::size_t value) { HashMix(hash_, value); }

void FrameRecorder::Replay() {
  // Moved out first, so a draw that calls Add while replaying fills a fresh list.
  std::vector<std::function<void()>> draws = std::move(draws_);
  Clear();
  for (const auto& draw : draws) draw();
}

void FrameRecorder::Clear() {
  draws_.clear();
  hash_ = 0;
}

}  // namespace engine
