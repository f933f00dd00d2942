/*
 * Plays a tweened knock-back with a shake on the unit's visual child, and puts the child back to
 * its neutral local pose on enabling. Play and OnEnable both clear the child's running tweens
 * first, so an earlier animation cannot pull against the new state.
 */
#include "game/character/UnitFailPose.h"

#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/character/UnitMovement.h"

void UnitFailPose::Play() {
  StopUnit();
  engine::Transform* visual = transform();
  engine::Tweens::KillTweensOf(visual);
  // The unit's scale mirrors the child, so one local tilt falls backwards both ways.
  engine::Tweens::DOLocalRotate(visual, {0.f, 0.f, tiltDegrees}, knockTime)
      .SetEase(engine::Ease::OutQuad);
  const glm::vec3 pose = knockBack;
  const float offset = shakeOffset;
  const int swings = shakes;
  engine::Tweens::DOLocalMove(visual, pose, knockTime)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self = engine::Ref<engine::Transform>(visual), pose, offset, swings] {
        if (!self) return;
        // Each half swing takes 0.04 s, so 6 of them last 0.24 s after the knock. An even count
        // ends on the pose, an odd one on the offset side.
        engine::Tweens::DOLocalMove(self.get(), pose + glm::vec3(offset, 0.f, 0.f), 0.04f)
            .SetLoops(swings, engine::LoopType::Yoyo);
      });
}

void UnitFailPose::OnEnable() {
  engine::Transform* visual = transform();
  // Has to precede the reset: a tween still running would move the child away from the neutral
  // pose again.
  engine::Tweens::KillTweensOf(visual);
  visual->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  visual->SetLocalPosition(glm::vec3(0.f));
}

void UnitFailPose::StopUnit() {
  if (auto* unit = GetComponentInParent<UnitMovement>()) unit->Move(0.f);
}

void UnitFailPose::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UnitFailPose, engine::Behaviour>("UnitFailPose")
      .Field("tiltDegrees", &UnitFailPose::tiltDegrees)
      .Field("knockBack", &UnitFailPose::knockBack)
      .Field("knockTime", &UnitFailPose::knockTime)
      .Field("shakeOffset", &UnitFailPose::shakeOffset)
      .Field("shakes", &UnitFailPose::shakes)
      .Method("Play", &UnitFailPose::Play);
}
