/*
 * Plays a clip by moving time_ forward in Update and turning it into a frame index, whose sprite
 * ShowFrame loads and, in Image mode, passes to the target image. In full-screen mode Draw paints
 * the loaded sprite instead. Three flags carry the state: playing_ lets time advance, paused_
 * makes the next Play resume, and shown_ keeps a frame visible after pausing or finishing until
 * Stop. Natural ends and skips both go through Finish, so they leave the same state and fire the
 * same event.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

namespace engine {

namespace {
constexpr double kEndSlack = 1e-6;  // seconds; absorbs float steps that land a hair short
}

void VideoPlayer::Play() {
  if (!clip) {
    Log::Warning("VideoPlayer on '{}': Play without a clip",
                 gameObject() ? gameObject()->Path() : "?");
    return;
  }
  // Only a pause, or a Play while already playing, keeps the position; a time set on a stopped
  // player is therefore reset to 0 here.
  if (!playing_ && !paused_) time_ = 0.0;  // a finished or stopped clip starts over
  playing_ = true;
  paused_ = false;
  shown_ = true;
  ShowFrame();
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = shown_ = false;
  time_ = 0.0;
  // Must be reset along with sprite_: if the index stayed at 0, replaying from frame 0 would look
  // already loaded and show no sprite.
  loadedFrame_ = -1;
  sprite_.reset();
}

void VideoPlayer::Skip() {
  if (!canSkip || !playing_ || !clip) return;
  time_ = clip->length();
  Finish();
}

void VideoPlayer::set_time(double seconds) {
  // Without a clip the range collapses to 0. The playing state is unchanged, and before Play the
  // new time shows nothing because frame() returns -1.
  time_ = std::clamp(seconds, 0.0, clip ? clip->length() : 0.0);
  ShowFrame();
}

int VideoPlayer::frame() const {
  if (!shown_ || !clip || clip->frameCount() == 0) return -1;
  // At 24 frames per second, 0.5 s gives floor(12.000001) = 12. The slack keeps a product such as
  // 11.9999999 from showing the previous frame.
  int index = static_cast<int>(std::floor(time_ * clip->frameRate + kEndSlack));
  // At the very end the index can be one too high: 48 frames at 24 per second give 48 at 2.0 s,
  // clamped to 47.
  return std::clamp(index, 0, clip->frameCount() - 1);
}

void VideoPlayer::Start() {
  if (playOnAwake && clip) Play();
}

// Covers player input in full-screen mode only; a direct call to Skip also works in Image mode.
bool VideoPlayer::SkipRequested() const {
  if (!canSkip || renderMode != VideoRenderMode::FullScreen) return false;
  if (Input::anyKeyDown() || Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (Input::GetTouch(i).beganThisFrame) return true;
  }
  return false;
}

void VideoPlayer::Update() {
  if (!playing_ || !clip) return;
  if (SkipRequested()) {
    Skip();
    return;
  }
  time_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed;
  const double length = clip->length();
  if (time_ + kEndSlack >= length) {
    if (isLooping && length > 0.0) {
      // Keeps the overshoot so loops do not drift: with length 2.0, a time of 2.05 becomes about
      // 0.05. Adding the slack first makes a time just short of the end wrap to about 0 instead of
      // staying on the last frame.
      time_ = std::fmod(time_ + kEndSlack, length);
      loopPointReached.Invoke();
    } else {
      time_ = length;
      Finish();
      return;
    }
  }
  ShowFrame();
}

void VideoPlayer::Finish() {
  // The flags are cleared before the event fires, so a listener that calls Play restarts the clip
  // from 0.
  playing_ = paused_ = false;
  ShowFrame();
  loopPointReached.Invoke();
}

void VideoPlayer::OnDisable() { Pause(); }

void VideoPlayer::ShowFrame() {
  const int index = frame();
  if (index < 0) return;
  if (index != loadedFrame_) {
    loadedFrame_ = index;
    sprite_ = Sprite::Load(clip->framePaths[index]);  // uncached: one frame in memory
  }
  if (renderMode == VideoRenderMode::Image) {
    if (Image* image = targetImage.get()) image->sprite = sprite_;
  }
}

void VideoPlayer::Draw(Renderer& renderer) {
  if (renderMode != VideoRenderMode::FullScreen || !shown_) return;
  const glm::vec2 screen(renderer.outputSize());
  renderer.FillRect({0.f, 0.f, screen.x, screen.y}, backgroundColor);
  if (!sprite_) return;
  const glm::vec2 size = sprite_->rectSize();
  if (size.x <= 0.f || size.y <= 0.f) return;
  // The smaller ratio fits the whole frame: a 1000x1000 sprite on a 1920x1080 screen gets scale
  // 1.08, is drawn 1080x1080 and starts at x = 420, leaving background on both sides.
  const float scale = std::min(screen.x / size.x, screen.y / size.y);
  const glm::vec2 drawn = size * scale;
  const glm::vec2 origin = (screen - drawn) * 0.5f;
  renderer.DrawSprite(*sprite_, Parallelogram::FromRect(origin.x, origin.y, drawn.x, drawn.y),
                      Color::White());
}

void VideoPlayer::RegisterType(TypeRegistry& registry) {
  registry.Register<VideoPlayer, Behaviour>("VideoPlayer")
      .Field("clip", &VideoPlayer::clip)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("canSkip", &VideoPlayer::canSkip)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Field("renderMode", &VideoPlayer::renderMode)
      .Field("targetImage", &VideoPlayer::targetImage)
      .Field("sortingOrder", &VideoPlayer::sortingOrder)
      .Field("backgroundColor", &VideoPlayer::backgroundColor)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("Skip", &VideoPlayer::Skip);
}

}  // namespace engine
