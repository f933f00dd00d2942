#pragma once
// One frame's drawing held back as a list of draws with a hash of everything they
// read (texture serials, positions, colours, clips), so that a frame equal to the one
// already on the target need not be drawn, nor presented, again. The Renderer records
// into it between BeginRecording and FinishRecording; nothing else needs to know.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class FrameRecorder {
 public:
  // Adds one draw; `hash` stands for everything the draw depends on.
  void Add(std::size_t hash, std::function<void()> draw);
  void Mix(std::size_t value);
  std::size_t hash() const { return hash_; }
  std::size_t size() const { return draws_.size(); }
  // Runs the draws in the order they came, then forgets them.
  void Replay();
  void Clear();

 private:
  std::vector<std::function<void()>> draws_;
  std::size_t hash_ = 0;
};

}  // namespace engine
