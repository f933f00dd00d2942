/*
 * Maps each Ease value to the matching tweeny curve and evaluates it as a plain function of the
 * fraction. Evaluate settles the ends itself and passes only what lies between them to Curve,
 * which picks the tweeny object and samples it through Run.
 */
#include "engine/tween/Easing.h"

#include <tweeny/easing.h>

namespace engine {
namespace {
// A template because tweeny gives each curve a type of its own. Running from 0 to 1 makes the
// result an eased fraction that callers can scale to their own range.
template <typename Curve>
float Run(const Curve& curve, float u) {
  return curve.run(u, 0.f, 1.f);
}

float Curve(Ease ease, float u) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return Run(E::linear, u);
    case Ease::InQuad:
      return Run(E::quadraticIn, u);
    case Ease::OutQuad:
      // Halfway, at u = 0.5, this gives 0.75, while InQuad gives 0.25.
      return Run(E::quadraticOut, u);
    case Ease::InOutQuad:
      return Run(E::quadraticInOut, u);
    case Ease::InCubic:
      return Run(E::cubicIn, u);
    case Ease::OutCubic:
      return Run(E::cubicOut, u);
    case Ease::InOutCubic:
      return Run(E::cubicInOut, u);
    case Ease::InQuart:
      return Run(E::quarticIn, u);
    case Ease::OutQuart:
      return Run(E::quarticOut, u);
    case Ease::InOutQuart:
      return Run(E::quarticInOut, u);
    case Ease::InQuint:
      return Run(E::quinticIn, u);
    case Ease::OutQuint:
      return Run(E::quinticOut, u);
    case Ease::InOutQuint:
      return Run(E::quinticInOut, u);
    case Ease::InSine:
      return Run(E::sinusoidalIn, u);
    case Ease::OutSine:
      return Run(E::sinusoidalOut, u);
    case Ease::InOutSine:
      return Run(E::sinusoidalInOut, u);
    case Ease::InExpo:
      return Run(E::exponentialIn, u);
    case Ease::OutExpo:
      return Run(E::exponentialOut, u);
    case Ease::InOutExpo:
      return Run(E::exponentialInOut, u);
    case Ease::InCirc:
      return Run(E::circularIn, u);
    case Ease::OutCirc:
      return Run(E::circularOut, u);
    case Ease::InOutCirc:
      return Run(E::circularInOut, u);
    case Ease::InBack:
      return Run(E::backIn, u);
    case Ease::OutBack:
      return Run(E::backOut, u);
    case Ease::InOutBack:
      return Run(E::backInOut, u);
    case Ease::InElastic:
      return Run(E::elasticIn, u);
    case Ease::OutElastic:
      return Run(E::elasticOut, u);
    case Ease::InOutElastic:
      return Run(E::elasticInOut, u);
    case Ease::InBounce:
      return Run(E::bounceIn, u);
    case Ease::OutBounce:
      return Run(E::bounceOut, u);
    case Ease::InOutBounce:
      return Run(E::bounceInOut, u);
  }
  // Reached only by a value that is not one of the enumerators; it is then treated as linear.
  return u;
}
}  // namespace

float Easing::Evaluate(Ease ease, float fraction) {
  // Exact ends: several curves land a hair off 1, which would leave targets short.
  if (fraction <= 0.f) return 0.f;
  // Fractions outside the range are clamped here, so the curves never see them.
  if (fraction >= 1.f) return 1.f;
  return Curve(ease, fraction);
}

}  // namespace engine
