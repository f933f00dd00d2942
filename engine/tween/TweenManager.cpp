/*
 * Holds shared ownership of the tweens in tweens_, steps them each frame and purges the dead ones.
 * Walks that may run completion callbacks raise busy_, go by index and copy the shared_ptr, since
 * a callback can grow the vector or start a nested walk. DropDead therefore erases only once the
 * outermost walk has finished.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/object/Component.h"

namespace engine {
namespace {
// Passing a game object matches tweens on its components too, but passing a component does not
// match its siblings. Tweens without a living target match nothing here, so only KillAll reaches
// them.
bool Belongs(const Tween& tween, const Object* target) {
  const Object* owner = tween.target();
  if (!owner || !target) return false;
  if (owner == target) return true;
  auto* component = dynamic_cast<const Component*>(owner);
  return component && component->gameObject() == target;
}
}  // namespace

TweenManager* TweenManager::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<TweenManager>() : nullptr;
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return {};
  tween->createdFrame = Engine::HasCurrent() ? Engine::Current().clock().frameCount() : 0;
  tweens_.push_back(tween);
  return TweenHandle(tween);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  int killed = 0;
  ++busy_;
  // By index with a held copy: completion callbacks may add or kill tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->dead() || !Belongs(*tween, target)) continue;
    // A finished tween kept by SetAutoKill(false) is counted too, but its callback does not run a
    // second time because Complete returns early.
    tween->Kill(complete);
    ++killed;
  }
  --busy_;
  DropDead();
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  ++busy_;
  // The size is read again on each pass, so tweens appended by callbacks are killed as well.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->dead()) continue;
    tween->Kill(complete);
    ++killed;
  }
  --busy_;
  DropDead();
  return killed;
}

std::size_t TweenManager::activeCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenManager::AfterUpdate(Engine& engine) {
  const std::uint64_t frame = engine.clock().frameCount();
  const float scaled = engine.clock().deltaTime();
  const float unscaled = engine.clock().unscaledDeltaTime();
  ++busy_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    // Also holds back tweens that a callback appends during this very walk: one made in frame 7 is
    // skipped until frame 8.
    if (tween->createdFrame >= frame) continue;
    tween->Advance(tween->ignoresTimeScale() ? unscaled : scaled);
  }
  --busy_;
  DropDead();
}

void TweenManager::DropDead() {
  if (busy_ > 0) return;
  // Tests IsActive rather than dead() because Advance returns before its target check when a tween
  // is paused; this is what removes a paused tween whose target is gone.
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
}

void TweenManager::Shutdown(Engine&) { tweens_.clear(); }

}  // namespace engine
