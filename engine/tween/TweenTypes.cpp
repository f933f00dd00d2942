/*
 * Ties the enumerators of the tween enums to string names in the shared TypeRegistry, with one
 * independent RegisterEnum call per enum.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"

namespace engine {

void RegisterTweenTypes() {
  auto& registry = TypeRegistry::Instance();
  // The strings are written out separately from the enumerators, so renaming an enumerator in code
  // leaves its registered name as it was. Nothing here picks up a new Ease value by itself: it
  // needs its own entry in this list.
  registry.RegisterEnum<Ease>(
      "Ease", {
                  {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},
                  {"OutQuad", Ease::OutQuad},         {"InOutQuad", Ease::InOutQuad},
                  {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
                  {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},
                  {"OutQuart", Ease::OutQuart},       {"InOutQuart", Ease::InOutQuart},
                  {"InQuint", Ease::InQuint},         {"OutQuint", Ease::OutQuint},
                  {"InOutQuint", Ease::InOutQuint},   {"InSine", Ease::InSine},
                  {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
                  {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
                  {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
                  {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
                  {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
                  {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
                  {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
                  {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
                  {"InOutBounce", Ease::InOutBounce},
              });
  // The two differ only in odd loops, counted from 0: Tween::ApplyLoop plays those backwards for
  // Yoyo, so loop 1 at fraction 0.25 is applied at 0.75, while Restart applies 0.25.
  registry.RegisterEnum<LoopType>("LoopType",
                                  {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
  // DORotate and DOLocalRotate hand this mode to RotateTween unchanged and use Fast when the
  // caller names none.
  registry.RegisterEnum<RotateMode>("RotateMode", {{"Fast", RotateMode::Fast},
                                                   {"FastBeyond360", RotateMode::FastBeyond360},
                                                   {"WorldAxisAdd", RotateMode::WorldAxisAdd}});
}

}  // namespace engine
