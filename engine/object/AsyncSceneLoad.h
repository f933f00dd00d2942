#pragma once
// A scene being loaded in the background (SceneManager::LoadSceneAsync). The scene's
// file is read into detached objects a slice per frame (the file first, then one
// root object per frame), from the frame after the request, while the current
// scene keeps running; the switch waits for allowSceneActivation and then happens
// at the end of the frame in which it is allowed (or read, when it already was).
// progress is 0 while reading, 0.9 once read (held), 1 once switched.
#include <string>

namespace engine {

class AsyncSceneLoad {
 public:
  explicit AsyncSceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  bool allowSceneActivation = true;

  const std::string& sceneName() const { return sceneName_; }
  float progress() const { return done_ ? 1.f : (read_ ? 0.9f : 0.f); }
  // Switched to the new scene, or given up after a failed read.
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  // Frames that have done reading work so far.
  int readSlices() const { return slices_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool read_ = false;
  bool done_ = false;
  bool failed_ = false;
  int slices_ = 0;
};

}  // namespace engine
