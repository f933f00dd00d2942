#pragma once
// Plays a VideoClip: the frame at time t is floor(t * frameRate). Time advances in
// Update by unscaled deltaTime * playbackSpeed, so a paused game clock does not
// stop an intro. When time reaches the clip's length loopPointReached fires; a
// looping player wraps around and goes on, otherwise it stops on the last frame
// (still shown until Stop). With playOnAwake it starts in Start.
//
// Full-screen movies draw above the UI (sortingOrder, default 1000). While a
// full-screen movie plays and canSkip is set, any key, mouse click or new touch
// skips to the end (loopPointReached fires, playing stops).
#include <memory>
#include <string>

#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/IRenderLayer.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoRenderMode.h"

namespace engine {

class TypeRegistry;

class Image;

class VideoPlayer : public Behaviour, public IRenderLayer {
 public:
  static void RegisterType(TypeRegistry& registry);

  std::shared_ptr<VideoClip> clip;
  bool playOnAwake = true;
  bool isLooping = false;
  bool canSkip = false;
  float playbackSpeed = 1.f;
  VideoRenderMode renderMode = VideoRenderMode::FullScreen;
  Ref<Image> targetImage;
  int sortingOrder = 1000;
  Color backgroundColor = Color::Black();  // behind a letterboxed full-screen frame
  VoidEvent loopPointReached;

  void Play();
  void Pause();
  // Stops and rewinds; a full-screen movie disappears.
  void Stop();
  // Jumps to the end as if the clip had played out; only while playing with canSkip.
  void Skip();

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }
  void set_time(double seconds);
  // Index of the frame shown; -1 before the first Play or after Stop.
  int frame() const;
  int frameCount() const { return clip ? clip->frameCount() : 0; }
  // The sprite of the shown frame (loaded on demand), or null.
  const std::shared_ptr<Sprite>& currentSprite() const { return sprite_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

  int sortKey() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;

 private:
  bool SkipRequested() const;
  void Finish();
  void ShowFrame();

  bool playing_ = false;
  bool paused_ = false;
  bool shown_ = false;  // between Play and Stop
  double time_ = 0.0;
  int loadedFrame_ = -1;
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
