#pragma once
// Making tweens: each helper builds a tween on the current engine's TweenManager
// and returns its handle (empty, with an error logged, when the target is null or
// the engine has no TweenManager). Durations and delays are seconds, angles
// degrees, positions world units (canvas units for anchored positions). Start
// values are read when the tween starts, after its delay.
#include <functional>
#include <glm/glm.hpp>

#include "engine/object/Color.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tweens {
 public:
  static TweenHandle DOMove(Transform* target, glm::vec3 to, float duration);
  static TweenHandle DOLocalMove(Transform* target, glm::vec3 to, float duration);
  // `power`: hop height above the straight line; see JumpTween.
  static TweenHandle DOJump(Transform* target, glm::vec3 to, float power, int numJumps,
                            float duration);
  // Local position; see ShakeTween. `randomness` in degrees.
  static TweenHandle DOShakePosition(Transform* target, float duration, float strength = 1.f,
                                     int vibrato = 10, float randomness = 90.f,
                                     bool snapping = false, bool fadeOut = true);
  static TweenHandle DOShakePosition(Transform* target, float duration, glm::vec3 strength,
                                     int vibrato = 10, float randomness = 90.f,
                                     bool snapping = false, bool fadeOut = true);
  // World rotation to euler degrees (or by them, for WorldAxisAdd); see RotateTween.
  static TweenHandle DORotate(Transform* target, glm::vec3 to, float duration,
                              RotateMode mode = RotateMode::Fast);
  static TweenHandle DOLocalRotate(Transform* target, glm::vec3 to, float duration,
                                   RotateMode mode = RotateMode::Fast);
  // Local scale.
  static TweenHandle DOScale(Transform* target, glm::vec3 to, float duration);
  static TweenHandle DOScale(Transform* target, float to, float duration);
  // The colour of anything (sprite, image, text): `owner` is the object whose
  // death ends the tween; get and set reach its colour.
  static TweenHandle DOColor(Ref<Object> owner, std::function<Color()> get,
                             std::function<void(Color)> set, Color to, float duration);
  static TweenHandle DOAnchorPos(RectTransform* target, glm::vec2 to, float duration);
  // A float from `from` to `to`, handed to `setter`; `owner` may be null (then the
  // tween is tied to no object).
  static TweenHandle DOFloat(Ref<Object> owner, float from, float to, float duration,
                             std::function<void(float)> setter);

  // Kills the tweens of `target` (or of the components of the object `target`);
  // returns how many. Does nothing without a TweenManager.
  static int KillTweensOf(Object* target, bool complete = false);
};

}  // namespace engine
