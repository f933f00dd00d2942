/*
 * Builds tweens for game code: each maker checks its arguments, finds the current TweenManager,
 * constructs the tween and returns the handle that Add gives back. Plain values go through
 * ValueTween as a getter and a setter, while jumps, shakes and rotations have Tween classes of
 * their own. On failure the returned handle is empty and calls chained on it do nothing, so
 * callers need not test it first.
 */
#include "engine/tween/Tweens.h"

#include "engine/log/Log.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Null when the tween cannot be made; says why.
TweenManager* ManagerFor(const char* kind, const void* target) {
  // Checked before the manager lookup, so a call with no target logs one error even when the
  // manager is absent too.
  if (!target) {
    Log::Error("{}: no target given; no tween made", kind);
    return nullptr;
  }
  TweenManager* manager = TweenManager::Current();
  if (!manager) Log::Error("{}: the engine has no TweenManager; no tween made", kind);
  return manager;
}

// Callers name T explicitly because it cannot be deduced from a lambda passed as a std::function.
// The target is given separately from the functions since Tween watches it to know when to die.
template <typename T>
TweenHandle MakeValue(const char* kind, Object* target, std::function<T()> get,
                      std::function<void(const T&)> set, T to, float duration) {
  TweenManager* manager = ManagerFor(kind, target);
  if (!manager) return {};
  return manager->Add(
      std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), to, duration));
}

}  // namespace

TweenHandle Tweens::DOMove(Transform* target, glm::vec3 to, float duration) {
  // The lambdas outlive this call, so they hold a Ref instead of the raw pointer. They use it
  // without a check because Tween tests that the target is alive before it captures or applies; a
  // new path into the getter or setter must keep that order.
  Ref<Transform> t(target);
  return MakeValue<glm::vec3>(
      "DOMove", target, [t] { return t->position(); },
      [t](const glm::vec3& v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Tweens::DOLocalMove(Transform* target, glm::vec3 to, float duration) {
  Ref<Transform> t(target);
  return MakeValue<glm::vec3>(
      "DOLocalMove", target, [t] { return t->localPosition(); },
      [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to, duration);
}

TweenHandle Tweens::DOJump(Transform* target, glm::vec3 to, float power, int numJumps,
                           float duration) {
  TweenManager* manager = ManagerFor("DOJump", target);
  if (!manager) return {};
  return manager->Add(std::make_shared<JumpTween>(target, to, power, numJumps, duration));
}

TweenHandle Tweens::DOShakePosition(Transform* target, float duration, float strength, int vibrato,
                                    float randomness, bool snapping, bool fadeOut) {
  // The vec3 argument selects the other overload, so this does not call itself. The same strength
  // goes to x and y; ShakeTween ignores z.
  return DOShakePosition(target, duration, glm::vec3(strength), vibrato, randomness, snapping,
                         fadeOut);
}

TweenHandle Tweens::DOShakePosition(Transform* target, float duration, glm::vec3 strength,
                                    int vibrato, float randomness, bool snapping, bool fadeOut) {
  TweenManager* manager = ManagerFor("DOShakePosition", target);
  if (!manager) return {};
  // With the default vibrato of 10, a 0.5 s shake has 5 segments; with fade-out the first takes
  // 1/15 of the time and the last 5/15.
  return manager->Add(std::make_shared<ShakeTween>(target, duration, strength, vibrato, randomness,
                                                   snapping, fadeOut));
}

TweenHandle Tweens::DORotate(Transform* target, glm::vec3 to, float duration, RotateMode mode) {
  TweenManager* manager = ManagerFor("DORotate", target);
  if (!manager) return {};
  return manager->Add(std::make_shared<RotateTween>(target, to, duration, mode, false));
}

TweenHandle Tweens::DOLocalRotate(Transform* target, glm::vec3 to, float duration,
                                  RotateMode mode) {
  TweenManager* manager = ManagerFor("DOLocalRotate", target);
  if (!manager) return {};
  // The final flag is what separates this from DORotate, which passes false.
  return manager->Add(std::make_shared<RotateTween>(target, to, duration, mode, true));
}

TweenHandle Tweens::DOScale(Transform* target, glm::vec3 to, float duration) {
  Ref<Transform> t(target);
  return MakeValue<glm::vec3>(
      "DOScale", target, [t] { return t->localScale(); },
      [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tweens::DOScale(Transform* target, float to, float duration) {
  // All three axes head for the same value, so a scale of (1, 3, 1) tweened to 2 ends at (2, 2, 2)
  // and loses its proportions.
  return DOScale(target, glm::vec3(to), duration);
}

TweenHandle Tweens::DOColor(Ref<Object> owner, std::function<Color()> get,
                            std::function<void(Color)> set, Color to, float duration) {
  // Caught here because later checks would miss it: ValueTween skips an empty getter and would
  // start from a default Color, and an empty setter wrapped in the lambda below would look valid
  // and throw when first called.
  if (!get || !set) {
    Log::Error("DOColor: needs a getter and a setter; no tween made");
    return {};
  }
  return MakeValue<Color>(
      "DOColor", owner.get(), std::move(get), [set](const Color& c) { set(c); }, to, duration);
}

TweenHandle Tweens::DOAnchorPos(RectTransform* target, glm::vec2 to, float duration) {
  Ref<RectTransform> t(target);
  return MakeValue<glm::vec2>(
      "DOAnchorPos", target, [t] { return t->anchoredPosition(); },
      [t](const glm::vec2& v) { t->SetAnchoredPosition(v); }, to, duration);
}

TweenHandle Tweens::DOFloat(Ref<Object> owner, float from, float to, float duration,
                            std::function<void(float)> setter) {
  if (!setter) {
    Log::Error("DOFloat: needs a setter; no tween made");
    return {};
  }
  // ManagerFor is not used because it rejects a null target, which is allowed here. A tween
  // without an owner is not matched by KillTweensOf, so it ends by finishing, through its handle
  // or through KillAll.
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    Log::Error("DOFloat: the engine has no TweenManager; no tween made");
    return {};
  }
  // Passing from in place of a getter picks the fixed-start constructor, so CaptureStart leaves
  // the start as given.
  return manager->Add(std::make_shared<ValueTween<float>>(
      owner.get(), from, [setter](const float& v) { setter(v); }, to, duration));
}

int Tweens::KillTweensOf(Object* target, bool complete) {
  TweenManager* manager = TweenManager::Current();
  // Unlike the makers, this logs nothing when there is no manager, as there is then nothing to
  // kill.
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

}  // namespace engine
