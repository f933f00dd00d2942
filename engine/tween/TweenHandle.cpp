/*
 * Forwards calls on a handle to its tween, provided that tween has not been killed. Commands go
 * through With and queries call lock() themselves; both hold a shared_ptr for the whole call, so
 * the tween outlives it even if a completion callback makes the manager drop it.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

// A killed tween can stay in memory until the manager purges it, so expiry alone is not enough.
// Only the killed flag is tested: a tween whose target has just been destroyed may still be
// returned.
std::shared_ptr<Tween> TweenHandle::lock() const {
  std::shared_ptr<Tween> t = tween_.lock();
  return t && !t->dead() ? t : nullptr;
}

template <typename F>
TweenHandle TweenHandle::With(F&& f) const {
  if (std::shared_ptr<Tween> t = lock()) f(*t);
  return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  return With([&](Tween& t) { t.SetEase(ease); });
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
  return With([&](Tween& t) { t.SetDelay(seconds); });
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  return With([&](Tween& t) { t.SetLoops(loops, type); });
}
TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  return With([&](Tween& t) { t.OnComplete(std::move(fn)); });
}
TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
  return With([&](Tween& t) { t.SetAutoKill(autoKill); });
}
TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
  return With([&](Tween& t) { t.SetIgnoreTimeScale(ignore); });
}

void TweenHandle::Restart(bool includeDelay) const {
  With([&](Tween& t) { t.Restart(includeDelay); });
}
void TweenHandle::Complete() const {
  With([](Tween& t) { t.Complete(); });
}
void TweenHandle::Kill(bool complete) const {
  With([&](Tween& t) { t.Kill(complete); });
}
void TweenHandle::Pause() const {
  With([](Tween& t) { t.Pause(); });
}
void TweenHandle::Play() const {
  With([](Tween& t) { t.Play(); });
}

bool TweenHandle::IsPlaying() const {
  auto t = lock();
  return t && t->IsPlaying();
}
bool TweenHandle::IsActive() const {
  auto t = lock();
  return t && t->IsActive();
}
// Finishing with auto-kill on also kills the tween, so this reads true only for tweens kept by
// SetAutoKill(false).
bool TweenHandle::IsComplete() const {
  auto t = lock();
  return t && t->IsComplete();
}

}  // namespace engine
