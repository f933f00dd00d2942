#pragma once
// The one rule of a Renderer's texture caches (sprites, nine-slices, baked copies,
// fills, text lines), and the frame clock and byte budget they share. Every cache
// registers here; a texture a draw asks for is
// - made at once when nothing else can draw it (a first sight, a text line), otherwise
//   only once the same has been asked for two frames running (AskedRunning): what
//   changes every frame is drawn the slower way instead of being made every frame;
// - dropped once unused for more than its cache's idle frames (Idle);
// - while the caches together hold more than the budget, dropped least recently used
//   first, whichever cache holds it, but never one the last frame used.
// Both drops happen when a frame begins, never within one: a draw held back until the
// frame is replayed keeps its texture. The clock counts every frame; one left undrawn
// because it repeats the last one drawn still shows that frame's textures, so what
// that frame used and asked for counts as used and asked for again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/IBudgetedCache.h"

namespace engine {

class TextureBudget {
 public:
  // What the caches' own budgets came to together (sprites 64 MiB, baked copies
  // 48 MiB, fills four screens at 1080p), now shared by every cache.
  static constexpr std::size_t kMaxBytes = 144u << 20;

  explicit TextureBudget(std::size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}
  TextureBudget(const TextureBudget&) = delete;
  TextureBudget& operator=(const TextureBudget&) = delete;

  // A cache registers for its whole life (its constructor and destructor do).
  void Register(IBudgetedCache& cache);
  void Unregister(IBudgetedCache& cache);

  // The current frame: caches stamp what is asked for and used with it.
  std::uint64_t frame() const { return frame_; }
  // Whether something last asked for in `askedFrame` was asked for in this frame or
  // the one before.
  bool AskedRunning(std::uint64_t askedFrame) const { return askedFrame + 1 >= frame_; }
  // Whether a texture last used in `lastUsed` has gone unused for more than `idleFrames`.
  bool Idle(std::uint64_t lastUsed, std::uint64_t idleFrames) const {
    return lastUsed + idleFrames < frame_;
  }

  // A frame begins (the Renderer's BeginFrame): every cache drops what has idled, the
  // least recently used go while over the budget, and the clock moves on.
  void BeginFrame();
  // The current frame is not drawn: it repeats the one before, whose textures stay
  // on screen.
  void SkipFrame();
  // Every cache drops every texture (the device that held them was lost).
  void Clear();

  std::size_t bytes() const;
  std::size_t maxBytes() const { return maxBytes_; }

 private:
  void TrimToBudget();

  std::vector<IBudgetedCache*> caches_;
  std::size_t maxBytes_;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
